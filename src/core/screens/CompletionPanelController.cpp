/*
 * Runs the end of an activity: the score becomes a grade and a reward, the labels are filled, and
 * a single payout closes the panel. SetReferences prepares the panel before it starts. CollectCash
 * or RewardReceived later reads the amount back from the SalaryEarned label and calls StartPayout,
 * whose payoutStarted_ flag blocks later attempts. ActivateParticles then adds the cash, raises
 * the class exit and destroys the panel. SequentialButtonAnimation and EnableConfetti run their
 * own timed routines.
 */
#include "core/screens/CompletionPanelController.h"

#include <charconv>

#include <spdlog/spdlog.h>

#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"

namespace hr {

// Scores outside 1 to 3 take the default, so even a score of 0 pays 10.
ClassGrade GradeOf(int score) {
    switch (score) {
    case 1: return {"Satisfactory", 33};
    case 2: return {"Good", 66};
    case 3: return {"Perfect", 100};
    default: return {"Try Again", 10};
    }
}

// The callers depend on the difference between 0 and nothing: a blank label pays out 0 and still
// closes the panel, while "$66" gives nothing and the tap ends without a payout.
std::optional<int> ParseRewardText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// --- The panel ---

void CompletionPanelController::SetReferences(bool isIndoor, const StudentResults& results, bool isActivityFailed) {
    IsIndoorAcitivty = isIndoor;
    if (titleText) titleText->text = isActivityFailed ? failedTitle : (isIndoor ? indoorTitle : outdoorTitle);
    if (StudentDataRef) StudentDataRef->SetActive(isIndoor);
    if (!isIndoor && board) {
        // The shift below is half the cut, which fits a board that shrinks evenly about its
        // centre: a cut of 200 lowers its top edge by 100. Another outdoor call would cut the
        // board again.
        board->SetSize(board->Size() - Vec2(0, outdoorHeightCut));
        for (auto& rect : byTopEdge)
            if (rect) rect->SetAnchoredY(rect->AnchoredPosition().y - outdoorHeightCut * 0.5f);
    }
    // Sets reward_, so it has to run before SetReward prints it. A missing score object counts as
    // 0.
    EvaluateClass(ActivityResultScore ? ActivityResultScore->GetValue() : 0);
    if (isIndoor) PopulateStudentData(results);
    SetReward();
    if (isActivityFailed) {
        if (FailedHeader) FailedHeader->Show();
        if (gradeStars) gradeStars->Hide();
        SetReward();
    }
    if (auto* buttons = object().Get<SequentialButtonAnimation>()) {
        // Must come before the enabling: it may add a button, and OnStarted hides and pops in just
        // those in the list by then.
        buttons->SetReference(IsIndoorAcitivty);
        buttons->SetEnabled(true);
    }
}

void CompletionPanelController::EvaluateClass(int correctAnswers) {
    const ClassGrade grade = GradeOf(correctAnswers);
    reward_ = grade.reward;
    if (feedbackText) feedbackText->text = std::string(grade.feedback);
    spdlog::info("Class evaluated. Reward: ${}", reward_);
}

void CompletionPanelController::PopulateStudentData(const StudentResults& studentResults) {
    if (!studentImageParent) return;
    for (auto& child : studentImageParent->Children()) child->Destroy();
    for (const StudentResult& result : studentResults) {
        Object* row = world().Instantiate(studentImagePrefab, studentImageParent.Get());
        if (!row) continue;
        if (auto* portrait = row->Get<Image>()) portrait->picture = result.studentImage;
        // front() is undefined on an empty list, so a row without children goes without its mark.
        if (!row->Children().empty())
            if (auto* mark = row->Children().front()->Get<Image>())
                mark->picture = result.isAnswerCorrect ? tickSprite : crossSprite;
    }
}

// SalaryEarned is more than display, since the collect methods parse it back to find the amount. A
// currency sign added here would stop the payout.
void CompletionPanelController::SetReward() {
    if (SalaryEarned) SalaryEarned->text = std::to_string(reward_);
    if (doubleRewardedText) doubleRewardedText->text = std::to_string(reward_ * 2);
}

void CompletionPanelController::OnStarted() {
    Invoke(&CompletionPanelController::EnableCollectButton, CollectButtonDelay);
    GameEvent::OnCompletionPanelActiveInvoke();
    GameEvent::InvokePostProcessingPanel(false);
    GAHandler::LogDesignEvent("RewardScreen:Show");
    // A missing IsIntroFTUE counts as false, so the event is sent then too.
    if (!IsIntroFTUE || !IsIntroFTUE->GetValue())
        GAHandler::LogDesignEvent("Tutorial:" + GameManager::GetCurrentActivityName() + ":Complete");
}

void CompletionPanelController::EnableCollectButton() {
    if (singleRewardButton) singleRewardButton->transform().localScale = Vec3(1);
}

void CompletionPanelController::CollectCash() {
    SoundManager::InvokePlaySound("ButtonClick1");
    if (payoutStarted_) return;
    auto amount = ParseRewardText(SalaryEarned ? std::string_view(SalaryEarned->text) : std::string_view());
    if (!amount) return;
    StartPayout(*amount, CurrencyPlacement::CompleteReward);
    GAHandler::LogDesignEvent("RewardScreen:NextClicked");
}

// Pays nothing itself: once an ad is shown, the paying is left to RewardReceived. payoutStarted_
// stays false until then, so a plain collect can still come first.
void CompletionPanelController::CollectDoubleCash() {
    GAHandler::LogDesignEvent("RewardScreen:DoubleReward:Clicked");
    SoundManager::InvokePlaySound("ButtonClick1");
    if (payoutStarted_) return;
    AdsCalling* ads = AdsCalling::Instance.Get();
    if (ads && ads->ShowRewardedAd(RewardedPlacement::DoubleReward, this, &CompletionPanelController::RewardReceived))
        return;
    // Reached without an ad service or when no ad could be shown. No payout has started, so either
    // button can still be used.
    GameEvent::InvokeOnAdToast();
    if (ads) ads->LoadRewardedAd();
    GAHandler::LogDesignEvent("RewardScreen:DoubleReward:AdNotLoaded");
}

void CompletionPanelController::RewardReceived() {
    // A collect that began while the ad played has already paid: the reward must not pay again.
    if (payoutStarted_) return;
    // Read before the label is overwritten below. A label of 66 pays 132; reading it after the
    // overwrite would pay 264.
    auto amount = ParseRewardText(SalaryEarned ? std::string_view(SalaryEarned->text) : std::string_view());
    if (!amount) return;
    StartPayout(*amount * 2, CurrencyPlacement::DoubleReward);
    if (SalaryEarned && doubleRewardedText) SalaryEarned->text = doubleRewardedText->text;
    for (const Ref<Object>& button : {doubleRewardButton, singleRewardButton}) {
        if (!button) continue;
        button->transform().localScale = Vec3(0);
        // Scale 0 alone would not do for the collect button, as a pending EnableCollectButton can
        // still set its scale back to 1.
        button->Hide();
    }
    GAHandler::LogDesignEvent("RewardScreen:DoubleReward:RewardReceived");
}

void CompletionPanelController::StartPayout(int cashToAdd, CurrencyPlacement placement) {
    // Set before the routine runs and not cleared again, so taps during its waits cannot start a
    // second payout.
    payoutStarted_ = true;
    Run(ActivateParticles(cashToAdd, placement));
}

// Counted from the start, the cash is added at 2 s, the particles go at 3 s and the panel closes
// at 3.2 s. Without a currency manager no cash is added, but the panel still closes.
Routine CompletionPanelController::ActivateParticles(int cashToAdd, CurrencyPlacement placement) {
    if (particleObject) particleObject->Show();
    SoundManager::InvokePlaySound("Cash");
    if (overlayPanel) overlayPanel->Show();
    co_await Seconds(ShowerSeconds);
    if (currencyManager) currencyManager->AddCash(cashToAdd, placement);
    if (IsTutorialFinish && !IsTutorialFinish->GetValue()) IsTutorialFinish->SetValue(true);
    co_await Seconds(CountSeconds);
    if (particleObject) particleObject->Hide();
    co_await Seconds(CloseSeconds);
    GameEvent::OnClassExit();
    DestroyPanel();
}

void CompletionPanelController::DestroyPanel() {
    // Undoes the call with false made in OnStarted.
    GameEvent::InvokePostProcessingPanel(true);
    object().Destroy();
}

// --- Buttons popping in ---

void SequentialButtonAnimation::SetReference(bool isIndoor) {
    isIndoorActivity = isIndoor;
    // Put at the end so that it pops in last. Each indoor call appends it again, so this is meant
    // to be called once.
    if (isIndoor && StudentDataRef) buttons.push_back(StudentDataRef);
}

void SequentialButtonAnimation::OnStarted() {
    for (const Ref<Object>& button : buttons) {
        if (!button) continue;
        button->transform().localScale = Vec3(0);
        button->Hide();
    }
    Run(PopIn());
}

Routine SequentialButtonAnimation::PopIn() {
    for (const Ref<Object>& button : buttons) {
        if (!button) continue;
        button->Show();
        Tween::Scale(&button->transform(), Vec3(1), animationDuration).SetEase(Ease::OutElastic);
        // Waits for the delay, not for the tween. With the default values the second button starts
        // at 0.3 s, while the first is still moving until 0.5 s.
        co_await Seconds(delayBetweenButtons);
    }
}

// --- The teacher and the confetti ---

void EnableConfetti::OnStarted() {
    Run(Celebrate());
}

Routine EnableConfetti::Celebrate() {
    // A break's ad may open over the panel: the celebration starts once the player can see the panel.
    while (AdsCalling::Instance && AdsCalling::Instance->InterstitialOnScreen()) co_await NextFrame();
    co_await Seconds(TeacherSeconds);
    if (teacher) teacher->Show();
    // The constants are times from the start, so each wait is a difference: 1.3 - 0.6 = 0.7 s
    // here, then 1.5 - 1.3 = 0.2 s. They must stay in rising order.
    co_await Seconds(ConfettiSeconds - TeacherSeconds);
    EnableConfettii();
    co_await Seconds(ReactionSeconds - ConfettiSeconds);
    PlayAnimationWithDelay();
}

void EnableConfetti::EnableConfettii() {
    if (confetti) confetti->Show();
    SoundManager::InvokePlaySound("LevelPassed");
}

void EnableConfetti::PlayAnimationWithDelay() {
    SetAnimator(ActivityResultScore ? ActivityResultScore->GetValue() : 0);
}

// Follows the scale of GradeOf: 1 gets no sound, 2 and 3 share the cheer, and other scores, 0
// included, get the disappointed reaction. The sounds play even without an animator.
void EnableConfetti::SetAnimator(int score) {
    if (score == 1) {
        if (_teacher) _teacher->SetTrigger("Idle");
        return;
    }
    if (score == 2 || score == 3) {
        SoundManager::InvokePlaySound("yuhoo");
        if (_teacher) _teacher->SetTrigger("Victory");
        return;
    }
    SoundManager::InvokePlaySound("TeacherDisappointed");
    if (_teacher) _teacher->SetTrigger("Disappointed");
}

} // namespace hr

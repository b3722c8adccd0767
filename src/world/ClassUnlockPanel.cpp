/*
 * Runs a class unlock from first display to destruction. Paying starts three timed calls, Deduct,
 * HideParticles and CloseAfterPayment, while an ad unlock waits for AdRewarded. Both, like the
 * close button, end in DestroyMe, which scales the panel away, runs the caller's closing step and
 * then destroys it. The button handlers check paying_ and closing_ before they act, so a click
 * can't start a second unlock or close on top of a running one.
 */
#include "world/ClassUnlockPanel.h"

#include <optional>

#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "core/Preferences.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"
#include "platform/PreferenceStore.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"
#include "world/LockGameEvent.h"

namespace hr {

void ClassUnlockPanel::OnEnabled() {
    if (UnlockCoinButton) UnlockCoinButton->onClick.Add(this, &ClassUnlockPanel::OnUnlockCoinButtonPressed);
    if (UnlockRadButton) UnlockRadButton->onClick.Add(this, &ClassUnlockPanel::OnUnlockRadButtonPressed);
    if (CloseButton) CloseButton->onClick.Add(this, &ClassUnlockPanel::OnCloseButonPressed);
    // The lesson's rules hold before the panel has even scaled in.
    HoldLessonRestrictions();
}

void ClassUnlockPanel::OnDisabled() {
    if (UnlockCoinButton) UnlockCoinButton->onClick.Remove(this, &ClassUnlockPanel::OnUnlockCoinButtonPressed);
    if (UnlockRadButton) UnlockRadButton->onClick.Remove(this, &ClassUnlockPanel::OnUnlockRadButtonPressed);
    if (CloseButton) CloseButton->onClick.Remove(this, &ClassUnlockPanel::OnCloseButonPressed);
}

void ClassUnlockPanel::SetClassName(const std::string& name) {
    className = name;
    if (ClassName) ClassName->text = "\u201C" + name + " Class\u201D";
}

void ClassUnlockPanel::HoldLessonRestrictions() {
    if (!InLockLesson()) return;
    if (CloseButton) CloseButton->object().Hide();
    if (UnlockRadButton) UnlockRadButton->interactable = false;
}

void ClassUnlockPanel::OnStarted() {
    HoldLessonRestrictions();
    CheckCurrency();
    if (!Popup) {
        if (InLockLesson()) ShowHand();
        return;
    }
    Popup->transform().localScale = Vec3(0);
    popupTween = Tween::Scale(Popup->transform(), 1.0f, PopupSeconds);
    popupTween.OnComplete([self = Ref<ClassUnlockPanel>(this)] {
        if (!self) return;
        if (self->InLockLesson()) self->ShowHand();
        // Cash or ad readiness can change during the half-second scale-in, so the looks are worked
        // out again.
        self->CheckCurrency();
    });
}

void ClassUnlockPanel::ShowHand() {
    if (!HandTutorial || !UnlockCoinButton) return;
    Object& hand = HandTutorial->object();
    hand.Show();
    hand.SetParent(&UnlockCoinButton->object(), true);
    handSequence.Kill();
    Sequence s = Sequence::Make(*this);
    s.Append(UiTween::MoveAnchored(HandTutorial, {0, 0}, HandSeconds));
    s.Join(Tween::Scale(hand.transform(), HandScale, HandSeconds));
    handSequence = s;
}

// A picture that isn't set leaves the current one in place, so the button still changes state when
// its artwork is incomplete.
void ClassUnlockPanel::SetLooks(Button* button, Image* background, Image* icon, bool available,
                                const std::shared_ptr<const Picture>& enabledBackground,
                                const std::shared_ptr<const Picture>& disabledBackground,
                                const std::shared_ptr<const Picture>& enabledIcon,
                                const std::shared_ptr<const Picture>& disabledIcon) {
    if (background) {
        if (const auto& p = available ? enabledBackground : disabledBackground) background->picture = p;
    }
    if (icon) {
        if (const auto& p = available ? enabledIcon : disabledIcon) icon->picture = p;
    }
    if (button) button->SetEnabled(available);
}

void ClassUnlockPanel::CheckCurrency() {
    // No manager counts as no money. At the default price of 100, a balance of 100 is enough and
    // 99 is not.
    isCurrencyAvailable = CurrencyManager && CurrencyManager->GetValue() >= UnlockAmount;
    SetLooks(UnlockCoinButton.Get(), CoinButtonImage.Get(), CashIconImage.Get(), isCurrencyAvailable,
             EnableCoinButtonSprite, DisableCoinButtonSprite, EnableCashIcon, DisableCashIcon);
    AdsCalling* ads = AdsCalling::Instance.Get();
    const bool adReady = ads && ads->IsRewardedAdReady();
    SetLooks(UnlockRadButton.Get(), RadButtonImage.Get(), AdIconImage.Get(), adReady, EnableRadButtonSprite,
             DisableRadButtonSprite, EnableAdIcon, DisableAdIcon);
    if (!adReady && ads) ads->LoadRewardedAd();
}

void ClassUnlockPanel::OnUnlockCoinButtonPressed() {
    SoundManager::InvokePlaySound("ButtonClick1");
    if (paying_ || closing_) return;
    if (!CurrencyManager || CurrencyManager->GetValue() < UnlockAmount) return;
    paying_ = true;
    // Remembered now because Deduct sets the lesson's flag before CloseAfterPayment runs; asked
    // then, InLockLesson would say no.
    lessonAtPayment_ = InLockLesson();

    if (particleObject) particleObject->Show();
    SoundManager::InvokePlaySound("Cash");
    if (overlayPanel) overlayPanel->Show();
    // Counted from the click, the cash goes at 2 seconds and the particles at 3. The panel also
    // starts its half-second close at 3 and is destroyed 0.1 seconds after that, about 3.6 in all.
    Invoke(&ClassUnlockPanel::Deduct, DeductAfterSeconds);
    Invoke(&ClassUnlockPanel::HideParticles, DeductAfterSeconds + ParticlesAfterDeductSeconds);

    if (lessonAtPayment_ && HandTutorial) HandTutorial->object().Hide();
    CheckCurrency();
    // The cash is still there until Deduct, so CheckCurrency may have left the button enabled;
    // this has to come after that call.
    if (UnlockCoinButton) UnlockCoinButton->SetEnabled(false);
    Invoke(&ClassUnlockPanel::CloseAfterPayment, CloseAfterPaySeconds);
}

// The cash, the class's key and the lesson's flag reach the disk together, or not at all.
void ClassUnlockPanel::Deduct() {
    if (!CurrencyManager) return;
    PreferenceStore* store = Preferences::Store();
    std::optional<PreferenceStore::Batch> batch;
    // The batch lives until the function returns, so it spans the deduction and both flags below.
    // Without a store the same calls run unbatched.
    if (store) batch.emplace(*store);
    const int before = CurrencyManager->GetValue();
    CurrencyManager->DeductCash(UnlockAmount, CurrencyPlacement::UnlockClassRoom);
    // An unchanged balance means a refusal: 250 to 150 goes on to open the class, 250 to 250 stops
    // here.
    if (CurrencyManager->GetValue() == before) return; // refused, and logged
    PreferenceHandler::SetClassLockStatus(className, ClassStatus::Opened);
    if (lessonAtPayment_ && IsLockTutorialComplete) IsLockTutorialComplete->SetValue(true);
}

void ClassUnlockPanel::HideParticles() {
    if (particleObject) particleObject->Hide();
}

void ClassUnlockPanel::CloseAfterPayment() {
    GAHandler::LogDesignEvent("Class:" + className + ":UnlockByCurrency");
    // Copied to a local so that the closing step doesn't need the panel to be alive when it runs.
    const bool lesson = lessonAtPayment_;
    DestroyMe([lesson] {
        if (lesson) {
            GAHandler::LogDesignEvent("Tutorial:UnlockClass:Complete");
            GameEvent::InvokeOutdoorActivity();
        }
        LockGameEvent::InvokeOnClassUnlock(false);
    });
}

void ClassUnlockPanel::OnUnlockRadButtonPressed() {
    SoundManager::InvokePlaySound("ButtonClick1");
    // The lesson is checked here as well as on the button, because CheckCurrency calls SetEnabled
    // on that button whenever an ad is ready.
    if (paying_ || closing_ || InLockLesson()) return;
    AdsCalling* ads = AdsCalling::Instance.Get();
    if (!ads || !ads->ShowRewardedAd(RewardedPlacement::UnlockClassRoom, this, &ClassUnlockPanel::AdRewarded)) {
        GameEvent::InvokeOnAdToast();
        if (ads) ads->LoadRewardedAd();
    }
}

// A reward that comes after the panel has begun closing is dropped. No lock status is stored here:
// the event's true marks an unlock for this visit, where CloseAfterPayment sends false.
void ClassUnlockPanel::AdRewarded() {
    if (closing_) return;
    GAHandler::LogDesignEvent("Class:" + className + ":UnlockByRad");
    DestroyMe([] { LockGameEvent::InvokeOnClassUnlock(true); });
}

void ClassUnlockPanel::OnCloseButonPressed() {
    if (paying_ || closing_ || InLockLesson()) return;
    LockGameEvent::InvokeOnCloseLockPanel();
    SoundManager::InvokePlaySound("ButtonClick1");
    DestroyMe([] {
        GameEvent::InvokeOnGameplayPanelHandler(true);
        GameEvent::InvokeFreeInputHandler(false);
    });
}

// Sets closing_ first, so button clicks during the half-second shrink are ignored, and kills the
// scale-in, which would otherwise work against the shrink. The closure owns the completion and
// runs it before scheduling the destroy, which needs the panel still alive. Without a Popup, a
// plain delay of the same length keeps the timing.
void ClassUnlockPanel::DestroyMe(std::function<void()> completion) {
    closing_ = true;
    popupTween.Kill();
    auto finish = [self = Ref<ClassUnlockPanel>(this), completion = std::move(completion)] {
        if (completion) completion();
        if (self) self->Invoke(&ClassUnlockPanel::DestroySelf, DestroyDelaySeconds);
    };
    if (!Popup) {
        Tween::Delay(*this, PopupSeconds, finish);
        return;
    }
    popupTween = Tween::Scale(Popup->transform(), 0.0f, PopupSeconds).OnComplete(finish);
}

void ClassUnlockPanel::DestroySelf() {
    object().Destroy();
}

} // namespace hr

#pragma once

// The completion panel that closes every activity. It grades the activity's result score, lists a
// classroom's students with a tick or a cross, shows the cash reward and offers to double it for a
// rewarded ad, pays with a short shower of cash, marks the tutorial's first class done and ends the
// visit with the class exit. It pays once and exits once, whichever button or ad reward comes first.
//
// Beside it: the buttons popping in one after another, and the teacher who cheers or sulks.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CurrencyManager.h"
#include "core/DBVariables.h"
#include "core/GameTypes.h"
#include "core/Variables.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class Text;
class UiRect;

// A grade of the result score: its word and its cash.
struct ClassGrade {
    std::string_view feedback;
    int reward;
};
ClassGrade GradeOf(int score);

// The whole number a reward label shows: trimmed, an empty label reads as 0; nothing when it does not
// parse as a decimal integer.
std::optional<int> ParseRewardText(std::string_view text);

class CompletionPanelController : public Component {
public:
    static constexpr float CollectButtonDelay = 3;
    static constexpr float ShowerSeconds = 2;
    static constexpr float CountSeconds = 1;
    static constexpr float CloseSeconds = 0.2f;

    Ref<Object> studentImageParent;
    std::string studentImagePrefab; // one student row: portrait image, mark image as its first child
    std::shared_ptr<CurrencyManager> currencyManager;
    std::shared_ptr<Int> ActivityResultScore;
    std::shared_ptr<const Picture> tickSprite, crossSprite;
    Ref<Text> SalaryEarned;
    Ref<Text> feedbackText;
    Ref<Text> doubleRewardedText;
    Ref<Object> particleObject;
    Ref<Object> overlayPanel; // shown when the payout starts; it takes every further touch
    std::shared_ptr<DBBool> IsTutorialFinish;
    std::shared_ptr<DBBool> IsIntroFTUE;
    Ref<Object> doubleRewardButton, singleRewardButton;
    Ref<Object> StudentDataRef;
    Ref<Object> FailedHeader;
    // The grade's stars; a failed activity shows its header in their place.
    Ref<Object> gradeStars;
    // The panel's heading: a lesson's, or a sport's and a corridor or principal scene's.
    Ref<Text> titleText;
    std::string indoorTitle = "Class Complete!", outdoorTitle = "Activity Complete!", failedTitle = "Nice Try!";
    // The outdoor form has no class to list: the board loses the list's height, and what sits by its top
    // edge comes down with it.
    Ref<UiRect> board;
    std::vector<Ref<UiRect>> byTopEdge;
    float outdoorHeightCut = 0;

    // Called once by the flow controller right after it makes the panel, before the panel starts.
    void SetReferences(bool isIndoor, const StudentResults& results, bool isActivityFailed);
    void EvaluateClass(int correctAnswers);
    void PopulateStudentData(const StudentResults& studentResults);

    // The collect and the double-reward buttons.
    void CollectCash();
    void CollectDoubleCash();
    // The double reward's ad was watched to the end.
    void RewardReceived();

    int Reward() const { return reward_; }
    bool PayoutStarted() const { return payoutStarted_; }

protected:
    void OnStarted() override;

private:
    void SetReward();
    void EnableCollectButton();
    void StartPayout(int cashToAdd, CurrencyPlacement placement);
    Routine ActivateParticles(int cashToAdd, CurrencyPlacement placement);
    void DestroyPanel();

    int reward_ = 0;
    bool IsIndoorAcitivty = false;
    bool payoutStarted_ = false;
};

// Pops the panel's buttons in one after another, each with an elastic overshoot. It starts disabled;
// the panel enables it once it knows whether it is the indoor form.
class SequentialButtonAnimation : public Component {
public:
    std::vector<Ref<Object>> buttons;
    Ref<Object> StudentDataRef; // the student-data button, last in the indoor form
    float animationDuration = 0.5f;
    float delayBetweenButtons = 0.3f;
    bool isIndoorActivity = false;

    void SetReference(bool isIndoor);

protected:
    void OnStarted() override;

private:
    Routine PopIn();
};

// The teacher on the panel: shown at 0.6 s, confetti and the fanfare at 1.3 s, then a cheer, a nod or
// a sulk by the score at 1.5 s, counted from when the panel can be seen: a break's ad that opens over
// it holds the celebration back until it closes.
class EnableConfetti : public Component {
public:
    static constexpr float TeacherSeconds = 0.6f;
    static constexpr float ConfettiSeconds = 1.3f;
    static constexpr float ReactionSeconds = 1.5f;

    Ref<Object> confetti;
    std::shared_ptr<Int> ActivityResultScore;
    Ref<Animator> _teacher;
    Ref<Object> teacher;

    void EnableConfettii();
    void SetAnimator(int score);

protected:
    void OnStarted() override;

private:
    Routine Celebrate();
    void PlayAnimationWithDelay();
};

} // namespace hr

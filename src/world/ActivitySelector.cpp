/*
 * Draws the activities a class offers, builds a button for each, and carries a pick or a skip
 * through to the panel's end. SetData must run before OnStarted, because it fills the free list
 * and the ad choice that OnStarted turns into buttons. A button's pick goes to SpawnActivity,
 * which closes the panel; SpawnPicked then raises the spawn event and schedules the destruction. A
 * skip raises its own events and destroys without that delay. A missing IsTutorialFinish counts as
 * an unfinished tutorial.
 */
#include "world/ActivitySelector.h"

#include <algorithm>
#include <random>

#include <spdlog/spdlog.h>

#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"
#include "services/analytics/GAHandler.h"
#include "world/ActivitySelectorButton.h"

namespace hr {

namespace {
// Where the hand settles on the question-and-answer button, and how it pulses there.
constexpr Vec3 HandRest{380, -22.54f, 0};
constexpr float HandMoveSeconds = 0.8f;
constexpr float HandScaleSeconds = 0.5f;
constexpr float HandRestScale = 0.5f;
constexpr float HandPulseScale = 0.6f;
constexpr float HandPulseSeconds = 0.5f;
constexpr int HandPulses = 9999;
} // namespace

void ActivitySelector::OnEnabled() {
    if (SkipButton) SkipButton->onClick.Add(this, &ActivitySelector::OnSkipButtonPressed);
}

void ActivitySelector::OnDisabled() {
    if (SkipButton) SkipButton->onClick.Remove(this, &ActivitySelector::OnSkipButtonPressed);
}

// The range is half open: RandomIndex(1, 3) gives 1 or 2. The standard distribution includes both
// its ends, hence high - 1, and it needs low not to exceed that, so an empty range gives back low
// without drawing from the generator.
int ActivitySelector::RandomIndex(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(world().Rng());
}

void ActivitySelector::SetData(hr::ClassName className, Ref<Transform> holder) {
    ClassName = className;
    activityHolder = holder;
    const hr::ClassInfo* row = ClassMeta ? ClassMeta->GetClassData(std::string(NameOf(className))) : nullptr;
    if (row) {
        ClassInfo = *row;
    } else {
        spdlog::error("The content has no activities for the {} class; the selector has nothing to offer.",
                      NameOf(className));
        // An empty row keeps DecideActivities on its normal path: it finds no candidates and no
        // fixed ad activity, so no buttons are made later.
        ClassInfo = {std::string(NameOf(className)), {}, Activities::Null};
    }
    DecideActivities();
}

// The drawn candidate leaves the free list in both cases. From X, Y, Z with index 1 the free
// choices are X and Z, and Y goes behind the ad only if the row names no ad activity of its own.
void ActivitySelector::DecideActivities() {
    std::vector<Activities> candidates;
    for (Activities a : ClassInfo.Activities)
        if (ClassInfo.RadActivity == Activities::Null || a != ClassInfo.RadActivity) candidates.push_back(a);
    const int n = static_cast<int>(candidates.size());
    tempActivities.clear();
    radActivity = Activities::Null;

    const int needed = TutorialFinished() ? 1 : 2;
    if (n < needed)
        spdlog::error("The {} class offers {} activities to draw from; the content must give it at least {}.",
                      NameOf(ClassName), n, needed);
    if (n == 0) return;

    // During the tutorial's first class the first candidate always stays a free choice.
    int index = RandomIndex(0, n);
    if (!TutorialFinished() && n >= 2) index = RandomIndex(1, n);
    // Read before the erase, which shifts the later candidates down by one.
    if (ClassInfo.RadActivity == Activities::Null) radActivity = candidates[static_cast<std::size_t>(index)];
    candidates.erase(candidates.begin() + index);
    tempActivities = std::move(candidates);
}

Activities ActivitySelector::AdActivity() const {
    return ClassInfo.RadActivity != Activities::Null ? ClassInfo.RadActivity : radActivity;
}

// Adds each button it makes to allActivityButton in call order; OrderButtons depends on that to
// find the ad button last. A missing template or component gives an empty Ref and leaves the list
// as it was.
Ref<hr::ActivitySelectorButton> ActivitySelector::MakeButton(const std::string& templateName, Activities activity) {
    Object* parent = ActivityTransformParent ? &ActivityTransformParent->object() : &object();
    Object* made = world().Instantiate(templateName, parent);
    auto* button = made ? made->Get<hr::ActivitySelectorButton>() : nullptr;
    if (!button) {
        spdlog::error("No \"{}\" template with an ActivitySelectorButton is registered.", templateName);
        return {};
    }
    std::string title = ActivityTitle ? ActivityTitle->GetActivityTitle(activity) : std::string(NameOf(activity));
    button->SetActivityData(activity, *this, std::move(title));
    allActivityButton.push_back(*button);
    return *button;
}

void ActivitySelector::OnStarted() {
    for (Activities a : tempActivities) MakeButton(ActivitySelectorButton, a);
    Ref<hr::ActivitySelectorButton> adButton;
    if (AdActivity() != Activities::Null) adButton = MakeButton(ActivitySelectorRadButton, AdActivity());
    // Must be set before OrderButtons and the lesson check below, which read it to tell the ad
    // button from the free ones.
    if (adButton) adButton->behindAd = true;
    OrderButtons();

    if (TutorialFinished()) return;
    // The tutorial's first class: only the question-and-answer button answers, once the hand points
    // at it. Without one the skip button stays, so the player is never shut in.
    bool hasLesson = false;
    for (auto& b : allActivityButton) {
        if (b && b->ActivityButton) b->ActivityButton->interactable = false;
        if (b && b->Activitiy == Activities::QuestionAnswer && !b->behindAd) hasLesson = true;
    }
    if (hasLesson) {
        if (SkipButton) SkipButton->object().Hide();
        Invoke(&ActivitySelector::ShowTutorialHand, HandDelaySeconds);
    } else {
        spdlog::error("The {} class offers no free question-and-answer activity for the tutorial's first class.",
                      NameOf(ClassName));
    }
}

// With free buttons A and B and ad button C as the parent's children, the plain order A, B, C ends
// as A, C, B. When the draw exceeds 0.5, A goes last and B first, giving B, C, A, where C is
// already at index 1. Until the tutorial is finished no draw is made.
void ActivitySelector::OrderButtons() {
    std::vector<Object*> shown;
    for (auto& b : allActivityButton)
        if (b) shown.push_back(&b->object());
    if (shown.size() >= 2 && TutorialFinished() && std::uniform_real_distribution<float>(0, 1)(world().Rng()) > 0.5f) {
        shown[0]->SetSiblingIndex(static_cast<int>(shown[0]->Parent()->Children().size()) - 1);
        shown[1]->SetSiblingIndex(0);
    }
    // The rewarded choice is always shown second.
    if (shown.size() >= 2 && allActivityButton.back() && allActivityButton.back()->behindAd)
        shown.back()->SetSiblingIndex(1);
}

void ActivitySelector::ShowTutorialHand() {
    for (auto& b : allActivityButton) {
        if (!b || b->behindAd || b->Activitiy != Activities::QuestionAnswer) continue;
        // Comes before the hand is looked at, so the lesson can be picked even when no
        // TutorialHand is set.
        if (b->ActivityButton) b->ActivityButton->interactable = true;
        if (!TutorialHand) return;
        Object& hand = TutorialHand->object();
        hand.SetParent(&b->object(), true);
        hand.Show();
        TutorialSequence.Kill();
        Ref<Transform> handPose = hand.transform();
        Sequence s = Sequence::Make(*this);
        s.Append(UiTween::MoveAnchored(TutorialHand, {HandRest.x, HandRest.y}, HandMoveSeconds));
        // Joined to the move, so both start together: the scale is done after 0.5 seconds and the
        // move after 0.8, and the pulse between 0.5 and 0.6 follows the longer of them.
        s.Join(Tween::Scale(handPose, HandRestScale, HandScaleSeconds));
        s.Append(Tween::Scale(handPose, HandPulseScale, HandPulseSeconds).SetLoops(HandPulses, LoopType::Yoyo));
        TutorialSequence = s;
        return;
    }
}

// A later pick within the closing tween replaces the earlier one: only the last is spawned.
void ActivitySelector::SpawnActivity(Activities activity) {
    if (SkipButton) SkipButton->interactable = false;
    picked_ = activity;
    ActivitySequence.Kill();
    Sequence s = Sequence::Make(*this);
    if (Panel)
        s.Append(Tween::Scale(Panel->transform(), 0.0f, CloseSeconds));
    else
        s.AppendInterval(CloseSeconds);
    // Holds a Ref and checks it, since the callback runs a quarter of a second later. SpawnPicked
    // reads picked_ at that point rather than a captured value.
    s.AppendCallback([self = Ref<ActivitySelector>(this)] {
        if (self) self->SpawnPicked();
    });
    ActivitySequence = s;
    if (!(IsIntroFTUE && IsIntroFTUE->GetValue()))
        GAHandler::LogDesignEvent("Tutorial:" + std::string(NameOf(activity)) + ":Start");
}

void ActivitySelector::SpawnPicked() {
    GameEvent::InvokeSpawnActivity(picked_, activityHolder.Get());
    Invoke(&ActivitySelector::DestroySelf, DestroyDelaySeconds);
}

void ActivitySelector::DestroySelf() {
    object().Destroy();
}

void ActivitySelector::OnSkipButtonPressed() {
    SoundManager::InvokePlaySound("ButtonClick1");
    GameEvent::InvokeFreeInputHandler(false);
    GameEvent::InvokeOnSkipActivityPanel();
    GameEvent::InvokeOnGameplayPanelHandler(true);
    GameEvent::InvokeOnPlayerPanelHandler(true);
    GameEvent::InvokeResetJoystick();
    GameEvent::OnClassExit();
    if (SkipButton) SkipButton->interactable = false;
    object().Destroy();
}

// A Fisher-Yates shuffle: position i swaps with a random j from i to the end, i itself included,
// so each order is equally likely. Both children are fetched before either moves, because the
// first move shifts those in between: with i = 0 and j = 2, A, B, C becomes B, C, A and then C, B,
// A.
void ActivitySelector::ShuffleChildren() {
    Object* container = ActivityTransformParent ? &ActivityTransformParent->object() : &object();
    // The run's own generator: the same seed offers the same choices in the same order.
    std::mt19937_64& generator = world().Rng();
    const int c = static_cast<int>(container->Children().size());
    for (int i = 0; i < c; ++i) {
        const int j = std::uniform_int_distribution<int>(i, c - 1)(generator);
        Object* a = container->Children()[static_cast<std::size_t>(i)].get();
        Object* b = container->Children()[static_cast<std::size_t>(j)].get();
        a->SetSiblingIndex(j);
        b->SetSiblingIndex(i);
    }
}

} // namespace hr

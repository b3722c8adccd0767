/*
 * Carries a player through a classroom visit by touch: into the school, through a class's
 * entrance, past the activity selector, and out with the pay. PrepareClassroomVisit sets up the
 * save, EnterTheSchool then gives the object whose transform PickClassActivity steers, and
 * CollectThePay comes last, once a lesson has ended. The steps keep no state between calls; they
 * look objects up in the world and wait on conditions with a deadline, and a wait that runs out
 * ends in a Failure. Two places catch that Failure because the game may rightly go another way
 * there.
 */
#include "ClassroomVisit.h"

#include <fmt/format.h>

#include "SchoolSaves.h"
#include "activities/classroom/questionanswer/QA_ActivityManager.h"
#include "activities/classroom/questionanswer/StudentAction.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "core/screens/CompletionPanelController.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "services/ads/AdsCalling.h"
#include "world/ActivitySelector.h"
#include "world/ActivitySelectorButton.h"
#include "world/EnterClass.h"

namespace hr::playtest {
namespace {

const Vec2 Thumb{540, 330};

// The room's enum value is the index, so the plan's entrances must stand in the order of
// ClassName.
const ClassEntrancePlan& EntranceOf(ClassName room) {
    return FloorPlan::Get().entrances[static_cast<std::size_t>(room)];
}

void WalkIntoClass(Player& player, const Transform& teacher, ClassName room) {
    const Vec3 door = EntranceOf(room).trigger.center;
    try {
        player.SteerAlong(teacher, door, Thumb, {.pushPixels = 150, .deadlineSeconds = 30});
    } catch (const Failure&) {
        // Walking stops short of the middle once the entrance takes the player in.
        player.Release();
    }
    // This wait, not the steering, decides whether the walk worked. A steer that failed for some
    // other reason shows up here as a selector that never came.
    player.WaitUntil([&] { return player.world().FindComponent<ActivitySelector>() != nullptr; }, 5,
                     fmt::format("the {} class's selector", EntranceOf(room).className));
}

// Null means that choices came up but this activity was not among them, which the caller answers
// with another visit. No choices at all is a Failure from the wait.
ActivitySelectorButton* Offered(Player& player, Activities activity) {
    player.WaitUntil([&] { return !player.world().FindComponents<ActivitySelectorButton>().empty(); }, 5,
                     "the selector's choices");
    for (auto* b : player.world().FindComponents<ActivitySelectorButton>())
        if (b->GetActivity() == activity) return b;
    return nullptr;
}

} // namespace

void PrepareClassroomVisit(PlayerSetup& setup) {
    AnswerConsent(setup);
    WriteSave(setup, PastTutorialSave({{"IsTutorialShown", 1}, {"Science", 1}}));
}

Object& EnterTheSchool(Player& player) {
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    return player.Need("Player");
}

Vec2 OnScreen(Player& player, Vec3 world, const std::string& what) {
    auto* renderer = player.world().Module<Renderer>();
    if (!renderer) throw Failure("no renderer to find " + what + " on screen");
    Vec3 at = renderer->WorldToScreen(world);
    // Depth is checked too, since a point behind the camera can still project to an x and y within
    // the 1080 by 1920 screen.
    if (at.z <= 0 || at.x < 0 || at.x > 1080 || at.y < 0 || at.y > 1920)
        throw Failure(fmt::format("{} is off the screen at ({:.0f}, {:.0f}, {:.2f})", what, at.x, at.y, at.z));
    return {at.x, at.y};
}

void TapRect(Player& player, const UiRect& rect, const std::string& what) {
    // Being active is not enough: a panel still growing in, at a scale of 0.5 say, is left alone
    // until it has nearly its full size.
    player.WaitUntil([&] { return rect.object().ActiveInHierarchy() && rect.transform().localScale.x > 0.99f; }, 5,
                     what + " to show");
    player.Tap(rect.ScreenCenter());
}

// Makes up to five visits, as the selector may not offer the activity each time. If it first comes
// up on the third, two "selector-without" shots are saved before "02-selector".
void PickClassActivity(Player& player, const Transform& teacher, Activities activity, ClassName room) {
    const std::string name(NameOf(activity));
    ActivitySelectorButton* choice = nullptr;
    for (int visit = 0; visit < 5 && !choice; ++visit) {
        WalkIntoClass(player, teacher, room);
        player.Wait(0.8f);
        if ((choice = Offered(player, activity))) break;
        // Not offered this time: walk on, let the door rest and come back.
        player.Shot(fmt::format("02-selector-without-{}-{}", name, visit + 1));
        player.TapWidget("SkipActivity");
        player.Wait(1.0f);
        // A step back into the corridor's middle, off the entrance, whichever side its door is on.
        const Vec3 door = EntranceOf(room).trigger.center;
        // A door at x = 3 sends the teacher to x = 0.5, one at x = -3 to x = -0.5, so the step
        // leads inward from either side.
        player.SteerAlong(teacher, door + Vec3(door.x > 0 ? -2.5f : 2.5f, 0, -1.5f), Thumb);
        EnterClass* entrance = nullptr;
        for (auto* e : player.world().FindComponents<EnterClass>())
            if (e->Name == room) entrance = e;
        // An entrance that was not found stays null and fails here too, when the wait runs out.
        player.WaitUntil([&] { return entrance && !entrance->IsCoolingDown(); }, 20, "the class's door to rest");
    }
    if (!choice) throw Failure(fmt::format("the {} class never offered {}", EntranceOf(room).className, name));
    player.Shot("02-selector");
    // Read before the tap, as the button may be gone once the choice is made.
    const bool behindAd = choice->behindAd;
    if (behindAd)
        player.WaitUntil([&] { return AdsCalling::Instance && AdsCalling::Instance->IsRewardedAdReady(); }, 20,
                         "a rewarded ad to be ready");
    TapRect(player, *choice->object().Get<UiRect>(), "the " + name + " choice");
    if (behindAd) {
        // The sample ad counts down before it can be closed.
        player.Need("HouseAd");
        player.Wait(5.2f);
        player.TapWidget("HouseAd Close");
    }
}

QA_ActivityManager& TheQuestionLesson(Player& player) {
    QA_ActivityManager* lesson = nullptr;
    player.WaitUntil([&] { return (lesson = player.world().FindComponent<QA_ActivityManager>()) != nullptr; }, 5,
                     "the lesson to start");
    return *lesson;
}

// The question counts from zero and serves only the failure message, where 0 reads as "question
// 1".
void TapTheFirstRaisedHand(Player& player, const QA_ActivityManager& lesson, int question) {
    player.WaitUntil(
        [&] {
            Object* hint = player.Find("TapHint");
            return hint && hint->ActiveInHierarchy() && !lesson.HandRaiseStudents.empty();
        },
        6, fmt::format("hands up for question {}", question + 1));
    player.Wait(0.5f);
    const StudentAction& chosen = *lesson.HandRaiseStudents.front();
    // Aims 0.85 up the student's own axis, since the transform's position alone would put the tap
    // at its origin.
    player.Tap(OnScreen(player, chosen.transform().Position() + chosen.transform().Up() * 0.85f, "a raised hand"));
}

void AnswerWithTheGuidingHand(Player& player, const std::string& prefix) {
    const QA_ActivityManager& lesson = TheQuestionLesson(player);
    for (int q = 0; q < 3; ++q) {
        TapTheFirstRaisedHand(player, lesson, q);
        player.WaitUntil([&] { return player.Find("MarkingHand") && player.Find("MarkingHand")->ActiveInHierarchy(); },
                         4, "the tutorial hand");
        player.Wait(1.0f);
        // The first answer of the tutorial is wrong, the others right; the hand shows the verdict.
        const char* pointed = q == 0 ? "WrongButton" : "CorrectButton";
        const char* other = q == 0 ? "CorrectButton" : "WrongButton";
        if (q == 0) player.Shot(prefix + "1-tutorial-hand-on-wrong");
        if (q == 1) player.Shot(prefix + "2-tutorial-hand-on-correct");
        // When the other verdict can be tapped, it is tapped first. The pointed button must still
        // be showing afterwards, which proves that the tap was ignored.
        if (player.CanTap(other)) {
            player.TapWidget(other);
            player.Wait(0.3f);
            if (!player.Find(pointed)->ActiveInHierarchy())
                throw Failure("the verdict the hand does not show was taken");
        }
        player.TapWidget(pointed);
        player.Wait(3.0f);
    }
}

void CollectThePay(Player& player, const std::string& shot) {
    // Taken before the button is tapped, because the pay is recognised only by the cash rising
    // above this amount.
    const int cashBefore = GameData::Cash(player.world())->GetValue();
    CompletionPanelController* panel = nullptr;
    player.WaitUntil([&] { return (panel = player.world().FindComponent<CompletionPanelController>()) != nullptr; }, 6,
                     "the completion panel");
    try {
        // The ad is optional, so running out of time here is no failure; a visit without one just
        // spends the whole wait.
        player.WaitUntil(
            [&] {
                Object* ad = player.Find("HouseAd");
                return ad && ad->ActiveInHierarchy();
            },
            16, "the interstitial");
        // It counts down before it can be closed.
        player.Wait(5.2f);
        player.TapWidget("HouseAd Close");
    } catch (const Failure&) {
        // No interstitial this time.
    }
    player.Wait(1.5f);
    player.Shot(shot);
    TapRect(player, *panel->singleRewardButton->Get<UiRect>(), "the collect button");
    player.WaitUntil([&] { return GameData::Cash(player.world())->GetValue() > cashBefore; }, 5, "the pay");
    // Either sign ends the wait, the manager gone or the panel gone, so a caller's next shot is
    // not taken with the panel still up.
    player.WaitUntil(
        [&] { return !GameManager::instance || !player.world().FindComponent<CompletionPanelController>(); }, 5,
        "the panel to close");
}

} // namespace hr::playtest

// The paper-checking lesson by touch, from the corridor to the pay. The teacher walks into a class that
// offers it (which one follows the seed), picks it in the selector, and marks each child's paper as
// the sheet shows it: right when the answer is right, except one paper marked wrongly on purpose, so
// the grade must come out one short of perfect. The completion panel's collect button pays the grade.

#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "activities/classroom/paperchecking/PaperCheckingActivityManager.h"
#include "activities/classroom/paperchecking/PaperSheetHander.h"
#include "activities/classroom/paperchecking/PaperViews.h"
#include "core/GameManager.h"
#include "core/screens/CompletionPanelController.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "world/ActivitySelector.h"
#include "world/ActivitySelectorButton.h"

namespace hr::playtest {
namespace {

const Vec2 Thumb{540, 330};
// The classes that offer paper checking, by their place in the floor plan.
constexpr int PaperClasses[] = {3, 4, 0, 1}; // Science, History, Art, Math
constexpr int StartingCash = 40;

void ReturningTeacher(PlayerSetup& setup) {
    WriteSave(setup, PastTutorialSave({{"Cash", StartingCash}, {"Art", 1}, {"Math", 1}, {"History", 1}}));
    AnswerConsent(setup);
}

// Steers into a trigger, where walking stops short of its middle.
void SteerInto(Player& player, const Transform& body, Vec3 middle) {
    try {
        player.SteerAlong(body, middle, Thumb, {.pushPixels = 150, .deadlineSeconds = 12});
    } catch (const Failure&) {
        player.Release();
    }
}

void TapPaperChoice(Player& player) {
    ActivitySelectorButton* choice = nullptr;
    player.WaitUntil(
        [&] {
            for (auto* b : player.world().FindComponents<ActivitySelectorButton>())
                if (b->Activitiy == Activities::PaperCheckingActivity && b->ActivityButton) choice = b;
            return choice != nullptr;
        },
        5, "the paper-checking choice in the selector");
    player.Wait(0.8f);
    player.Shot("02-selector");
    const bool behindAd = choice->behindAd;
    player.Tap(choice->ActivityButton->object().Get<UiRect>()->ScreenCenter());
    if (behindAd) {
        // The sample ad counts down before it can be closed; closed then, the lesson starts.
        player.Need("HouseAd", 10);
        player.Wait(5.2f);
        player.TapWidget("HouseAd Close");
    }
}

} // namespace

PLAYTEST_PREPARED(PaperChecking, "paper-checking",
                  "Walk into a class, pick paper checking, stamp the three papers by touch and collect the grade",
                  ReturningTeacher) {
    World& world = player.world();
    player.WaitUntilReal([&] { return world.ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    Object& teacher = player.Need("Player");
    player.Wait(1.0f);
    player.Shot("00-corridor");
    const int classIndex = PaperClasses[player.seed() % std::size(PaperClasses)];
    const ClassEntrancePlan& entrance = FloorPlan::Get().entrances[std::size_t(classIndex)];
    // Up the middle of the corridor, then across into the class's entrance.
    player.SteerAlong(teacher.transform(), {0, 0, entrance.trigger.center.z}, Thumb,
                      {.deadlineSeconds = 40, .keepHolding = true});
    SteerInto(player, teacher.transform(), entrance.trigger.center);
    player.WaitUntil([&] { return world.FindComponent<ActivitySelector>() != nullptr; }, 4, "the class's selector");
    TapPaperChoice(player);

    PaperCheckingActivityManager* lesson = nullptr;
    player.WaitUntil([&] { return (lesson = world.FindComponent<PaperCheckingActivityManager>()) != nullptr; }, 5,
                     "the paper-checking lesson");
    const int wrongOnPurpose = int(player.seed() % 3);
    for (int paper = 0; paper < 3; ++paper) {
        player.WaitUntil([&] { return player.CanTap("RightButton") && player.CanTap("WrongButton"); }, 12,
                         "the marking buttons for paper " + std::to_string(paper + 1));
        player.Wait(0.3f);
        player.Shot("1" + std::to_string(paper) + "-paper");
        const bool answerRight = lesson->TeacherMarkingReport.back().StudentAnswerIsRight;
        const bool markRight = paper == wrongOnPurpose ? !answerRight : answerRight;
        player.TapWidget(markRight ? "RightButton" : "WrongButton");
        if (player.CanTap("RightButton")) throw Failure("the marking buttons stayed up after a marking");
        player.Wait(0.75f);
        player.Shot("1" + std::to_string(paper) + "-stamped");
        player.Wait(1.5f);
        player.Shot("1" + std::to_string(paper) + "-reaction");
    }

    // The lesson's end view: the marked children lined up, watching.
    player.WaitUntil([&] { return lesson->activityCompleted; }, 8, "the lesson to end");
    player.Wait(PaperCheckingActivityManager::LeaverSettleSeconds + 0.8f);
    player.Shot("13-end-view");
    player.WaitUntil([&] { return world.FindComponent<CompletionPanelController>() != nullptr; }, 12,
                     "the completion panel");
    auto score = GameData::ResultScore(world);
    if (!score || score->GetValue() != 2) throw Failure("two good markings of three did not score 2");
    // The break's interstitial may come first: the sample card can be closed after its countdown.
    auto adShown = [&] {
        Object* ad = player.Find("HouseAd");
        return ad && ad->ActiveInHierarchy();
    };
    for (float waited = 0; waited < 2 && !adShown(); waited += 0.1f) player.Wait(0.1f);
    if (adShown()) {
        player.Shot("20-break-ad");
        player.Wait(5.2f);
        player.TapWidget("HouseAd Close", 10);
    }
    player.Wait(1.5f);
    player.Shot("21-completion");
    auto cash = GameData::Cash(world);
    player.TapWidget("Collect Button", 10);
    const int pay = GradeOf(2).reward;
    player.WaitUntil([&] { return cash->GetValue() == StartingCash + pay; }, 10, "the grade's pay");
    player.WaitUntil([&] { return world.FindComponent<PaperCheckingActivityManager>(true) == nullptr; }, 10,
                     "the lesson to close");
    player.Wait(1.0f);
    player.Shot("22-back-in-the-corridor");
}

} // namespace hr::playtest

// The tutorial by touch.
//
// first-run: from an empty data folder, the consent form, the splash and the teacher's choice open onto
// the front yard. A tap by the stick starts the walk along the guide line to the principal, who
// welcomes the new teacher in three lines and goes in; the line then leads to the science class, the
// first class, the question-and-answer lesson with its guiding hand, played to its pay. From there it
// goes as guided-steps does.
//
// guided-steps: a teacher who has been paid for the first class follows the line to the locked history
// class, unlocks it with that pay and skips its lesson, then follows the seven guided outdoor steps one
// by one, each played to its pay: the gym's bout won, the sprayer and the bully dealt with by the boxing
// glove, three baskets, three penalties, a clean bicycle ride and the principal's errand. After it the
// whole school is open, and the teacher walks into a class, dealing with any corridor scene met on the
// way.

#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "TutorialPlays.h"
#include "core/GameManager.h"
#include "engine/scene/World.h"

namespace hr::playtest {
namespace {

void FirstRun(PlayerSetup&) {}

void AfterFirstClass(PlayerSetup& setup) {
    AnswerConsent(setup);
    WriteSave(setup, {{"IsTutorialFinish", 1}, {"IsTeacherSelectionShown", 1}, {"Cash", 100}});
}

// A teacher who stopped at the football step: the game resumes there.
void AtFootball(PlayerSetup& setup) {
    AnswerConsent(setup);
    WriteSave(setup, {{"IsTutorialFinish", 1},
                      {"IsLockTutorialComplete", 1},
                      {"IsTeacherSelectionShown", 1},
                      {"TutorialCount", 4},
                      {"Cash", 20},
                      {"History", 1}});
}

} // namespace

PLAYTEST_PREPARED(GuidedLastSteps, "guided-last-steps",
                  "Resume at the football step: football, the bicycle, the principal's errand, the open school",
                  AtFootball) {
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    player.WaitUntil([&] { return GameManager::instance.Get() != nullptr; }, 2, "the flow controller");
    player.Wait(1.0f);
    if (StoredStep(player) != 4) throw Failure("the game did not resume at the football step");
    StepsToTheOpenSchool(player, 4);
}

PLAYTEST_PREPARED(FirstRun, "first-run",
                  "A new teacher: consent, splash, the teacher's choice, the principal's welcome, the first class",
                  FirstRun) {
    PlayTheFirstRun(player);
}

PLAYTEST_PREPARED(GuidedSteps, "guided-steps",
                  "After the first class: unlock history with its pay, then the seven guided outdoor steps",
                  AfterFirstClass) {
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    player.WaitUntil([&] { return GameManager::instance.Get() != nullptr; }, 2, "the flow controller");
    LockLessonAndSteps(player);
}

} // namespace hr::playtest

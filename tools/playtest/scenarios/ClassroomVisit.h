#pragma once

// What a scenario does to teach in a classroom by touch: a save past the tutorials with the science
// class open, the walk into the class's entrance until its selector offers the wanted activity, and
// the completion panel's pay at the end.
//
//     PLAYTEST_PREPARED(Lesson, "lesson", "...", PrepareClassroomVisit) {
//         Object& teacher = EnterTheSchool(player);
//         PickClassActivity(player, teacher.transform(), Activities::CheaterActivity);
//         ...
//         CollectThePay(player, "13-completion");
//     }

#include <string>

#include "Player.h"
#include "core/GameTypes.h"
#include "engine/math/Math.h"

namespace hr {
class Object;
class QA_ActivityManager;
class Transform;
class UiRect;
} // namespace hr

namespace hr::playtest {

// From the splash (the run's services start there), consent answered before, both tutorials done and
// the science class open.
void PrepareClassroomVisit(PlayerSetup& setup);
// Waits for the school and returns the walking teacher.
Object& EnterTheSchool(Player& player);
// Where a point of the world shows on the screen; fails when it is off it.
Vec2 OnScreen(Player& player, Vec3 world, const std::string& what);
// Taps an interface rectangle in its middle, once it is shown at its full size.
void TapRect(Player& player, const UiRect& rect, const std::string& what);
// Walks into a class (the science class unless named) until its selector offers `activity` (walking
// on and back while it does not), picks it (through the sample ad when it is offered behind one) and
// takes the shot "02-selector".
void PickClassActivity(Player& player, const Transform& teacher, Activities activity,
                       ClassName room = ClassName::Science);
// Plays the question-and-answer lesson's first visit: for each of its three questions taps a raised
// hand and gives the verdict the guiding hand points at, after checking the other cannot be taken.
// Takes the shots `prefix` + "1-tutorial-hand-on-wrong" and `prefix` + "2-tutorial-hand-on-correct".
void AnswerWithTheGuidingHand(Player& player, const std::string& prefix);
// The question lesson once it has started.
QA_ActivityManager& TheQuestionLesson(Player& player);
// Waits for the hands raised at question `question` (counted from 0) and taps the first child's hand.
void TapTheFirstRaisedHand(Player& player, const QA_ActivityManager& lesson, int question);
// Closes the break's interstitial if one comes, takes `shot` of the completion panel, collects the pay
// and waits to be back in the school. Fails unless the cash grew.
void CollectThePay(Player& player, const std::string& shot);

} // namespace hr::playtest

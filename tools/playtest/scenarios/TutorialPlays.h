#pragma once

// The tutorial played by touch, in pieces that a scenario can begin wherever a save leaves the tutorial.

#include "Player.h"

namespace hr::playtest {

// The tutorial's stored step: -1 before the guided steps, then 0 to 7.
int StoredStep(Player& player);
// From an empty data folder: the consent form, the splash, the teacher's choice, then the whole
// tutorial to a class in the open school.
void PlayTheFirstRun(Player& player);
// From the teacher's first moment in the front yard: the hint by the stick, the principal's welcome and
// the first class played to its pay, with the lesson's guiding hand when it comes (its first visit).
void PlayTheFirstStage(Player& player, bool guidingHand);
// From the paid first class to the open school: the locked history class unlocked with that pay, its
// lesson skipped, then every guided step.
void LockLessonAndSteps(Player& player);
// The guided steps from `first` on, each played to its pay, then the walk to a class in the open
// school, dealing with any corridor scene met on the way.
void StepsToTheOpenSchool(Player& player, int first);
// From a start on any save: answers the consent form and the teacher's choice when they come, and
// plays the tutorial on from where the save left it to a class in the open school.
void FinishTheTutorial(Player& player);

} // namespace hr::playtest

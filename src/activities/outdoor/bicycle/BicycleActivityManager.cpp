/*
 * Listens to the course's events while enabled and turns them into a score, a stored course number
 * and a completed activity. Each handler added on enabling is removed on disabling, so the two
 * lists must stay in step.
 */
#include "activities/outdoor/bicycle/BicycleActivityManager.h"

#include "activities/outdoor/bicycle/BicycleLevelHander.h"
#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "core/Variables.h"

namespace hr {

void BicycleActivityManager::OnEnabled() {
    if (activityScore) activityScore->SetValue(0);
    GameEvent::OnBicycleLevelCompleted.Add(this, &BicycleActivityManager::OnLevelCompleted);
    Run(HideProgressBar());
    GameEvent::bicycleActivityStarted.Add(this, &BicycleActivityManager::Started);
    GameEvent::OnBicycleFail.Add(this, &BicycleActivityManager::ProgressionForActivityCompleted);
}

void BicycleActivityManager::OnDisabled() {
    GameEvent::OnBicycleLevelCompleted.Remove(this, &BicycleActivityManager::OnLevelCompleted);
    GameEvent::bicycleActivityStarted.Remove(this, &BicycleActivityManager::Started);
    GameEvent::OnBicycleFail.Remove(this, &BicycleActivityManager::ProgressionForActivityCompleted);
}

Routine BicycleActivityManager::HideProgressBar() {
    co_await Seconds(ProgressBarDelaySeconds);
    GameEvent::InvokeOnDisableProgressBar();
}

void BicycleActivityManager::OnLevelCompleted() {
    if (activityScore) activityScore->SetValue(3);
    // The stored number is wrapped before it is stepped on, so a stray value still leads to a real
    // course: 2 gives (2 + 1) % 3 = 0, back to the first, and 7 counts as 1 and gives 2.
    const int level = BicycleLevelHander::InRange(PreferenceHandler::BicycleLevel(), LevelCount);
    PreferenceHandler::BicycleLevel((level + 1) % LevelCount);
    ActivityCompleted();
}

void BicycleActivityManager::ProgressionForActivityCompleted() {
    ActivityCompleted();
}

} // namespace hr

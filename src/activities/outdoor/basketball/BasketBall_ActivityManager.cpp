/*
 * Enabling announces the number of baskets needed and hooks up the two callbacks; OnPlayGame then
 * brings out the markers and controls. Each basket reaches OnUpdateNoOfDunks, whose answer tells
 * the hoop's detector whether to stay put. The winning one starts WinSequence, and won_ keeps that
 * from happening twice.
 */
#include "activities/outdoor/basketball/BasketBall_ActivityManager.h"

#include "activities/outdoor/basketball/BasketballPointsSystem.h"
#include "activities/outdoor/common/PlaybasketballWithRad.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"

namespace hr {

void BasketBall_ActivityManager::OnEnabled() {
    // The routine waits before hiding the bar, so the hiding comes after the rest of this method
    // has run.
    Run(HideProgressBar());
    GameEvent::totalTasksInvoke(noOfDunksToWin);
    UpdateNoOfDunks.Add(this, &BasketBall_ActivityManager::OnUpdateNoOfDunks);
    PlaybasketballWithRad::OnPlayGame.Add(this, &BasketBall_ActivityManager::ToggleControls);
    if (teacherModel) teacherModel->Show();
    SoundManager::InvokePlaySound("BasketballBG");
}

void BasketBall_ActivityManager::OnDisabled() {
    SoundManager::InvokeStopSound("BasketballBG");
    UpdateNoOfDunks.Remove(this, &BasketBall_ActivityManager::OnUpdateNoOfDunks);
    PlaybasketballWithRad::OnPlayGame.Remove(this, &BasketBall_ActivityManager::ToggleControls);
}

Routine BasketBall_ActivityManager::HideProgressBar() {
    co_await Seconds(ProgressBarDelay);
    GameEvent::InvokeOnDisableProgressBar();
}

void BasketBall_ActivityManager::ToggleControls() {
    ActivityStarted();
    SoundManager::InvokePlaySound("WhistleSFX");
    if (_basketballPointsSystem) _basketballPointsSystem->object().Show();
    if (swipeControls) swipeControls->Show();
}

bool BasketBall_ActivityManager::OnUpdateNoOfDunks() {
    // A late ball gets true as well, which keeps the hoop still during the celebration and leaves
    // count and markers alone.
    if (won_) return true;
    // The marker is lit before the count goes up because markers are numbered from 0: the first
    // basket lights 0, and with 3 to win the third lights 2.
    if (_basketballPointsSystem) _basketballPointsSystem->ShowPoint(noOfDunks);
    ++noOfDunks;
    if (noOfDunks < noOfDunksToWin) return false;
    won_ = true;
    Run(WinSequence());
    return true;
}

Routine BasketBall_ActivityManager::WinSequence() {
    if (activityScore) activityScore->SetValue(WinningScore);
    // Controls go at once so no new throw is swiped in; the celebration follows after 1 s and the
    // completion popup 0.25 s later.
    if (swipeControls) swipeControls->Hide();
    co_await Seconds(CelebrationDelay);
    if (_basketballPointsSystem) _basketballPointsSystem->object().Hide();
    if (teacherModel) teacherModel->Hide();
    if (onActivityComplete) onActivityComplete->Show();
    co_await Seconds(PopupDelay);
    GameEvent::InvokeCompletionPopup(false);
    ActivityCompleted();
}

} // namespace hr

/*
 * Both the prompt's start and a paid-out ad end in RewardReceivedEvent, which clears the overlay
 * and shows the controls before announcing that the bicycle level started.
 */
#include "activities/outdoor/common/PlayCyclingActivity.h"

#include "core/GameEvent.h"

namespace hr {

void PlayCyclingActivity::RewardReceivedEvent() {
    GameEvent::InvokeOnOverlayPanel(false);
    if (hearts) hearts->Show();
    if (variableJoystick) variableJoystick->Show();
    GameEvent::OnBicycleLevelStartedInvoke();
}

void PlayCyclingActivity::PlayActivityWithRad() {
    PlayWithRad(RewardedPlacement::Cycling, this, &PlayCyclingActivity::RewardReceivedEvent);
}

void PlayCyclingActivity::ExitActivity() {
    LeaveActivity(ActivityName);
}

} // namespace hr

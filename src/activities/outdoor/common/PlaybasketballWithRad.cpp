/*
 * Starts court play by clearing the overlay, raising OnPlayGame and then showing the optional hand
 * icon.
 */
#include "activities/outdoor/common/PlaybasketballWithRad.h"

#include "core/GameEvent.h"

namespace hr {

void PlaybasketballWithRad::RewardReceiveAction() {
    GameEvent::InvokeOnOverlayPanel(false);
    OnPlayGame.Raise();
    if (handIcon) handIcon->Show();
}

void PlaybasketballWithRad::ExitActivity() {
    LeaveActivity(ActivityName);
}

} // namespace hr

/*
 * Adds up frame time and, once the total passes duration, asks the controller for the disappointed
 * walk; with no controller the state simply stays.
 */
#include "activities/classroom/common/ReactionState.h"

#include "activities/classroom/common/StudentController.h"
#include "engine/timing/Time.h"

namespace hr {

void ReactionState::Execute() {
    if (timer > duration) {
        if (aIController) aIController->GoToDisappointmentWalkState();
        return;
    }
    timer += Time::DeltaTime();
}

} // namespace hr

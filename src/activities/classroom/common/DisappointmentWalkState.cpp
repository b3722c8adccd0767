/*
 * Enter only starts the clip and sets the heading; WalkOn turns the student gradually.
 */
#include "activities/classroom/common/DisappointmentWalkState.h"

#include "engine/animation/Animator.h"

namespace hr {

void DisappointmentWalkState::Enter() {
    if (animator) animator->Play("DisappointmentWalk");
    FaceTheWayOut();
}

} // namespace hr

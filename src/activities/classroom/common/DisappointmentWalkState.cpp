#include "activities/classroom/common/DisappointmentWalkState.h"

#include "activities/classroom/common/WalkOff.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {

void DisappointmentWalkState::Enter() {
    if (animator) animator->Play("DisappointmentWalk");
    targetRotation = FromEuler({0, WalkOff::TargetYawDegrees, 0});
}

void DisappointmentWalkState::Execute() {
    if (playerTransform) WalkOff::Step(*playerTransform, targetRotation, rotationSpeed, moveSpeed, Time::DeltaTime());
}

} // namespace hr

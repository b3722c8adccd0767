#include "activities/classroom/common/HappyState.h"

#include "activities/classroom/common/WalkOff.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {

void HappyState::Enter() {
    if (animator) {
        animator->applyRootMotion = true;
        animator->Play("Happy");
    }
    targetRotation = FromEuler({0, WalkOff::TargetYawDegrees, 0});
    timer = 0;
    SoundManager::InvokePlaySound("yuhooKid");
}

void HappyState::Execute() {
    if (timer <= moveDuration) {
        timer += Time::DeltaTime();
        return;
    }
    if (playerTransform) WalkOff::Step(*playerTransform, targetRotation, rotationSpeed, moveSpeed, Time::DeltaTime());
}

} // namespace hr

/*
 * Plays the cheer, then walks the student off: Execute counts frame time past moveDuration before
 * it starts calling WalkOn.
 */
#include "activities/classroom/common/HappyState.h"

#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/timing/Time.h"

namespace hr {

void HappyState::Enter() {
    if (animator) {
        animator->applyRootMotion = true;
        animator->Play("Happy");
    }
    FaceTheWayOut();
    // Without this, a state object entered a second time would skip its cheer.
    timer = 0;
    SoundManager::InvokePlaySound("yuhooKid");
}

void HappyState::Execute() {
    if (timer <= moveDuration) {
        timer += Time::DeltaTime();
        return;
    }
    WalkOn();
}

} // namespace hr

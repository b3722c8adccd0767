#include "activities/outdoor/gym/FighterController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"

namespace hr {

void FighterController::OnStarted() {
    animator = object().Get<Animator>();
}

// Only a press moves the combo: a stale one starts over at that press, and between presses the
// animation's own ResetPunch puts the boxer back to rest.
void FighterController::OnFrame() {
    if (!Input::GetMouseButtonDown(0)) return;
    const float now = static_cast<float>(Time::Now());
    if (now - lastTapTime > comboResetTime) {
        punchCount = 0;
        animationSpeed = 1;
    }
    punchCount = std::clamp(punchCount + 1, 1, 3);
    lastTapTime = now;
    animationSpeed = std::clamp(animationSpeed + speedIncreaseFactor, 1.0f, maxSpeed);
    if (animator) {
        animator->speed = animationSpeed;
        animator->SetInteger("PunchCount", punchCount);
    }
}

void FighterController::ResetPunch() {
    if (animator) {
        animator->SetInteger("PunchCount", 0);
        animator->speed = 1;
    }
}

} // namespace hr

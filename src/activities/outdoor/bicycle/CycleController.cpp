/*
 * Each frame spins the wheels and cranks by the length of the stick's push and eases the handlebar
 * about its rest angle. Both easing branches share handleRotationVelocity, which carries the bar's
 * speed from frame to frame, so a change of target does not jerk it.
 */
#include "activities/outdoor/bicycle/CycleController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"
#include "world/VariableJoystick.h"

namespace hr {

void CycleController::OnStarted() {
    if (handle) handle->localRotation = FromEuler(initialHandleRotation);
    currentHandleRotationX = initialHandleRotation.x;
}

void CycleController::OnFrame() {
    const float dt = Time::DeltaTime();
    const Vec2 d = joystick ? joystick->Direction() : Vec2(0);
    const float m = glm::length(d);
    if (m > 0) {
        for (const Ref<Transform>& part : {front, back, pedal})
            if (part) part->Rotate({rotationSpeed * m * dt, 0, 0});
    }
    if (!handle) return;
    const float rest = initialHandleRotation.x;
    if (m > 0 && std::abs(d.x) <= StraightAbove) {
        // With rest -21 and a range of 30, a push of 0.25 aims at -21 - 15 = -36. Beyond 0.5 the
        // aim lies outside the range, and the clamp below stops the bar at -51.
        const float target = rest - handleRotationAngle * d.x * 2;
        currentHandleRotationX =
            SmoothDamp(currentHandleRotationX, target, handleRotationVelocity, handleSmoothTime * 0.5f, dt);
        currentHandleRotationX =
            std::clamp(currentHandleRotationX, rest - handleRotationAngle, rest + handleRotationAngle);
    } else {
        const float smooth = m > 0 ? handleSmoothTime * 0.5f : handleSmoothTime;
        currentHandleRotationX = SmoothDamp(currentHandleRotationX, rest, handleRotationVelocity, smooth, dt);
    }
    handle->localRotation = FromEuler({currentHandleRotationX, initialHandleRotation.y, initialHandleRotation.z});
}

} // namespace hr

/*
 * Turns a student and moves it along its parent's x in the same frame, so it already travels
 * sideways while still turning.
 */
#include "activities/classroom/common/WalkOff.h"

#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {

Quat WalkOff::TurnTowards(Quat from, Quat to, float t) {
    // A long frame cannot overshoot: at speed 4, half a second gives 2, clamped to 1, which lands
    // on the target.
    t = Clamp01(t);
    // Take the short way round.
    if (glm::dot(from, to) < 0) to = -to;
    Quat q(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
           from.z + (to.z - from.z) * t);
    // Blending the components shortens the quaternion; only at unit length is it a plain rotation
    // again.
    return glm::normalize(q);
}

void WalkOff::Step(Transform& student, Quat target, float rotationSpeed, float speed, float dt) {
    student.localRotation = TurnTowards(student.localRotation, target, dt * rotationSpeed);
    student.localPosition += Axis::Right * speed * dt;
}

void WalkOffState::WalkOn() const {
    if (playerTransform) WalkOff::Step(*playerTransform, targetRotation, rotationSpeed, moveSpeed, Time::DeltaTime());
}

} // namespace hr

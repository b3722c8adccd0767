/*
 * Hangs the body from its hook by a one-sided spring worked out each physics step, and stretches
 * the drawn chain over the gap each late frame.
 */
#include "scenes/activities/gym/BagSwing.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace hr {

void BagSwing::Hit(Vec3 worldPoint, Vec3 direction, float impulse) {
    if (!body) return;
    body->WakeUp();
    // Normalizing leaves the strength to the impulse alone; a zero direction has no heading and
    // must not be passed.
    body->AddForceAtPosition(glm::normalize(direction) * impulse, worldPoint, ForceMode::Impulse);
}

void BagSwing::OnPhysicsStep() {
    if (!body || !anchor) return;
    const Transform& bag = body->transform();
    const Vec3 top = bag.TransformPoint(hangPoint);
    const Vec3 toHook = anchor->Position() - top;
    const float length = glm::length(toHook);
    if (length <= chainLength || length < 1e-5f) return;
    // Only the excess pulls: a 0.6 m gap on a 0.5 m chain gives 0.1 m, or 400 N at 4000 N/m.
    const Vec3 stretch = toHook / length * (length - chainLength);
    // The top's own velocity: the body's, plus its spin carried to that point.
    const Vec3 spin = body->AngularVelocity();
    const Vec3 velocity = body->Velocity() + glm::cross(spin, top - body->WorldCenterOfMass());
    body->AddForceAtPosition(stretch * stiffness - velocity * damping, top, ForceMode::Force);
}

void BagSwing::OnLateFrame() {
    if (!body || !anchor || !chain) return;
    const Vec3 top = body->transform().TransformPoint(hangPoint + Vec3(0, 0.05f, 0));
    const Vec3 hook = anchor->Position();
    Vec3 span = hook - top;
    const float length = glm::length(span);
    // Too short a span has no usable heading, so the chain keeps its last pose.
    if (length < 1e-4f) return;
    chain->SetPosition(top);
    chain->SetRotation(Quat(Vec3(0, 1, 0), span / length));
    chain->localScale = {1, length, 1};
}

} // namespace hr

#pragma once

// The walk a student takes out of its turn: it turns towards its parent's +x and walks that way until
// its activity hides it. Shared by the happy and the disappointed walk.

#include "activities/classroom/common/IState.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class Transform;

namespace WalkOff {
// Local yaw the student turns to: its parent's +x.
inline constexpr float TargetYawDegrees = 90;
inline constexpr float RotationSpeed = 4;

// Normalised linear interpolation from `from` towards `to` the short way round, `t` clamped to 0..1.
Quat TurnTowards(Quat from, Quat to, float t);

// One frame of the walk: turn the local rotation towards `target` by dt × rotationSpeed (normalised
// linear interpolation, factor clamped to 0..1), then move along the parent's x by speed × dt.
void Step(Transform& student, Quat target, float rotationSpeed, float speed, float dt);
} // namespace WalkOff

// A state that ends in the walk off: the student's animator and transform, and how the walk goes.
class WalkOffState : public IState {
public:
    WalkOffState(Ref<Animator> animator, Ref<Transform> playerTransform, float moveSpeed)
        : animator(animator), playerTransform(playerTransform), moveSpeed(moveSpeed) {}

    void Exit() override {}

    Ref<Animator> animator;
    Ref<Transform> playerTransform;
    float moveSpeed;
    float rotationSpeed = WalkOff::RotationSpeed;
    Quat targetRotation{1, 0, 0, 0};

protected:
    // Sets the heading the walk turns to.
    void FaceTheWayOut() { targetRotation = FromEuler({0, WalkOff::TargetYawDegrees, 0}); }
    // One frame of the walk in the student's parent's space.
    void WalkOn() const;
};

} // namespace hr

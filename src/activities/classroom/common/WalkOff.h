#pragma once

// The walk a student takes out of its turn: it turns towards its parent's +x and walks that way until
// its activity hides it. Shared by the happy and the disappointed walk.

#include "engine/math/Math.h"

namespace hr {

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

} // namespace hr

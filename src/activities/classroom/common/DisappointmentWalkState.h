#pragma once

// After crying or getting angry the student turns towards its parent's +x and trudges off that way,
// slower than a happy student, until its activity hides it.

#include "activities/classroom/common/IState.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class Transform;

class DisappointmentWalkState : public IState {
public:
    DisappointmentWalkState(Ref<Animator> animator, Ref<Transform> playerTransform)
        : animator(animator), playerTransform(playerTransform) {}

    void Enter() override;
    void Execute() override;
    void Exit() override {}

    Ref<Animator> animator;
    Ref<Transform> playerTransform;
    float moveSpeed = 0.5f;
    float rotationSpeed = 4;
    Quat targetRotation{1, 0, 0, 0};
};

} // namespace hr

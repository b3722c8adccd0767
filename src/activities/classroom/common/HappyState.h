#pragma once

// The student cheers at a right mark, then turns towards its parent's +x and walks off that way until
// its activity hides it.

#include "activities/classroom/common/IState.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class Transform;

class HappyState : public IState {
public:
    HappyState(Ref<Animator> animator, Ref<Transform> playerTransform)
        : animator(animator), playerTransform(playerTransform) {}

    void Enter() override;
    void Execute() override;
    void Exit() override {}

    Ref<Animator> animator;
    Ref<Transform> playerTransform;
    float moveSpeed = 1;
    float rotationSpeed = 4;
    Quat targetRotation{1, 0, 0, 0};
    float timer = 0;
    // The cheer lasts this long before the walk starts.
    float moveDuration = 1.5f;
};

} // namespace hr

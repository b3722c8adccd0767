#pragma once

// Squares the animated figure up (world rotation reset) once its state is nine-tenths played.

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Transform.h"

namespace hr {

class TeacherAnimationComplete : public StateBehaviour {
public:
    bool hasCompleted = false;

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        if (state.normalizedTime < 0.9f || hasCompleted) return;
        hasCompleted = true;
        animator.transform().SetRotation(Quat(1, 0, 0, 0));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { hasCompleted = false; }
};

} // namespace hr

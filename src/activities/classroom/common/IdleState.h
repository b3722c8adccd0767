#pragma once

// The student stands and waits: for its turn, for the next task step or for the teacher's mark.

#include "activities/classroom/common/IState.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;

class IdleState : public IState {
public:
    static constexpr float FadeSeconds = 0.1f;

    explicit IdleState(Ref<Animator> animator) : animator(animator) {}

    void Enter() override;
    void Execute() override {}
    void Exit() override {}

    Ref<Animator> animator;
};

} // namespace hr

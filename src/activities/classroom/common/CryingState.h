#pragma once

// The student cries at a wrong mix that the teacher caught, then starts its disappointed walk.

#include "activities/classroom/common/ReactionState.h"
#include "engine/scene/Ref.h"

namespace hr {

class CryingState : public ReactionState {
public:
    static constexpr float FadeSeconds = 0.1f;

    CryingState(Ref<Animator> animator, Ref<StudentController> aIController)
        : ReactionState(animator, aIController, 1.1f) {}

    void Enter() override;
};

} // namespace hr

#pragma once

// The student is angry at being marked wrong for a right mix, then starts its disappointed walk.

#include "activities/classroom/common/ReactionState.h"
#include "engine/scene/Ref.h"

namespace hr {

class AngryState : public ReactionState {
public:
    AngryState(Ref<Animator> animator, Ref<StudentController> aIController)
        : ReactionState(animator, aIController, 1.3f) {}

    void Enter() override;
};

} // namespace hr

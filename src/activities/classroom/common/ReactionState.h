#pragma once

// What the crying and the angry student share: the reaction plays for `duration` seconds, then the
// student starts its disappointed walk. Each reaction starts its own clip and sound in Enter.

#include "activities/classroom/common/IState.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class StudentController;

class ReactionState : public IState {
public:
    ReactionState(Ref<Animator> animator, Ref<StudentController> aIController, float duration)
        : animator(animator), aIController(aIController), duration(duration) {}

    void Execute() override;
    void Exit() override {}

    Ref<Animator> animator;
    Ref<StudentController> aIController;
    float timer = 0;
    float duration;
};

} // namespace hr

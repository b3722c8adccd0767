#pragma once

// The student cries at a wrong mix that the teacher caught, then starts its disappointed walk.

#include "activities/classroom/common/IState.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class StudentController;

class CryingState : public IState {
public:
    static constexpr float FadeSeconds = 0.1f;

    CryingState(Ref<Animator> animator, Ref<StudentController> aIController)
        : animator(animator), aIController(aIController) {}

    void Enter() override;
    void Execute() override;
    void Exit() override {}

    Ref<Animator> animator;
    Ref<StudentController> aIController;
    float timer = 0;
    float duration = 1.1f;
};

} // namespace hr

#pragma once

// The student is angry at being marked wrong for a right mix, then starts its disappointed walk.

#include "activities/classroom/common/IState.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class StudentController;

class AngryState : public IState {
public:
    AngryState(Ref<Animator> animator, Ref<StudentController> aIController)
        : animator(animator), aIController(aIController) {}

    void Enter() override;
    void Execute() override;
    void Exit() override {}

    Ref<Animator> animator;
    Ref<StudentController> aIController;
    float timer = 0;
    float duration = 1.3f;
};

} // namespace hr

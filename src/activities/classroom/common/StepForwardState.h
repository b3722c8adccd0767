#pragma once

// The student steps forward along its own facing. The student whose turn it is keeps walking until a
// student reaches the task spot; the others step for a fixed time, closing up the queue. Either way the
// step ends by asking the controller to return to idle, and the active student then starts the pause
// before its first task step.

#include "activities/classroom/common/IState.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class StudentController;
class Transform;

class StepForwardState : public IState {
public:
    StepForwardState(Ref<Animator> animator, Ref<Transform> characterTransform, Ref<StudentController> aiController)
        : animator(animator), characterTransform(characterTransform), aiController(aiController) {}

    void Enter() override;
    void Execute() override;
    // Runs when the step finishes and again when the controller then leaves this state; both runs set
    // the same flags.
    void Exit() override;

    Ref<Animator> animator;
    Ref<Transform> characterTransform;
    Ref<StudentController> aiController;
    float moveSpeed = 0.7f;
    // How long a student whose turn it is not steps.
    float moveDuration = 1.7f;
    float timer = 0;
};

} // namespace hr

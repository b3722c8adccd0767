#pragma once

// What a country-name student can be doing: answering, stepping up the queue, crying, raging, walking
// off let down, and the lesson's own cheer and idle. Each drives the student's animator and moves its
// transform; the controller owns them.

#include "activities/classroom/common/StateMachine.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace hr {

class AIControllerCountryName;
class Animator;
class Transform;

class AnsweringState : public IState {
public:
    AnsweringState(Ref<Animator> animator, Ref<AIControllerCountryName> controller);
    void Enter() override;
    void Execute() override {}
    void Exit() override {}

    Ref<Animator> animator;
    Ref<AIControllerCountryName> controllerCountryName;
};

class StepForwardStateCountryName : public IState {
public:
    StepForwardStateCountryName(Ref<Animator> animator, Ref<Transform> character,
                                Ref<AIControllerCountryName> controller);
    void Enter() override;
    void Execute() override;
    void Exit() override;

    Ref<Animator> animator;
    Ref<Transform> characterTransform;
    Ref<AIControllerCountryName> aiController;
    float moveSpeed = 0.7f;
    float moveDuration = 1.0f;
    float timer = 0;
};

class CryingStateCountryName : public IState {
public:
    CryingStateCountryName(Ref<Animator> animator, Ref<AIControllerCountryName> controller);
    void Enter() override;
    void Execute() override;
    void Exit() override {}

    Ref<Animator> animator;
    Ref<AIControllerCountryName> aIController;
    float timer = 0;
    float duration = 1.1f;
};

class AngryStateCountryName : public IState {
public:
    AngryStateCountryName(Ref<Animator> animator, Ref<AIControllerCountryName> controller);
    void Enter() override;
    void Execute() override;
    void Exit() override {}

    Ref<Animator> animator;
    Ref<AIControllerCountryName> aIController;
    float timer = 0;
    float duration = 1.3f;
};

class DisappointmentWalkStateCountryName : public IState {
public:
    DisappointmentWalkStateCountryName(Ref<Animator> animator, Ref<Transform> player);
    void Enter() override;
    void Execute() override;
    void Exit() override {}

    Ref<Animator> animator;
    Ref<Transform> playerTransform;
    float moveSpeed = 0.5f;
    float rotationSpeed = 4;
    Quat targetRotation{1, 0, 0, 0};
};

class HappyStateCountryName : public IState {
public:
    HappyStateCountryName(Ref<Animator> animator, Ref<Transform> player);
    void Enter() override;
    void Execute() override;
    void Exit() override {}

    Ref<Animator> animator;
    Ref<Transform> playerTransform;
    float moveSpeed = 0.7f;
    float rotationSpeed = 4;
    Quat targetRotation{1, 0, 0, 0};
};

class IdleStateCountryName : public IState {
public:
    explicit IdleStateCountryName(Ref<Animator> animator);
    void Enter() override;
    void Execute() override {}
    void Exit() override {}

    Ref<Animator> animator;
};

} // namespace hr

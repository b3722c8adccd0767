#pragma once

// What a country-name student can be doing: answering, stepping up the queue, crying, raging, walking
// off let down, going to watch the rest of the lesson, and the lesson's own cheer and idle. Each drives the student's
// animator and moves its transform; the controller owns them.

#include "activities/classroom/common/AngryState.h"
#include "activities/classroom/common/CryingState.h"
#include "activities/classroom/common/DisappointmentWalkState.h"
#include "activities/classroom/common/IdleState.h"
#include "activities/classroom/common/StateMachine.h"
#include "activities/classroom/common/StepForwardState.h"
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

// The shared step up the queue, shorter for the students whose turn it is not, along the student's
// local facing; the front student is not started on a task step when it arrives.
class StepForwardStateCountryName : public StepForwardState {
public:
    StepForwardStateCountryName(Ref<Animator> animator, Ref<Transform> character,
                                Ref<AIControllerCountryName> controller);
    void Execute() override;
    void Exit() override;
};

// The lesson's tears, tantrum and sad walk are the shared ones; the lesson keeps its own names for them.
class CryingStateCountryName : public CryingState {
public:
    using CryingState::CryingState;
};

class AngryStateCountryName : public AngryState {
public:
    using AngryState::AngryState;
};

class DisappointmentWalkStateCountryName : public DisappointmentWalkState {
public:
    using DisappointmentWalkState::DisappointmentWalkState;
};

// Walks off in the world's +x rather than its parent's.
class HappyStateCountryName : public WalkOffState {
public:
    HappyStateCountryName(Ref<Animator> animator, Ref<Transform> player) : WalkOffState(animator, player, 0.7f) {}
    void Enter() override;
    void Execute() override;
};

// Done with its turn: the student carries on at the pace it walks off at to its place beside the class,
// then turns to the way it watches from (all in world space) and stands there idle.
class WalkToWatchState : public IState {
public:
    WalkToWatchState(Ref<Animator> animator, Ref<Transform> student, Vec3 place, Quat facing, float speed)
        : animator(animator), student(student), place(place), facing(facing), speed(speed) {}
    void Enter() override {}
    void Execute() override;
    void Exit() override {}

    bool Arrived() const { return arrived_; }

    Ref<Animator> animator;
    Ref<Transform> student;
    Vec3 place;
    Quat facing;
    float speed;

private:
    bool arrived_ = false;
};

class IdleStateCountryName : public IdleState {
public:
    using IdleState::IdleState;
};

} // namespace hr

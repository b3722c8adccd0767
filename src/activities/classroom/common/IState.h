#pragma once

// One behaviour a student can be in during its turn: stepping forward, standing idle, carrying out its
// task or reacting to the teacher's mark. The student's StateMachine enters it, runs it once a frame
// and exits it when another takes its place.

namespace hr {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

} // namespace hr

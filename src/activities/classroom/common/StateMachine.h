#pragma once

// The student's behaviour: the one state it is in. Changing exits the old state and enters the new one,
// even when they are the same object; Update runs the current state once.
//
// A state may change the machine from inside its own Execute (a crying student starts to walk off):
// the machine keeps the running state alive until that Execute returns, so the state can still read
// and write its own fields after the change.
//
//   stateMachine.ChangeState(idleState);
//   stateMachine.Update(); // once a frame, from the student's controller

#include <memory>

#include "activities/classroom/common/IState.h"

namespace hr {

class StateMachine {
public:
    std::shared_ptr<IState> currentState;

    void ChangeState(std::shared_ptr<IState> newState);
    void Update();

    // Whether the current state is a T or derives from one; false with no state.
    template <typename T>
    bool IsIn() const {
        return dynamic_cast<const T*>(currentState.get()) != nullptr;
    }
};

} // namespace hr

#include "activities/classroom/common/StateMachine.h"

#include <utility>

namespace hr {

void StateMachine::ChangeState(std::shared_ptr<IState> newState) {
    // Held until the change is done, so an old state that is exited here outlives its own Exit.
    std::shared_ptr<IState> leaving = currentState;
    if (leaving) leaving->Exit();
    currentState = std::move(newState);
    if (currentState) currentState->Enter();
}

void StateMachine::Update() {
    std::shared_ptr<IState> running = currentState;
    if (running) running->Execute();
}

} // namespace hr

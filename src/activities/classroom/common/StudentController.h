#pragma once

// The part of a queued student's controller that its shared turn states read and write: whether it is
// this student's turn, whether a student has reached the task spot, the pending return to idle, the
// start of the pause before the next task step, and the walk-off that follows a sad or angry reaction.
// Each activity's student controller derives from it and owns the machine and the states.

#include "engine/scene/Component.h"

namespace hr {

class StudentController : public Component {
public:
    bool IsActive() const { return isActive; }
    void SetActive(bool active) { isActive = active; }
    bool IsDestinationReached() const { return isDestinationReached; }
    void SetDestinationReached(bool reached) { isDestinationReached = reached; }
    bool IsMixingStart() const { return isMixingStart; }
    void SetMixingStart(bool start) { isMixingStart = start; }
    void SetTransitionToIdle(bool pending) { isTransitioningToIdle = pending; }

    virtual void GoToDisappointmentWalkState() = 0;

protected:
    bool isActive = false;
    bool isDestinationReached = false;
    // The pause before the student's next task step is running.
    bool isMixingStart = false;
    bool isTransitioningToIdle = false;
};

} // namespace hr

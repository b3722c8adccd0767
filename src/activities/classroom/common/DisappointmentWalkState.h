#pragma once

// After crying or getting angry the student turns towards its parent's +x and trudges off that way,
// slower than a happy student, until its activity hides it.

#include "activities/classroom/common/WalkOff.h"

namespace hr {

class DisappointmentWalkState : public WalkOffState {
public:
    DisappointmentWalkState(Ref<Animator> animator, Ref<Transform> playerTransform)
        : WalkOffState(animator, playerTransform, 0.5f) {}

    void Enter() override;
    void Execute() override { WalkOn(); }
};

} // namespace hr

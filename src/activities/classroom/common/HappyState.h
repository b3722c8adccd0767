#pragma once

// The student cheers at a right mark, then turns towards its parent's +x and walks off that way until
// its activity hides it.

#include "activities/classroom/common/WalkOff.h"

namespace hr {

class HappyState : public WalkOffState {
public:
    HappyState(Ref<Animator> animator, Ref<Transform> playerTransform) : WalkOffState(animator, playerTransform, 1) {}

    void Enter() override;
    void Execute() override;

    float timer = 0;
    // The cheer lasts this long before the walk starts.
    float moveDuration = 1.5f;
};

} // namespace hr

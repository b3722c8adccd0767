#pragma once

// The teacher at the ball in the shoot-out: kicks when the ball is struck, cheers a goal or sighs at a
// miss, then walks to the next spot's stance and turns to the goal. A ball struck before the walk is
// over is struck from its stance all the same.

#include <cstddef>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;

class PenaltyTaker : public Component {
public:
    static constexpr float ReactSeconds = 1.0f; // the cheer or sigh before walking on

    Ref<Animator> animator;
    std::vector<Vec3> stances; // one a spot, in the parent's space
    Vec3 goalward{-1, 0, 0};   // the way each stance faces, in the parent's space
    float walkSpeed = 1;

    bool Walking() const { return walking_; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void Kicked();
    void Scored();
    void Missed();
    void Judged(const char* reaction);
    void React(const char* trigger);
    void WalkOn();
    void Arrive();

    std::size_t shots_ = 0;
    bool walking_ = false;
};

} // namespace hr

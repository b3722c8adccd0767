#pragma once

// How hard a swipe kicks the ball, shared by every kick of the shoot-out.

#include "engine/scene/Ref.h"

namespace hr {

struct FootballSettings : Referable {
    float maxForwardForce = 10; // newton-seconds along the ground
    float maxUpwardForce = 5;   // newton-seconds up
    float maxXLimitForce = 400; // pixels a swipe must rise to count as a kick
};

} // namespace hr

#pragma once

// What a component hears when its collider touches another solid one. Each side is told with the
// other collider; the normal points from the other collider towards this one.

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

namespace hr {

struct Contact {
    Ref<Collider> collider;   // the other collider
    Vec3 point{0};            // a world point where they touch
    Vec3 normal{0, 1, 0};     // unit, from the other collider towards this one
    Vec3 relativeVelocity{0}; // this side's velocity minus the other's, at the first touch
};

} // namespace hr

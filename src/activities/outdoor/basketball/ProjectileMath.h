#pragma once

// The ballistics of a throw: the speed that carries a ball to a point at a given launch angle, its
// time of flight, the two angles that reach a point at a given speed, and the arc's points. Angles
// are in radians and gravity is its magnitude. An aim with no real answer gives not-a-number (speed,
// time) or false (angles); callers check before using one.

#include <vector>

#include "engine/math/Math.h"

namespace hr {

class ProjectileMath {
public:
    // `yOffset`: the height of the launch point above the target.
    static float LaunchSpeed(float distance, float yOffset, float gravity, float angle);
    // `yOffset`: the height of the launch point above the target.
    static float TimeOfFlight(float speed, float angle, float yOffset, float gravity);
    // `yOffset`: the height of the target above the launch point. angle0 is the high angle, angle1 the
    // low one; both are 0 when the target is out of reach.
    static bool LaunchAngle(float speed, float distance, float yOffset, float gravity, float& angle0, float& angle1);
    // `iterations` + 1 points (along, up) from the launch point to `distance` along; at least one
    // iteration is drawn.
    static std::vector<Vec2> ProjectileArcPoints(int iterations, float speed, float distance, float gravity,
                                                 float angle);
};

} // namespace hr

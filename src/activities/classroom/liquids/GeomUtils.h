#pragma once

// Plane helpers of the liquid code. A plane is a unit normal and a distance taken from a container's
// world position p: the plane through p + normal × distance.

#include "engine/math/Math.h"

namespace hr::Brimcask {

struct Plane {
    Vec3 normal{0};
    float distance = 0;
};

namespace GeomUtils {
// The line where two planes of the same reference position meet; false (point zero) when they are
// parallel. The point is relative to that reference position.
bool PlanePlaneIntersection(Vec3& linePoint, Vec3& lineDirection, const Plane& a, const Plane& b);
float Map(float x, float inMin, float inMax, float outMin, float outMax);
} // namespace GeomUtils

} // namespace hr::Brimcask

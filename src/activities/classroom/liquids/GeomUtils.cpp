/*
 * Stateless maths: it intersects two planes and remaps numbers linearly.
 */
#include "activities/classroom/liquids/GeomUtils.h"

#include <cmath>

namespace hr::Brimcask {

bool GeomUtils::PlanePlaneIntersection(Vec3& linePoint, Vec3& lineDirection, const Plane& a, const Plane& b) {
    linePoint = Vec3(0);
    lineDirection = glm::cross(a.normal, b.normal);
    const Vec3 m = glm::cross(b.normal, lineDirection);
    const float den = glm::dot(a.normal, m);
    // For unit normals den is the squared sine of the angle between the planes, so near-parallel
    // ones leave before the division.
    if (std::abs(den) <= 1e-6f) return false;
    const Vec3 offset = a.normal * a.distance - b.normal * b.distance;
    const float t = glm::dot(a.normal, offset) / den;
    linePoint = b.normal * b.distance + m * t;
    return true;
}

// Values outside the input range extrapolate, and inMin must differ from inMax; Map(5, 0, 10, 0,
// 1) gives 0.5.
float GeomUtils::Map(float x, float inMin, float inMax, float outMin, float outMax) {
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

} // namespace hr::Brimcask

/*
 * Solves drag-free flight in closed form, each function working from its arguments alone.
 */
#include "activities/outdoor/basketball/ProjectileMath.h"

#include <algorithm>
#include <cmath>

namespace hr {

float ProjectileMath::LaunchSpeed(float distance, float yOffset, float gravity, float angle) {
    // With distance 10, offset 0, gravity 10 and 45 degrees, this gives a speed of 10.
    return distance * std::sqrt(gravity) * std::sqrt(1 / std::cos(angle)) /
           std::sqrt(2 * distance * std::sin(angle) + 2 * yOffset * std::cos(angle));
}

float ProjectileMath::TimeOfFlight(float speed, float angle, float yOffset, float gravity) {
    const float up = speed * std::sin(angle);
    // The plus root picks the later crossing of the target height, on the way down: up = 10,
    // gravity 10 and offset 15 give (10 + 20) / 10 = 3 seconds.
    return (up + std::sqrt(up * up + 2 * gravity * yOffset)) / gravity;
}

bool ProjectileMath::LaunchAngle(float speed, float distance, float yOffset, float gravity, float& angle0,
                                 float& angle1) {
    angle0 = angle1 = 0;
    const float s2 = speed * speed;
    const float d = s2 * s2 - gravity * (gravity * distance * distance + 2 * yOffset * s2);
    // Negative means the speed cannot reach the target. At exactly zero both angles coincide:
    // speed 10, gravity 10 and distance 10 on the level give 45 degrees twice.
    if (d < 0) return false;
    const float root = std::sqrt(d);
    angle0 = std::atan((s2 + root) / (gravity * distance));
    angle1 = std::atan((s2 - root) / (gravity * distance));
    return true;
}

std::vector<Vec2> ProjectileMath::ProjectileArcPoints(int iterations, float speed, float distance, float gravity,
                                                      float angle) {
    iterations = std::max(iterations, 1);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(iterations) + 1);
    const float along = speed * std::cos(angle);
    const float up = speed * std::sin(angle);
    // The inclusive bound puts the last point exactly at `distance`.
    for (int i = 0; i <= iterations; ++i) {
        const float x = i * distance / iterations;
        const float t = x / along;
        points.emplace_back(x, up * t - 0.5f * gravity * t * t);
    }
    return points;
}

} // namespace hr

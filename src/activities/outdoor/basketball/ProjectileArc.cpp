/*
 * Rebuilds the line's points in local space on each update and turns the object toward the throw.
 * OnCreated must have found a LineRenderer, or updates do nothing.
 */
#include "activities/outdoor/basketball/ProjectileArc.h"

#include "activities/outdoor/basketball/ProjectileMath.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

void ProjectileArc::OnCreated() {
    lineRenderer = object().Get<LineRenderer>();
    if (lineRenderer) {
        initialColor = lineRenderer->color;
        // The arc is drawn in the object's own up-forward plane.
        lineRenderer->worldSpace = false;
    }
}

void ProjectileArc::UpdateArc(float speed, float distance, float gravity, float angle, Vec3 direction, bool valid) {
    if (!lineRenderer) return;
    lineRenderer->points.clear();
    // Distance along the throw becomes local z, the axis the rotation below points along
    // `direction`.
    for (Vec2 p : ProjectileMath::ProjectileArcPoints(iterations, speed, distance, gravity, angle))
        lineRenderer->points.emplace_back(0, p.y, p.x);
    // A direction near zero cannot define a rotation, so the previous one stays.
    if (glm::length(direction) > 1e-6f) transform().SetRotation(LookRotation(direction));
    lineRenderer->color = valid ? initialColor : errorColor;
}

} // namespace hr

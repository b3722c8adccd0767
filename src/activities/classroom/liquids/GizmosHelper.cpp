/*
 * Turns a plane's offset from a transform into a world point and draws the debug shapes from
 * there.
 */
#include "activities/classroom/liquids/GizmosHelper.h"

#include "engine/render/DebugLines.h"
#include "engine/scene/Transform.h"

namespace hr::Brimcask {

Vec3 GizmosHelper::PointOf(const Plane& plane, const Transform& relative) {
    return relative.Position() + plane.normal * plane.distance;
}

void GizmosHelper::DrawPlaneGizmos(const Plane& plane, const Transform& relative, Color color) {
    Vec3 q = PointOf(plane, relative);
    // A plane with a zero normal gives a stroke of no length at the transform's own position.
    DebugLines::Of(relative.world()).Line(q, q + plane.normal * NormalLength, color);
}

void GizmosHelper::DrawSphereOnPlane(const Plane& plane, float radius, const Transform& relative, Color color) {
    DebugLines::Of(relative.world()).WireSphere(PointOf(plane, relative), radius, color);
}

} // namespace hr::Brimcask

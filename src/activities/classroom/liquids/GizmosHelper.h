#pragma once

// Debug markers of the liquid code, drawn as the world's debug lines for the frame they are asked in:
// where a plane is and which way it faces, and a sphere lying on it.

#include "activities/classroom/liquids/GeomUtils.h"
#include "engine/math/Math.h"

namespace hr {
class Transform;
}

namespace hr::Brimcask {

class GizmosHelper {
public:
    // How far the stroke along a plane's normal reaches, metres.
    static constexpr float NormalLength = 0.1f;

    // A stroke from the plane's point (taken from `relative`'s world position) along its normal.
    static void DrawPlaneGizmos(const Plane& plane, const Transform& relative, Color color);
    // A wire sphere of `radius` at the plane's point.
    static void DrawSphereOnPlane(const Plane& plane, float radius, const Transform& relative, Color color);

    // The plane's point: `relative`'s world position moved along the normal by the distance.
    static Vec3 PointOf(const Plane& plane, const Transform& relative);
};

} // namespace hr::Brimcask

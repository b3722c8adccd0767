#pragma once

// The mesh kit's shapes. Every shape is built around its own origin with smooth normals and white
// vertex colour, ready to be painted, shaded and merged; sizes are in metres. Triangles are clockwise
// seen from outside, as the renderer expects. Flat shapes lie in the xy plane and face -z, towards a
// camera standing in front of them and looking along +z.

#include <functional>
#include <span>

#include "engine/render/MeshData.h"

namespace hr::kit {

// A box whose edges and corners are rounded by `bevel`, centred on the origin.
MeshData RoundedBox(Vec3 size, float bevel, int bevelSegments = 3);
MeshData Ellipsoid(Vec3 radii, int segments = 16, int rings = 10);
MeshData Sphere(float radius, int segments = 16, int rings = 10);
// Standing on y = 0 and `height` tall, with hemispherical ends.
MeshData Capsule(float radius, float height, int segments = 12, int capRings = 4);
// A profile of (radius, y) points, bottom to top, revolved about the y axis. A point of radius 0
// closes that end.
MeshData Lathe(std::span<const Vec2> profile, int segments = 16);
// Standing on y = 0, with rims rounded by `bevel`. A top radius of 0 makes a cone.
MeshData Frustum(float bottomRadius, float topRadius, float height, float bevel = 0.01f, int segments = 16);
MeshData Cylinder(float radius, float height, float bevel = 0.01f, int segments = 16);
// A ring lying in the xz plane around the y axis.
MeshData Torus(float ringRadius, float tubeRadius, int segments = 16, int sides = 8);

// One cross-section of a loft: an ellipse (or, with squareness towards 1, a rounded rectangle) of
// `radii` across and deep, centred on `center` and square to the path.
struct LoftSection {
    Vec3 center{0};
    Vec2 radii{0.1f, 0.1f};
    float squareness = 0;
};
// Skins a chain of sections. "Across" starts square to `forward`, and the frame is carried along
// the path without twisting. Open ends are closed with flat caps unless `capEnds` is false.
MeshData Loft(std::span<const LoftSection> sections, int segments = 12, Vec3 forward = Axis::Forward,
              bool capEnds = true);
// A round tube through `points` (a smooth curve passes through each), tapering from `startRadius`
// to `endRadius`.
MeshData Tube(std::span<const Vec3> points, float startRadius, float endRadius, int segments = 8,
              int samplesPerSpan = 4);
// A round tube through `points` with a radius at each of them, eased between.
MeshData Tube(std::span<const Vec3> points, std::span<const float> radii, int segments = 8, int samplesPerSpan = 4);

// A surface from a function of (u, v) in 0..1; seen from the front, u runs right and v runs up.
MeshData Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& at);

// A flat disc of `radii` in the xy plane.
MeshData Disc(Vec2 radii, int segments = 16);
// A filled 2D outline (a simple polygon, either winding) in the xy plane.
MeshData FlatShape(std::span<const Vec2> outline);
// A solid slab of the outline: its face at z = 0, its back at z = depth, with hard side edges.
MeshData Extrude(std::span<const Vec2> outline, float depth);

// The shortest rotation that turns direction `a` onto `b` (half a turn about x when they are opposite).
Quat FromTo(Vec3 a, Vec3 b);

// Smooth normals from the faces, shared wherever vertices sit at the same place (so seams vanish).
void RecomputeNormals(MeshData& mesh, std::size_t firstVertex = 0);

} // namespace hr::kit

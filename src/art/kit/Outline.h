#pragma once

// Flat outlines for signs, letters, mouths and brows: points in the plane, counter-clockwise with
// x right and y up, and the triangulation that fills them.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace hr::kit {

using Outline = std::vector<Vec2>;

// A rectangle of `size` centred on the origin with corners rounded by `radius`.
Outline RoundedRect(Vec2 size, float radius, int cornerSegments = 4);
Outline Ellipse(Vec2 radii, int segments = 16);
// A band of `thickness` along a circular arc from `fromDegrees` to `toDegrees` (0 along +x,
// counter-clockwise), with rounded ends: a smile, a frown, a brow.
Outline Arc(float radius, float fromDegrees, float toDegrees, float thickness, int segments = 10);
// A band of `width` along a polyline, with rounded ends.
Outline Stroke(std::span<const Vec2> points, float width, int endSegments = 4);

float SignedArea(std::span<const Vec2> outline);
// Triangles (index triples into the outline) that fill a simple polygon, counter-clockwise.
std::vector<std::uint32_t> Triangulate(std::span<const Vec2> outline);

} // namespace hr::kit

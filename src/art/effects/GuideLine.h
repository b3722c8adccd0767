#pragma once

// The guide painted on the floor: a line of arrow heads along a path that flow towards the goal, for the
// tutorial and errands. Every guide shares one material, registered as a resource under
// `PathMaterialName`, which is the name the rules load it by.
//
//     effects::RegisterEffectResources(world);
//     auto& guide = effects::AddGuideLine(yard, path.corners);

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace hr {
class LineRenderer;
class Object;
class World;
} // namespace hr

namespace hr::effects {

inline constexpr std::string_view PathMaterialName = "material/path_mat";

// Registers the effects' shared resources with the world (the guide line's material).
void RegisterEffectResources(World& world);

// The path with each corner rounded into a curve of about `radius` metres (less where the legs beside
// it are short), so a guide bends smoothly instead of folding. The ends stay where they were.
std::vector<Vec3> RoundCorners(const std::vector<Vec3>& points, float radius);

// A guide through `points` (world positions on the floor) on a new child of `parent`, arrows flowing
// from the first point to the last, its corners rounded. Registers the shared material first if nobody
// has.
LineRenderer& AddGuideLine(Object& parent, std::vector<Vec3> points);

} // namespace hr::effects

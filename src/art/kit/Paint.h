#pragma once

// Colour for the mesh kit: paint parts, then bake the shade that a real light would leave (under
// overhangs, in creases, near the floor) into the vertex colours, so the renderer needs one light
// and no shadow map.

#include <functional>

#include "engine/render/MeshData.h"

namespace hr::kit {

void Paint(MeshData& mesh, Color color);
// From `bottom` at the mesh's lowest point to `top` at its highest.
void PaintGradient(MeshData& mesh, Color bottom, Color top);
// Paints the vertices for which `where(position)` holds.
void PaintWhere(MeshData& mesh, Color color, const std::function<bool(Vec3)>& where);

struct ShadeSettings {
    // Faces turned to the floor lose up to this much light.
    float underside = 0.22f;
    // Within `floorReach` of `floorY`, surfaces darken by up to `floorDarkening` (contact shade).
    float floorY = 0;
    float floorReach = 0.18f;
    float floorDarkening = 0.25f;
    // Other surfaces within `creaseRadius` in front of a vertex darken it by up to `creaseDarkening`.
    float creaseRadius = 0.06f;
    float creaseDarkening = 0.45f;
};

// Multiplies an ambient-occlusion estimate into every vertex colour. Run it once, after merging.
void BakeShade(MeshData& mesh, const ShadeSettings& settings = {});

} // namespace hr::kit

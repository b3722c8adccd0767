#pragma once

// The colour-mixing table's things: glass bottles with the liquid inside them, the glass bowl the
// children pour into, and the low table they stand on. A vessel is two meshes: the glass, drawn see-
// through, and the liquid's full shape inside it, which the liquid material cuts flat at its surface.
//
// A bottle is built with its grip at the origin and its neck along +y, so it sits in a fist at the
// hand's grip point; BottleBase says how far its base hangs below the grip. The bowl stands on y = 0.

#include "engine/render/MeshData.h"

namespace hr::props {

inline constexpr float BottleBase = 0.07f;   // from the grip down to the base
inline constexpr float BottleHeight = 0.23f; // base to mouth
inline constexpr float BottleRadius = 0.042f;
inline constexpr float BowlRadius = 0.17f; // at the rim
inline constexpr float BowlHeight = 0.12f;
inline constexpr float MixingTableHeight = 0.62f;

MeshData GlassBottle();
// The liquid's full shape, reaching the mouth.
MeshData BottleLiquid();
// A cork stopper that sits in the mouth.
MeshData BottleStopper();

MeshData GlassBowl();
MeshData BowlLiquid();

// A low table for children, `width` along x and `depth` along z, its top at MixingTableHeight, with a
// wipe-clean top and a tray lip.
MeshData MixingTable(float width, float depth);

} // namespace hr::props

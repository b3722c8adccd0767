#pragma once

// Plain shapes the renderer itself needs (the sprite quad, the shadow disc) and tests draw with. The art
// kit builds the game's own rounded, bevelled forms; these are not meant to be seen as finished art.

#include "engine/render/MeshData.h"

namespace hr::Shapes {

// A box centred on the origin.
MeshData Box(Vec3 size, Color color = {});
// A UV sphere centred on the origin.
MeshData Sphere(float radius, Color color = {}, int segments = 24);
// A flat square on the ground (y = 0), facing up.
MeshData Ground(float size, Color color = {});
// A unit square in the xy plane facing -z (towards a camera looking along +z), centred on the origin;
// uv (0, 0) at its top left.
MeshData Quad(Color color = {});

} // namespace hr::Shapes

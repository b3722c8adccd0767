#pragma once

// The drawing context's lifetime, as the renderer's resources see it. Meshes, textures and shaders
// upload lazily when first drawn and remember which context they were made in; when the window makes
// a new context (or loses one) they upload again instead of using names from a dead one.

#include <cstdint>

namespace hr {

namespace GpuContext {
// Called by the window right after it makes its context current, and before it destroys it.
void Created();
void Destroyed();
// Zero while there is no context.
std::uint64_t Generation();
bool Available();
// Waits until everything drawn so far is finished, so a measurement includes the drawing itself.
void Finish();
} // namespace GpuContext

} // namespace hr

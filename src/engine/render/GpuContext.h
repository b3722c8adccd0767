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

// The context's objects that the renderer holds now, by kind, kept up as it makes and deletes them
// (all zero while there is no context). A long run checks that they come back to where they were.
struct Resources {
    long textures = 0;
    long buffers = 0;
    long vertexArrays = 0;
    long programs = 0;
    long framebuffers = 0;
    long renderbuffers = 0;
};
Resources& Held();
} // namespace GpuContext

} // namespace hr

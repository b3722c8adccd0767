#pragma once

// The attribute layout of hr::Vertex on the GPU, shared by static meshes and the renderer's streamed
// geometry. Internal to the renderer.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/MeshData.h"

namespace hr {

// A Vertex as the GPU keeps it, in 48 bytes rather than 68: the position and texture place as they
// are, the normal in 16-bit fixed point, the colour in half floats (baked shade may light it past
// one), the bone weights in 16-bit fixed point. The shaders read the same values.
struct GpuVertex {
    float position[3];
    std::int16_t normal[4];
    std::uint16_t color[4];
    float uv[2];
    std::uint8_t bones[4];
    std::uint16_t weights[4];
};
static_assert(sizeof(GpuVertex) == 48);

// `vertices` packed for the GPU into `into`.
void PackVertices(std::span<const Vertex> vertices, std::vector<GpuVertex>& into);
// How many of the four bone slots the skin of `vertices` reads once packed: one past the last slot in
// which any vertex keeps a weight (zero for a still mesh).
int SkinSlots(std::span<const Vertex> vertices);
// Describes GpuVertex to the bound vertex array and array buffer (attributes 0..5).
void DescribeVertexLayout();
// The same for the interface's UiVertex (attributes 0..2).
void DescribeUiVertexLayout();

} // namespace hr

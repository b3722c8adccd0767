#pragma once

// The attribute layout of hr::Vertex, shared by static meshes and the renderer's streamed geometry.
// Internal to the renderer.

namespace hr {

// Describes Vertex to the bound vertex array and array buffer (attributes 0..5).
void DescribeVertexLayout();
// The same for the interface's UiVertex (attributes 0..2).
void DescribeUiVertexLayout();

} // namespace hr

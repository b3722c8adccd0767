#pragma once

// Geometry as the art kit builds it and the renderer uploads it: one vertex layout for everything,
// with colour baked in and up to four bone weights for skinned meshes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace hr {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color{}; // vertex colour, with baked shade multiplied in
    Vec2 uv{0};    // (0, 0) is the picture's top left
    std::array<std::uint8_t, 4> bones{0, 0, 0, 0};
    Vec4 weights{0}; // zero for still meshes
};

struct MeshData {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // triangles, clockwise seen from the front (left-handed)

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds ComputeBounds() const;
    bool IsSkinned() const;
    // Appends `other`, moved by `transform`.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1.0f));
};

// The bones of a skinned figure, parents before children.
struct Bone {
    std::string name;
    int parent = -1;
    Vec3 bindPosition{0};          // local to the parent
    Quat bindRotation{1, 0, 0, 0}; // local to the parent
};

struct Skeleton {
    std::vector<Bone> bones;
    int Find(std::string_view name) const;
};

} // namespace hr

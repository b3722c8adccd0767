#pragma once

// Small levels for the navigation tests: a square floor, optionally split by a wall with a door gap.

#include <memory>

#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/MeshData.h"

namespace hr::test {

// A quad whose front faces along `outward`, whatever order the corners are given in.
inline void AddQuad(MeshData& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec3 p : {a, b, c, d}) mesh.vertices.push_back(Vertex{.position = p, .normal = outward});
    bool facesOut = glm::dot(glm::cross(b - a, c - a), outward) > 0;
    if (facesOut)
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else
        mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

inline void AddFloor(MeshData& mesh, float halfSize, float y = 0, Vec3 facing = Axis::Up) {
    AddQuad(mesh, {-halfSize, y, -halfSize}, {-halfSize, y, halfSize}, {halfSize, y, halfSize},
            {halfSize, y, -halfSize}, facing);
}

inline void AddBox(MeshData& mesh, Bounds box) {
    Vec3 l = box.min, h = box.max;
    AddQuad(mesh, {l.x, h.y, l.z}, {l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, l.z}, Axis::Up);
    AddQuad(mesh, {l.x, l.y, l.z}, {l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z}, -Axis::Forward);
    AddQuad(mesh, {l.x, l.y, h.z}, {l.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z}, Axis::Forward);
    AddQuad(mesh, {l.x, l.y, l.z}, {l.x, h.y, l.z}, {l.x, h.y, h.z}, {l.x, l.y, h.z}, -Axis::Right);
    AddQuad(mesh, {h.x, l.y, l.z}, {h.x, h.y, l.z}, {h.x, h.y, h.z}, {h.x, l.y, h.z}, Axis::Right);
}

// A 20 m square floor split along z = 0 by a wall 0.2 m thick and 2.5 m tall, with a 1.2 m door gap
// between x = 2 and x = 3.2 (or no gap at all).
struct WallLevel {
    static constexpr float HalfSize = 10.0f;
    static constexpr float WallHalfThickness = 0.1f;
    static constexpr float DoorMinX = 2.0f;
    static constexpr float DoorMaxX = 3.2f;

    static MeshData Make(bool withDoor = true) {
        MeshData mesh;
        AddFloor(mesh, HalfSize);
        const float t = WallHalfThickness, tall = 2.5f;
        if (withDoor) {
            AddBox(mesh, {{-HalfSize, 0, -t}, {DoorMinX, tall, t}});
            AddBox(mesh, {{DoorMaxX, 0, -t}, {HalfSize, tall, t}});
        } else {
            AddBox(mesh, {{-HalfSize, 0, -t}, {HalfSize, tall, t}});
        }
        return mesh;
    }
};

// The wall level with its door and without, baked once for a whole suite of `Fixture` tests.
template <class Fixture>
class BakedWallLevels : public Fixture {
protected:
    static void SetUpTestSuite() {
        withDoor = NavMesh::Build(WallLevel::Make(true));
        withoutDoor = NavMesh::Build(WallLevel::Make(false));
    }
    static void TearDownTestSuite() {
        withDoor.reset();
        withoutDoor.reset();
    }
    static inline std::shared_ptr<NavMesh> withDoor;
    static inline std::shared_ptr<NavMesh> withoutDoor;
};

} // namespace hr::test

/*
 * Builds simple meshes in memory, without touching the GPU. The flat shapes go through AddQuad,
 * which appends four vertices and two triangles, while the sphere lays out its own grid. Front
 * faces wind clockwise in left-handed space throughout; reversing a corner order would turn a face
 * inside out.
 */
#include "engine/render/Shapes.h"

#include <cmath>

namespace hr::Shapes {

namespace {

// Appends a quad of four corners given clockwise as seen from its front.
void AddQuad(MeshData& mesh, const Vec3 (&corners)[4], Vec3 normal, Color color) {
    // Taken before the vertices are added, so the indices point at this quad: with 4 vertices
    // present they are 4, 5, 6 and 4, 6, 7.
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        Vertex v;
        v.position = corners[i];
        v.normal = normal;
        v.color = color;
        v.uv = uvs[i];
        mesh.vertices.push_back(v);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

} // namespace

MeshData Box(Vec3 size, Color color) {
    MeshData mesh;
    mesh.name = "Box";
    Vec3 h = size * 0.5f;
    // Each face: its normal and two in-plane axes (right and down as seen from outside).
    struct Face {
        Vec3 normal, right, down;
    };
    const Face faces[6] = {
        {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Face& f : faces) {
        // For a size of (2, 4, 6), the -z face has c = (0, 0, -3), r = (1, 0, 0) and d = (0, -2,
        // 0), so its first corner is (-1, 2, -3), the top left. Faces share no vertices, which
        // keeps the edges hard.
        Vec3 c = f.normal * h, r = f.right * h, d = f.down * h;
        const Vec3 corners[4] = {c - r - d, c + r - d, c + r + d, c - r + d};
        AddQuad(mesh, corners, f.normal, color);
    }
    return mesh;
}

MeshData Sphere(float radius, Color color, int segments) {
    MeshData mesh;
    mesh.name = "Sphere";
    // At least three rings and three segments, so small or negative counts still give a solid; 24
    // segments give 12 rings.
    int rings = std::max(segments / 2, 3);
    segments = std::max(segments, 3);
    for (int ring = 0; ring <= rings; ++ring) {
        float polar = Pi * ring / rings;
        // The last column repeats the first position with u = 1, so a picture closes at the seam
        // instead of running backwards across it.
        for (int s = 0; s <= segments; ++s) {
            float around = 2 * Pi * s / segments;
            Vec3 n{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
            Vertex v;
            v.position = n * radius;
            v.normal = n;
            v.color = color;
            v.uv = {static_cast<float>(s) / segments, static_cast<float>(ring) / rings};
            mesh.vertices.push_back(v);
        }
    }
    // Each row holds segments + 1 vertices because of that repeated column.
    auto at = [&](int ring, int s) { return static_cast<std::uint32_t>(ring * (segments + 1) + s); };
    for (int ring = 0; ring < rings; ++ring)
        for (int s = 0; s < segments; ++s) {
            // Clockwise seen from outside, in left-handed space.
            for (std::uint32_t i :
                 {at(ring, s), at(ring, s + 1), at(ring + 1, s + 1), at(ring, s), at(ring + 1, s + 1), at(ring + 1, s)})
                mesh.indices.push_back(i);
        }
    return mesh;
}

MeshData Ground(float size, Color color) {
    MeshData mesh;
    mesh.name = "Ground";
    float h = size * 0.5f;
    const Vec3 corners[4] = {{-h, 0, h}, {h, 0, h}, {h, 0, -h}, {-h, 0, -h}};
    AddQuad(mesh, corners, {0, 1, 0}, color);
    // One picture repeat per unit of ground: at size 10 the uv runs to 10, which needs a repeating
    // texture.
    for (Vertex& v : mesh.vertices) v.uv *= size;
    return mesh;
}

MeshData Quad(Color color) {
    MeshData mesh;
    mesh.name = "Quad";
    const Vec3 corners[4] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
    AddQuad(mesh, corners, {0, 0, -1}, color);
    return mesh;
}

} // namespace hr::Shapes

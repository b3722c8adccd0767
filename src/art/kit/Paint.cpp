#include "art/kit/Paint.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace hr::kit {

void Paint(MeshData& mesh, Color color) {
    for (Vertex& v : mesh.vertices) v.color = color;
}

void PaintGradient(MeshData& mesh, Color bottom, Color top) {
    Bounds b = mesh.ComputeBounds();
    float height = std::max(b.Size().y, 1e-6f);
    for (Vertex& v : mesh.vertices) v.color = Lerp(bottom, top, (v.position.y - b.min.y) / height);
}

void PaintWhere(MeshData& mesh, Color color, const std::function<bool(Vec3)>& where) {
    for (Vertex& v : mesh.vertices)
        if (where(v.position)) v.color = color;
}

namespace {

// Vertices bucketed in cubes of one crease radius, so a vertex meets only its neighbours.
struct CellGrid {
    float cell;
    std::unordered_map<long long, std::vector<std::uint32_t>> cells;

    static long long Key(int x, int y, int z) {
        return (static_cast<long long>(x) * 73856093LL) ^ (static_cast<long long>(y) * 19349663LL) ^
               (static_cast<long long>(z) * 83492791LL);
    }
    glm::ivec3 CellOf(Vec3 p) const { return glm::ivec3(glm::floor(p / cell)); }
};

} // namespace

void BakeShade(MeshData& mesh, const ShadeSettings& s) {
    CellGrid grid{std::max(s.creaseRadius, 1e-3f), {}};
    for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
        glm::ivec3 c = grid.CellOf(mesh.vertices[i].position);
        grid.cells[CellGrid::Key(c.x, c.y, c.z)].push_back(i);
    }
    std::vector<float> light(mesh.vertices.size(), 1.0f);
    // A little past the radius, so rounding never drops a neighbour the exact test keeps.
    const float reachSquared = s.creaseRadius * s.creaseRadius * 1.0001f;
    for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        float shade = 1.0f;
        shade -= s.underside * std::max(0.0f, -v.normal.y);
        float aboveFloor = v.position.y - s.floorY;
        if (s.floorReach > 0 && aboveFloor < s.floorReach)
            shade -= s.floorDarkening * (1.0f - std::max(0.0f, aboveFloor) / s.floorReach);
        // Crease: how much nearby surface sits in front of this one, weighted by nearness and angle.
        float blocked = 0;
        glm::ivec3 c = grid.CellOf(v.position);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    auto it = grid.cells.find(CellGrid::Key(c.x + dx, c.y + dy, c.z + dz));
                    if (it == grid.cells.end()) continue;
                    for (std::uint32_t j : it->second) {
                        Vec3 d = mesh.vertices[j].position - v.position;
                        // Most of the cells' corners lie past the radius: those are dropped before the
                        // square root.
                        const float squared = glm::dot(d, d);
                        if (squared > reachSquared) continue;
                        float dist = std::sqrt(squared);
                        if (dist < 1e-4f || dist > s.creaseRadius) continue;
                        float facing = glm::dot(d / dist, v.normal);
                        // Only surfaces that face back towards this one hide its sky.
                        float towards = -glm::dot(mesh.vertices[j].normal, v.normal);
                        if (facing <= 0.1f || towards < -0.2f) continue;
                        blocked += facing * (1.0f - dist / s.creaseRadius);
                    }
                }
        shade -= s.creaseDarkening * (1.0f - std::exp(-blocked * 0.5f));
        light[i] = std::clamp(shade, 0.35f, 1.0f);
    }
    for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
        Color& col = mesh.vertices[i].color;
        col = {col.r * light[i], col.g * light[i], col.b * light[i], col.a};
    }
}

} // namespace hr::kit

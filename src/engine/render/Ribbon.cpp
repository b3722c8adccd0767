/*
 * Turns a chain of points into a triangle mesh with two vertices per point, set half a width to
 * either side. Texture u follows the length walked so far, so uneven spacing does not stretch the
 * pattern. Strokes that face the camera depend on the view and must be rebuilt when it moves.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/Material.h"

namespace hr {

std::shared_ptr<Material> StrokeMaterial() {
    auto material = Material::Unlit();
    material->blend = BlendMode::Alpha;
    material->renderQueue = RenderQueue::Transparent;
    material->doubleSided = true;
    return material;
}

MeshData BuildRibbon(const std::vector<RibbonPoint>& points, const CameraView& view, LineAlignment alignment,
                     float uvScale, float uvOffset) {
    MeshData mesh;
    // A single point has no direction, so the mesh stays empty.
    if (points.size() < 2) return mesh;
    mesh.vertices.reserve(points.size() * 2);
    float along = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& p = points[i];
        if (i > 0) along += glm::distance(points[i - 1].position, p.position);
        // The direction here: the average of the segments either side.
        Vec3 prev = points[i > 0 ? i - 1 : i].position, next = points[i + 1 < points.size() ? i + 1 : i].position;
        Vec3 tangent = next - prev;
        // Points in the same place give no direction, and normalising a zero vector would yield
        // NaN.
        if (glm::length(tangent) < 1e-6f) tangent = Axis::Forward;
        tangent = glm::normalize(tangent);
        Vec3 facing = alignment == LineAlignment::Ground ? Axis::Up : glm::normalize(view.pose.position - p.position);
        Vec3 side = glm::cross(facing, tangent);
        // A segment running along the facing direction has no sideways of its own, so another axis
        // stands in.
        if (glm::length(side) < 1e-6f) side = glm::cross(Axis::Forward, tangent);
        side = glm::normalize(side) * (p.width * 0.5f);
        // With a scale of 2 and an offset of 0.5, a point 1.5 metres along gets u = 2.5.
        float u = along * uvScale - uvOffset;
        for (int s = 0; s < 2; ++s) {
            Vertex v;
            v.position = p.position + (s == 0 ? -side : side);
            v.normal = facing;
            v.color = p.color;
            v.uv = {u, s == 0 ? 0.0f : 1.0f};
            mesh.vertices.push_back(v);
        }
    }
    // Neighbouring quads share a point's two vertices: three points make 6 vertices and 4
    // triangles.
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        std::uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        for (std::uint32_t k : {a, c, d, a, d, b}) mesh.indices.push_back(k);
    }
    return mesh;
}

} // namespace hr

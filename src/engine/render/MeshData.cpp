/*
 * Measures geometry, joins pieces of it into one mesh and looks up bones by name, working on plain
 * arrays with no drawing context.
 */
#include "engine/render/MeshData.h"

namespace hr {

Bounds MeshData::ComputeBounds() const {
    Bounds b = Bounds::Empty();
    for (const Vertex& v : vertices) b.Encapsulate(v.position);
    return b;
}

bool MeshData::IsSkinned() const {
    for (const Vertex& v : vertices)
        if (v.weights != Vec4(0)) return true;
    return false;
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals square to the surface under uneven scale, where the
    // plain matrix would tilt them. It changes their length, so each is normalised below, and a
    // zero one becomes straight up.
    Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(transform)));
    for (Vertex v : other.vertices) {
        v.position = Vec3(transform * Vec4(v.position, 1.0f));
        Vec3 n = normalMatrix * v.normal;
        float len = glm::length(n);
        v.normal = len > 0 ? n / len : Vec3(0, 1, 0);
        vertices.push_back(v);
    }
    // A mirroring transform flips the winding; keep the front faces in front.
    bool mirrored = glm::determinant(Mat3(transform)) < 0;
    // With base 4, triangle 0, 1, 2 becomes 4, 5, 6, or 4, 6, 5 when mirrored. One or two leftover
    // indices are dropped.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
}

int Skeleton::Find(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace hr

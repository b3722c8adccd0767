#pragma once

// Geometry checks the art tests share: each returns a description of the first fault, or nothing.

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/render/MeshData.h"

namespace hr::test {

// Every triangle is clockwise seen from the side its vertex normals point to.
inline std::optional<std::string> WindingFault(const MeshData& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-10f) continue;
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0)
            return "triangle " + std::to_string(i / 3) + " faces against its normals";
    }
    return std::nullopt;
}

inline std::optional<std::string> NormalFault(const MeshData& mesh) {
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        if (std::abs(glm::length(mesh.vertices[i].normal) - 1.0f) > 1e-3f)
            return "vertex " + std::to_string(i) + " has a normal of length " +
                   std::to_string(glm::length(mesh.vertices[i].normal));
    return std::nullopt;
}

// Welded by position, every edge borders exactly two triangles, in opposite directions.
inline std::optional<std::string> OpenEdgeFault(const MeshData& mesh) {
    auto key = [](Vec3 p) {
        return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
    };
    using Key = decltype(key(Vec3()));
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            Key a = key(mesh.vertices[mesh.indices[i + e]].position);
            Key b = key(mesh.vertices[mesh.indices[i + (e + 1) % 3]].position);
            if (a == b) continue;
            edges[{a, b}] += 1;
        }
    for (auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        int other = back == edges.end() ? 0 : back->second;
        if (count != other)
            return "an edge has " + std::to_string(count) + " faces one way, " + std::to_string(other) + " the other";
    }
    return std::nullopt;
}

} // namespace hr::test

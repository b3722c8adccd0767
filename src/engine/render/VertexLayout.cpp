/*
 * Converts mesh vertices to their packed GPU form and tells OpenGL how to read that form and the
 * interface's vertices. PackVertices and SkinSlots round weights through the same helper, so the
 * slot count agrees with the weights that reach the GPU. The describing functions record into the
 * vertex array and array buffer bound at the time, so binding comes first. A field whose type
 * changes needs its packing and its attribute call changed together.
 */
#include "engine/render/VertexLayout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/packing.hpp>

#include "engine/render/Gl.h"
#include "engine/render/MeshData.h"
#include "engine/render/UiDrawList.h"

namespace hr {

namespace {
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

long Fixed(float v, float scale) {
    return std::lround(std::clamp(v, -1.0f, 1.0f) * scale);
}

// A bone weight in 16-bit fixed point.
std::uint16_t PackedWeight(float weight) {
    // Negatives become 0 first, as Fixed lets them through and the unsigned cast would wrap them
    // to large weights. 0.5 packs to 32768.
    return static_cast<std::uint16_t>(Fixed(std::max(weight, 0.0f), 65535.0f));
}
} // namespace

void PackVertices(std::span<const Vertex> vertices, std::vector<GpuVertex>& into) {
    // A reused vector keeps its old elements here, so the loop has to write each field.
    into.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        GpuVertex& g = into[i];
        for (int k = 0; k < 3; ++k) {
            g.position[k] = v.position[k];
            g.normal[k] = static_cast<std::int16_t>(Fixed(v.normal[k], 32767.0f));
        }
        g.normal[3] = 0;
        const Vec4 color(v.color.r, v.color.g, v.color.b, v.color.a);
        for (int k = 0; k < 4; ++k) {
            g.color[k] = static_cast<std::uint16_t>(glm::packHalf1x16(color[k]));
            g.weights[k] = PackedWeight(v.weights[k]);
            g.bones[k] = v.bones[std::size_t(k)];
        }
        g.uv[0] = v.uv.x;
        g.uv[1] = v.uv.y;
    }
}

int SkinSlots(std::span<const Vertex> vertices) {
    int slots = 0;
    // Scans down from the last slot and stops at the highest known one. Weights {0.5, 0, 0.5, 0}
    // give 3, while 0.000001 packs to 0 and does not count.
    for (const Vertex& v : vertices)
        for (int k = 3; k >= slots; --k)
            if (PackedWeight(v.weights[k]) != 0) {
                slots = k + 1;
                break;
            }
    return slots;
}

void DescribeVertexLayout() {
    constexpr GLsizei stride = sizeof(GpuVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_SHORT, GL_TRUE, stride, Offset(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_HALF_FLOAT, GL_FALSE, stride, Offset(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(4);
    // Not normalised, unlike the normals and weights: bone 7 reaches the shader as 7.0.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, Offset(offsetof(GpuVertex, bones)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_UNSIGNED_SHORT, GL_TRUE, stride, Offset(offsetof(GpuVertex, weights)));
}

void DescribeUiVertexLayout() {
    constexpr GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, color)));
}

} // namespace hr

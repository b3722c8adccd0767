/*
 * Builds one indexed triangle list cut into pieces, each a run with the same picture. Quad and Fan
 * call Begin first, then append and raise the last piece's counts; since only the last piece
 * grows, its index and vertex ranges stay unbroken.
 */
#include "engine/ui/UiMesh.h"

#include <atomic>

namespace hr {

void UiMesh::Touch() {
    static std::atomic<std::uint64_t> versions{0};
    // Relaxed order is enough, as only uniqueness matters. Adding 1 keeps 0 for untouched meshes.
    version_ = versions.fetch_add(1, std::memory_order_relaxed) + 1;
}

void UiMesh::Begin(const std::shared_ptr<const Picture>& picture) {
    Touch();
    // Only the last piece is compared, which keeps drawing order: pictures A, B, A make three
    // pieces.
    if (pieces.empty() || pieces.back().picture != picture)
        pieces.push_back(
            {picture, static_cast<std::uint32_t>(indices.size()), 0, static_cast<std::uint32_t>(vertices.size()), 0});
}

void UiMesh::Quad(const std::shared_ptr<const Picture>& picture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                  Color color) {
    // Leaves before Begin, so an empty quad changes neither version nor pieces.
    if (max.x <= min.x || max.y <= min.y) return;
    Begin(picture);
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMax.y}, color});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMin.y}, color});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMin.y}, color});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMax.y}, color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    pieces.back().indexCount += 6;
    pieces.back().vertexCount += 4;
}

void UiMesh::Fan(const std::shared_ptr<const Picture>& picture, const std::vector<UiVertex>& points) {
    if (points.size() < 3) return;
    Begin(picture);
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    pieces.back().vertexCount += static_cast<std::uint32_t>(points.size());
    // Five points give triangles 0-1-2, 0-2-3 and 0-3-4.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
        pieces.back().indexCount += 3;
    }
}

} // namespace hr

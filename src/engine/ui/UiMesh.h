#pragma once

// The triangles one graphic draws, in its rectangle's local pixels, grouped by picture. The interface
// module moves them onto the screen and into the frame's draw list.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/UiDrawList.h"

namespace hr {

struct UiMesh {
    struct Piece {
        std::shared_ptr<const Picture> picture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        // The vertices its indices use, which the builders below keep together.
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Piece> pieces;

    // Changes, to a number no mesh had before, whenever the mesh is emptied or built onto, so that
    // what was worked out from its contents can tell whether they are still the same. Change a mesh
    // only through these calls.
    std::uint64_t Version() const { return version_; }

    void Clear() {
        vertices.clear();
        indices.clear();
        pieces.clear();
        Touch();
    }
    // An upright quad from `min` to `max` (local pixels, y up) showing the picture from `uvMin` to
    // `uvMax` (v down: uvMin is the top left of the picture's part).
    void Quad(const std::shared_ptr<const Picture>& picture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);
    // A convex fan: the first point is shared by every triangle.
    void Fan(const std::shared_ptr<const Picture>& picture, const std::vector<UiVertex>& points);

private:
    void Begin(const std::shared_ptr<const Picture>& picture);
    void Touch();

    std::uint64_t version_ = 0;
};

} // namespace hr

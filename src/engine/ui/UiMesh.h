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
    };
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Piece> pieces;

    void Clear() {
        vertices.clear();
        indices.clear();
        pieces.clear();
    }
    // An upright quad from `min` to `max` (local pixels, y up) showing the picture from `uvMin` to
    // `uvMax` (v down: uvMin is the top left of the picture's part).
    void Quad(const std::shared_ptr<const Picture>& picture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);
    // A convex fan: the first point is shared by every triangle.
    void Fan(const std::shared_ptr<const Picture>& picture, const std::vector<UiVertex>& points);

private:
    void Begin(const std::shared_ptr<const Picture>& picture);
};

} // namespace hr

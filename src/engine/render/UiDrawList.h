#pragma once

// What the interface hands the renderer each frame: textured, coloured quads in screen pixels
// (1080 x 1920 reference, origin bottom left), in drawing order, grouped by picture and mask.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Picture.h"

namespace hr {

struct UiVertex {
    Vec2 position; // reference-screen pixels
    Vec2 uv;       // 0..1 across the picture, v down
    Color color;
};

struct UiBatch {
    std::shared_ptr<const Picture> picture; // null: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // Masks: a batch that writes the stencil (a mask shape) or tests against it. A batch may do both
    // (a mask inside a mask writes only where the outer one passes). The stencil starts at 0 for the
    // interface.
    int stencilWrite = 0;       // >0: writes this value where drawn (picture alpha at least half), invisible
    int stencilTest = 0;        // >0: drawn only where the stencil equals this value
    bool stencilInvert = false; // with stencilTest: drawn only where it differs instead
    // A world-space canvas: positions are canvas pixels placed in the world by `world`, drawn with
    // the live camera and depth-tested.
    bool worldSpace = false;
    Mat4 world{1.0f};
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

} // namespace hr

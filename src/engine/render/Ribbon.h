#pragma once

// A strip of quads along a chain of points, shared by lines and trails. Internal to the renderer.

#include <memory>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/View.h"

namespace hr {

class Material;

enum class LineAlignment {
    View,   // turns to face the camera, like a drawn stroke
    Ground, // lies flat, facing up, like paint on the floor
};

struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
};

// `uvScale` is texture repeats per metre of length and `uvOffset` shifts them along (for scrolling).
// The see-through, unlit, two-sided material lines and trails start with.
std::shared_ptr<Material> StrokeMaterial();

MeshData BuildRibbon(const std::vector<RibbonPoint>& points, const CameraView& view, LineAlignment alignment,
                     float uvScale, float uvOffset);

} // namespace hr

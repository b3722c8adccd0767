#pragma once

// Draws an interface draw list into a picture on the processor: pictures sampled smoothly, colours
// multiplied, masks kept in a stencil, straight alpha blended over what is there. It serves text and
// labels baked into pictures for the 3D world, and snapshots of the interface without a screen.
// World-space batches are skipped.

#include "engine/render/Picture.h"
#include "engine/render/UiDrawList.h"

namespace hr {

// Reference pixels from `origin` (bottom left of the picture) are drawn `scale` picture pixels each.
void RasterizeDrawList(const UiDrawList& list, Picture& target, Vec2 origin = Vec2(0), float scale = 1);

} // namespace hr

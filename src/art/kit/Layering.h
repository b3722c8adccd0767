#pragma once

// Pictures laid one over another, as the kit's drawn pictures are built from pieces.

#include "engine/render/Picture.h"

namespace hr::kit {

// Lays `piece` over `onto` with its top left pixel at (x, y), blending by its alpha (straight, not
// premultiplied); what falls outside `onto` is cut off.
void BlendOver(Picture& onto, const Picture& piece, int x, int y);

} // namespace hr::kit

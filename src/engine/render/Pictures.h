#pragma once

// Small pictures the effects draw with, made in code: a soft round dot, a star, a four-point sparkle, a
// chevron for guide lines. Each is made once and shared.

#include <memory>

#include "engine/render/Picture.h"

namespace hr::Pictures {

std::shared_ptr<const Picture> SoftDot();
// A disc with a solid middle and a soft rim: the blob shadow.
std::shared_ptr<const Picture> ShadowDisc();
std::shared_ptr<const Picture> Star();
std::shared_ptr<const Picture> Sparkle();
std::shared_ptr<const Picture> Square();
// Arrow heads pointing along +u (right), tiling along a line.
std::shared_ptr<const Picture> Chevron();

} // namespace hr::Pictures

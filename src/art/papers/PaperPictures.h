#pragma once

// The pictures on the children's papers: a thing's picture, as printed on a question, and the same
// thing as a child draws it in crayon, wobbly outline, hatched colour and paper showing through.
// Things are known by name, matched without regard to case, spaces or punctuation ("Ice Cream",
// "ice_cream" and "icecream" are one thing).
//
//     auto apple = papers::ThingPicture("Apple");        // null for a thing we have no picture of
//     auto drawn = papers::CrayonDrawing("Apple");

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace hr::papers {

// Sizes at which the sheet shows them, in pixels.
inline constexpr int ThingSize = 272;
inline constexpr int DrawingSize = 360;

// Lower-case letters and digits only.
std::string NormalName(std::string_view name);
bool KnowsThing(std::string_view name);

std::shared_ptr<Picture> ThingPicture(std::string_view name, int size = ThingSize);
std::shared_ptr<Picture> CrayonDrawing(std::string_view name, int size = DrawingSize);

// Scales a picture to `size` x `size`, keeping its proportions and centring it (bilinear).
Picture FitSquare(const Picture& source, int size);

} // namespace hr::papers

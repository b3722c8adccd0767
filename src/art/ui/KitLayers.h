#pragma once

// The few layers every kit widget is stacked from. A raised shape is an ink rim, a darker lip below
// its face and the face itself, over a soft shadow: the look of a chunky toy part. Round boxes of any
// size come from one disc drawing sliced through its centre, so corners stay round at any size.

#include <string>

#include "art/ui/UiPictures.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace hr::Widgets {

// Kit measures, in reference pixels.
namespace Measure {
inline constexpr float Rim = 6;          // ink rim round every raised shape
inline constexpr float ShadowBlur = 22;  // how far a soft shadow spreads past its shape
inline constexpr float ShadowDrop = 12;  // and how far below it sits
inline constexpr float MinTouch = 132;   // the smallest touch target
inline constexpr float MinText = 40;     // the smallest text
inline constexpr int LabelOutline = 6;   // ink outline round white labels
inline constexpr float LipShade = 0.74f; // a lip's colour against its face's
} // namespace Measure

struct RaisedStyle {
    Color face;
    Color lip;
    float radius = 40; // of the outside; clamped to half the shorter side
    float lipDepth = 12;
    bool glossy = false;
    bool shadow = true;
    Color rim = Color::Hex(0x2B2D5C);
};

struct RaisedParts {
    Ref<UiRect> root;
    Ref<Image> rim;
    Ref<Image> lip;
    Ref<Image> face;
    Ref<UiRect> faceRect; // children placed here move with the face
};

// A raised shape filling a new child rectangle of `size`, centred in its parent.
RaisedParts Raised(Object& parent, std::string name, Vec2 size, const RaisedStyle& style);

// A round box filling `rect`, with corners of `radius`: a disc-shaped kit picture (the plain disc,
// the glossy face, the groove) sliced through its centre.
Image& RoundBox(UiRect& rect, Color colour, float radius, std::string_view disc = UiPictureNames::Disc);
// A soft shadow under a rectangle of `size` with corners of `radius`, added as a child of `rect`.
Image& SoftShadow(UiRect& rect, float radius, float blur = Measure::ShadowBlur, float drop = Measure::ShadowDrop);

// A white label with an ink outline that shrinks to fit its box, filling `rect` less `inset` a side.
Text& Label(UiRect& rect, std::string text, float maxSize, float inset = 0);
// A plain child rectangle filling its parent less the insets.
UiRect& FillChild(Object& parent, std::string name, float left = 0, float bottom = 0, float right = 0, float top = 0);
// A child rectangle of `size` whose centre sits at `anchor` of the parent, shifted by `offset`.
UiRect& PlacedChild(Object& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset = Vec2(0));
// An image of a kit picture, drawn sharp at the rectangle's width, keeping its proportions.
Image& PictureImage(UiRect& rect, std::string_view pictureName);

} // namespace hr::Widgets

/*
 * Supplies the layers from which the kit's widgets are stacked. Two helpers create child
 * rectangles, either stretched by insets or placed at an anchor, and the others put a sliced disc,
 * shadow, label or picture on a rectangle. `Raised` combines them into a complete shape. Corner
 * radii and picture widths are worked out from a rectangle's size at the time of the call, so it
 * must be sized first.
 */
#include "art/ui/KitLayers.h"

#include <algorithm>
#include <cmath>

#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"

namespace hr::Widgets {

namespace {

// The disc drawing's radius in picture pixels: its slices meet at the centre.
constexpr float DiscRadius = 64;
// A glossy face's shine: its share of the face's height and how strongly it shows.
constexpr float ShineShare = 0.34f;
constexpr float ShineOpacity = 0.75f;

float ClampRadius(float radius, Vec2 size) {
    // The floor of 1 is applied last, so an empty rectangle still gives a usable radius. A radius
    // of 160 on 480 x 160 becomes 80.
    return std::max(1.0f, std::min({radius, size.x * 0.5f, size.y * 0.5f}));
}

// A soft white band across the top of a glossy face, untinted so it lightens any colour.
void AddShine(UiRect& face) {
    Vec2 size = face.Size();
    float height = size.y * ShineShare;
    float side = std::min(size.y * 0.5f, size.x * 0.25f);
    // Places the band by insets from the face's edges. On a face 133.6 tall it is about 45 tall, 9
    // below the top and 79 above the bottom.
    UiRect& shine = FillChild(face.object(), "Shine", side, size.y - height - size.y * 0.07f, side, size.y * 0.07f);
    RoundBox(shine, Color(1, 1, 1, ShineOpacity), height * 0.5f, UiPictureNames::Shine).raycastTarget = false;
}

} // namespace

UiRect& FillChild(Object& parent, std::string name, float left, float bottom, float right, float top) {
    UiRect& r = AddUiChild(parent, std::move(name));
    // Insets may be negative, which makes the child reach past its parent, as the soft shadow
    // does.
    r.Stretch(left, bottom, right, top);
    return r;
}

UiRect& PlacedChild(Object& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset) {
    UiRect& r = AddUiChild(parent, std::move(name));
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = size;
    r.SetAnchoredPosition(offset);
    return r;
}

Image& RoundBox(UiRect& rect, Color colour, float radius, std::string_view disc) {
    Image& image = rect.object().Add<Image>();
    image.picture = UiPictures::Shared().Get(disc);
    image.type = ImageType::Sliced;
    image.border = Vec4(DiscRadius);
    // Scales the 64 pixel slices to the wanted corner: radius 80 gives 1.25. It is set once, so
    // resizing the rectangle later does not clamp the radius again.
    image.borderScale = ClampRadius(radius, rect.Size()) / DiscRadius;
    image.color = colour;
    return image;
}

Image& SoftShadow(UiRect& rect, float radius, float blur, float drop) {
    // With a blur of 22 and a drop of 12 the shadow reaches 34 past the bottom but only 10 past
    // the top: it grows evenly and then shifts down.
    UiRect& shade = FillChild(rect.object(), "Shadow", -blur, -blur - drop, -blur, -blur + drop);
    Image& image = shade.object().Add<Image>();
    image.picture = UiPictures::Shared().Get(UiPictureNames::SoftShadow);
    image.type = ImageType::Sliced;
    image.border = Vec4(DiscRadius);
    image.borderScale = ClampRadius(radius + blur, shade.Size()) / DiscRadius;
    image.raycastTarget = false;
    return image;
}

RaisedParts Raised(Object& parent, std::string name, Vec2 size, const RaisedStyle& style) {
    RaisedParts parts;
    UiRect& root = PlacedChild(parent, std::move(name), {0.5f, 0.5f}, size);
    parts.root = root;
    const float rim = Measure::Rim;
    const float radius = ClampRadius(style.radius, size);
    // Layers are added back to front from here: shadow, rim, lip, face. The rim fills the whole
    // root and would cover the others if it came later.
    if (style.shadow) SoftShadow(root, radius);

    UiRect& rimRect = FillChild(root.object(), "Rim");
    parts.rim = RoundBox(rimRect, style.rim, radius);

    UiRect& lipRect = FillChild(root.object(), "Lip", rim, rim, rim, rim);
    // Taking the rim off the radius keeps the corners concentric, so the ink has an even width
    // round the bends.
    parts.lip = RoundBox(lipRect, style.lip, radius - rim);

    UiRect& faceRect = FillChild(root.object(), "Face", rim, rim + style.lipDepth, rim, rim);
    // The lip makes the face shorter, so its corners may need a smaller radius: on a 160 tall pill
    // 74 comes down to 66.8.
    parts.face = RoundBox(faceRect, style.face, std::min(radius - rim, faceRect.Size().y * 0.5f),
                          style.glossy ? UiPictureNames::DiscFace : UiPictureNames::Disc);
    parts.faceRect = faceRect;
    if (style.glossy) AddShine(faceRect);
    return parts;
}

Text& Label(UiRect& rect, std::string text, float maxSize, float inset) {
    UiRect& area = FillChild(rect.object(), "Label", inset, 0, inset, 0);
    Text& label = area.object().Add<Text>();
    label.text = std::move(text);
    label.color = Color::Hex(0xFFFFFF);
    label.outlineWidth = Measure::LabelOutline;
    label.shadowColor = Color::Hex(0x2B2D5C, 0.35f);
    label.shadowOffset = {0, -4};
    label.bestFit = true;
    label.minSize = Measure::MinText;
    // Keeps the upper limit from falling below the lower one: a requested 30 becomes 40.
    label.maxSize = std::max(maxSize, Measure::MinText);
    label.fontSize = label.maxSize;
    label.wrap = true;
    return label;
}

Image& PictureImage(UiRect& rect, std::string_view pictureName) {
    Image& image = rect.object().Add<Image>();
    // Asks for a picture as wide as the longer side, rounded up, so 97.1 asks for 98. Enlarging
    // the rectangle afterwards does not fetch a larger one.
    int width = static_cast<int>(std::ceil(std::max(rect.Size().x, rect.Size().y)));
    image.picture = UiPictures::Shared().Get(pictureName, width);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

} // namespace hr::Widgets

/*
 * Makes the kit's tappable buttons. Pill, picture, ad and icon buttons all start from one shared
 * raised button, which sets the size, lip, press movement and locked colours, and then put a label
 * or picture on its face so the content sinks with it. A component on each button repaints its
 * face and lip every frame according to whether it can be used.
 */
#include "art/ui/Buttons.h"

#include <algorithm>

#include "art/ui/KitLayers.h"
#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace hr {

// Runs on enable and on every frame, so a colour written straight to the face or lip image is soon
// overwritten; change `faceColour` and `lipColour` instead. An unset button leaves both images as
// they are.
void LockedLook::Apply() {
    Button* b = button.Get();
    if (!b) return;
    bool locked = !b->interactable || !b->Enabled() || !GroupStateOf(b->object()).interactable;
    if (Image* f = face.Get()) f->color = locked ? lockedFace : faceColour;
    if (Image* l = lip.Get()) l->color = locked ? lockedLip : lipColour;
}

} // namespace hr

namespace hr::Widgets {

namespace {

// The lip is about a tenth of the button's height: deep enough to read as thick, shallow enough
// that the face keeps room for its label.
float LipDepthFor(float height) {
    // A 160 tall button gets a lip of 14.4; the cap of 16 takes over from a height of about 178.
    return std::clamp(height * 0.09f, 8.0f, 16.0f);
}

ButtonParts RaisedButton(Object& parent, std::string name, Color colour, Vec2 size, float radius) {
    // Each side is raised on its own: 300 x 100 becomes 300 x 132.
    size = glm::max(size, Vec2(Measure::MinTouch));
    RaisedStyle style;
    style.face = colour;
    style.lip = colour.Scaled(Measure::LipShade);
    style.radius = radius;
    style.lipDepth = LipDepthFor(size.y);
    style.glossy = true;
    RaisedParts raised = Raised(parent, std::move(name), size, style);

    Button& button = raised.root->object().Add<Button>();
    button.targetGraphic = raised.face;
    button.sinking = raised.faceRect;
    // The face starts one lip depth above the lip's bottom edge, so sinking by the same amount
    // covers the lip exactly.
    button.pressDepth = style.lipDepth;
    button.pressedTint = {0.86f, 0.86f, 0.9f, 1};
    // The locked look greys the face itself; a tint on top would only darken the grey.
    button.disabledTint = {1, 1, 1, 1};
    auto& look = raised.root->object().Add<LockedLook>();
    look.button = button;
    look.face = raised.face;
    look.lip = raised.lip;
    look.faceColour = style.face;
    look.lipColour = style.lip;
    return {raised.root, button, nullptr, raised.faceRect};
}

} // namespace

ButtonParts PillButton(Object& parent, std::string label, Color colour, Vec2 size) {
    // The full height as radius is more than can be used; it is clamped to half the shorter side,
    // giving round ends. The name is built here, before `label` is moved from.
    ButtonParts parts = RaisedButton(parent, label + " Button", colour, size, size.y);
    float height = parts.face->Size().y;
    parts.label = Label(*parts.face, std::move(label), height * 0.5f, height * 0.3f);
    return parts;
}

ButtonParts PictureButton(Object& parent, std::string_view picture, std::string label, Color colour, Vec2 size) {
    ButtonParts parts = RaisedButton(parent, label + " Button", colour, size, size.y);
    float height = parts.face->Size().y;
    float iconSide = height * 0.86f;
    float inset = height * 0.3f;
    UiRect& icon = PlacedChild(parts.face->object(), "Icon", {0, 0.5f}, Vec2(iconSide), {inset + iconSide * 0.4f, 0});
    PictureImage(icon, picture);
    Text& text = Label(*parts.face, std::move(label), height * 0.5f, inset);
    // Replaces the left inset that `Label` set, so the text clears the icon. On a 480 x 160 button
    // the face is 133.6 tall, the icon ends at about 143 and the text starts at about 155.
    text.Rectangle()->Stretch(inset + iconSide, 0, inset, 0);
    parts.label = text;
    return parts;
}

ButtonParts AdButton(Object& parent, std::string label, Vec2 size, Color colour) {
    return PictureButton(parent, UiPictureNames::AdBadge, std::move(label), colour, size);
}

// Takes the smallest size now in use and makes it the upper limit for all: 66, 52 and 60 all
// become 52. Call it once texts and sizes are final, since it does not follow later changes. Null
// labels are skipped.
void MatchLabelSizes(std::initializer_list<Ref<Text>> labels) {
    float shared = 0;
    bool first = true;
    for (const Ref<Text>& label : labels)
        if (Text* t = label.Get()) {
            float size = static_cast<float>(t->FontSizeUsed());
            shared = first ? size : std::min(shared, size);
            first = false;
        }
    for (const Ref<Text>& label : labels)
        if (Text* t = label.Get()) t->maxSize = std::max(shared, t->minSize);
}

ButtonParts IconButton(Object& parent, std::string_view glyph, Color colour, float diameter) {
    diameter = std::max(diameter, Measure::MinTouch);
    ButtonParts parts = RaisedButton(parent, std::string(glyph) + " Button", colour, Vec2(diameter), diameter);
    // The lip makes the face shorter than it is wide: at a diameter of 150 it is 138 x 124.5, so
    // the glyph gets 0.78 of 124.5, about 97.
    float side = std::min(parts.face->Size().x, parts.face->Size().y) * 0.78f;
    UiRect& icon = PlacedChild(parts.face->object(), "Glyph", {0.5f, 0.5f}, Vec2(side));
    PictureImage(icon, glyph);
    return parts;
}

} // namespace hr::Widgets

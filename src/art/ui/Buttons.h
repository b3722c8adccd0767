#pragma once

// The kit's buttons: thick pills with an ink rim and a darker lip that the face sinks onto while a
// finger is down, a pill that offers a reward for watching an ad (with the ad badge), and round icon
// buttons. Each is one line for a scene author; listen on the returned button's onClick.
//
//   auto play = Widgets::PillButton(menu, "Play", Palette::Go, {520, 160});
//   play.root->Place({0.5f, 0}, {0, 260}, play.root->Size());
//   play.button->onClick.Add(this, &Menu::OnPlay);

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace hr {

// Greys a kit button's face and lip while it is not interactable (its own switch, its component or a canvas group
// above), so a locked choice reads as locked at a glance rather than as merely darker.
class LockedLook : public Component {
public:
    Ref<Button> button;
    Ref<Image> face, lip;
    Color faceColour, lipColour;
    Color lockedFace = Color::Hex(0xB4B3C6);
    Color lockedLip = Color::Hex(0x8C8FA8);

    void Apply();

private:
    void OnEnabled() override { Apply(); }
    void OnFrame() override { Apply(); }
};

} // namespace hr

namespace hr::Widgets {

struct ButtonParts {
    Ref<UiRect> root;   // place this
    Ref<Button> button; // listen here
    Ref<Text> label;    // null on an icon button
    Ref<UiRect> face;   // what sinks; children added here move with it
};

// A pill button, centred in its parent; re-place it with root->Place(...). Sizes below the smallest
// touch target are raised to it.
ButtonParts PillButton(Object& parent, std::string label, Color colour, Vec2 size = {480, 160});
// A pill with the ad badge on its left: the reward for watching an ad ("Double cash").
ButtonParts AdButton(Object& parent, std::string label, Vec2 size = {560, 160}, Color colour = Color::Hex(0x3FA7F5));
// A pill with a kit picture before its label (a coin before a price).
ButtonParts PictureButton(Object& parent, std::string_view picture, std::string label, Color colour,
                          Vec2 size = {480, 160});
// Gives labels one size, the largest at which all of them fit, so a row of choices reads evenly.
void MatchLabelSizes(std::initializer_list<Ref<Text>> labels);
// A round button showing a kit glyph (UiPictureNames::Close, Settings, ...).
ButtonParts IconButton(Object& parent, std::string_view glyph, Color colour, float diameter = 150);

} // namespace hr::Widgets

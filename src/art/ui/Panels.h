#pragma once

// The kit's boards: a cream panel with round corners, a soft shadow and a coloured header ribbon; a
// speech bubble; a toast that slides in with a short notice; and a full-screen overlay that dims
// the game and takes every touch behind a popup.
//
//   auto shop = Widgets::Panel(canvas, "Shop", Palette::Secondary, {900, 1100}, true);
//   Widgets::PillButton(shop.content->object(), "Buy", Palette::Go);
//   shop.close->onClick.Add(this, &ShopScreen::Close);

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace hr::Widgets {

struct PanelParts {
    Ref<UiRect> root;    // centred in its parent
    Ref<UiRect> content; // the cream area under the header, padded: add the panel's widgets here
    Ref<Text> title;
    Ref<Button> close; // null unless asked for
};
// A panel with `title` on a ribbon of `header` colour across its top edge. The ribbon rises above
// the panel's top, so leave it some room.
PanelParts Panel(Object& parent, std::string title, Color header, Vec2 size, bool withClose = false);

struct BubbleParts {
    Ref<UiRect> root;
    Ref<Text> text;
};
// Where a bubble's tail hangs from its bottom edge, or (Beside) points out of its left edge at what
// stands to its left, for a bubble in a row with the thing it speaks of.
enum class TailSide { Left, Middle, Right, Beside };
// A speech bubble round `text` (ink, shrinking to fit). The tail hangs below the bubble's box.
BubbleParts SpeechBubble(Object& parent, std::string text, Vec2 size = {720, 260}, TailSide tail = TailSide::Left,
                         bool childWriting = false);

struct ToastParts {
    Ref<UiRect> root; // anchored at the parent's centre: slide it by its anchored y
    Ref<Text> text;
};
// A notice on an ink pill, with a kit picture on its left (none when `picture` is empty).
ToastParts Toast(Object& parent, std::string text, std::string_view picture = "", Vec2 size = {920, 150});

// Dims everything under it and takes every touch. Fills its parent.
Ref<Image> Overlay(Object& parent, float dim = 0.55f);

struct PopupParts {
    Ref<UiRect> root; // fills its parent: hide or destroy it to close the popup
    Ref<UiRect> panel;
    Ref<Text> message;
    Ref<Button> yes; // a tick on green
    Ref<Button> no;  // a cross on red
};
// A question over a dimmed screen, answered yes or no: the popup a player meets before leaving a
// class or the school.
PopupParts Popup(Object& parent, std::string title, std::string message, std::string yes = "Yes", std::string no = "No",
                 Color header = Color::Hex(0x3FA7F5));

} // namespace hr::Widgets

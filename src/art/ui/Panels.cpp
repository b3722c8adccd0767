/*
 * Assembles the panel, speech bubble, toast, overlay and yes-or-no popup, mostly from a Raised
 * body with labels and pictures placed on it. Popup is built out of the others: an Overlay, then a
 * Panel above it, then a message and two buttons inside the panel's content. Later children stand
 * in front of earlier ones, so the order of the calls matters. Buttons are returned without
 * handlers: the caller connects them and hides or destroys the root.
 */
#include "art/ui/Panels.h"

#include <algorithm>

#include "art/Palette.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"

namespace hr::Widgets {

namespace {

constexpr float PanelRadius = 56;
constexpr float PanelLip = 14;
constexpr Color PanelLipColour = Color::Hex(0xEAD6AE);
constexpr float RibbonHeight = 136;
// Also sets where the content starts, so a change here moves both the ribbon and the content's top
// in Panel.
constexpr float RibbonRise = 40; // how far the ribbon stands above the panel's top edge
constexpr float ContentPadding = 48;

} // namespace

PanelParts Panel(Object& parent, std::string title, Color header, Vec2 size, bool withClose) {
    PanelParts parts;
    RaisedStyle style;
    style.face = Palette::Paper;
    style.lip = PanelLipColour;
    style.radius = PanelRadius;
    style.lipDepth = PanelLip;
    // The title is copied for the object's name here and moved into the label further down, so
    // this use has to come first.
    RaisedParts body = Raised(parent, title + " Panel", size, style);
    parts.root = body.root;

    // The second limit keeps the ribbon off the round corners of narrow panels. At 900 wide the
    // ribbon is 684 (against 788); at 400 it is 288 (against 304).
    float ribbonWidth = std::min(size.x * 0.76f, size.x - 2 * PanelRadius);
    UiRect& ribbonPlace = PlacedChild(body.root->object(), "Header", {0.5f, 1}, {ribbonWidth, RibbonHeight},
                                      {0, RibbonRise - RibbonHeight * 0.5f});
    RaisedStyle ribbonStyle;
    ribbonStyle.face = header;
    ribbonStyle.lip = header.Scaled(Measure::LipShade);
    ribbonStyle.radius = 34;
    ribbonStyle.lipDepth = 12;
    ribbonStyle.glossy = true;
    ribbonStyle.shadow = false;
    RaisedParts ribbon = Raised(ribbonPlace.object(), "Ribbon", ribbonPlace.Size(), ribbonStyle);
    parts.title = Label(*ribbon.faceRect, std::move(title), 68, 24);

    // The ribbon reaches 136 - 40 = 96 below the panel's top, and half the padding adds 24, so the
    // content starts 120 down.
    float top = RibbonHeight - RibbonRise + ContentPadding * 0.5f;
    parts.content = FillChild(body.faceRect->object(), "Content", ContentPadding, ContentPadding, ContentPadding, top);

    if (withClose) {
        ButtonParts close = IconButton(body.root->object(), UiPictureNames::Close, Palette::Danger, 140);
        // Pinned to the panel's top right corner, and a child of the root, so it takes no room
        // from the content.
        close.root->anchorMin = close.root->anchorMax = {1, 1};
        close.root->SetAnchoredPosition({-16, -16});
        parts.close = close.button;
    }
    return parts;
}

BubbleParts SpeechBubble(Object& parent, std::string text, Vec2 size, TailSide tail, bool childWriting) {
    RaisedStyle style;
    style.face = Palette::White;
    style.lip = Palette::White;
    style.radius = 60;
    style.lipDepth = 0;
    RaisedParts body = Raised(parent, "Speech Bubble", size, style);
    // The bubble's body lets touches through to whatever lies behind it.
    body.rim->raycastTarget = body.lip->raycastTarget = body.face->raycastTarget = false;

    float anchorX = tail == TailSide::Left ? 0.24f : tail == TailSide::Middle ? 0.5f : 0.76f;
    Vec2 tailSize{96, 80};
    // The tail's centre lies 40 minus the rim outside the edge, so its near end overlaps the body
    // by one rim's width and covers the border there. The same offset serves Beside, because the
    // quarter turn lays the tail's 80 side across the left edge.
    const float tailOut = -tailSize.y * 0.5f + Measure::Rim;
    const bool beside = tail == TailSide::Beside;
    UiRect& tailRect = PlacedChild(body.root->object(), "Tail", beside ? Vec2(0, 0.5f) : Vec2(anchorX, 0), tailSize,
                                   beside ? Vec2(tailOut, 0) : Vec2(0, tailOut));
    Image& tailImage = PictureImage(tailRect, UiPictureNames::BubbleTail);
    tailImage.preserveAspect = false;
    // The drawing leans one way, so the right-hand tail is its mirror image.
    if (tail == TailSide::Right) tailRect.object().transform().localScale = {-1, 1, 1};
    // The hanging tail turned a quarter clockwise points left.
    if (beside) tailRect.object().transform().localRotation = AngleAxis(-90, Axis::Forward);

    UiRect& area = FillChild(body.root->object(), "Text", 44, 28, 44, 28);
    Text& label = area.object().Add<Text>();
    label.text = std::move(text);
    label.font = childWriting ? FontNames::Chalk : FontNames::Rounded;
    label.color = Palette::Ink;
    label.bestFit = true;
    label.minSize = Measure::MinText;
    label.maxSize = 60;
    label.fontSize = 60;
    return {body.root, label};
}

ToastParts Toast(Object& parent, std::string text, std::string_view picture, Vec2 size) {
    RaisedStyle style;
    style.face = Palette::Ink;
    style.lip = Palette::Ink.Scaled(0.7f);
    style.rim = Palette::Paper;
    style.radius = size.y;
    style.lipDepth = 8;
    RaisedParts body = Raised(parent, "Toast", size, style);
    float inset = size.y * 0.3f;
    if (!picture.empty()) {
        float side = size.y * 0.72f;
        UiRect& icon = PlacedChild(body.faceRect->object(), "Icon", {0, 0.5f}, Vec2(side), {inset + side * 0.5f, 0});
        PictureImage(icon, picture);
        // The text starts after the icon and a gap of 12. At a height of 150 the inset grows from
        // 45 to 45 + 108 + 12 = 165; with no icon it stays 45, equal to the right side, and the
        // text is centred on the pill.
        inset += side + 12;
    }
    Text& label = Label(*body.faceRect, std::move(text), 46);
    label.Rectangle()->Stretch(inset, 0, size.y * 0.3f, 0);
    label.outlineWidth = 0;
    label.shadowColor = {0, 0, 0, 0};
    return {body.root, label};
}

Ref<Image> Overlay(Object& parent, float dim) {
    UiRect& rect = FillChild(parent, "Overlay");
    Image& image = rect.object().Add<Image>();
    image.color = Palette::Ink.WithAlpha(dim);
    // Being a touch target is what keeps the widgets behind from being pressed.
    image.raycastTarget = true;
    return image;
}

PopupParts Popup(Object& parent, std::string title, std::string message, std::string yes, std::string no,
                 Color header) {
    constexpr Vec2 PopupSize{900, 760};
    constexpr Vec2 AnswerSize{370, 160};
    PopupParts parts;
    UiRect& root = FillChild(parent, title + " Popup");
    parts.root = root;
    // Added before the panel; the other way round it would dim the panel and take the touches
    // meant for its buttons.
    Overlay(root.object());
    PanelParts panel = Panel(root.object(), std::move(title), header, PopupSize);
    parts.panel = panel.root;

    Object& content = panel.content->object();
    // The bottom inset of 160 + 40 = 200 keeps the message above the answer buttons.
    UiRect& area = FillChild(content, "Message", 0, AnswerSize.y + 40, 0, 0);
    Text& text = area.object().Add<Text>();
    text.text = std::move(message);
    text.color = Palette::Ink;
    text.bestFit = true;
    text.minSize = Measure::MinText;
    text.maxSize = 60;
    text.fontSize = 60;
    parts.message = text;

    ButtonParts yesButton = PictureButton(content, UiPictureNames::Tick, std::move(yes), Palette::Go, AnswerSize);
    yesButton.root->anchorMin = yesButton.root->anchorMax = {0.25f, 0};
    // Raised by half its height, the button stands on the content's bottom edge. The -10 here and
    // +10 on the other button widen the gap between them by 20.
    yesButton.root->SetAnchoredPosition({-10, AnswerSize.y * 0.5f});
    ButtonParts noButton = PictureButton(content, UiPictureNames::Cross, std::move(no), Palette::Danger, AnswerSize);
    noButton.root->anchorMin = noButton.root->anchorMax = {0.75f, 0};
    noButton.root->SetAnchoredPosition({10, AnswerSize.y * 0.5f});
    MatchLabelSizes({yesButton.label, noButton.label});
    parts.yes = yesButton.button;
    parts.no = noButton.button;
    return parts;
}

} // namespace hr::Widgets

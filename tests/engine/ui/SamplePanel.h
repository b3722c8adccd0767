/*
 * Computes pictures pixel by pixel, then assembles them into a tree of interface objects under a
 * canvas the caller supplies. RoundedBox and Ring fill RGBA pictures from distance formulas, Label
 * adds a text child, and BuildRewardPanel puts these together from back to front, since later
 * siblings paint over earlier ones. Sliced pictures can be small because just their middles
 * stretch. The returned RewardPanel points at three of the widgets without owning them, so it is
 * good only while the canvas stands.
 */
#pragma once

// A sample reward panel in the kit's look (cream panel, ribbon, outlined title, ring and bar meters,
// pill buttons), with stand-ins for the kit's vector pictures, for tests that draw the interface.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace hr::testing {

// SnapshotTest compares drawn pixels with these values: Paper comes back as 255, 248, 231, and
// Go's green byte 0xC9 as 201, so a changed colour needs its expectation changed too.
inline const Color Ink = Color::Hex(0x2B2D5C), Paper = Color::Hex(0xFFF8E7), Go = Color::Hex(0x4CC95B),
                   Reward = Color::Hex(0xFFC93C), Sky = Color::Hex(0x7CC8FF), Danger = Color::Hex(0xF2545B);

// A rounded box with an optional darker lip below it and a soft shadow, drawn with smooth edges; a
// stand-in for the kit's vector pictures.
inline std::shared_ptr<Picture> RoundedBox(int w, int h, float radius, Color face, float lip = 0, Color lipColor = {},
                                           float shadow = 0) {
    auto p = std::make_shared<Picture>(w, h);
    auto box = [&](float x, float y, float x0, float y0, float x1, float y1) {
        // The point is clamped into the box shrunk by radius, so near a corner the distance is
        // measured from that corner's arc centre. std::clamp needs low <= high: after shadow and
        // lip are taken off, a side must still be twice the radius. For the ribbon, 120 - 14
        // leaves 106 rows against 80.
        float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
        return std::hypot(x - cx, y - cy) - radius; // signed distance, negative inside
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float inset = shadow;
            Vec4 out{0};
            auto over = [&](Vec4 src) {
                // Source-over on straight, not premultiplied, alpha: the mix is divided by the new
                // alpha, and a pixel still fully clear takes black instead of dividing by zero.
                float a = src.a + out.a * (1 - src.a);
                Vec3 rgb = a > 0 ? (Vec3(src) * src.a + Vec3(out) * out.a * (1 - src.a)) / a : Vec3(0);
                out = Vec4(rgb, a);
            };
            if (shadow > 0) {
                // Moved down by half the shadow's size, as row 0 is the top. With 16, opacity
                // falls from 0.25 at 16 pixels inside the edge to 0 at 16 outside, and is 0.125 on
                // the edge.
                float d = box(px, py - shadow * 0.5f, inset, inset, w - inset, h - inset);
                over(Vec4(Ink.ToVec3(), 0.25f * std::clamp(1 - (d + shadow) / (2 * shadow), 0.0f, 1.0f)));
            }
            if (lip > 0) {
                float d = box(px, py, inset, inset + lip, w - inset, h - inset);
                over(Vec4(lipColor.ToVec3(), std::clamp(0.5f - d, 0.0f, 1.0f)));
            }
            float d = box(px, py, inset, inset, w - inset, h - inset - lip);
            // Coverage runs from 1 to 0 over the one pixel that straddles the edge. Just face's
            // red, green and blue are used, so a see-through box gets its alpha from the Image's
            // colour.
            over(Vec4(face.ToVec3(), std::clamp(0.5f - d, 0.0f, 1.0f)));
            std::uint8_t* o = &p->pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            for (int k = 0; k < 4; ++k) o[k] = static_cast<std::uint8_t>(std::lround(out[k] * 255));
        }
    return p;
}

inline std::shared_ptr<Picture> Ring(int size, float thickness) {
    auto p = std::make_shared<Picture>(size, size);
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The stroke's middle line is drawn in by half the thickness and one pixel more,
            // leaving room for the soft edge. Size 240 and thickness 36 give a middle radius of
            // 101 and a band from 83 to 119.
            float d = std::abs(std::hypot(x + 0.5f - r, y + 0.5f - r) - (r - thickness * 0.5f - 1)) - thickness * 0.5f;
            std::uint8_t* o = &p->pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            // White throughout, so that the Image's colour alone decides the tint and two Images
            // can share one picture.
            o[0] = o[1] = o[2] = 255;
            o[3] = static_cast<std::uint8_t>(std::lround(std::clamp(0.5f - d, 0.0f, 1.0f) * 255));
        }
    return p;
}

inline Text& Label(Object& parent, std::string name, std::string text, float size, Color color) {
    UiRect& r = AddUiChild(parent, std::move(name));
    Text& t = r.object().Add<Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    return t;
}

struct RewardPanel {
    UiRect* ring = nullptr;
    UiRect* bar = nullptr;
    Button* twice = nullptr;
};

inline RewardPanel BuildRewardPanel(Object& canvas) {
    Image& backdrop = AddUiChild(canvas, "Backdrop").object().Add<Image>();
    backdrop.Rectangle()->Stretch();
    backdrop.color = Sky;

    UiRect& panelRect = AddUiChild(canvas, "Panel");
    panelRect.Place({0.5f, 0.5f}, {0, 80}, {900, 1100});
    Image& panel = panelRect.object().Add<Image>();
    panel.picture = RoundedBox(160, 160, 48, Paper, 0, {}, 16);
    panel.type = ImageType::Sliced;
    // 16 of shadow plus 48 of radius: the corners keep their shape and just the middle 32 of the
    // 160 pixels stretch.
    panel.border = Vec4(64);

    UiRect& ribbonRect = AddUiChild(panelRect.object(), "Ribbon");
    ribbonRect.Place({0.5f, 1}, {0, 40}, {700, 150});
    Image& ribbon = ribbonRect.object().Add<Image>();
    ribbon.picture = RoundedBox(120, 120, 40, Reward, 14, Color::Hex(0xE0A21E));
    ribbon.type = ImageType::Sliced;
    ribbon.border = Vec4(50);
    Text& title = Label(ribbonRect.object(), "Title", "Great Lesson! \xE2\xAD\x90", 80, Color(1, 1, 1));
    title.Rectangle()->Stretch(20, 20, 20, 10);
    title.outlineWidth = 6;
    title.bestFit = true;
    title.maxSize = 80;

    Text& body = Label(
        panelRect.object(), "Body",
        "The class loved your science quiz and every paper came back marked. Here is your pay for today!", 52, Ink);
    body.font = FontNames::Chalk;
    body.Rectangle()->Place({0.5f, 1}, {0, -150}, {760, 300});
    // The top edge becomes the pivot, so -150 sets the gap between the panel's top and the text's.
    body.Rectangle()->pivot = {0.5f, 1};

    // A ring meter and a bar meter.
    UiRect& ringRect = AddUiChild(panelRect.object(), "Ring");
    ringRect.Place({0.3f, 0.45f}, {0, 0}, {240, 240});
    Image& ringBack = ringRect.object().Add<Image>();
    ringBack.picture = Ring(240, 36);
    ringBack.color = Ink.WithAlpha(0.15f);
    Image& ring = AddUiChild(ringRect.object(), "Fill").object().Add<Image>();
    ring.Rectangle()->Stretch();
    ring.picture = ringBack.picture;
    ring.color = Go;
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillOrigin = FillOrigin::Top;
    ring.SetFillAmount(0.7f);
    Text& percent = Label(ringRect.object(), "Percent", "70%", 64, Ink);
    percent.Rectangle()->Stretch();

    UiRect& barRect = AddUiChild(panelRect.object(), "Bar");
    barRect.Place({0.74f, 0.45f}, {0, 0}, {280, 72});
    Image& barBack = barRect.object().Add<Image>();
    barBack.picture = RoundedBox(72, 72, 36, Ink.WithAlpha(1));
    barBack.color = Color(1, 1, 1, 0.2f);
    barBack.type = ImageType::Sliced;
    barBack.border = Vec4(36);
    // Clips the children to barBack's rounded shape; the fill has no picture and would otherwise
    // show square corners.
    barRect.object().Add<Mask>();
    Image& bar = AddUiChild(barRect.object(), "Fill").object().Add<Image>();
    bar.Rectangle()->Stretch();
    bar.color = Reward;
    bar.type = ImageType::Filled;
    bar.SetFillAmount(0.6f);
    Text& cash = Label(barRect.object(), "Cash", "\xF0\x9F\x92\xB0 120", 48, Color(1, 1, 1));
    cash.Rectangle()->Stretch();
    cash.outlineWidth = 5;

    // Two pill buttons in a row.
    UiRect& row = AddUiChild(panelRect.object(), "Buttons");
    row.Place({0.5f, 0}, {0, 60}, {800, 170});
    auto& layout = row.object().Add<HorizontalLayoutGroup>();
    layout.spacing = 40;
    layout.childAlignment = Alignment::MiddleCenter;
    // A pill is a darker lip with the face above it; pressed, the face sinks onto the lip.
    auto pill = [&](std::string name, std::string text, Color faceColor, Color lipColor) -> Button& {
        UiRect& r = AddUiChild(row.object(), name);
        r.sizeDelta = {360, 160};
        Image& lip = r.object().Add<Image>();
        lip.picture = RoundedBox(100, 100, 40, lipColor);
        lip.type = ImageType::Sliced;
        lip.border = Vec4(46);
        UiRect& faceRect = AddUiChild(r.object(), name + "Face");
        faceRect.Stretch(0, 14, 0, 0);
        Image& face = faceRect.object().Add<Image>();
        face.picture = RoundedBox(100, 100, 40, faceColor);
        face.type = ImageType::Sliced;
        face.border = Vec4(46);
        Text& t = Label(faceRect.object(), name + "Text", std::move(text), 60, Color(1, 1, 1));
        t.Rectangle()->Stretch(10, 8, 10, 8);
        t.outlineWidth = 5;
        Button& button = r.object().Add<Button>();
        // The face takes the state tint and, through sinking, moves together with its label, while
        // the lip on the button's own object stays put. The face leaves 14 of the lip showing and
        // sinks by 12, so 2 remain when pressed.
        button.targetGraphic = &face;
        button.sinking = &faceRect;
        button.pressDepth = 12;
        return button;
    };
    pill("Collect", "Collect", Go, Color::Hex(0x2F9A3E));
    Button& twice = pill("Double", "\xF0\x9F\x8E\xAC x2", Color::Hex(0x3FA7F5), Color::Hex(0x2378C0));

    return {&ringRect, &barRect, &twice};
}

} // namespace hr::testing

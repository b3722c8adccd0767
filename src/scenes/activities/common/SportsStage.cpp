/*
 * Builds the screen pieces a sport puts over its play: the finger's streak, a canvas above the
 * heads-up display, banners, a swipe hint and a row of result slots. The streak is joined to its
 * look only by a template name, which RegisterSwipeTrailTemplate has to register before the trail
 * makes use of it. Banners, hints and the marks in each slot are built hidden and handed back as
 * references, so the caller decides when they appear.
 */
#include "scenes/activities/common/SportsStage.h"

#include "art/Palette.h"
#include "art/kit/Lettering.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/ShowPop.h"
#include "art/ui/SwipeHint.h"
#include "core/screens/TouchTrail.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "scenes/screens/ScreenStage.h"

namespace hr {

using namespace Widgets;
namespace {

// Just over the heads-up display, so the sport's own hints read over its buttons' row.
constexpr int SportCanvasOrder = CanvasOrder::Hud + 1;
// A finger-wide streak at the trail's depth in front of the camera.
constexpr float TrailDepth = 1.0f;
constexpr float TrailWidth = 0.018f;
constexpr float TrailClearSpeed = 0.6f; // metres a second: a swipe's streak lingers about half a second
constexpr float SlotSize = 150;

} // namespace

void RegisterSwipeTrailTemplate(World& world) {
    // Makes a repeated call harmless: the first registration stands.
    if (world.HasTemplate(SwipeTrailTemplate)) return;
    world.RegisterTemplate(SwipeTrailTemplate, [](Object& root) {
        auto& line = root.Add<LineRenderer>();
        line.width = TrailWidth;
        // The line narrows from 0.018 to about 0.006 while its opacity rises from 0.35 to 0.95, so
        // the thin end is the bright one.
        line.endWidth = TrailWidth * 0.35f;
        line.color = Color::Hex(0xFFFFFF, 0.35f);
        line.endColor = Color::Hex(0xFFFFFF, 0.95f);
    });
}

Object& SportCanvas(Object& root, std::string name) {
    return AddScreenCanvas(root.world(), std::move(name), SportCanvasOrder, &root);
}

void StageSwipeTrail(Object& parent) {
    auto& trail = parent.AddChild("TouchTrail").Add<CursorTrail>();
    trail.trailPrefab = SwipeTrailTemplate;
    // Looked up once, while staging, so the main camera has to exist by now.
    trail.Cam = Camera::Main(parent.world());
    trail.distanceFromCamera = TrailDepth;
    trail.clearSpeed = TrailClearSpeed;
}

Ref<Object> Banner(Object& canvas, std::string name, std::string text, Color colour, Vec2 offset, float size) {
    // The box and the smallest lettering both follow the size: 200 gives a box 280 high and a
    // minimum of 100.
    UiRect& rect = PlacedChild(canvas, std::move(name), {0.5f, 0.5f}, {960, size * 1.4f}, offset);
    Text& word = Label(rect, std::move(text), size);
    word.color = colour;
    word.outlineWidth = 10;
    word.shadowColor = Color::Hex(0x2B2D5C, 0.5f);
    word.shadowOffset = {0, -10};
    word.wrap = false;
    word.minSize = size * 0.5f;
    auto& pop = rect.object().Add<StampPop>();
    pop.fromScale = 2.0f;
    pop.tiltDegrees = -6;
    rect.object().Add<PopWhenShown>();
    rect.object().Hide();
    return rect.object();
}

Ref<Object> SwipeHintLayer(Object& canvas, std::string caption, Vec2 handAt, Vec2 travel) {
    // Without a caption position, the caption sits 190 below the hand's start: a hand at (0, 100)
    // puts it at (0, -90).
    return SwipeHintLayer(canvas, std::move(caption), handAt, travel, handAt + Vec2(0, -190));
}

Ref<Object> SwipeHintLayer(Object& canvas, std::string caption, Vec2 handAt, Vec2 travel, Vec2 captionAt) {
    UiRect& layer = FillChild(canvas, "SwipeHint");
    UiRect& plate = PlacedChild(layer.object(), "Caption", {0.5f, 0.5f}, {760, 130}, captionAt);
    RoundBox(plate, Color::Hex(0x2B2D5C, 0.72f), 65);
    Text& text = Label(plate, std::move(caption), 64, 30);
    text.outlineWidth = 0;
    Widgets::SwipeHand(layer.object(), travel, handAt);
    // Caption and hand are both children of the layer, so hiding or showing it takes them
    // together.
    layer.object().Hide();
    return layer.object();
}

std::vector<ResultSlot> ResultSlots(Object& canvas, std::string name, int count, const std::string& picture,
                                    float top) {
    std::vector<ResultSlot> slots;
    const float spacing = SlotSize + 30;
    // Each slot takes 180 with its gap, so three slots make a row 580 wide.
    UiRect& row = PlacedChild(canvas, std::move(name), {0.5f, 1}, {spacing * count + 40, SlotSize + 40}, {0, top});
    RoundBox(row, Color::Hex(0x2B2D5C, 0.55f), (SlotSize + 40) / 2);
    for (int i = 0; i < count; ++i) {
        // Centres the slots on the row: three stand at -180, 0 and 180, two at -90 and 90. A count
        // of zero adds none and returns an empty list.
        const Vec2 at{(i - (count - 1) * 0.5f) * spacing, 0};
        UiRect& slot = PlacedChild(row.object(), "Slot" + std::to_string(i), {0.5f, 0.5f}, Vec2(SlotSize), at);
        RoundBox(slot, Color::Hex(0xFFF8E7, 0.9f), SlotSize / 2);
        UiRect& faint = PlacedChild(slot.object(), "Picture", {0.5f, 0.5f}, Vec2(SlotSize * 0.7f));
        Text& faintText = Label(faint, picture, SlotSize * 0.5f);
        faintText.outlineWidth = 0;
        faintText.shadowColor = Color::Hex(0, 0);
        faintText.color = Color::Hex(0xFFFFFF, 0.3f);
        // The same picture at full strength and slightly larger, over the faint one, which stays
        // in place as the empty slot's look.
        UiRect& full = PlacedChild(slot.object(), "Filled", {0.5f, 0.5f}, Vec2(SlotSize * 0.9f));
        Label(full, picture, SlotSize * 0.62f).outlineWidth = 0;
        full.object().Add<StampPop>();
        full.object().Add<PopWhenShown>();
        full.object().Hide();
        Ref<TickCross> tick = Widgets::TickCrossStamp(slot.object(), true, SlotSize * 0.86f);
        tick->object().Add<PopWhenShown>();
        tick->object().Hide();
        Ref<TickCross> cross = Widgets::TickCrossStamp(slot.object(), false, SlotSize * 0.86f);
        cross->object().Add<PopWhenShown>();
        cross->object().Hide();
        // Filled by position, so this order has to follow the fields of ResultSlot.
        slots.push_back({tick->object(), cross->object(), full.object()});
    }
    return slots;
}

} // namespace hr

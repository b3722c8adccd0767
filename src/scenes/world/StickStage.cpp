/*
 * Builds the stick as nested rects, a clear touch area holding the ring and the ring holding the
 * knob, then wires the joystick component to them. The drawn images give up their touches, leaving
 * the area's own image to catch the thumb. The caller gets references to the finished pieces.
 */
#include "scenes/world/StickStage.h"

#include "art/Palette.h"
#include "art/ui/KitLayers.h"
#include "engine/render/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "world/JoystickOutput.h"
#include "world/VariableJoystick.h"

namespace hr {

namespace {

constexpr const char* Arrows = "stick_arrows";
// The groove the knob rides in, as a share of the ring's face.
constexpr float GrooveShare = 0.62f;
constexpr float RingLip = 10;
constexpr float KnobLip = 12;

void DrawRing(UiRect& ring) {
    Widgets::RaisedStyle style;
    style.face = Palette::Paper;
    style.lip = Palette::Paper.Scaled(Widgets::Measure::LipShade);
    // Half the width as corner radius makes a circle: 340 across gives 170.
    style.radius = StickLayout::RingSize * 0.5f;
    style.lipDepth = RingLip;
    Widgets::RaisedParts parts = Widgets::Raised(ring.object(), "Ring", Vec2(StickLayout::RingSize), style);
    UiRect& face = *parts.faceRect;
    // Taken from the built face, so a face 300 wide would get a groove of 186.
    float groove = face.Size().x * GrooveShare;
    UiRect& grooveRect = Widgets::PlacedChild(face.object(), "Groove", {0.5f, 0.5f}, Vec2(groove));
    Widgets::RoundBox(grooveRect, Palette::Wall, groove * 0.5f, UiPictureNames::Groove).raycastTarget = false;
    UiRect& arrows = Widgets::FillChild(face.object(), "Arrows", 8, 8, 8, 8);
    Widgets::PictureImage(arrows, Arrows);
    // Runs last so it reaches the groove and arrows too; the knob is added to the ring later, so
    // DrawKnob clears its own images.
    for (Image* image : ring.object().GetAllInChildren<Image>(true)) image->raycastTarget = false;
}

void DrawKnob(UiRect& knob) {
    Widgets::RaisedStyle style;
    style.face = Palette::Paper;
    style.lip = Palette::Paper.Scaled(Widgets::Measure::LipShade);
    style.radius = StickLayout::KnobSize * 0.5f;
    style.lipDepth = KnobLip;
    style.glossy = true;
    Widgets::Raised(knob.object(), "Knob", Vec2(StickLayout::KnobSize), style);
    for (Image* image : knob.object().GetAllInChildren<Image>(true)) image->raycastTarget = false;
}

} // namespace

StagedStick StageStick(Object& canvas) {
    StagedStick staged;
    UiRect& area = AddUiChild(canvas, "JoystickBg");
    area.Place({0.5f, 0}, {0, 0}, {ReferenceWidth, StickLayout::AreaHeight});
    // The area takes the thumb wherever it lands, drawing nothing itself.
    area.object().Add<Image>().color = Color(1, 1, 1, 0);

    UiRect& ring = Widgets::PlacedChild(area.object(), "Background", {0.5f, 0}, Vec2(StickLayout::RingSize),
                                        StickLayout::RestPosition);
    DrawRing(ring);
    // As the ring's child, the knob moves and hides with it.
    UiRect& knob = Widgets::PlacedChild(ring.object(), "Handle", {0.5f, 0.5f}, Vec2(StickLayout::KnobSize));
    DrawKnob(knob);

    auto& stick = area.object().Add<VariableJoystick>();
    stick.background = ring;
    stick.handle = knob;
    stick.joystickType = JoystickType::Dynamic;
    // Counted in ring radii: 0.6 of 170 is 102, so at full push the knob's edge, 88 further out,
    // overhangs the ring by 20.
    stick.handleRange = StickLayout::KnobTravel;
    auto& output = area.object().Add<JoystickOutput>();

    staged.area = area.object();
    staged.stick = stick;
    staged.output = output;
    staged.ring = ring;
    staged.knob = knob;
    return staged;
}

} // namespace hr

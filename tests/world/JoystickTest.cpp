/*
 * Sends pointer events to a stick on a test canvas and reads the input vector, the knob and the
 * ring that result. Build must come first in a test, because the stick, ring and knob pointers are
 * null until then. Input is the finger's offset from the ring centre divided by the radius of 150,
 * so the offsets are picked to give round fractions. The later tests cover what changes the ring
 * or the held input from outside: joystick types, a class exit, hiding, and the component that
 * passes the axes on.
 */
#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"
#include "world/JoystickOutput.h"
#include "world/VariableJoystick.h"

namespace hr {
namespace {

// The middle of the 1080 by 800 panel. It serves both as the ring's anchored position and as a
// screen point for touches, so the two must keep coinciding if the layout changes.
constexpr Vec2 RingCentre{540, 400};
constexpr float Radius = 150;

// A stick over the lower screen with its ring laid out at RingCentre.
class Stick : public testing::UiTest {
protected:
    VariableJoystick* stick = nullptr;
    UiRect* ring = nullptr;
    UiRect* knob = nullptr;

    VariableJoystick& Build(JoystickType type = JoystickType::Fixed) {
        Object& canvas = ScreenCanvas();
        Image& area = Panel(canvas, "JoystickBg", {0, 0}, {1080, 800}, {1, 1, 1, 0});
        ring = &Box(area.object(), "Background", Vec2(0), Vec2(2 * Radius));
        ring->pivot = {0.5f, 0.5f};
        ring->SetAnchoredPosition(RingCentre);
        ring->object().Add<Image>();
        knob = &AddUiChild(ring->object(), "Handle");
        knob->sizeDelta = {120, 120};
        knob->object().Add<Image>();
        stick = &area.object().Add<VariableJoystick>();
        stick->background = *ring;
        stick->handle = *knob;
        stick->joystickType = type;
        // The references and the type are assigned before this frame, so they are in place when
        // the stick starts. A Floating stick has its ring hidden once Build returns.
        Frame();
        return *stick;
    }
    // A finger that lands at `from` and slides to `to`.
    void Slide(Vec2 from, Vec2 to) {
        // No frame runs between or after these events, so the tests expect the input to change as
        // the events arrive.
        ui.PointerDown(1, from);
        ui.PointerMove(1, to);
    }
    void Lift(Vec2 at) { ui.PointerUp(1, at); }
};

TEST_F(Stick, TheDeflectionIsTheFingersOffsetInRingRadiiCutAtTheRim) {
    Build();
    Slide(RingCentre + Vec2(20, 0), RingCentre + Vec2(75, -60));
    EXPECT_NEAR(stick->input.x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick->input.y, -0.4f, 1e-4f);
    EXPECT_NEAR(knob->AnchoredPosition().x, 75, 1e-3f);

    // An offset of 600 is four radii, which is cut to 1, and the knob stops at 150. The lift at
    // the same far point must still recentre the stick.
    ui.PointerMove(1, RingCentre + Vec2(0, 600));
    EXPECT_NEAR(stick->input.y, 1, 1e-5f);
    EXPECT_NEAR(knob->AnchoredPosition().y, Radius, 1e-3f);

    Lift(RingCentre + Vec2(0, 600));
    EXPECT_EQ(stick->input, Vec2(0));
    EXPECT_EQ(knob->AnchoredPosition(), Vec2(0));
}

TEST_F(Stick, APushNoLongerThanTheDeadZoneReadsAsNone) {
    // A negative dead zone is stored as its absolute value. An offset of 75 gives exactly 0.5 and
    // still reads as zero, while 90 gives 0.6 and is passed on without being rescaled from the
    // edge of the zone.
    Build().SetDeadZone(-0.5f);
    EXPECT_EQ(stick->deadZone, 0.5f);
    Slide(RingCentre + Vec2(0, 20), RingCentre + Vec2(0, 75));
    EXPECT_EQ(stick->input, Vec2(0));
    ui.PointerMove(1, RingCentre + Vec2(0, 90));
    EXPECT_NEAR(stick->input.y, 0.6f, 1e-4f);
}

TEST_F(Stick, ASingleAxisStickIgnoresTheOtherAxis) {
    Build().axisOptions = AxisOptions::Horizontal;
    // The x offset gives 60 / 150 = 0.4. The y offset would give 0.8 but is dropped.
    Slide(RingCentre + Vec2(0, 20), RingCentre + Vec2(60, 120));
    EXPECT_NEAR(stick->input.x, 0.4f, 1e-4f);
    EXPECT_EQ(stick->input.y, 0);
}

TEST_F(Stick, SnappedAxesReadWholeStepsBySector) {
    Build();
    struct Case {
        float degreesFromUp;
        float horizontal, vertical;
    };
    const Case cases[] = {{0, 0, 1}, {30, 1, 1}, {80, 1, 0}, {-100, -1, 0}, {170, 0, -1}};
    stick->snapX = stick->snapY = true;
    for (const Case& c : cases) {
        float a = c.degreesFromUp * DegToRad;
        // Input is written directly, bypassing the pointer. At 80 degrees it is about (0.59,
        // 0.10): x reads as a whole 1 and the small y as 0. At 30 degrees both axes read 1.
        stick->input = Vec2(std::sin(a), std::cos(a)) * 0.6f;
        EXPECT_EQ(stick->Horizontal(), c.horizontal) << c.degreesFromUp;
        EXPECT_EQ(stick->Vertical(), c.vertical) << c.degreesFromUp;
    }
    stick->input = Vec2(0);
    EXPECT_EQ(stick->Direction(), Vec2(0));
}

TEST_F(Stick, AClassExitRecentresAHeldStickUntilTheNextDrag) {
    Build();
    Slide(RingCentre + Vec2(20, 0), RingCentre + Vec2(100, 0));
    GameEvent::OnClassExit();
    EXPECT_EQ(stick->input, Vec2(0));
    EXPECT_EQ(knob->AnchoredPosition(), Vec2(0));
    // The finger was never lifted, so a move alone is enough to resume: -90 / 150 = -0.6.
    ui.PointerMove(1, RingCentre + Vec2(-90, 0));
    EXPECT_NEAR(stick->input.x, -0.6f, 1e-4f);
}

// A panel that freezes the walk hides the stick under a held finger, and the lift goes unheard.
TEST_F(Stick, AStickHiddenUnderAHeldFingerComesBackCentred) {
    Build();
    Slide(RingCentre + Vec2(20, 0), RingCentre + Vec2(0, 120));
    ASSERT_GT(stick->input.y, 0.5f);
    stick->object().Hide();
    Lift(RingCentre + Vec2(0, 120));
    stick->object().Show();
    Frame();
    EXPECT_EQ(stick->input, Vec2(0));
    EXPECT_EQ(knob->AnchoredPosition(), Vec2(0));
}

TEST_F(Stick, AFloatingStickAppearsUnderTheFingerAndHidesWhenItLifts) {
    Build(JoystickType::Floating);
    EXPECT_FALSE(ring->object().ActiveSelf());
    Vec2 touch{300, 250};
    ui.PointerDown(1, touch);
    EXPECT_TRUE(ring->object().ActiveSelf());
    // The ring centres on the touch itself, so the offset is zero and so is the input.
    EXPECT_LT(glm::distance(ring->ScreenCenter(), touch), 0.5f);
    EXPECT_EQ(stick->input, Vec2(0));
    Lift(touch);
    EXPECT_FALSE(ring->object().ActiveSelf());
}

TEST_F(Stick, ADynamicStickFollowsAFingerPulledPastItsThreshold) {
    Build(JoystickType::Dynamic);
    Vec2 touch{300, 250};
    Slide(touch, touch + Vec2(Radius * 2, 0));
    // The finger ends 300 from where it landed. The ring follows by the part beyond one radius,
    // 300 - 150 = 150, which leaves the finger on the rim and the input at 1.
    EXPECT_NEAR(ring->ScreenCenter().x, touch.x + Radius, 0.5f);
    EXPECT_NEAR(stick->input.x, 1, 1e-5f);
}

TEST_F(Stick, AFixedTypeKeepsAHiddenRingHiddenUntilTheTypeChangesBack) {
    Build(JoystickType::Dynamic);
    // Unlike SetMode in the next test, this switch to the fixed type does not bring the ring back.
    // Passing false restores the earlier Dynamic type.
    stick->ChangeJoystickType(true);
    ui.PointerDown(1, {300, 250});
    EXPECT_FALSE(ring->object().ActiveSelf());
    Lift({300, 250});
    stick->ChangeJoystickType(false);
    EXPECT_EQ(stick->joystickType, JoystickType::Dynamic);
    ui.PointerDown(1, {300, 250});
    EXPECT_TRUE(ring->object().ActiveSelf());
}

TEST_F(Stick, SettingTheFixedModeBringsTheRingBackToItsLaidOutPlace) {
    Build(JoystickType::Floating);
    ui.PointerDown(1, {200, 200});
    Lift({200, 200});
    stick->SetMode(JoystickType::Fixed);
    EXPECT_TRUE(ring->object().ActiveSelf());
    EXPECT_LT(glm::distance(ring->ScreenCenter(), RingCentre), 0.5f);
}

TEST_F(Stick, TheOutputHandsOnTheAxesEveryFrame) {
    Build();
    struct Sink : Component {
        // Both axes start at 9, outside the stick's range, so a value that was never delivered
        // cannot pass for a reading.
        Vec2 last{9};
        int count = 0;
        void Take(Vec2 v) {
            last = v;
            ++count;
        }
    };
    auto& output = stick->object().Add<JoystickOutput>();
    auto& sink = world.CreateObject("Sink").Add<Sink>();
    output.joystickOutput.Add(&sink, &Sink::Take);
    Slide(RingCentre + Vec2(0, 20), RingCentre + Vec2(0, 75));
    Frames(3);
    EXPECT_EQ(sink.count, 3);
    EXPECT_NEAR(sink.last.y, 0.5f, 1e-4f);
}

TEST_F(Stick, AStickOutsideACanvasSaysSo) {
    // The capture has to exist before the frame in which the joystick logs its error.
    testing::LogCapture log;
    Object& loose = world.CreateObject("Loose");
    loose.Add<UiRect>();
    loose.Add<Joystick>();
    Frame();
    EXPECT_TRUE(log.Contains(spdlog::level::err, "The Joystick is not placed inside a canvas"));
}

} // namespace
} // namespace hr

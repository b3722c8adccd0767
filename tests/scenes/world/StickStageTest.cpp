/*
 * Drives the staged on-screen stick with pointer events and reads back what the ring, the knob and
 * the stick's output do. Each test stages its own stick on the screen canvas, and SetUp runs one
 * frame before a pointer goes down. The layout is checked through the interface's hit test, and
 * the push through the stick's reading.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "scenes/world/StickStage.h"
#include "world/JoystickOutput.h"
#include "world/VariableJoystick.h"

namespace hr {
namespace {

class StagedStickTest : public testing::UiTest {
protected:
    StagedStick stick = StageStick(ScreenCanvas());
    void SetUp() override { Frame(); }
};

TEST_F(StagedStickTest, TheRingWaitsHiddenAndAppearsUnderTheThumbWhereverItLands) {
    EXPECT_FALSE(stick.ring->object().ActiveSelf());
    for (Vec2 thumb : {Vec2(200, 200), Vec2(900, 600)}) {
        ui.PointerDown(1, thumb);
        EXPECT_TRUE(stick.ring->object().ActiveInHierarchy());
        EXPECT_LT(glm::distance(stick.ring->ScreenCenter(), thumb), 0.5f);
        ui.PointerUp(1, thumb);
        EXPECT_FALSE(stick.ring->object().ActiveSelf());
    }
}

TEST_F(StagedStickTest, ItIsBigEnoughForAThumbAndKeepsTheTopOfTheScreenFree) {
    EXPECT_GE(stick.knob->Size().x, 132);
    EXPECT_GE(stick.ring->Size().x, 132);
    ui.Refresh();
    EXPECT_TRUE(ui.IsOverInterface({540, 300}));
    EXPECT_FALSE(ui.IsOverInterface({540, 1200}));
}

TEST_F(StagedStickTest, APushToTheRimReadsAFullPushWithTheKnobStillOnTheRing) {
    ui.PointerDown(1, {540, 300});
    // The pointer goes a whole ring width up, twice the ring's radius, so a reading of 1 shows the
    // push is clamped.
    ui.PointerMove(1, {540, 300 + StickLayout::RingSize});
    EXPECT_NEAR(stick.stick->Vertical(), 1, 1e-5f);
    float knobReach = stick.knob->AnchoredPosition().y;
    EXPECT_LT(knobReach, StickLayout::RingSize * 0.5f);
    EXPECT_GT(knobReach, StickLayout::KnobSize * 0.25f);
}

} // namespace
} // namespace hr

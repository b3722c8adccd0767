#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/UiFixture.h"
#include "world/DragPad.h"

namespace hr {
namespace {

class Pad : public testing::UiTest {
protected:
    InputModule& input = world.AddModule<InputModule>();
    DragPad* pad = nullptr;

    void SetUp() override {
        Image& area = Panel(ScreenCanvas(), "Pad", {0, 0}, {1080, 960});
        pad = &area.object().Add<DragPad>();
        pad->xSensitivity = 0.01f;
        pad->ySensitivity = 0.01f;
        Frame();
    }
};

TEST_F(Pad, ADragHandsOnTheFingersMoveSinceTheLastFrame) {
    input.PointerDown(1, {540, 400});
    Frame();
    ASSERT_TRUE(pad->drag);
    input.PointerMove(1, {590, 360});
    Frame();
    // 50 px of a half screen of 540, times the gain and half the pad's width; up is positive.
    EXPECT_NEAR(pad->direction.x, 50.0f / 540 * 0.01f * 540, 1e-4f);
    EXPECT_NEAR(pad->direction.y, 40.0f / 960 * 0.01f * 480, 1e-4f);
    Frame();
    EXPECT_EQ(pad->direction, Vec2(0));
    input.PointerMove(1, {1080, 400});
    Frame();
    EXPECT_EQ(pad->direction.x, 1);
}

TEST_F(Pad, AReleasedPadSinksToZeroAtItsGravity) {
    pad->direction = {1, 0};
    RunFor(0.3f);
    EXPECT_GT(pad->direction.x, 0);
    RunFor(0.05f);
    EXPECT_EQ(pad->direction.x, 0);
}

TEST_F(Pad, LiftingTheFingerEndsTheDrag) {
    input.PointerDown(1, {540, 400});
    Frame();
    input.PointerUp(1, {540, 400});
    Frame();
    EXPECT_FALSE(pad->drag);
}

// A lift while the pad is hidden goes unheard: shown again, the pad must not follow the mouse.
TEST_F(Pad, HidingThePadEndsTheDrag) {
    input.PointerDown(1, {540, 400});
    Frame();
    pad->object().Hide();
    input.PointerUp(1, {540, 400});
    Frame();
    pad->object().Show();
    EXPECT_FALSE(pad->drag);
}

} // namespace
} // namespace hr

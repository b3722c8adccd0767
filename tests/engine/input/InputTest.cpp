/*
 * Feeds raw pointer and key events to the input module and checks what a polling game reads after
 * each frame. Events wait for the next frame, and a finger shows one phase per frame, so a quick
 * gesture is spread over several.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/WorldFixture.h"

namespace hr {
namespace {

class Fingers : public testing::WorldTest {
protected:
    InputModule& input = world.AddModule<InputModule>();
};

TEST_F(Fingers, APressAndReleaseInOneFrameAreSeenAsBoth) {
    input.PointerDown(0, {100, 200});
    input.PointerUp(0, {100, 200});
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.MouseButtonDown(0));
    // The release was held back for a frame of its own; otherwise a tap shorter than a frame would
    // never be seen as pressed.
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.MouseButtonUp(0));
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.MouseButtonUp(0));
}

TEST_F(Fingers, AMoveInThePressFrameKeepsThePressWhereItWentDown) {
    input.PointerDown(0, {500, 400});
    input.PointerMove(0, {500, 560});
    Frame();
    EXPECT_EQ(input.GetTouch(0).position, Vec2(500, 400));
    // The held-back move arrives now: 560 - 400 gives the delta of 160.
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(500, 560));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 160));
    EXPECT_EQ(input.GetTouch(0).startPosition, Vec2(500, 400));
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(Fingers, TheFirstFingerIsThePrimaryButtonAndALaterOneIsNot) {
    // Ids 3 and 4 show that the order of pressing picks the primary finger, not the id.
    input.PointerDown(3, {10, 10});
    Frame();
    input.PointerDown(4, {900, 900});
    Frame();
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.MousePosition(), Vec2(10, 10));
    input.PointerUp(4, {900, 900});
    Frame();
    EXPECT_FALSE(input.MouseButtonUp(0));
    EXPECT_TRUE(input.MouseButton(0));
    input.PointerUp(3, {12, 10});
    Frame();
    EXPECT_TRUE(input.MouseButtonUp(0));
}

TEST_F(Fingers, ArrowKeysDriveTheNamedAxesUnlessAControlSetsThem) {
    input.KeyDown(Key::Right);
    Frame();
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1);
    input.KeyUp(Key::Right);
    Frame();
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0);
    // Read back without a frame between, and 3 is clamped to 1.
    input.SetAxis("Vertical", 3);
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 1);
}

} // namespace
} // namespace hr

/*
 * Draws portraits of real figures on the GPU and judges their framing by the alpha of the pixels,
 * since the background is clear. A separate test needs no window: it steps a bare world with a
 * manual clock to check how portrait turns are shared out between frames.
 */
#include "art/clips/Portrait.h"

#include <gtest/gtest.h>

#include "art/cast/Cast.h"
#include "engine/WorldFixture.h"
#include "engine/render/GpuFixture.h"
#include "engine/render/Renderer.h"

namespace hr {
namespace {

class PortraitTest : public testing::WorldTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so nothing is drawn without a
        // window.
        ASSERT_NE(testing::SharedWindow(), nullptr);
        world.AddModule<Renderer>(world);
    }

    // The rows, from the top, that hold any of the figure.
    static std::pair<int, int> DrawnRows(const Picture& p) {
        // Starts from an impossible range, so a picture with nothing in it gives a top of p.height
        // and a bottom of -1.
        int top = p.height, bottom = -1;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.At(x, y).a > 0.5f) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return {top, bottom};
    }
};

TEST_F(PortraitTest, AFaceFillsTheMiddleOnAClearBackgroundAndLeavesNothingBehind) {
    std::size_t objects = world.Roots().size();
    Picture p = RenderPortrait(world, BuildFigure(Cast::Kid(4, 1)), Expression::Happy, 96, 96);
    ASSERT_EQ(p.width, 96);
    EXPECT_GT(testing::MeanAround(p, 48, 40).a, 0.99f) << "the face";
    for (auto [x, y] : {std::pair{1, 1}, {94, 1}}) EXPECT_LT(p.At(x, y).a, 0.01f) << "the corners are see-through";
    // Gives the world a frame to finish removing the sitter before its roots are counted.
    Frame();
    EXPECT_EQ(world.Roots().size(), objects) << "the sitter is gone once its picture is taken";
}

TEST_F(PortraitTest, ChildrenAndAdultsAreFramedAlike) {
    auto [childTop, childBottom] =
        DrawnRows(RenderPortrait(world, BuildFigure(Cast::Kid(0)), Expression::Happy, 96, 96));
    auto [adultTop, adultBottom] =
        DrawnRows(RenderPortrait(world, BuildFigure(Cast::MaleTeacher()), Expression::Happy, 96, 96));
    EXPECT_GT(childTop, 0) << "the hair is not cut off";
    EXPECT_NEAR(childTop, adultTop, 8);
    // Row 95 is the last of 96, so the figure must reach the very edge with no clear strip under
    // it.
    EXPECT_EQ(childBottom, 95) << "the shoulders run off the bottom";
    EXPECT_EQ(adultBottom, 95);
}

// However many figures want their portraits, one is drawn a frame; a frame spent on other work draws
// none, and the turn comes back the next frame.
TEST(PortraitTurnTest, OneTurnAFrameAndNoneInAFrameSpentOnOtherWork) {
    World world(std::make_shared<ManualClock>());
    // A turn belongs to a frame, so each step of the clock here opens a new one.
    world.TickFixed(1 / 60.0f);
    EXPECT_TRUE(TakePortraitTurn(world));
    EXPECT_FALSE(TakePortraitTurn(world));
    world.TickFixed(1 / 60.0f);
    // Uses up the frame's turn before anyone asks for it, so even the first request is refused.
    SpendPortraitTurn(world);
    EXPECT_FALSE(TakePortraitTurn(world));
    world.TickFixed(1 / 60.0f);
    EXPECT_TRUE(TakePortraitTurn(world));
}

} // namespace
} // namespace hr

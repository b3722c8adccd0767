/*
 * Checks how masks, cut-outs and canvas groups turn into batches of the draw list, and what those
 * batches look like once drawn. Each test builds a small tree of panels, refreshes the interface,
 * and reads the stencil values and counts of the list; one also rasterizes it and samples pixels.
 * A mask writes its depth into the stencil, starting at 1, and its content tests against that
 * number. Batches follow drawing order, so the indices used here depend on the order in which the
 * panels are created.
 */
#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRaster.h"

namespace hr {
namespace {

using testing::UiTest;

class Masks : public UiTest {
protected:
    Object& canvas = ScreenCanvas();

    std::array<int, 4> Rgba(const Picture& p, int x, int y) const {
        // Rows are stored from the top with four bytes a pixel, so y, counted from the bottom as
        // on the screen, is flipped first.
        const std::uint8_t* d = &p.pixels[(static_cast<std::size_t>(p.height - 1 - y) * p.width + x) * 4];
        return {d[0], d[1], d[2], d[3]};
    }
};

TEST_F(Masks, AMaskWritesItsShapeAndItsChildrenTestAgainstIt) {
    Image& window = Panel(canvas, "Window", {100, 100}, {200, 200}, Color::Hex(0xFFF8E7));
    window.object().Add<Mask>();
    Panel(window.object(), "Content", {-50, -50}, {300, 300}, Color::Hex(0x4CC95B));
    Panel(canvas, "After", {0, 0}, {50, 50});
    ui.Refresh();

    const auto& b = ui.DrawList().batches;
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].stencilWrite, 1); // the window's shape
    EXPECT_EQ(b[1].stencilTest, 1);  // the window itself, shown, and the content, clipped
    // Two quads of six indices. The window's visible copy shares picture and stencil state with
    // the content, so they merge into one batch.
    EXPECT_EQ(b[1].indexCount, 12u);
    EXPECT_EQ(b[2].stencilTest, 0); // a sibling after it is not
    EXPECT_EQ(b[2].stencilWrite, 0);
}

TEST_F(Masks, ANestedMaskWritesOnlyInsideTheOuterOne) {
    Image& outer = Panel(canvas, "Outer", {100, 100}, {200, 200});
    // With both mask graphics hidden, just the two shapes and the content are left to make
    // batches.
    outer.object().Add<Mask>().showMaskGraphic = false;
    Image& inner = Panel(outer.object(), "Inner", {50, 50}, {200, 200});
    inner.object().Add<Mask>().showMaskGraphic = false;
    Panel(inner.object(), "Content", {0, 0}, {10, 10});
    ui.Refresh();
    const auto& b = ui.DrawList().batches;
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].stencilWrite, 1);
    EXPECT_EQ(b[1].stencilWrite, 2);
    // The inner shape writes 2 where the outer one already wrote 1, so the part of it sticking out
    // past the outer mask never opens up.
    EXPECT_EQ(b[1].stencilTest, 1);
    EXPECT_EQ(b[2].stencilTest, 2);
}

TEST_F(Masks, ClippedContentOnlyShowsInsideTheMaskAndACutOutOnlyOutside) {
    Image& hole = Panel(canvas, "Hole", {100, 100}, {200, 200});
    hole.object().Add<Mask>().showMaskGraphic = false;
    Image& shade = Panel(hole.object(), "Shade", {-100, -100}, {300, 300}, Color::Hex(0x2B2D5C, 0.8f));
    // Turns the stencil test round for this panel alone, which also keeps it from sharing a batch
    // with the spot.
    shade.cutOut = true;
    Panel(hole.object(), "Spot", {-100, -100}, {400, 400}, Color(1, 0, 0, 1));
    ui.Refresh();
    EXPECT_TRUE(ui.DrawList().batches[1].stencilInvert);

    Picture shot(400, 400, Color(1, 1, 1, 1));
    RasterizeDrawList(ui.DrawList(), shot);
    EXPECT_EQ(Rgba(shot, 200, 200), (std::array<int, 4>{255, 0, 0, 255}));     // inside: the spot, no shade
    // The shade's red is 0x2B, or 43, at 0.8 over white: 0.8 * 43 + 0.2 * 255 = 85.4, stored as
    // 85.
    EXPECT_EQ(Rgba(shot, 20, 20)[0], 85);                                      // outside: shaded, no spot
    // The spot's rectangle does reach this point, but the hole ends at 300 and clips it; the shade
    // ends at 300 as well.
    EXPECT_EQ(Rgba(shot, 350, 350), (std::array<int, 4>{255, 255, 255, 255})); // beyond both
}

TEST_F(Masks, TheDrawListMergesNeighboursThatShareAPictureAndState) {
    for (int i = 0; i < 5; ++i) Panel(canvas, "Tile", {i * 100.0f, 0}, {90, 90});
    ui.Refresh();
    ASSERT_EQ(ui.DrawList().batches.size(), 1u);
    // Five quads of six indices and four vertices each, all in a single batch.
    EXPECT_EQ(ui.DrawList().batches[0].indexCount, 30u);
    EXPECT_EQ(ui.DrawList().vertices.size(), 20u);
}

TEST_F(Masks, CanvasGroupsFadeEverythingBelowThemAndWhatCannotBeSeenIsNotDrawn) {
    Image& panel = Panel(canvas, "Panel", {0, 0}, {100, 100}, Color(1, 1, 1, 0.8f));
    auto& inner = panel.object().Add<CanvasGroup>();
    inner.alpha = 0.5f;
    canvas.Add<CanvasGroup>().alpha = 0.5f;
    Image& blocker = Panel(canvas, "Blocker", {0, 0}, {1080, 1920}, Color(0, 0, 0, 0));
    ui.Refresh();
    // These four belong to the panel: the blocker has zero alpha and adds none.
    EXPECT_EQ(ui.DrawList().vertices.size(), 4u);
    // The panel's own alpha times both groups above or on it: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(ui.DrawList().vertices[0].color.a, 0.2f);
    EXPECT_EQ(ui.Raycast({500, 500}), &blocker); // unseen, it still takes touches
    inner.alpha = 0;
    ui.Refresh();
    EXPECT_TRUE(ui.DrawList().vertices.empty());
}

} // namespace
} // namespace hr

/*
 * Draws a masked window with a cut-out box inside it and another cut-out box outside any mask,
 * then compares the stencil settings of the resulting batches.
 */
#include "core/screens/CutOutMask.h"

#include <gtest/gtest.h>

#include "engine/ui/Mask.h"
#include "engine/ui/UiFixture.h"

namespace hr {
namespace {

class CutOutMasks : public testing::UiTest {};

TEST_F(CutOutMasks, DrawOnlyOutsideTheirMaskAndPlainlyWithoutOne) {
    Object& canvas = ScreenCanvas();
    Image& window = Panel(canvas, "Window", {100, 100}, {200, 200});
    window.object().Add<Mask>().showMaskGraphic = false;
    UiRect& inside = Box(window.object(), "Hole", {0, 0}, {50, 50});
    inside.object().Add<CutOutMask>().cutOut = false; // the type, not the flag, decides
    Box(canvas, "Loose", {0, 0}, {50, 50}).object().Add<CutOutMask>();
    ui.Refresh();

    const auto& b = ui.DrawList().batches;
    ASSERT_EQ(b.size(), 3u);
    // Batches come in drawing order: window, hole, loose box. The hole tests inverted against the
    // mask's value 1.
    EXPECT_TRUE(b[1].stencilInvert);
    EXPECT_EQ(b[1].stencilTest, 1);
    EXPECT_FALSE(b[2].stencilInvert);
    EXPECT_EQ(b[2].stencilTest, 0);
}

} // namespace
} // namespace hr

#include <gtest/gtest.h>

#include "engine/render/FrameDrawer.h"
#include "engine/render/GpuFixture.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiFixture.h"

namespace hr {
namespace {

// A round mask over a square child: the child shows inside the circle and not in the corners, where
// the mask's picture is clear.
class MaskedCorners : public testing::UiTest {
protected:
    void SetUp() override { ASSERT_NE(testing::SharedWindow(), nullptr); }
};

std::shared_ptr<Picture> Disc(int side) {
    auto disc = std::make_shared<Picture>(side, side);
    float r = side * 0.5f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            disc->Set(x, y, Color(1, 1, 1, dx * dx + dy * dy <= r * r ? 1.0f : 0.0f));
        }
    return disc;
}

TEST_F(MaskedCorners, AMaskedChildIsCutToTheMaskPicturesShapeOnScreen) {
    Object& canvas = ScreenCanvas();
    Panel(canvas, "Backdrop", {0, 0}, {1080, 1920}, Color(1, 1, 1, 1));
    Image& round = Panel(canvas, "Round", {340, 760}, {400, 400});
    round.picture = Disc(64);
    round.object().Add<Mask>().showMaskGraphic = false;
    UiRect& fill = AddUiChild(round.object(), "Fill");
    fill.Stretch();
    fill.object().Add<Image>().color = Color(0.9f, 0.1f, 0.1f, 1);
    ui.Refresh();

    constexpr int W = 540, H = 960;
    FrameDrawer drawer;
    FrameSetup setup;
    OffscreenTarget target(W, H, 0);
    ASSERT_TRUE(target.Ready());
    target.Bind();
    std::vector<DrawItem> none;
    drawer.Draw(setup, none, &ui.DrawList(), ScreenFit::For(W, H));
    Picture p = target.Read();
    testing::Keep(p, "masked-corners");
    // Reference (x, y up) to picture pixels (half size, y down).
    auto at = [&](float x, float y) { return testing::MeanAround(p, int(x / 2), int(H - y / 2), 1); };
    Color centre = at(540, 960), corner = at(350, 770);
    EXPECT_GT(centre.r, 0.8f);
    EXPECT_LT(centre.g, 0.3f);
    EXPECT_GT(corner.g, 0.9f) << "the corner outside the circle should show the white backdrop";
}

} // namespace
} // namespace hr

// The sample panel drawn by the renderer matches the processor's drawing of the same draw list.

#include <gtest/gtest.h>

#include "engine/render/FrameDrawer.h"
#include "engine/render/GpuFixture.h"
#include "engine/ui/SamplePanel.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRaster.h"

namespace hr {
namespace {

using testing::MeanAround;

constexpr int Width = 540, Height = 960;
// The panel is laid out in reference units, 1080 across, so one unit covers half a pixel here and
// the 960 rows stand for 1920 units.
constexpr float Scale = Width / 1080.0f;

class GpuPanel : public testing::UiTest {
protected:
    void SetUp() override {
        ASSERT_NE(testing::SharedWindow(), nullptr);
        FontMetrics m;
        if (!Fonts::Shared().Metrics(FontNames::Rounded, 48, m))
            GTEST_SKIP() << "the fonts are not in the asset folder";
    }
    // Mean colour round a reference-screen point.
    static Color At(const Picture& p, Vec2 reference) {
        // Reference y grows upwards while picture rows count down from the top, hence the flip:
        // (540, 1300) reads column 270, row 960 - 1 - 650 = 309.
        return MeanAround(p, static_cast<int>(reference.x * Scale), Height - 1 - static_cast<int>(reference.y * Scale),
                          1);
    }
};

TEST_F(GpuPanel, TheRendererDrawsTheListAsTheProcessorDoes) {
    testing::RewardPanel sample = testing::BuildRewardPanel(ScreenCanvas());
    // Must come before either drawing, since both read the list this pass builds.
    ui.Refresh();

    FrameDrawer drawer;
    FrameSetup setup;
    OffscreenTarget target(Width, Height, 0);
    ASSERT_TRUE(target.Ready());
    target.Bind();
    std::vector<DrawItem> none;
    drawer.Draw(setup, none, &ui.DrawList(), ScreenFit::For(Width, Height));
    Picture gpu = target.Read();
    // Wherever the list leaves the background bare, the renderer's frame has to come out black as
    // well for the two to agree.
    Picture cpu(Width, Height, Color(0, 0, 0, 1));
    RasterizeDrawList(ui.DrawList(), cpu, Vec2(0), Scale);
    testing::Keep(gpu, "ui-panel-gpu");

    Vec2 ring = sample.ring->ScreenCenter(), bar = sample.bar->ScreenCenter();
    const Vec2 points[] = {{540, 1300},
                           ring + Vec2(100, 0),
                           ring + Vec2(-100, 10),
                           bar + Vec2(-120, 0),
                           bar + Vec2(120, 0),
                           sample.twice->object().Get<UiRect>()->ScreenCenter() + Vec2(-150, 0),
                           {60, 60}};
    for (Vec2 p : points) {
        Color g = At(gpu, p), c = At(cpu, p);
        // 0.06 is about 15 steps out of 255, which leaves room for the two ways of blending and
        // smoothing edges to differ slightly. Alpha is not compared.
        EXPECT_NEAR(g.r, c.r, 0.06f) << p.x << ", " << p.y;
        EXPECT_NEAR(g.g, c.g, 0.06f) << p.x << ", " << p.y;
        EXPECT_NEAR(g.b, c.b, 0.06f) << p.x << ", " << p.y;
    }
}

} // namespace
} // namespace hr

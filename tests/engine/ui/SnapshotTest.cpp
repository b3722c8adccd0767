// Draws a sample panel the way the game's kit looks and checks what lands where, keeping the pictures
// for a person to judge.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/GpuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SamplePanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiRaster.h"

namespace hr {
namespace {

using testing::BuildRewardPanel;
using testing::Label;
using testing::Reward;
using testing::RewardPanel;
using testing::UiTest;

class Snapshot : public UiTest {
protected:
    // Skips the test when the rounded font cannot be measured, since GTEST_SKIP in SetUp keeps the
    // test's body from running.
    void SetUp() override {
        FontMetrics m;
        if (!Fonts::Shared().Metrics(FontNames::Rounded, 48, m))
            GTEST_SKIP() << "the fonts are not in the asset folder";
    }
    std::array<int, 4> Rgba(const Picture& p, Vec2 at) const {
        // Screen points count y upwards from the bottom while rows start at the top: y 1300 in a
        // picture 1920 high is row 619. The point must lie inside the picture, as nothing here
        // bounds the index.
        int x = static_cast<int>(at.x), y = p.height - 1 - static_cast<int>(at.y);
        const std::uint8_t* d = &p.pixels[(static_cast<std::size_t>(y) * p.width + x) * 4];
        return {d[0], d[1], d[2], d[3]};
    }
};

TEST_F(Snapshot, ARewardPanelDrawsTheKitsPanelRibbonTextMetersAndButtons) {
    RewardPanel sample = BuildRewardPanel(ScreenCanvas());
    UiRect& ringRect = *sample.ring;
    UiRect& barRect = *sample.bar;
    Button& twice = *sample.twice;
    ui.Refresh();
    Picture shot(1080, 1920);
    RasterizeDrawList(ui.DrawList(), shot);
    testing::Keep(shot, "ui-reward-panel");

    // The panel's middle is paper, the ring's filled arc is green, and the ring's empty part is not.
    EXPECT_EQ(Rgba(shot, {540, 1300}), (std::array<int, 4>{255, 248, 231, 255}));
    // Ring's band runs from 83 to 119 pixels off the centre, so the probes at about 100 land in
    // the stroke.
    Vec2 ringCentre = ringRect.ScreenCenter();
    // Clockwise from the top, 70 % reaches past the bottom but not round to the left.
    EXPECT_EQ(Rgba(shot, ringCentre + Vec2(100, 0))[1], 201);
    EXPECT_EQ(Rgba(shot, ringCentre + Vec2(0, -100))[1], 201);
    // This point is about 276 degrees clockwise from the top, past the 252 that a fill of 0.7
    // covers.
    EXPECT_NE(Rgba(shot, ringCentre + Vec2(-100, 10))[1], 201);
    // The bar's fill stays inside its rounded mask.
    Vec2 barCorner = barRect.ScreenCorners()[0] + Vec2(2, 2);
    // The corner probe lies about 48 pixels from the arc's centre, beyond the radius of 36, so the
    // mask cuts it off. The other is 20 in and 6 up, about 34 from that centre, and within the 168
    // pixels filled.
    EXPECT_NE(Rgba(shot, barCorner), Rgba(shot, barRect.ScreenCenter() + Vec2(-120, -30)));

    // Pressed, a button sinks by its press depth and darkens.
    ui.PointerDown(1, twice.object().Get<UiRect>()->ScreenCenter());
    // The press reaches the draw list with a new Refresh; the first picture was already taken from
    // the old one.
    ui.Refresh();
    Picture pressed(1080, 1920);
    RasterizeDrawList(ui.DrawList(), pressed);
    testing::Keep(pressed, "ui-reward-panel-pressed");
    ui.PointerUp(1, twice.object().Get<UiRect>()->ScreenCenter());
}

TEST_F(Snapshot, TextIsCrispOutlinedAndShrinksIntoItsBox) {
    Object& canvas = ScreenCanvas();
    Image& back = AddUiChild(canvas, "Back").object().Add<Image>();
    back.Rectangle()->Stretch();
    back.color = Color::Hex(0x2F6B57);
    struct Sample {
        const char* text;
        const char* font;
        float size;
        int outline;
        Color color;
    };
    const Sample samples[] = {
        {"Quicksand 40 px: which planet is red?", FontNames::Rounded, 40, 0, Color(1, 1, 1)},
        {"Outlined title", FontNames::Rounded, 96, 8, Reward},
        {"2 + 3 = 5  (chalk)", FontNames::Chalk, 72, 0, Color(1, 1, 1, 0.92f)},
        {"Flags \xF0\x9F\x87\xAE\xF0\x9F\x87\xB3 \xF0\x9F\x87\xAF\xF0\x9F\x87\xB5  faces "
         "\xF0\x9F\x98\x80\xF0\x9F\x98\xA2",
         FontNames::Rounded, 72, 5, Color(1, 1, 1)},
    };
    float y = 1700;
    for (const Sample& s : samples) {
        // Label sets just text, size and colour, so font, alignment and outline are set here
        // afterwards.
        Text& t = Label(canvas, s.text, s.text, s.size, s.color);
        t.Rectangle()->Place({0, 0}, {60, y}, {960, 180});
        t.alignment = Alignment::MiddleLeft;
        t.font = s.font;
        t.outlineWidth = s.outline;
        y -= 220;
    }
    Text& fit = Label(canvas, "Fit", "This long question shrinks until it fits inside the dashed box below", 96,
                      Color(1, 1, 1));
    fit.Rectangle()->Place({0, 0}, {60, 500}, {600, 300});
    fit.bestFit = true;
    fit.maxSize = 96;
    fit.outlineWidth = 4;
    Image& frame = AddUiChild(canvas, "Frame").object().Add<Image>();
    frame.Rectangle()->Place({0, 0}, {60, 500}, {600, 300});
    frame.color = Color(1, 1, 1, 0.15f);
    // Index 1 puts the translucent frame right after the backdrop and under the texts; left last,
    // it would be painted over them.
    frame.object().SetSiblingIndex(1);
    ui.Refresh();
    Picture shot(1080, 1920);
    RasterizeDrawList(ui.DrawList(), shot);
    testing::Keep(shot, "ui-text");
    // Both checks are needed: text that fits at 96 would satisfy the first alone, and text shrunk
    // yet overflowing the second.
    EXPECT_TRUE(fit.Layout().fits);
    EXPECT_LT(fit.FontSizeUsed(), 96);
}

} // namespace
} // namespace hr

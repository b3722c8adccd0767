/*
 * Checks the size rules of the desktop window: reading a size from text, fitting a 9 by 16 window
 * inside a desktop, and bringing a real window back to that shape after a resize.
 */
#include "platform/desktop/Window.h"

#include <gtest/gtest.h>

#include "engine/render/GpuContext.h"
#include "engine/render/GpuFixture.h"

namespace hr {
namespace {

TEST(WindowOptions, ReadsSizesLikeFiveFortyByNineSixty) {
    struct Case {
        const char* text;
        std::optional<WindowSize> size;
    };
    // Both numbers must be there and above zero, with nothing after them; the x may be a capital.
    const Case cases[] = {
        {"540x960", WindowSize{540, 960}},
        {"1080X1920", WindowSize{1080, 1920}},
        {"540", std::nullopt},
        {"x960", std::nullopt},
        {"540x", std::nullopt},
        {"-5x10", std::nullopt},
        {"540x960x2", std::nullopt},
        {"0x960", std::nullopt},
        {"big x small", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowOptions::ParseSize(c.text), c.size) << c.text;
}

TEST(Window, FitsAPortraitWindowInsideAnyDesktop) {
    // The first three are limited by their height, the last two by their width: 300 wide allows
    // only about 533 high, however tall the desktop is.
    const WindowSize desktops[] = {{1920, 1080}, {1280, 1024}, {800, 600}, {1080, 2400}, {300, 2000}};
    for (WindowSize d : desktops) {
        WindowSize fit = Window::FitPortrait(d);
        EXPECT_LE(fit.width, d.width) << d.width << "x" << d.height;
        EXPECT_LE(fit.height, d.height) << d.width << "x" << d.height;
        EXPECT_NEAR(fit.width / static_cast<float>(fit.height), 9.0f / 16.0f, 0.01f);
    }
}

TEST(Window, OpensAtTheAskedSizeWithAContextAndReturnsToPortraitAfterAResize) {
    Window* shared = testing::SharedWindow();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(GpuContext::Available());
    EXPECT_EQ(shared->Size(), (WindowSize{270, 480}));
    EXPECT_EQ(shared->DrawableSize(), (WindowSize{270, 480}));
    shared->SetIcon(Picture(16, 16, Color::Hex(0xFFC93C)));

    // Dragged wider, it grows taller to match; dragged taller, wider.
    shared->Resize({360, 490});
    // 360 wide calls for 360 * 16 / 9 = 640 high, more than the 490 given, so the height grows.
    shared->KeepPortrait();
    EXPECT_EQ(shared->Size(), (WindowSize{360, 640}));
    shared->Resize({365, 800});
    // 800 high calls for 800 * 9 / 16 = 450 wide, more than 365, so this time the width grows.
    shared->KeepPortrait();
    EXPECT_EQ(shared->Size(), (WindowSize{450, 800}));
    // Already 9 by 16, so KeepPortrait leaves it alone, and the shared window ends at the size it
    // began with.
    shared->Resize({270, 480});
    shared->KeepPortrait();
    EXPECT_EQ(shared->Size(), (WindowSize{270, 480}));
}

} // namespace
} // namespace hr

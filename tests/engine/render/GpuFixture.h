#pragma once

// A hidden window with a drawing context for render tests, shared by the whole test program. Without a
// display it uses the offscreen driver, so the tests run anywhere Mesa does.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Picture.h"
#include "platform/desktop/Window.h"

namespace hr::testing {

inline Window* SharedWindow() {
    static std::unique_ptr<Window> window = [] {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        auto opened = Window::Open({.title = "render test", .size = {270, 480}, .hidden = true}, &error);
        if (!opened) ADD_FAILURE() << error;
        return opened;
    }();
    return window.get();
}

class GpuTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(SharedWindow(), nullptr); }
};

// The mean colour of a square of pixels around (x, y), y from the top.
inline Color MeanAround(const Picture& p, int x, int y, int radius = 3) {
    Vec4 sum{0};
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            if (x + dx < 0 || y + dy < 0 || x + dx >= p.width || y + dy >= p.height) continue;
            sum += p.At(x + dx, y + dy).ToVec4();
            ++n;
        }
    sum /= static_cast<float>(std::max(n, 1));
    return {sum.x, sum.y, sum.z, sum.w};
}

inline float Brightness(Color c) {
    return (c.r + c.g + c.b) / 3.0f;
}

// Keeps a picture of what a test saw, for a person to look at.
inline void Keep(const Picture& picture, const std::string& name) {
    picture.SavePng((std::filesystem::temp_directory_path() / ("homeroom-" + name + ".png")).string());
}

} // namespace hr::testing

#include "engine/render/Picture.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace hr {
namespace {

std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("homeroom-picture-test-" + name);
}

TEST(Picture, SavesAndLoadsPngWithoutLosingPixelsOrAlpha) {
    Picture p(3, 2, Color::Hex(0x2B2D5C));
    p.Set(0, 0, Color::Hex(0xFFC93C));
    p.Set(2, 1, Color{1, 0, 0, 0.5f});
    auto path = TempFile("round.png");
    ASSERT_TRUE(p.SavePng(path.string()));
    auto back = Picture::Load(path.string());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, p.pixels);
    std::filesystem::remove(path);
}

TEST(Picture, DrawsAnSvgAtTheSizeAsked) {
    auto path = TempFile("disc.svg");
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
        <rect x="0" y="0" width="10" height="5" fill="#4CC95B"/></svg>)";
    auto own = Picture::Load(path.string());
    auto big = Picture::Load(path.string(), 64, 64);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(own->width, 10);
    EXPECT_EQ(big->width, 64);
    EXPECT_EQ(big->height, 64);
    EXPECT_NEAR(big->At(32, 10).g, 0xC9 / 255.0f, 0.02f) << "the top half is green";
    EXPECT_LT(big->At(32, 54).a, 0.1f) << "the bottom half is empty";
    std::filesystem::remove(path);
}

TEST(Picture, AMissingOrBrokenFileGivesNothing) {
    EXPECT_EQ(Picture::Load(TempFile("missing.png").string()), nullptr);
    auto path = TempFile("broken.png");
    std::ofstream(path) << "not a picture";
    EXPECT_EQ(Picture::Load(path.string()), nullptr);
    std::filesystem::remove(path);
    EXPECT_FALSE(Picture().SavePng(TempFile("empty.png").string()));
}

} // namespace
} // namespace hr

/*
 * Checks how a Picture is saved, loaded and asked what changed in it. The file tests work in the
 * system's temporary folder and read through Picture::Load, which gives null when it can't make a
 * picture. The last test needs no file: it notes version numbers between calls to Touch and asks
 * for the changes since each.
 */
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
    // The unnamed stream closes at the end of this statement, so the whole file is written out
    // before Load opens it.
    std::ofstream(path) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
        <rect x="0" y="0" width="10" height="5" fill="#4CC95B"/></svg>)";
    auto own = Picture::Load(path.string());
    auto big = Picture::Load(path.string(), 64, 64);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(own->width, 10);
    EXPECT_EQ(big->width, 64);
    EXPECT_EQ(big->height, 64);
    // Scaled from 10 units to 64 pixels, the 5-unit rectangle ends at row 32, so row 10 falls
    // inside it and row 54 below it.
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

TEST(Picture, KnowsWhichPartChangedSinceAVersionOrSaysItCannot) {
    Picture p(64, 64);
    const std::uint64_t start = p.version;
    EXPECT_TRUE(p.ChangedSince(start)->Empty());
    p.Touch({2, 3, 4, 5});
    const std::uint64_t first = p.version;
    p.Touch({10, 1, 2, 2});
    // The answer is the smallest box round both touches: x from 2 to 12 and y from 1 to 8, so 10
    // wide and 7 high.
    auto both = p.ChangedSince(start);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->x, 2);
    EXPECT_EQ(both->y, 1);
    EXPECT_EQ(both->width, 10);
    EXPECT_EQ(both->height, 7);
    auto last = p.ChangedSince(first);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->x, 10);
    EXPECT_EQ(last->width, 2);

    // Touched whole: nothing older says what changed.
    p.Touch();
    EXPECT_FALSE(p.ChangedSince(first));
    const std::uint64_t whole = p.version;
    // After very many small changes the oldest are forgotten, and so is what changed since before them.
    for (int i = 0; i < 2000; ++i) p.Touch({i % 60, 0, 1, 1});
    EXPECT_FALSE(p.ChangedSince(whole));
    auto recent = p.ChangedSince(p.version - 1);
    ASSERT_TRUE(recent);
    // The last touch had i = 1999, which puts it at x = 19.
    EXPECT_EQ(recent->x, 1999 % 60);
    EXPECT_FALSE(p.ChangedSince(p.version + 1)) << "a version it never had";
}

} // namespace
} // namespace hr

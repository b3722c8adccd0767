#include "engine/ui/GlyphAtlas.h"

#include <vector>

#include <gtest/gtest.h>

namespace hr {
namespace {

bool Overlap(const GlyphImage& a, const GlyphImage& b) {
    if (a.page != b.page) return false;
    return a.uvMin.x < b.uvMax.x && b.uvMin.x < a.uvMax.x && a.uvMin.y < b.uvMax.y && b.uvMin.y < a.uvMax.y;
}

TEST(GlyphAtlasTest, GlyphsNeverShareSpaceAndAFullAtlasSaysSoUntilCleared) {
    GlyphAtlas atlas;
    std::vector<std::uint8_t> block(std::size_t{300} * 400 * 4, 200);
    std::vector<GlyphImage> placed;
    GlyphImage image;
    // Glyphs of mixed heights, more than every page holds.
    for (int i = 0; atlas.Add(block.data(), 90 + (i % 3) * 100, 100 + (i % 4) * 90, 300 * 4, true, image); ++i) {
        for (const GlyphImage& other : placed) ASSERT_FALSE(Overlap(image, other)) << i;
        placed.push_back(image);
    }
    EXPECT_TRUE(atlas.Full());
    EXPECT_EQ(atlas.Pages().size(), static_cast<std::size_t>(GlyphAtlas::MaxPages));
    // Shelves waste some room, but not most of it.
    float used = 0;
    for (const GlyphImage& g : placed) used += g.size.x * g.size.y;
    EXPECT_GT(used, 0.5f * GlyphAtlas::MaxPages * GlyphAtlas::PageSize * GlyphAtlas::PageSize);
    // What was copied in is where the atlas says.
    const GlyphImage& first = placed.front();
    const Picture& page = *first.page;
    int x = static_cast<int>(first.uvMin.x * page.width), y = static_cast<int>(first.uvMin.y * page.height);
    EXPECT_EQ(page.pixels[(static_cast<std::size_t>(y) * page.width + x) * 4], 200);
    EXPECT_EQ(page.pixels[(static_cast<std::size_t>(y) * page.width + x - 1) * 4], 0);

    atlas.Clear();
    EXPECT_FALSE(atlas.Full());
    EXPECT_TRUE(atlas.Add(block.data(), 10, 10, 300 * 4, true, image));
    EXPECT_FALSE(atlas.Add(block.data(), GlyphAtlas::PageSize, 10, 300 * 4, true, image));
}

// Letters keep only their alpha, a quarter of the memory of colour; emoji keep their colour on pages
// of their own, so neither kind ever lands on the other's page.
TEST(GlyphAtlasTest, LettersKeepTheirAlphaAloneAndEmojiTheirColourOnPagesOfTheirOwn) {
    GlyphAtlas atlas;
    // Two pixels, red at alpha 90 and white at alpha 255.
    const std::vector<std::uint8_t> glyph = {255, 0, 0, 90, 255, 255, 255, 255};
    GlyphImage letter, emoji, nextLetter;
    ASSERT_TRUE(atlas.Add(glyph.data(), 2, 1, 8, false, letter));
    ASSERT_TRUE(atlas.Add(glyph.data(), 2, 1, 8, true, emoji));
    ASSERT_TRUE(atlas.Add(glyph.data(), 2, 1, 8, false, nextLetter));
    ASSERT_EQ(atlas.Pages().size(), 2u);
    EXPECT_EQ(letter.page, nextLetter.page);
    EXPECT_NE(letter.page, emoji.page);
    EXPECT_EQ(letter.page->format, PixelFormat::Coverage);
    EXPECT_EQ(emoji.page->format, PixelFormat::Rgba);
    EXPECT_EQ(letter.page->pixels.size(), static_cast<std::size_t>(letter.page->width) * letter.page->height);

    auto at = [](const GlyphImage& g, int dx) {
        return g.page->At(static_cast<int>(g.uvMin.x * g.page->width) + dx,
                          static_cast<int>(g.uvMin.y * g.page->height));
    };
    EXPECT_EQ(at(letter, 0), Color(1, 1, 1, 90 / 255.0f));
    EXPECT_EQ(at(letter, 1), Color(1, 1, 1, 1));
    EXPECT_EQ(at(emoji, 0), Color(1, 0, 0, 90 / 255.0f));
    EXPECT_EQ(at(emoji, -1), Color(0, 0, 0, 0));
}

} // namespace
} // namespace hr

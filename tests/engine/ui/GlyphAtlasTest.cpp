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
    std::vector<std::uint8_t> block(300 * 400 * 4, 200);
    std::vector<GlyphImage> placed;
    GlyphImage image;
    // Glyphs of mixed heights, more than every page holds.
    for (int i = 0; atlas.Add(block.data(), 90 + (i % 3) * 100, 100 + (i % 4) * 90, 300 * 4, image); ++i) {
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
    EXPECT_TRUE(atlas.Add(block.data(), 10, 10, 300 * 4, image));
    EXPECT_FALSE(atlas.Add(block.data(), GlyphAtlas::PageSize, 10, 300 * 4, image));
}

} // namespace
} // namespace hr

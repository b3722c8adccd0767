#include <gtest/gtest.h>

#include "engine/ui/Fonts.h"

namespace hr {
namespace {

// An outline must ring its letter evenly: drawn under the plain glyph, it shares the glyph's centre
// and reaches one outline width further on every side.
TEST(GlyphOutline, RingsThePlainGlyphEvenlyAtEveryWidth) {
    for (const char32_t* letter : {U"O", U"g", U"T"}) {
        const GlyphImage* plain = Fonts::Shared().Image(FontNames::Rounded, 72, 0, letter);
        ASSERT_NE(plain, nullptr);
        Vec2 plainCentre = plain->offset + plain->size * 0.5f;
        for (int outline : {2, 6, 10}) {
            const GlyphImage* ring = Fonts::Shared().Image(FontNames::Rounded, 72, outline, letter);
            ASSERT_NE(ring, nullptr);
            Vec2 centre = ring->offset + ring->size * 0.5f;
            EXPECT_NEAR(centre.x, plainCentre.x, 1.0f) << "outline " << outline;
            EXPECT_NEAR(centre.y, plainCentre.y, 1.0f) << "outline " << outline;
            EXPECT_NEAR(ring->size.y - plain->size.y, 2.0f * outline, 2.0f) << "outline " << outline;
        }
    }
}

} // namespace
} // namespace hr

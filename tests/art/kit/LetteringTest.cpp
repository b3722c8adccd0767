/*
 * Checks that text turned into a mesh is soundly wound, faces the reader along -z and measures
 * what LetteringWidth says. Characters are tested one by one for their surface, then whole words
 * for centring, height and width.
 */
#include "art/kit/Lettering.h"

#include <gtest/gtest.h>

#include "art/MeshChecks.h"

namespace hr::kit {
namespace {

TEST(Lettering, EveryGlyphIsASolidFacingTheReader) {
    const char* all = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-=*/.:!?'";
    for (const char* c = all; *c; ++c) {
        SCOPED_TRACE(std::string(1, *c));
        // The length of 1 matters: c points into the long string, which would otherwise be read to
        // its end.
        MeshData glyph = Lettering(std::string_view(c, 1), 0.3f, 0.05f);
        ASSERT_GT(glyph.TriangleCount(), 10u);
        EXPECT_EQ(test::WindingFault(glyph), std::nullopt);
        EXPECT_EQ(test::NormalFault(glyph), std::nullopt);
        Bounds b = glyph.ComputeBounds();
        EXPECT_NEAR(b.min.z, 0, 1e-5f);
        EXPECT_NEAR(b.max.z, 0.05f, 1e-5f);
        // Strokes may rise a fifth above the letter height, so up to 0.36 for 0.3.
        EXPECT_LT(b.max.y, 0.3f * 1.2f);
        int facingReader = 0;
        for (const Vertex& v : glyph.vertices) facingReader += v.normal.z < -0.99f;
        EXPECT_GT(facingReader, 4) << "the face looks along -z";
    }
}

TEST(Lettering, IsCentredOnItsBaselineAndAsWideAsItSays) {
    MeshData sign = Lettering("Math 42", 0.2f, 0.02f);
    Bounds b = sign.ComputeBounds();
    EXPECT_NEAR(b.Center().x, 0, 0.02f);
    EXPECT_NEAR(b.min.y, 0, 0.02f);
    EXPECT_NEAR(b.Size().y, 0.2f, 0.03f);
    EXPECT_NEAR(b.Size().x, LetteringWidth("Math 42", 0.2f), 0.02f);
    // Equal triangle counts in both cases stand for lower case being drawn with the capitals'
    // shapes.
    EXPECT_EQ(Lettering("math", 0.2f, 0.02f).TriangleCount(), Lettering("MATH", 0.2f, 0.02f).TriangleCount());
    EXPECT_GT(LetteringWidth("MATHS", 0.2f), LetteringWidth("MATH", 0.2f));
    EXPECT_EQ(Lettering("", 0.2f, 0.02f).TriangleCount(), 0u);
}

} // namespace
} // namespace hr::kit

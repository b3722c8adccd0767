/*
 * Checks outlines through their areas: the triangles that fill an outline must add up to the
 * outline's own area, and the generated outlines must run counter-clockwise.
 */
#include "art/kit/Outline.h"

#include <gtest/gtest.h>

namespace hr::kit {
namespace {

// Sums signed areas, so a clockwise triangle is reported and also lowers the total. Triangles of
// zero area pass, which leaves room for collinear points.
float TriangulatedArea(const Outline& outline) {
    std::vector<std::uint32_t> tris = Triangulate(outline);
    float area = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vec2 a = outline[tris[i]], b = outline[tris[i + 1]], c = outline[tris[i + 2]];
        float signedArea = 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        EXPECT_GE(signedArea, 0) << "triangle " << i / 3 << " is clockwise";
        area += signedArea;
    }
    return area;
}

TEST(Triangulate, FillsConcaveOutlinesExactlyEitherWinding) {
    Outline star;
    for (int i = 0; i < 10; ++i) {
        // Alternating radii of 1 and 0.4 give a five-pointed star with five inward corners.
        float a = 2 * Pi * i / 10, r = i % 2 ? 0.4f : 1.0f;
        star.push_back(r * Vec2(std::cos(a), std::sin(a)));
    }
    Outline withCollinear = {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Its signed area is -3, a 2 by 2 square less a 1 by 1 notch, run clockwise; hence the abs in
    // the comparison below.
    Outline clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Outline cases[] = {star,
                             withCollinear,
                             clockwiseL,
                             Arc(1, 200, 340, 0.2f),
                             RoundedRect({2, 1}, 0.3f),
                             Stroke(std::vector<Vec2>{{0, 0}, {1, 0.5f}, {2, 0}}, 0.2f)};
    for (const Outline& o : cases) EXPECT_NEAR(TriangulatedArea(o), std::abs(SignedArea(o)), 1e-4f);
}

// For the 2 by 1 rectangle with radius 0.3 the expected area is 2 - 0.8584 * 0.09, about 1.923.
TEST(Outlines, AreCounterClockwiseAndSized) {
    EXPECT_GT(SignedArea(RoundedRect({2, 1}, 0.3f)), 0);
    EXPECT_GT(SignedArea(Ellipse({1, 0.5f})), 0);
    EXPECT_GT(SignedArea(Arc(1, 200, 340, 0.2f)), 0);
    // A rounded rectangle loses the four corner squares less the quarter discs.
    EXPECT_NEAR(SignedArea(RoundedRect({2, 1}, 0.3f, 16)), 2 - (4 - Pi) * 0.09f, 2e-3f);
}

} // namespace
} // namespace hr::kit

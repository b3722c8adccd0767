/*
 * Checks the geometry an image builds for each way of showing a picture: partly filled,
 * nine-sliced, cut from an atlas or fitted to its aspect. Each test sets fields on the fixture's
 * one 200 x 200 image, calls Built for a fresh mesh, and then measures the vertices or triangles
 * instead of drawing them. Positions have y growing upwards, while texture coordinates have v
 * growing downwards, so the bottom edge of a whole picture is at v = 1.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace hr {
namespace {

using testing::UiTest;

// Starts inside out, so the first vertex replaces both ends. A mesh without vertices keeps min
// above max.
struct Span {
    Vec2 min{1e9f}, max{-1e9f};
};
// Reads the vertices and not the indices, so a vertex that no triangle uses would still widen the
// result.
Span Extent(const UiMesh& mesh) {
    Span s;
    for (const UiVertex& v : mesh.vertices) s.min = glm::min(s.min, v.position), s.max = glm::max(s.max, v.position);
    return s;
}
// Adds up absolute triangle areas, so the winding does not matter and triangles facing opposite
// ways cannot cancel out. Overlapping triangles would count twice, which makes an exact total a
// check against overlaps too.
float Area(const UiMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
             c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}
// Plain white throughout: the tests using it look at positions and texture coordinates, for which
// just the picture's size counts.
std::shared_ptr<Picture> Checker(int w, int h) {
    return std::make_shared<Picture>(w, h, Color(1, 1, 1, 1));
}

class Images : public UiTest {
protected:
    Image& image = Panel(ScreenCanvas(), "Image", {0, 0}, {200, 200});
    UiMesh Built() {
        UiMesh mesh;
        image.Build(mesh);
        return mesh;
    }
};

TEST_F(Images, TheFillAmountIsHeldBetweenZeroAndOne) {
    // NaN needs a case of its own, because comparisons with it are false and an ordinary clamp
    // would hand it straight back. It must count as empty.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.7f, 1}, {nan, 0}, {inf, 1}};
    for (auto [given, held] : cases) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.FillAmount(), held) << "given " << given;
    }
}

TEST_F(Images, ABarFillShowsItsShareFromItsOrigin) {
    image.type = ImageType::Filled;
    image.SetFillAmount(0.25f);
    image.fillOrigin = FillOrigin::Right;
    Span s = Extent(Built());
    // A quarter of 200 is 50, measured back from the right edge: 150 to 200.
    EXPECT_FLOAT_EQ(s.min.x, 150);
    EXPECT_FLOAT_EQ(s.max.x, 200);
    image.fillMethod = FillMethod::Vertical;
    image.fillOrigin = FillOrigin::Bottom;
    s = Extent(Built());
    EXPECT_FLOAT_EQ(s.min.y, 0);
    EXPECT_FLOAT_EQ(s.max.y, 50);
    image.SetFillAmount(0);
    // An empty bar must give no triangles at all, not a quad of zero width.
    EXPECT_TRUE(Built().indices.empty());
}

TEST_F(Images, ARingFillSweepsItsShareOfTheWholeFromItsOrigin) {
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = FillOrigin::Bottom;
    for (float amount : {0.25f, 0.5f, 0.75f, 1.0f}) {
        image.SetFillAmount(amount);
        // The fill is cut from the square, not from a circle, so a quarter covers 0.25 * 40000 =
        // 10000 square units.
        EXPECT_NEAR(Area(Built()), amount * 200 * 200, 1) << amount;
    }
    // Clockwise from the bottom, the first quarter is the lower left.
    image.SetFillAmount(0.25f);
    Span s = Extent(Built());
    EXPECT_NEAR(s.max.x, 100, 1e-3f);
    EXPECT_NEAR(s.max.y, 100, 1e-3f);
    image.fillClockwise = false;
    s = Extent(Built());
    // Turning the other way from the bottom, the same quarter lies at the lower right, so nothing
    // reaches left of the centre at 100.
    EXPECT_NEAR(s.min.x, 100, 1e-3f);
}

TEST_F(Images, NineSlicesKeepTheCornersAtTheirSizeWhateverTheRectangle) {
    image.picture = Checker(64, 64);
    image.type = ImageType::Sliced;
    image.border = {16, 16, 16, 16};
    image.borderScale = 2;
    for (Vec2 size : {Vec2(200, 200), Vec2(600, 140)}) {
        image.Rectangle()->sizeDelta = size;
        UiMesh mesh = Built();
        // Nine quads with four vertices of their own each. The margin is 16 * 2 = 32 on screen,
        // but borderScale leaves the texture side alone: 16 of 64 pixels is 0.25.
        ASSERT_EQ(mesh.vertices.size(), 36u);
        // The first quad is the bottom-left corner: 32 pixels square, showing the picture's corner.
        EXPECT_FLOAT_EQ(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 32);
        EXPECT_FLOAT_EQ(mesh.vertices[2].position.y - mesh.vertices[0].position.y, 32);
        EXPECT_EQ(mesh.vertices[0].uv, Vec2(0, 1));
        EXPECT_EQ(mesh.vertices[2].uv, Vec2(0.25f, 0.75f));
    }
    // Too small for both margins: they share what there is.
    image.Rectangle()->sizeDelta = {40, 40};
    UiMesh mesh = Built();
    // Two margins of 32 would need 64 of the 40 available, so each shrinks to 20 and they meet
    // without crossing.
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 20);
}

TEST_F(Images, ARegionOfAnAtlasIsShownAsIfItWereTheWholePicture) {
    image.picture = Checker(256, 128);
    image.region = {{0.5f, 0}, {0.75f, 0.5f}}; // 64 x 64 pixels at the top right
    image.type = ImageType::Sliced;
    image.border = {16, 16, 16, 16};
    UiMesh mesh = Built();
    EXPECT_EQ(mesh.vertices[0].uv, Vec2(0.5f, 0.5f));                    // the region's bottom left
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(0.5f + 0.0625f, 0.5f - 0.125f)); // 16 pixels in, 16 up
    image.type = ImageType::Simple;
    image.preserveAspect = true;
    image.region = {{0, 0}, {1, 0.25f}}; // 256 x 32
    Span s = Extent(Built());
    // The region is 8 times as wide as it is high, so a width of 200 gives a height of 25. Using
    // the whole 256 x 128 picture would give 100.
    EXPECT_FLOAT_EQ(s.max.y - s.min.y, 25);
}

TEST_F(Images, KeepingTheAspectFitsThePictureCentred) {
    image.picture = Checker(200, 100);
    image.preserveAspect = true;
    // At full width the 2:1 picture is 100 high, and the 100 left over is split into 50 below and
    // 50 above.
    Span s = Extent(Built());
    EXPECT_EQ(s.min, Vec2(0, 50));
    EXPECT_EQ(s.max, Vec2(200, 150));
}

} // namespace
} // namespace hr

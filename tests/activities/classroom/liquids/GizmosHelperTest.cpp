/*
 * Draws planes and spheres in a moved bottle's space and reads the resulting strokes back from the
 * world's DebugLines, so the shapes are checked as world points without rendering. The bottle is
 * only shifted, never turned, so expected points are the local ones plus its position.
 */
#include "activities/classroom/liquids/GizmosHelper.h"

#include <gtest/gtest.h>

#include "engine/WorldFixture.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {
namespace {

using Brimcask::GizmosHelper;
using Brimcask::Plane;

class GizmosHelperTest : public testing::WorldTest {
protected:
    Transform& bottle = world.CreateObject("Bottle").transform();
    const Plane surface{{0, 1, 0}, 0.25f};
    const Color green{0, 1, 0, 1};

    void SetUp() override { bottle.localPosition = {1, 2, 3}; }
    const std::vector<DebugLines::Stroke>& Strokes() { return DebugLines::Of(world).Strokes(); }
};

// The plane's point is its normal times its distance: 0.25 up from the bottle at y 2 gives 2.25,
// and the stroke runs on 0.1 to 2.35.
TEST_F(GizmosHelperTest, APlaneIsAShortStrokeAlongItsNormalFromItsPoint) {
    GizmosHelper::DrawPlaneGizmos(surface, bottle, green);
    ASSERT_EQ(Strokes().size(), 1u);
    const auto& stroke = Strokes()[0];
    ASSERT_EQ(stroke.points.size(), 2u);
    EXPECT_NEAR(glm::distance(stroke.points[0], Vec3(1, 2.25f, 3)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(stroke.points[1], Vec3(1, 2.35f, 3)), 0, 1e-5f);
    EXPECT_EQ(stroke.color, green);
}

// Distance -0.5 along x puts the centre at 1 - 0.5 = 0.5.
TEST_F(GizmosHelperTest, ASphereOnAPlaneIsThreeCirclesOfItsRadiusAroundThePoint) {
    GizmosHelper::DrawSphereOnPlane({{1, 0, 0}, -0.5f}, 0.2f, bottle, green);
    ASSERT_EQ(Strokes().size(), 3u);
    for (const auto& circle : Strokes()) {
        EXPECT_NEAR(glm::distance(circle.points.front(), circle.points.back()), 0, 1e-5f) << "closed";
        for (Vec3 p : circle.points) EXPECT_NEAR(glm::distance(p, Vec3(0.5f, 2, 3)), 0.2f, 1e-5f);
    }
}

// Nothing renders here, so old lines must be cleared by the frame itself.
TEST_F(GizmosHelperTest, LinesLastOneFrameEvenWhenNothingDrawsThem) {
    GizmosHelper::DrawPlaneGizmos(surface, bottle, green);
    GizmosHelper::DrawPlaneGizmos(surface, bottle, green);
    EXPECT_EQ(Strokes().size(), 2u);
    Frame();
    GizmosHelper::DrawPlaneGizmos(surface, bottle, green);
    EXPECT_EQ(Strokes().size(), 1u) << "the last frame's lines are gone";
    EXPECT_EQ(world.FindComponents<DebugLines>().size(), 1u) << "one set of lines per world";
}

} // namespace
} // namespace hr

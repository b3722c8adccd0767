/*
 * Checks the arrowed path drawn on the floor: the material found by name, the LineRenderer set up
 * to show it, and RoundCorners, which turns sharp waypoints into curves. The corner tests need no
 * world, since they only compare lists of points.
 */
#include "art/effects/GuideLine.h"

#include <gtest/gtest.h>

#include "engine/WorldFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace hr {
namespace {

class GuideLineTest : public testing::WorldTest {};

TEST_F(GuideLineTest, ThePathMaterialLoadsByTheNameTheRulesUse) {
    effects::RegisterEffectResources(world);
    auto material = world.Load<Material>("material/path_mat");
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material->texture, nullptr);
    EXPECT_TRUE(material->IsBlended());
    // Compares pointers: a second load must give back the same material, not an equal copy.
    EXPECT_EQ(world.Load<Material>("material/path_mat"), material) << "one shared material";
}

TEST_F(GuideLineTest, AGuideLiesOnTheFloorAndFlowsTowardsItsLastPointInTheSharedMaterial) {
    Object& yard = world.CreateObject("Yard");
    // Nothing has registered the effect resources in this test, so adding the guide has to do it.
    LineRenderer& guide = effects::AddGuideLine(yard, {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}});
    EXPECT_EQ(guide.alignment, LineAlignment::Ground);
    EXPECT_GT(guide.scrollSpeed, 0) << "arrows flow from the first point to the last";
    EXPECT_EQ(guide.material, world.Load<Material>("material/path_mat")) << "registered on first use";
    EXPECT_EQ(guide.points.front(), Vec3(0, 0, 0));
    EXPECT_EQ(guide.points.back(), Vec3(3, 0, 4));
}

TEST(RoundCorners, BendsEachCornerIntoACurveAndKeepsTheEnds) {
    // Two legs of 4 m meeting at a right angle, long enough for the 1 m radius to be used in full.
    const std::vector<Vec3> corner{{0, 0, 0}, {0, 0, 4}, {4, 0, 4}};
    std::vector<Vec3> round = effects::RoundCorners(corner, 1);
    EXPECT_EQ(round.front(), corner.front());
    EXPECT_EQ(round.back(), corner.back());
    ASSERT_GT(round.size(), corner.size());
    for (const Vec3& p : round) {
        // A true 1 m arc passes 0.41 m from the corner, so the limit leaves room for other smooth
        // curves.
        EXPECT_GT(glm::distance(p, corner[1]), 0.25f) << "the sharp corner itself is cut off";
        EXPECT_LE(p.x, 4 + 1e-4f);
        EXPECT_LE(p.z, 4 + 1e-4f);
    }
    // The curve starts and ends one radius from the corner, on each leg.
    EXPECT_NE(std::find(round.begin(), round.end(), Vec3(0, 0, 3)), round.end());
    EXPECT_NE(std::find(round.begin(), round.end(), Vec3(1, 0, 4)), round.end());
}

TEST(RoundCorners, ShortLegsLendOnlyHalfOfThemselvesSoCurvesNeverCross) {
    // A zigzag with legs of 1 m: a 2 m radius would make neighbouring curves overlap.
    const std::vector<Vec3> zigzag{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 2}};
    // Each corner may take at most half of a leg, so the 2 m radius shrinks to 0.5 m here and
    // neighbouring curves just meet in the middle.
    std::vector<Vec3> round = effects::RoundCorners(zigzag, 2);
    for (std::size_t i = 1; i < round.size(); ++i)
        EXPECT_GE(round[i].z, round[i - 1].z - 1e-4f) << "the path never doubles back, at " << i;
}

TEST(RoundCorners, LeavesPathsWithoutCornersAsTheyAre) {
    const std::vector<Vec3> straight{{0, 0, 0}, {0, 0, 5}};
    EXPECT_EQ(effects::RoundCorners(straight, 1), straight);
    // A repeated point makes a leg of no length, and normalising its direction would divide by
    // zero and spread NaN through the path.
    const std::vector<Vec3> repeated{{0, 0, 0}, {0, 0, 0}, {0, 0, 3}};
    std::vector<Vec3> round = effects::RoundCorners(repeated, 1);
    EXPECT_EQ(round.back(), Vec3(0, 0, 3));
    for (const Vec3& p : round) EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.z));
}

} // namespace
} // namespace hr

/*
 * Bakes navigation meshes from small hand-built levels and checks paths, nearest points, random
 * points, raycasts and display meshes against positions worked out from the geometry. The
 * wall-level fixtures bake in suite set-up and share the result through static pointers, so their
 * tests must leave the mesh as they found it. The NavMeshBake tests bake their own meshes, because
 * what they vary goes into the bake itself. A bake with nothing to walk on yields a null pointer.
 * Expected values come from WallLevel's constants and the default settings, with a tolerance for
 * the coarseness of the cells.
 */
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include "engine/WorldFixture.h"
#include "engine/navigation/TestLevels.h"
#include "engine/timing/Time.h"

namespace hr {
namespace {

using test::WallLevel;

// The wall levels are baked without explicit settings, so the expected clearances read the default
// radius instead of repeating its value.
constexpr float Radius = NavMeshSettings{}.agentRadius;
// Walkable floor stops a radius short of the wall's faces.
constexpr float WallClearance = WallLevel::WallHalfThickness + Radius;
// How far a baked point may sit from where the geometry says it should be (a couple of cells).
constexpr float BakeTolerance = 0.2f;

// The level with its door and without, baked once for all the tests that only ask questions.
class WallLevelTest : public test::BakedWallLevels<::testing::Test> {};

// Random draws come from the running world's generator.
class WallLevelRandomTest : public testing::WorldTest {
protected:
    // This static pointer is separate from the one in BakedWallLevels, so the suite bakes its own
    // copy, and only the level with the door.
    static void SetUpTestSuite() { withDoor = NavMesh::Build(WallLevel::Make(true)); }
    static void TearDownTestSuite() { withDoor.reset(); }
    static inline std::shared_ptr<NavMesh> withDoor;
};

// Sums the straight legs between neighbouring corners; an empty path or a single corner has no leg
// and gives 0.
float PathLength(const std::vector<Vec3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// Start and end share x = -5 while the gap lies between x = 2 and 3.2, so the straight line is
// blocked and at least one bend is needed: three corners or more. The length limit is twice the
// distance from the start to (2.3, 0, 0), about 8.85 m, plus half a metre, or roughly 18.2 m.
TEST_F(WallLevelTest, PathGoesThroughTheDoorGapWithFewCorners) {
    ASSERT_TRUE(withDoor);
    const Vec3 from{-5, 0, -5}, to{-5, 0, 5};
    std::vector<Vec3> corners;
    ASSERT_TRUE(withDoor->FindPath(from, to, corners));

    ASSERT_GE(corners.size(), 3u);
    EXPECT_LE(corners.size(), 5u);
    EXPECT_LT(glm::distance(corners.front(), from), BakeTolerance);
    EXPECT_LT(glm::distance(corners.back(), to), BakeTolerance);
    // Every leg that crosses the wall's line does so inside the gap, clear of its jambs.
    int crossings = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        Vec3 a = corners[i - 1], b = corners[i];
        // Legs that stay on one side are skipped, with z = 0 counted as the north side. What
        // remains has ends of different z, so the division below cannot be by zero.
        if ((a.z < 0) == (b.z < 0)) continue;
        // Interpolates x where the leg meets z = 0. A leg from (1, -1) to (3, 1) in x and z gives
        // 1 + 2 * 1 / 2 = 2.
        float x = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
        EXPECT_GE(x, WallLevel::DoorMinX + Radius - BakeTolerance);
        EXPECT_LE(x, WallLevel::DoorMaxX - Radius + BakeTolerance);
        ++crossings;
    }
    EXPECT_EQ(crossings, 1);
    // Turning at the jamb nearest the start: the walk hugs the near side of the gap, not a detour.
    EXPECT_LT(PathLength(corners), 2 * glm::distance(from, Vec3(2.3f, 0, 0)) + 0.5f);
}

TEST_F(WallLevelTest, PathAcrossAClosedWallIsPartialAndEndsAtTheWall) {
    ASSERT_TRUE(withoutDoor);
    std::vector<Vec3> corners;
    EXPECT_FALSE(withoutDoor->FindPath({-5, 0, -5}, {-5, 0, 5}, corners));
    // A false result can still carry a partial path. This has to be an ASSERT, since back() on an
    // empty vector is undefined.
    ASSERT_FALSE(corners.empty());
    EXPECT_LT(corners.back().z, 0.0f);
    EXPECT_NEAR(corners.back().z, -WallClearance, BakeTolerance);
}

TEST_F(WallLevelTest, PathWithAnEndOffTheMeshIsEmpty) {
    // Starts with a stale corner so that the test can tell a cleared list from one that was merely
    // left untouched.
    std::vector<Vec3> corners{{1, 2, 3}};
    EXPECT_FALSE(withDoor->FindPath({-5, 0, -5}, {40, 0, 40}, corners));
    EXPECT_TRUE(corners.empty());
}

TEST_F(WallLevelTest, SamplePositionFindsTheNearestWalkablePointWithinReach) {
    struct Case {
        const char* what;
        Vec3 point;
        float maxDistance;
        bool found;
        Vec3 nearest;
    };
    const float edge = WallLevel::HalfSize - Radius;
    // The edge cases follow from the distances. The point at x = 14 is 4 m plus a radius from the
    // walkable edge, so a reach of 5 finds it and 3 does not. The point (13, 3, 3) is 3 m up and
    // at least 3 m out, so it is at least 4.24 m away although the gap along either axis alone is
    // smaller: a search that only tested a box of 3.5 m could accept it.
    const Case cases[] = {
        {"above the floor drops onto it", {-5, 1, -5}, 2, true, {-5, 0, -5}},
        {"inside the wall moves to its near face", {-5, 0, -0.05f}, 2, true, {-5, 0, -WallClearance}},
        {"beside the floor within reach", {14, 0, 3}, 5, true, {edge, 0, 3}},
        {"beside the floor out of reach", {14, 0, 3}, 3, false, {}},
        {"in the box but outside the sphere", {13, 3, 3}, 3.5f, false, {}},
        {"high above out of reach", {-5, 6, -5}, 2, false, {}},
    };
    for (const Case& c : cases) {
        // All three components become 99, a point far outside the level, so any write on a miss
        // shows up below.
        Vec3 nearest{99};
        bool found = withDoor->SamplePosition(c.point, c.maxDistance, nearest);
        EXPECT_EQ(found, c.found) << c.what;
        if (found && c.found) {
            EXPECT_LT(glm::distance(nearest, c.nearest), BakeTolerance) << c.what;
        }
        if (!found) {
            EXPECT_EQ(nearest, Vec3(99)) << c.what << ": a miss leaves the answer alone";
        }
    }
}

TEST_F(WallLevelRandomTest, RandomPointsLieOnTheMeshAndRepeatForASeed) {
    // Reseeds before drawing, so the result depends on the seed and not on earlier draws. The
    // check inside is an EXPECT because ASSERT returns without a value, which a lambda returning a
    // vector cannot do.
    auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<Vec3> points;
        for (int i = 0; i < 40; ++i) {
            Vec3 p;
            EXPECT_TRUE(withDoor->RandomPoint(p));
            points.push_back(p);
        }
        return points;
    };
    std::vector<Vec3> first = draw(7);
    for (Vec3 p : first) {
        Vec3 onMesh;
        // The reach is only 5 cm, so a drawn point must practically lie on the mesh rather than
        // somewhere near it.
        ASSERT_TRUE(withDoor->SamplePosition(p, 0.05f, onMesh)) << p.x << "," << p.z;
        EXPECT_LE(std::abs(p.x), WallLevel::HalfSize - Radius + BakeTolerance);
        EXPECT_LE(std::abs(p.z), WallLevel::HalfSize - Radius + BakeTolerance);
        EXPECT_NEAR(p.y, 0.0f, BakeTolerance);
    }
    EXPECT_EQ(draw(7), first);
    EXPECT_NE(draw(8), first);

    // Both halves of the floor get drawn from.
    auto south = std::count_if(first.begin(), first.end(), [](Vec3 p) { return p.z < 0; });
    // About 20 of the 40 draws should fall on either side of the wall. The limits accept 6 to 34,
    // loose enough for chance but not for a generator stuck in one half.
    EXPECT_GT(south, 5);
    EXPECT_LT(south, 35);
}

TEST_F(WallLevelRandomTest, RandomPointsAroundACentreStayWithinTheRadiusAndRepeat) {
    // A disc that overlaps the wall: no draw may land inside it.
    const Vec3 center{-5, 0, -1};
    // Around z = -1 this reaches from z = -3 to z = 1, across the wall and onto the floor behind
    // it. The checks therefore use the absolute value of z and accept a point on either side.
    const float radius = 2;
    Random::Seed(3);
    std::vector<Vec3> first;
    for (int i = 0; i < 30; ++i) {
        Vec3 p;
        ASSERT_TRUE(withDoor->RandomPointAround(center, radius, p));
        EXPECT_LE(glm::length(Vec2(p.x - center.x, p.z - center.z)), radius);
        EXPECT_GE(std::abs(p.z), WallClearance - BakeTolerance);
        Vec3 onMesh;
        EXPECT_TRUE(withDoor->SamplePosition(p, 0.05f, onMesh));
        first.push_back(p);
    }
    // Replays the same draws without the SamplePosition calls made in the first loop. The points
    // can only match exactly if that query takes nothing from the random generator.
    Random::Seed(3);
    for (Vec3 expected : first) {
        Vec3 p;
        ASSERT_TRUE(withDoor->RandomPointAround(center, radius, p));
        EXPECT_EQ(p, expected);
    }
    Vec3 p;
    EXPECT_FALSE(withDoor->RandomPointAround({40, 0, 40}, radius, p)) << "a centre off the mesh has no neighbours";
}

TEST_F(WallLevelTest, RaycastStopsAtTheWallAndPassesThroughTheDoor) {
    NavRaycastHit hit;
    ASSERT_TRUE(withDoor->Raycast({-5, 0, -5}, {-5, 0, 5}, hit));
    EXPECT_NEAR(hit.position.z, -WallClearance, BakeTolerance);
    EXPECT_NEAR(hit.position.x, -5.0f, 0.01f);
    // The ray starts 5 m from the wall's centre line and runs straight at it, so the distance is 5
    // m less the clearance.
    EXPECT_NEAR(hit.distance, 5 - WallClearance, BakeTolerance);
    EXPECT_LT(hit.normal.z, -0.9f) << "the wall's edge faces back towards the start";

    // x = 2.6 is the middle of the gap. False means the ray reached its end without meeting an
    // edge.
    EXPECT_FALSE(withDoor->Raycast({2.6f, 0, -5}, {2.6f, 0, 5}, hit));
}

// Half the length of the cross product is a triangle's area, and its direction shows which way the
// winding faces. A triangle with no area fails the check too, as its normal has y = 0. Overlapping
// triangles are counted twice, so the total also exposes duplicates.
float UpFacingArea(const MeshData& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
             c = mesh.vertices[mesh.indices[i + 2]].position;
        Vec3 n = glm::cross(b - a, c - a);
        EXPECT_GT(n.y, 0.0f) << "triangle " << i / 3 << " faces down";
        area += 0.5f * glm::length(n);
    }
    return area;
}

TEST_F(WallLevelTest, DebugMeshCoversTheWalkableFloorFacingUp) {
    MeshData shown = withDoor->DebugMesh(Color::Hex(0x3aa0d8));
    // The floor shrunk by a radius at its edges, less the band along the wall, plus the door's passage.
    const float side = 2 * (WallLevel::HalfSize - Radius);
    // The agent's centre keeps a radius away from both jambs, which narrows the 1.2 m gap by two
    // radii.
    const float passage = WallLevel::DoorMaxX - WallLevel::DoorMinX - 2 * Radius;
    // With a radius of 0.3, for example, the side is 19.4, the clearance 0.4 and the passage 0.6,
    // giving 376.36 - 15.52 + 0.48 = 361.32 square metres.
    const float expected = side * side - side * 2 * WallClearance + passage * 2 * WallClearance;
    EXPECT_NEAR(UpFacingArea(shown), expected, expected * 0.03f);
    // Accepts heights from -0.03 to 0.09, so the mesh may be drawn a little above the floor.
    for (const Vertex& v : shown.vertices) EXPECT_NEAR(v.position.y, 0.03f, 0.06f);
}

TEST_F(WallLevelTest, PathRibbonIsAFlatStripAlongTheCorners) {
    std::vector<Vec3> corners;
    ASSERT_TRUE(withDoor->FindPath({-5, 0, -5}, {-5, 0, 5}, corners));
    const float width = 0.25f;
    MeshData ribbon = PathRibbon(corners, width, Color::Hex(0xffd040));
    EXPECT_NEAR(UpFacingArea(ribbon), PathLength(corners) * width, 0.05f);
    // One corner makes no leg, so there is nothing to draw and the ribbon must be empty.
    EXPECT_TRUE(PathRibbon(std::span<const Vec3>(corners.data(), 1), width, Color{}).vertices.empty());
}

TEST(NavMeshBake, FloorsFacingDownAreNotWalkable) {
    MeshData upsideDown;
    test::AddFloor(upsideDown, 5, 0, -Axis::Up);
    EXPECT_EQ(NavMesh::Build(upsideDown), nullptr);

    // The same floor facing up is the control: it shows that the facing, and not the size, made
    // the first bake fail.
    MeshData floor;
    test::AddFloor(floor, 5);
    EXPECT_NE(NavMesh::Build(floor), nullptr);
}

TEST(NavMeshBake, BlockersKeepWalkersOutAndPathsGoAround) {
    MeshData floor;
    test::AddFloor(floor, 6);
    // The floor reaches 6 m from its centre and the blocker 4 m along z, which leaves a 2 m strip
    // at either end for the path to go round.
    const Bounds blocker{{-1, 0, -4}, {1, 1, 4}};
    auto mesh = NavMesh::Build(floor, {}, std::span<const Bounds>(&blocker, 1));
    ASSERT_TRUE(mesh);

    Vec3 nearest;
    // The blocker's nearest sides are 1 m from the origin and walkers keep a further radius away,
    // so a reach of 1 m finds nothing.
    EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, 1.0f, nearest));
    std::vector<Vec3> corners;
    ASSERT_TRUE(mesh->FindPath({-4, 0, 0}, {4, 0, 0}, corners));
    EXPECT_GT(corners.size(), 2u);
    // Tests the corners only; a leg between two of them is not checked here.
    for (Vec3 c : corners) EXPECT_FALSE(c.x > -1 && c.x < 1 && std::abs(c.z) < 4) << c.x << "," << c.z;
}

TEST(NavMeshBake, StepsUpToTheClimbHeightJoinTheFloorAndTallerOnesDoNot) {
    // A floor with a raised platform on the far side; the platform's edge is a step.
    for (float step : {0.25f, 0.8f}) {
        MeshData level;
        test::AddFloor(level, 5);
        test::AddBox(level, {{-5, 0, 1}, {5, step, 5}});
        auto mesh = NavMesh::Build(level);
        ASSERT_TRUE(mesh);
        std::vector<Vec3> corners;
        bool reached = mesh->FindPath({0, 0, -3}, {0, step, 3}, corners);
        // The expectation is computed from the default climb height, so it follows a change of
        // that setting. The two heights should stay on either side of it, or one of the outcomes
        // goes untested.
        EXPECT_EQ(reached, step <= NavMeshSettings{}.agentClimb) << "step " << step;
    }
}

TEST(NavMeshBake, RampsUpToTheSteepestSlopeLeadOntoAPlatform) {
    // Ground south of z = 0, a ramp rising northwards, and a platform 1.5 m up beyond it.
    const float rise = 1.5f;
    for (float degrees : {20.0f, 60.0f}) {
        // The horizontal length that gives the wanted angle: about 4.12 m at 20 degrees and 0.87 m
        // at 60. The platform starts where the ramp ends, so its position moves with the angle.
        const float run = rise / std::tan(degrees * DegToRad);
        MeshData level;
        test::AddQuad(level, {-3, 0, -6}, {-3, 0, 0}, {3, 0, 0}, {3, 0, -6}, Axis::Up);
        test::AddQuad(level, {-3, 0, 0}, {-3, rise, run}, {3, rise, run}, {3, 0, 0}, Axis::Up);
        test::AddQuad(level, {-3, rise, run}, {-3, rise, run + 6}, {3, rise, run + 6}, {3, rise, run}, Axis::Up);
        auto mesh = NavMesh::Build(level);
        ASSERT_TRUE(mesh);
        std::vector<Vec3> corners;
        bool reached = mesh->FindPath({0, 0, -4}, {0, rise, run + 4}, corners);
        EXPECT_EQ(reached, degrees <= NavMeshSettings{}.maxSlopeDegrees) << degrees << " degrees";
        if (reached) {
            EXPECT_NEAR(corners.back().y, rise, 0.1f);
        }
    }
}

TEST(NavMeshBake, GeometryWithNothingToWalkOnGivesNoMesh) {
    MeshData wall;
    // A single upright quad, 4 m wide and 3 m tall, with no floor beside it.
    test::AddQuad(wall, {0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}, -Axis::Forward);
    EXPECT_EQ(NavMesh::Build(wall), nullptr);
    EXPECT_EQ(NavMesh::Build(MeshData{}), nullptr);
}

TEST(NavMeshBake, LargeFloorsSpanManyTilesAndPathsCrossTheirSeams) {
    MeshData floor;
    test::AddFloor(floor, 40);
    NavMeshSettings settings;
    settings.cellSize = 0.2f;
    // Tiles of 32 cells at 0.2 m are 6.4 m wide, so the 80 m floor takes 12.5 of them to a side
    // and the path below crosses many seams.
    settings.tileCells = 32;
    auto mesh = NavMesh::Build(floor, settings);
    ASSERT_TRUE(mesh);
    std::vector<Vec3> corners;
    ASSERT_TRUE(mesh->FindPath({-35, 0, -35}, {35, 0, 30}, corners));
    EXPECT_EQ(corners.size(), 2u) << "open floor is one straight walk, seams or not";
}

} // namespace
} // namespace hr

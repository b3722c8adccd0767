/*
 * Checks the geometry helpers against shapes simple enough to measure by hand, then the ground
 * cursor, the sky camera and the drawn arc in a small physics world. The helpers are static; the
 * intersection ones return whether there is a hit and write it to reference parameters. The
 * component tests set input or fields, run frames of known length and compare the result with
 * worked numbers.
 */
#include "activities/outdoor/basketball/Math3d.h"

#include <gtest/gtest.h>

#include "activities/outdoor/basketball/CannonCursor.h"
#include "activities/outdoor/basketball/ProjectileArc.h"
#include "activities/outdoor/basketball/SkyCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace hr {
namespace {

TEST(Math3dTest, AnglesSidesAndSpheresComeOutAsMeasured) {
    // The sign follows the right-hand rule about the third argument: x cross z is -y, opposite to
    // up, so this quarter turn is negative.
    EXPECT_NEAR(Math3d::SignedVectorAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-4f);
    EXPECT_NEAR(Math3d::SignedVectorAngle({1, 0, 0}, {0, 0, -1}, {0, 1, 0}), 90, 1e-4f);
    // A zero vector has no direction; the answer is 0 and not the NaN that normalising it would
    // give.
    EXPECT_EQ(Math3d::SignedVectorAngle({0, 0, 0}, {0, 0, 1}, {0, 1, 0}), 0);

    float near = 0, far = 0;
    ASSERT_TRUE(Math3d::LineSphereIntersection({0, 0, 0}, {0, 0, 1}, {0, 0, 5}, 1, near, far));
    EXPECT_NEAR(near, 4, 1e-5f);
    EXPECT_NEAR(far, 6, 1e-5f);
    // The line runs 3 m from the centre of a sphere of radius 1, so it misses.
    EXPECT_FALSE(Math3d::LineSphereIntersection({0, 3, 0}, {0, 0, 1}, {0, 0, 5}, 1, near, far));

    const Vec3 a{0, 0, 0}, b{1, 0, 0};
    // The result is 0 for a point between the ends, 1 for one before the first end and 2 for one
    // past the second.
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(a, b, {0.5f, 0, 0}), 0);
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(a, b, {-1, 0, 0}), 1);
    EXPECT_EQ(Math3d::PointOnWhichSideOfLineSegment(a, b, {2, 0, 0}), 2);
    // The plain projection would be x 3, past the end at x 1, so it is held at the end.
    EXPECT_EQ(Math3d::ProjectPointOnLineSegment(a, b, {3, 2, 0}), b);
    EXPECT_EQ(Math3d::ProjectPointOnLineSegment(a, b, {0.25f, 2, 0}), Vec3(0.25f, 0, 0));
}

TEST(Math3dTest, LinesAndPlanesMeetWhereTheyShouldAndParallelOnesDoNot) {
    Vec3 point{0}, direction{0};
    ASSERT_TRUE(Math3d::PlanePlaneIntersection(point, direction, {0, 1, 0}, {0, 2, 0}, {1, 0, 0}, {3, 0, 0}));
    EXPECT_NEAR(point.x, 3, 1e-5f);
    EXPECT_NEAR(point.y, 2, 1e-5f);
    // The shared line of the planes y = 2 and x = 3 runs along z, and either direction along it is
    // a right answer.
    EXPECT_NEAR(std::abs(direction.z), 1, 1e-5f);
    // Normals only 0.001 apart count as parallel, so nearly equal planes do not yield a far-off,
    // unstable line.
    EXPECT_FALSE(Math3d::PlanePlaneIntersection(point, direction, {0, 1, 0}, {0, 0, 0}, {0, 1, 0.001f}, {0, 1, 0}));

    Vec3 hit{0};
    // The direction has length 2 on purpose: the hit must not depend on its being a unit vector.
    ASSERT_TRUE(Math3d::LinePlaneIntersection(hit, {0, 5, 0}, {0, -2, 0}, {0, 1, 0}, {0, 1, 0}));
    EXPECT_EQ(hit, Vec3(0, 1, 0));
    EXPECT_FALSE(Math3d::LinePlaneIntersection(hit, {0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}));

    ASSERT_TRUE(Math3d::LineLineIntersection(hit, {0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {0, 1, 0}));
    EXPECT_EQ(hit, Vec3(1, 0, 0));
    EXPECT_FALSE(Math3d::LineLineIntersection(hit, {0, 0, 0}, {2, 0, 0}, {1, -1, 1}, {0, 1, 0})) << "skew";
    // The lines would meet at x 3, but the first vector is 2 long: 3 / 2 = 1.5 of its length, so
    // its length limits the reach.
    EXPECT_FALSE(Math3d::LineLineIntersection(hit, {0, 0, 0}, {2, 0, 0}, {3, -1, 0}, {0, 1, 0})) << "past the end";

    EXPECT_TRUE(Math3d::AreLineSegmentsCrossing({0, 0, 0}, {2, 0, 0}, {1, -1, 0}, {1, 1, 0}));
    EXPECT_FALSE(Math3d::AreLineSegmentsCrossing({0, 0, 0}, {2, 0, 0}, {3, -1, 0}, {3, 1, 0}));
    const Vec3 ra{0, 0, 0}, rb{4, 0, 0}, rc{4, 0, 2}, rd{0, 0, 2};
    // Corners go in as opposite pairs, a with c and b with d, not in order around the edge.
    EXPECT_TRUE(Math3d::IsPointInRectangle({1, 0, 1}, ra, rc, rb, rd));
    EXPECT_FALSE(Math3d::IsPointInRectangle({5, 0, 1}, ra, rc, rb, rd));
    EXPECT_TRUE(Math3d::IsLineInRectangle({-1, 0, 1}, {5, 0, 1}, ra, rc, rb, rd)) << "through it, ends outside";
    EXPECT_FALSE(Math3d::IsLineInRectangle({-1, 0, 3}, {5, 0, 3}, ra, rc, rb, rd));
}

TEST(Math3dTest, VectorsRotationsAndTrianglesKeepTheirShape) {
    // A vector this short is treated as having no direction, so it stays zero and is not stretched
    // to length 3.
    EXPECT_EQ(Math3d::SetVectorLength({0, 0, 0.000001f}, 3), Vec3(0));
    EXPECT_NEAR(glm::length(Math3d::AddVectorLength({3, 4, 0}, 5)), 10, 1e-5f);
    const Quat a = AngleAxis(30, Axis::Up), b = AngleAxis(75, Axis::Up);
    // The difference is applied on the right: a times (b minus a) gives b back, here 30 + 45 = 75
    // degrees.
    EXPECT_NEAR(Angle(a * Math3d::SubtractRotation(b, a), b), 0, 0.01f);
    EXPECT_EQ(Math3d::ProjectVectorOnPlane({0, 1, 0}, {2, 3, 4}), Vec3(2, 0, 4));
    EXPECT_NEAR(Math3d::AngleVectorPlane({0, 1, 0}, {0, 1, 0}), Pi / 2, 1e-4f);

    Vec3 normal{0}, centroid{0};
    Math3d::PlaneFrom3Points(normal, centroid, {0, 0, 0}, {3, 0, 0}, {0, 0, 3});
    EXPECT_NEAR(std::abs(normal.y), 1, 1e-5f);
    EXPECT_NEAR(centroid.x, 1, 1e-4f);
    EXPECT_NEAR(centroid.z, 1, 1e-4f);

    const Vec3 t0{0, 0, 0}, t1{2, 0, 0}, t2{0, 0, 2};
    EXPECT_EQ(Math3d::ClosestPointOnTriangleToPoint({0.5f, 3, 0.5f}, t0, t1, t2), Vec3(0.5f, 0, 0.5f));
    EXPECT_EQ(Math3d::ClosestPointOnTriangleToPoint({-1, 0, -1}, t0, t1, t2), t0);
    // Beyond the slanted edge x + z = 2, the nearest point is that edge's middle: 3 - 2 = 1 on
    // both axes.
    EXPECT_EQ(Math3d::ClosestPointOnTriangleToPoint({3, 0, 3}, t0, t1, t2), Vec3(1, 0, 1));
}

// A small yard: a camera looking down at ground on the ground layer, under a crate on another layer.
class AuxiliariesTest : public testing::PhysicsTest {
protected:
    InputModule& input = world.AddModule<InputModule>();
    Camera* camera = nullptr;

    void SetUp() override {
        Object& ground = Floor();
        ground.layer = CannonCursor::GroundLayer;
        Box("Crate", {0, 2, 0}, Vec3(1));
        Object& eye = world.CreateObject("Camera");
        camera = &eye.Add<Camera>();
        eye.transform().SetPosition({0, 10, 0});
        // The view is parallel to world up, so z is given as the up direction to keep the rotation
        // defined.
        eye.transform().SetRotation(LookRotation({0, -1, 0}, {0, 0, 1}));
        Steps(1);
    }
};

TEST_F(AuxiliariesTest, TheGroundCursorLandsOnTheGroundUnderThePointerAndSeesThroughOtherLayers) {
    auto& cursor = world.CreateObject("Cursor").Add<CannonCursor>();
    // Starts well away from the expected spot, so a cursor that never moves fails the test.
    cursor.transform().SetPosition({9, 9, 9});
    input.PointerMove(0, {540, 960});
    input.PointerDown(0, {540, 960});
    Frame();
    EXPECT_NEAR(cursor.transform().Position().x, 0, 0.01f);
    EXPECT_NEAR(cursor.transform().Position().y, 0, 0.01f) << "through the crate, onto the ground";
    EXPECT_NEAR(cursor.transform().Position().z, 0, 0.01f);
}

TEST_F(AuxiliariesTest, TheSkyCameraCoastsToAStopAndKeepsItsZoomWithinRange) {
    auto& sky = world.CreateObject("Sky").Add<SkyCamera>();
    EXPECT_EQ(sky.currentDistance, 30);
    sky.velocity = {3, 0, 4};
    const float dt = 1.0f / 60.0f;
    Frame(dt);
    // Speed starts at 5 (a 3-4-5 triangle) and loses 70 per second: 70 / 60 = 1.17 in one frame,
    // leaving 3.83.
    EXPECT_NEAR(glm::length(sky.velocity), 5 - 70 * dt, 1e-3f);
    // 5 / 1.17 is about 4.3 frames, so these ten pass the stopping point; the speed must end at
    // zero and not reverse.
    for (int i = 0; i < 10; ++i) Frame(dt);
    EXPECT_EQ(sky.velocity, Vec3(0));
    const Vec3 still = sky.transform().Position();
    Frame(dt);
    EXPECT_EQ(sky.transform().Position(), still);
    EXPECT_NEAR(glm::dot(sky.transform().Forward(), Vec3(0, -1, 0)), std::sin(45 * DegToRad), 1e-4f);

    // The wheel zooms a metre a notch, never past either end.
    input.SetAxis("Mouse ScrollWheel", 1);
    // From 30 to 10 takes 20 notches at one a frame; the remaining 10 frames push against the near
    // end.
    Frames(30, dt);
    EXPECT_EQ(sky.currentDistance, 10);
    input.SetAxis("Mouse ScrollWheel", -1);
    // From 10 to 50 takes 40 notches, and the last 10 frames push against the far end.
    Frames(50, dt);
    EXPECT_EQ(sky.currentDistance, 50);
}

TEST_F(AuxiliariesTest, TheArcIsDrawnInItsObjectsPlaneInTheColourOfItsValidity) {
    Object& holder = world.CreateObject("Arc");
    auto& line = holder.Add<LineRenderer>();
    line.color = Color::Hex(0xFFFFFF);
    auto& arc = holder.Add<ProjectileArc>();
    arc.iterations = 10;
    arc.UpdateArc(10, 8, 9.81f, 45 * DegToRad, {1, 0, 0}, true);
    // Ten iterations make ten segments, hence eleven points with both ends included.
    ASSERT_EQ(line.points.size(), 11u);
    EXPECT_EQ(line.points.front(), Vec3(0));
    // Points are local: distance runs along z and x stays 0, while the object itself turns to face
    // the launch direction.
    EXPECT_EQ(line.points.back().x, 0);
    EXPECT_NEAR(line.points.back().z, 8, 1e-4f);
    EXPECT_GT(line.points[5].y, 0);
    EXPECT_NEAR(glm::dot(holder.transform().Forward(), Vec3(1, 0, 0)), 1, 1e-4f);
    EXPECT_EQ(line.color, Color::Hex(0xFFFFFF));
    arc.UpdateArc(10, 8, 9.81f, 45 * DegToRad, {1, 0, 0}, false);
    EXPECT_EQ(line.color, arc.errorColor);
}

TEST_F(AuxiliariesTest, AChildFollowsItsParentsMove) {
    Math3d::Init(world);
    Quat rotation;
    Vec3 position;
    // The parent turns a quarter about up and steps 5 along x; the child stood 1 along z from it.
    Math3d::TransformWithParent(rotation, position, AngleAxis(90, Axis::Up), {5, 0, 0}, Quat(1, 0, 0, 0), {0, 0, 0},
                                Quat(1, 0, 0, 0), {0, 0, 1});
    // The quarter turn carries z onto x, so the child ends at (5, 0, 0) + (1, 0, 0) = (6, 0, 0).
    const Vec3 expected = Vec3(5, 0, 0) + AngleAxis(90, Axis::Up) * Vec3(0, 0, 1);
    EXPECT_NEAR(glm::length(position - expected), 0, 1e-4f);
    EXPECT_NEAR(Angle(rotation, AngleAxis(90, Axis::Up)), 0, 0.01f);
}

} // namespace
} // namespace hr

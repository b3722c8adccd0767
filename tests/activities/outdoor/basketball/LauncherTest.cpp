/*
 * Follows a shot from the formulas, through the swipe and cursor that aim it, to a pooled ball
 * flying past its target. The formula, dead-zone and cursor-limit tests need no world, so they
 * compare plain inputs with worked results. The launcher fixture registers the ball template
 * before it adds the cannon, then waits out the cool-down so that a test's first shot goes off.
 * Balls in play are counted as the active members of the pool.
 */
#include "activities/outdoor/basketball/CannonController.h"

#include <cmath>

#include <gtest/gtest.h>

#include "activities/outdoor/basketball/CannonInterface.h"
#include "activities/outdoor/basketball/ProjectileMath.h"
#include "activities/outdoor/basketball/SwipeController.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsFixture.h"

namespace hr {
namespace {

// The projectile formulas take radians, while the cannon's own aiming calls take degrees.
constexpr float Rad = Pi / 180;

TEST(ProjectileMathTest, TheLaunchReachesItsTargetAndAnUnreachableOneHasNoAngle) {
    const float g = 9.81f, a = 45 * Rad;
    // 6 m away, 1 m up.
    const float v = ProjectileMath::LaunchSpeed(6, -1, g, a);
    // The height is given as a drop, so -1 means 1 m up. Speed squared is 9.81 x 36 / (2 x 0.5 x
    // (6 - 1)) = 70.6, whose root is 8.40.
    EXPECT_NEAR(v, 8.40f, 0.01f);
    EXPECT_NEAR(ProjectileMath::TimeOfFlight(v, a, -1, g), 1.01f, 0.01f);
    // That speed reaches the point again at 45 degrees (the low or the high answer).
    float high = 0, low = 0;
    ASSERT_TRUE(ProjectileMath::LaunchAngle(v, 6, 1, g, high, low));
    EXPECT_TRUE(std::abs(high - a) < 0.01f || std::abs(low - a) < 0.01f);
    EXPECT_GT(high, low);
    // At 3 m/s even the best flat shot carries only 9 / 9.81 = 0.92 m, so 6 m is out of reach and
    // both angles are reset to 0.
    EXPECT_FALSE(ProjectileMath::LaunchAngle(3, 6, 1, g, high, low));
    EXPECT_EQ(high, 0);
    EXPECT_EQ(low, 0);
    // Above the launch angle's line there is no real speed.
    EXPECT_TRUE(std::isnan(ProjectileMath::LaunchSpeed(6, -7, g, a)));

    const auto arc = ProjectileMath::ProjectileArcPoints(4, v, 6, g, a);
    ASSERT_EQ(arc.size(), 5u);
    EXPECT_EQ(arc.front(), Vec2(0));
    EXPECT_NEAR(arc.back().x, 6, 1e-4f);
    EXPECT_NEAR(arc.back().y, 1, 0.01f);
    // A count of 0 is raised to 1, which gives a start and an end point and avoids dividing by
    // zero.
    EXPECT_EQ(ProjectileMath::ProjectileArcPoints(0, v, 6, g, a).size(), 2u) << "one iteration at least";
}

TEST(SwipeDeadZoneTest, EachAxisInsideTheThresholdReadsAsZero) {
    SwipeController swipe;
    struct Case {
        Vec2 end, delta;
    };
    // The threshold is inclusive and judged per axis: 50 passes, 49 reads as zero, and a sideways
    // 60 survives while its 20 upwards is dropped.
    const Case cases[] = {{{60, 20}, {60, 0}}, {{50, -50}, {50, -50}}, {{49, 10}, {0, 0}}, {{-200, 300}, {-200, 300}}};
    for (const Case& c : cases) EXPECT_EQ(swipe.DeltaOf({0, 0}, c.end), c.delta);
}

class SwipeReadingTest : public testing::WorldTest {
protected:
    InputModule& input = world.AddModule<InputModule>();
    // The delta read in each frame of a gesture.
    std::vector<Vec2> deltas;
    void FrameReading(SwipeController& swipe) {
        // The delta is read after the frame has run, so each entry belongs to exactly one frame.
        Frame();
        deltas.push_back(swipe.GetSwipeDelta());
    }
};

TEST_F(SwipeReadingTest, ASwipeReadsOnceOnReleaseAndAFingerDownBeforeTheReaderReadsNone) {
    input.PointerDown(0, {500, 300}); // the finger that walked the teacher here
    Frame();
    // Created while the finger is already down, so it never sees that press begin, and the later
    // release must not count as a swipe.
    auto& swipe = world.CreateObject("Aim").Add<SwipeController>();
    input.PointerMove(0, {500, 900});
    FrameReading(swipe);
    input.PointerUp(0, {500, 900});
    FrameReading(swipe);
    EXPECT_EQ(deltas, (std::vector<Vec2>{Vec2(0), Vec2(0)}));

    deltas.clear();
    input.PointerDown(0, {500, 300});
    FrameReading(swipe);
    input.PointerMove(0, {620, 800});
    FrameReading(swipe);
    input.PointerUp(0, {620, 800});
    FrameReading(swipe);
    FrameReading(swipe);
    // The swipe is release minus press, (620 - 500, 800 - 300), and it is gone again in the next
    // frame.
    EXPECT_EQ(deltas, (std::vector<Vec2>{Vec2(0), Vec2(0), Vec2(120, 500), Vec2(0)}));
}

TEST(CursorLimitsTest, TheCursorStaysWithinItsWorldLimits) {
    CannonInterface aim;
    aim.swipeSensitivity = 0.01f;
    aim.targetCursorLimitX = {-2, 2};
    struct Case {
        Vec2 limitsY;
        float fromY;
        Vec2 swipe;
        Vec3 expected;
    };
    // At 0.01 per pixel, 600 pixels make 6 units. The y limits also rescale: with 2 to 4, a y of 3
    // is halfway, (3 - 2) / (4 - 2) = 0.5, and half of 4 is 2. A sideways swipe moves z, which the
    // limits named X hold; x itself stays at 5.
    const Case cases[] = {
        {{0, 4}, 0, {0, 600}, {5, 4, 0}},   // y 6 becomes 4
        {{0, 4}, 0, {0, -100}, {5, 0, 0}},  // y -1 becomes 0
        {{2, 4}, 0, {0, 300}, {5, 2, 0}},   // y 3 maps to 2 on 0..4
        {{0, 4}, 1, {60, 0}, {5, 1, 0.6f}}, // sideways moves z only
        {{0, 4}, 1, {900, 0}, {5, 1, 2}},   // held at z's end
    };
    for (const Case& c : cases) {
        aim.targetCursorLimitY = c.limitsY;
        const Vec3 to = aim.CursorAfter({5, c.fromY, 0}, c.swipe);
        EXPECT_NEAR(to.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(to.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(to.z, c.expected.z, 1e-4f);
    }
}

// A launcher at 2 m on a slab, with a pool of balls from a template.
class LauncherTest : public testing::PhysicsTest {
protected:
    CannonController* cannon = nullptr;

    void SetUp() override {
        world.RegisterTemplate("Ball", [](Object& root) {
            root.Add<SphereCollider>().radius = 0.12f;
            root.Add<Rigidbody>().mass = 0.6f;
        });
        Floor();
        Object& root = world.CreateObject("Launcher");
        Object& base = root.AddChild("Base");
        base.transform().SetPosition({0, 2, 0});
        Object& turret = base.AddChild("Turret");
        Object& fire = root.AddChild("FirePoint");
        fire.transform().SetPosition({0, 2, 0});
        cannon = &root.Add<CannonController>();
        cannon->cannonBase = base.transform();
        cannon->turret = turret.transform();
        cannon->firePoint = fire.transform();
        cannon->projectilePrefab = "Ball";
        // Two balls are enough to show a second shot working and a third finding none free.
        cannon->poolAmount = 2;
        Frame();
        // Longer than the cool-down, so the first shot of a test is not held back.
        RunFor(1.1f);
    }
    int BallsInPlay() const {
        int n = 0;
        for (const auto& b : cannon->projectilePool) n += b->ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(LauncherTest, AFiredBallFliesThroughTheAimedPoint) {
    const Vec3 target{-6, 3, 2};
    cannon->SetTargetWithAngle(target, 45);
    // The turret's up axis is the launch: towards the target across the ground, 45 degrees up.
    const Vec3 up = cannon->turret->Up();
    const Vec3 across = glm::normalize(Vec3(target.x, 0, target.z));
    EXPECT_NEAR(glm::dot(glm::normalize(Vec3(up.x, 0, up.z)), across), 1, 1e-3f);
    EXPECT_NEAR(std::asin(up.y) / Rad, 45, 0.1f);

    cannon->Fire();
    ASSERT_EQ(BallsInPlay(), 1);
    const Ref<Object> ball = cannon->projectilePool[0];
    float closest = 1e9f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // Positions are sampled once per step, so the nearest sample can lie a little off the true
        // path; the tolerance below allows for that.
        closest = std::min(closest, glm::length(ball->transform().Position() - target));
    }
    EXPECT_LT(closest, 0.15f);
}

TEST_F(LauncherTest, NothingIsLaunchedInTheCoolDownWithoutAFreeBallOrWithoutARealLaunch) {
    cannon->SetTargetWithAngle({-6, 3, 0}, 45);
    cannon->Fire();
    cannon->Fire();
    EXPECT_EQ(BallsInPlay(), 1) << "a second shot within the cool-down";
    RunFor(1.1f);
    cannon->Fire();
    // The cool-down has passed before the third shot, so only the empty pool can stop it.
    RunFor(1.1f);
    cannon->Fire();
    EXPECT_EQ(BallsInPlay(), 2) << "no free ball for a third";

    // Hiding frees both balls, so a count of 0 below comes from the missing launch and not from a
    // shortage.
    for (const auto& b : cannon->projectilePool) b->Hide();
    // Above the 45 degree line, and straight overhead: no real launch speed.
    for (Vec3 target : {Vec3(-2, 9, 0), Vec3(0, 5, 0)}) {
        // The 45 degree line rises as far as it runs. The first target is 2 m across but 7 m above
        // the fire point, the second 0 m across and 3 m above, so both lie over the line.
        cannon->SetTargetWithAngle(target, 45);
        EXPECT_FALSE(cannon->HasLaunch());
        RunFor(1.1f);
        cannon->Fire();
        EXPECT_EQ(BallsInPlay(), 0);
        // A target straight overhead has no direction across the ground; turning the base towards
        // it must not leave NaN in its rotation.
        const Quat turn = cannon->cannonBase->Rotation();
        EXPECT_FALSE(std::isnan(turn.w) || std::isnan(turn.x));
    }
}

TEST_F(LauncherTest, AimingBySpeedKeepsTheLastAngleForATargetOutOfReach) {
    cannon->SetTargetWithSpeed({-6, 3, 0}, 12, true);
    const float low = cannon->currentAngle;
    EXPECT_GT(low, 0);
    EXPECT_LT(low, 45);
    // At 12 m/s the flat range is at most 144 / 9.81 = 14.7 m, so 60 m has no angle and the
    // previous one must stay.
    cannon->SetTargetWithSpeed({-60, 3, 0}, 12, true);
    EXPECT_EQ(cannon->currentAngle, low);
}

TEST(CannonSettingsTest, ATextThatIsNotANumberLeavesTheSettingAsItWas) {
    CannonInterface aim;
    aim.SetInitialFireAngle("52.5");
    EXPECT_EQ(aim.initialFireAngle, 52.5f);
    // "40deg" starts with a number and "nan" is one to the standard parsers, so the whole text
    // must be read and the value must be a real number.
    for (const char* text : {"", "steep", "40deg", "nan"}) {
        aim.SetInitialFireAngle(text);
        EXPECT_EQ(aim.initialFireAngle, 52.5f) << text;
    }
}

} // namespace
} // namespace hr

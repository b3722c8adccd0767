/*
 * Checks how bodies answer to forces, to changes of their settings and to being moved through
 * their transforms. Each test puts one or more bodies over a shared floor, runs a number of fixed
 * steps and compares position or velocity with simple mechanics. Velocity changes are read at once
 * where they should be immediate, and after a step where the solver has to act first. A step is a
 * fiftieth of a second, so 50 of them make one second.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsFixture.h"

namespace hr::testing {
namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    void SetUp() override { Floor(); }
};

TEST_F(RigidbodyTest, ABallKnockedByAnImpulseRollsAndComesToRest) {
    Object& ball = Ball("Ball", {0, 0.11f, 0}, 0.11f, 0.45f);
    auto& rb = *ball.Get<Rigidbody>();
    // Half a second to settle on the floor before the push.
    Steps(25);
    rb.AddForce({0, 0, 2}, ForceMode::Impulse);
    // No step has run since the push: 2 / 0.45 is about 4.44 m/s.
    EXPECT_NEAR(rb.Velocity().z, 2 / 0.45f, 1e-3f) << "an impulse changes velocity at once";

    Steps(50);
    EXPECT_GT(ball.transform().Position().z, 2.0f);
    // Rolling along z means spinning about x, so a ball that merely slid would show almost no spin
    // here.
    EXPECT_GT(std::abs(rb.AngularVelocity().x), 1.0f) << "it rolls rather than slides";
    EXPECT_NEAR(ball.transform().Position().y, 0.11f, 0.01f);

    // Forty seconds, long enough for the roll to die out. The second after it tells a true stop
    // from a slow creep.
    Steps(50 * 40);
    EXPECT_LT(glm::length(rb.Velocity()), 0.01f);
    float restZ = ball.transform().Position().z;
    Steps(50);
    EXPECT_NEAR(ball.transform().Position().z, restZ, 1e-3f) << "it stays where it stopped";
    EXPECT_LT(restZ, 45.0f);
}

TEST_F(RigidbodyTest, MakingABodyKinematicClearsItsVelocityAndHoldsItWhereItsTransformIs) {
    Object& can = Ball("Can", {0, 5, 0}, 0.1f);
    auto& rb = *can.Get<Rigidbody>();
    rb.SetVelocity({3, 0, 0});
    Steps(10);
    // Makes sure there is some velocity to clear, or the next check would prove nothing.
    ASSERT_GT(glm::length(rb.Velocity()), 1);

    rb.SetKinematic(true);
    EXPECT_EQ(rb.Velocity(), Vec3(0));
    // Moved by hand while kinematic, and compared exactly afterwards: 30 steps may not shift it at
    // all.
    can.transform().SetPosition({1, 3, 1});
    Steps(30);
    EXPECT_EQ(can.transform().Position(), Vec3(1, 3, 1)) << "no gravity moves a kinematic body";

    // Neither the earlier 3 m/s nor the jump to the new place may turn into velocity. The body
    // falls straight down, with x staying at 1.
    rb.SetKinematic(false);
    EXPECT_EQ(rb.Velocity(), Vec3(0)) << "a body made dynamic starts at rest";
    Steps(10);
    EXPECT_LT(can.transform().Position().y, 3);
    EXPECT_NEAR(can.transform().Position().x, 1, 1e-3f);
}

TEST_F(RigidbodyTest, MovingABodysTransformPlacesItAndKeepsItsVelocity) {
    Object& ball = Ball("Ball", {0, 10, 0}, 0.2f);
    auto& rb = *ball.Get<Rigidbody>();
    rb.useGravity = false;
    rb.SetVelocity({0, 0, 1});
    Steps(5);
    // After five steps the ball is at z 0.1. The new position sets z to 0, and the one step that
    // follows carries it on by 1 m/s x 0.02 s = 0.02.
    ball.transform().SetPosition({5, 4, 0});
    Steps(1);
    EXPECT_NEAR(ball.transform().Position().x, 5, 1e-4f);
    EXPECT_NEAR(ball.transform().Position().z, 0.02f, 1e-4f);
    EXPECT_NEAR(rb.Velocity().z, 1, 1e-4f);
    EXPECT_NEAR(ball.transform().Position().y, 4, 1e-4f) << "without gravity it does not fall";
}

// A body whose own transform is untouched is still placed when something above it moves, turns or
// scales, whether it is kinematic or at rest asleep.
TEST_F(RigidbodyTest, ABodyFollowsAMoveAboveItsOwnTransform) {
    for (bool kinematic : {true, false}) {
        Object& cart = world.CreateObject("Cart");
        Object& ball = Ball("Ball", {0, 0, 0}, 0.2f);
        ball.SetParent(&cart, false);
        ball.transform().localPosition = {0, 0.2f, 0};
        auto& rb = *ball.Get<Rigidbody>();
        rb.SetKinematic(kinematic);
        // The dynamic ball gets three seconds to come to rest on the floor; the kinematic one
        // needs no settling.
        Steps(kinematic ? 5 : 150);
        ASSERT_NEAR(physics.Raycast({0, 5, 0}, {0, -1, 0}).point.y, 0.4f, 0.01f) << "kinematic " << kinematic;

        // Just the parent changes. The ball's local pose stays as it was, so the move has to be
        // found through its world pose.
        cart.transform().localPosition = {10, 2, 0};
        Steps(1);
        EXPECT_NEAR(ball.transform().Position().x, 10, 1e-3f) << "kinematic " << kinematic;
        RaycastHit hit = physics.Raycast({10, 5, 0}, {0, -1, 0});
        ASSERT_TRUE(hit) << "kinematic " << kinematic;
        EXPECT_EQ(hit.collider->object().name, "Ball");
        // The dynamic ball starts falling again from its new height, so exact heights are checked
        // for the kinematic one: 2 + 0.2 + 0.2 = 2.4.
        if (kinematic) {
            EXPECT_NEAR(hit.point.y, 2.4f, 1e-3f);
            // The turn swings the ball's local offset from up to -x: its centre goes to x 9.8 and
            // its near side to 9.6.
            cart.transform().localRotation = AngleAxis(90, Axis::Forward);
            Steps(1);
            EXPECT_NEAR(physics.Raycast({-5, 2, 0}, {1, 0, 0}).point.x, 10 - 0.4f, 1e-3f) << "turned over on its side";
        }
        // The second round starts at the same place, so the first cart and ball must be gone by
        // then.
        cart.Hide();
        cart.Destroy();
        Frame();
    }
}

TEST_F(RigidbodyTest, ABodyTurnsAboutItsCentreOfMassWhileTheObjectKeepsItsPlace) {
    Object& wand = Box("Wand", {0, 5, 0}, {2, 0.2f, 0.2f});
    auto& rb = wand.Add<Rigidbody>();
    rb.useGravity = false;
    // Drag would slow the spin and leave it short of the quarter turn measured below.
    rb.angularDrag = 0;
    Steps(1);
    // Set after the body has been stepped once, so the change reaches a body already in the
    // simulation. It must not shift the object.
    rb.centerOfMass = {1, 0, 0};
    Steps(1);
    EXPECT_NEAR(glm::length(wand.transform().Position() - Vec3(0, 5, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(rb.WorldCenterOfMass() - Vec3(1, 5, 0)), 0, 1e-4f);

    // The origin lies 1 m from the centre of mass, so after a quarter turn about it the straight
    // distance from where it began is the square root of 2.
    rb.SetAngularVelocity({0, Pi / 2, 0});
    Steps(50); // a quarter turn
    EXPECT_NEAR(glm::length(rb.WorldCenterOfMass() - Vec3(1, 5, 0)), 0, 1e-3f) << "the centre stays put";
    EXPECT_NEAR(glm::length(wand.transform().Position() - Vec3(0, 5, 0)), std::sqrt(2.0f), 0.01f)
        << "the object's origin swings round it";
}

TEST_F(RigidbodyTest, FrozenRotationIgnoresTorqueOnThatAxis) {
    Object& crate = Box("Crate", {0, 5, 0});
    auto& rb = crate.Add<Rigidbody>();
    rb.useGravity = false;
    rb.freezeRotation = {true, false, true};
    Steps(1);
    // The torque is equal on the three axes, so a spin about y alone shows the freeze at work. The
    // frozen axes must read exactly 0.
    rb.AddTorque({5, 5, 5}, ForceMode::Impulse);
    Steps(5);
    Vec3 spin = rb.AngularVelocity();
    EXPECT_EQ(spin.x, 0);
    EXPECT_EQ(spin.z, 0);
    EXPECT_GT(spin.y, 0);
}

TEST_F(RigidbodyTest, ForcesAccelerateByMassUnlessAskedNotTo) {
    struct Case {
        ForceMode mode;
        float mass;
        float expectedSpeed; // after one step of pushing with 10 along +x
    };
    // Force and Acceleration act over one step of 0.02 s, giving 0.1 and 0.2 m/s; Impulse and
    // VelocityChange act at once, giving 5 and 10. The mass of 2 divides the first and third and
    // has no say in the others.
    const Case cases[] = {
        {ForceMode::Force, 2, 10 / 2.0f * Time::PhysicsStep},
        {ForceMode::Acceleration, 2, 10 * Time::PhysicsStep},
        {ForceMode::Impulse, 2, 10 / 2.0f},
        {ForceMode::VelocityChange, 2, 10},
    };
    for (const Case& c : cases) {
        Object& ball = Ball("Ball", {0, 20, 0}, 0.2f, c.mass);
        auto& rb = *ball.Get<Rigidbody>();
        rb.useGravity = false;
        Steps(1);
        rb.AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb.Velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
        // Removed, with a step to follow, because the next ball is made in the same spot.
        ball.Destroy();
        Steps(1);
    }
}

TEST_F(RigidbodyTest, AHiddenBodyLeavesTheWorldAndComesBackWhereItWasPut) {
    Object& ball = Ball("Ball", {0, 3, 0}, 0.2f);
    // The floor is not counted, as it has a collider but no Rigidbody.
    EXPECT_EQ(physics.BodyCount(), 1u);
    ball.Hide();
    EXPECT_EQ(physics.BodyCount(), 0u);
    EXPECT_EQ(ball.Get<Rigidbody>()->Velocity(), Vec3(0));
    // Moved while out of the simulation. On return it must appear at the new place, resting at its
    // radius above the floor, and not where it was hidden.
    ball.transform().SetPosition({2, 0.2f, 0});
    ball.Show();
    Steps(20);
    EXPECT_NEAR(ball.transform().Position().x, 2, 1e-3f);
    EXPECT_NEAR(ball.transform().Position().y, 0.2f, 0.01f);
}

} // namespace
} // namespace hr::testing

/*
 * Drives a capsule character through a physics world and checks where its feet end up.
 * CharacterTest moves the controller directly, one move per physics step, against walls, ledges
 * and steps whose faces are known, so the limits are plain sums of positions and the capsule's
 * radius. ThirdPersonTest puts a walker on the same character and feeds it stick and look input
 * over whole frames instead. Every test begins with a fresh floor and character.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/ThirdPersonController.h"

namespace hr::testing {
namespace {

class CharacterTest : public PhysicsTest {
protected:
    // Members are initialised in the order they are declared: the teacher must exist before its
    // controller can be fetched, so these three lines cannot be swapped.
    Object& floor = Floor();
    Object& teacher = MakeTeacher();
    CharacterController& controller = *teacher.Get<CharacterController>();

    Object& MakeTeacher() {
        Object& o = world.CreateObject("Teacher");
        o.transform().SetPosition({0, 0.02f, 0});
        auto& c = o.Add<CharacterController>();
        c.radius = 0.3f;
        c.height = 1.8f;
        // Half the height, which puts the bottom of the capsule at the object's own position. That
        // is why Feet can return the transform's position unchanged.
        c.center = {0, 0.9f, 0};
        return o;
    }
    Vec3 Feet() const { return teacher.transform().Position(); }
    // Adds 5 cm of downward movement to every step to keep the character pressed to the ground,
    // since Move is given the whole displacement.
    void Walk(Vec3 perStep, int steps) {
        for (int i = 0; i < steps; ++i) {
            controller.Move(perStep + Vec3(0, -0.05f, 0));
            Steps(1);
        }
    }
};

TEST_F(CharacterTest, ItSlidesAlongAWallAndNeverPassesThroughIt) {
    Box("Wall", {2, 1, 0}, {0.2f, 2, 20}); // its face is at x = 1.9
    // 120 steps of 0.05 m make 6 m along both axes. The wall stops x at 1.9 - 0.3 = 1.6, while z
    // should keep nearly all of its 6 m.
    Walk({0.05f, 0, 0.05f}, 120);
    EXPECT_LT(Feet().x, 1.9f - 0.3f + 1e-3f) << "the capsule stops at the wall";
    EXPECT_GT(Feet().x, 1.5f) << "it reaches the wall";
    EXPECT_GT(Feet().z, 5.5f) << "the walk turns along the wall";
    EXPECT_TRUE(controller.LastFlags().sides);

    // Walking straight at the wall for a long time gets it no further.
    Walk({0.2f, 0, 0}, 50);
    EXPECT_LT(Feet().x, 1.9f - 0.3f + 1e-3f);
}

TEST_F(CharacterTest, ItStandsOnTheGroundAndFallsOffAnEdge) {
    Walk({0, 0, 0}, 3);
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_NEAR(Feet().y, 0, 0.05f);

    Object& ledge = Box("Ledge", {0, 1.5f, 10}, {4, 1, 4}); // its top is at y = 2
    (void)ledge;
    // Placed 5 cm above the ledge. The grounded state must not survive the jump; it only returns
    // once later moves find the surface.
    controller.Teleport({0, 2.05f, 10});
    EXPECT_FALSE(controller.IsGrounded());
    for (int i = 0; i < 5; ++i) {
        controller.SimpleMove({0, 0, 0});
        Steps(1);
    }
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_NEAR(Feet().y, 2, 0.05f);

    // At 3 m/s, 100 steps of 0.02 s cover 6 m, from z = 10 past the ledge's far edge at z = 12. No
    // downward part is passed in, so the fall comes from SimpleMove itself.
    for (int i = 0; i < 100; ++i) {
        controller.SimpleMove({0, 0, 3});
        Steps(1);
    }
    EXPECT_GT(Feet().z, 13);
    EXPECT_NEAR(Feet().y, 0, 0.05f) << "it fell off the far edge to the floor";
    EXPECT_TRUE(controller.IsGrounded());
}

TEST_F(CharacterTest, ItClimbsAStepUpToItsStepOffsetButNotATallerOne) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    for (Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
        // The near face is at z = 2 and the walk is 60 * 0.05 = 3 m long. A character that climbs
        // ends near z = 3, on top; one that is blocked stops at 2 - 0.3 = 1.7.
        Object& step = Box("Step", {0, c.stepHeight / 2, 3}, {4, c.stepHeight, 2});
        controller.Teleport({0, 0.02f, 0});
        Walk({0, 0, 0}, 2);
        Walk({0, 0, 0.05f}, 60);
        if (c.climbs) {
            EXPECT_NEAR(Feet().y, c.stepHeight, 0.05f);
            EXPECT_GT(Feet().z, 2.5f);
        } else {
            EXPECT_NEAR(Feet().y, 0, 0.05f);
            EXPECT_LT(Feet().z, 2 - 0.3f + 1e-3f);
        }
        // The old step has to be gone before the next case builds its own in the same place.
        step.Destroy();
        Steps(1);
    }
}

TEST_F(CharacterTest, ACharacterPlacedPartlyInsideAWallIsPushedClearOfIt) {
    Box("Wall", {2, 1, 0}, {0.2f, 2, 20}); // its face is at x = 1.9
    // The capsule reaches x = 1.75 + 0.3 = 2.05, which is 0.15 m into the wall, so being pushed
    // clear means ending near x = 1.6.
    controller.Teleport({1.75f, 0.02f, 0});
    Walk({0, 0, 0}, 2);
    EXPECT_LE(Feet().x, 1.9f - 0.3f + 1e-3f);
    EXPECT_GT(Feet().x, 1.5f) << "pushed out, not thrown";
    EXPECT_TRUE(controller.IsGrounded());
}

TEST_F(CharacterTest, AHiddenCharacterCanBeMovedAndStaysWhereItWasPut) {
    teacher.Hide();
    controller.Move({5, 0, 0});
    EXPECT_EQ(Feet(), Vec3(5, 0.02f, 0));
    for (int i = 0; i < 10; ++i) controller.SimpleMove({0, 0, 0});
    EXPECT_EQ(Feet(), Vec3(5, 0.02f, 0)) << "a hidden character does not fall";
    controller.Teleport({-3, 0.02f, 4});
    // Changes the transform directly while hidden. Showing the character must pick up this
    // position, z = 4 + 1 = 5, and not the one last given to Teleport.
    teacher.transform().Translate({0, 0, 1});
    teacher.Show();
    Walk({0, 0, 0}, 2);
    EXPECT_NEAR(Feet().x, -3, 1e-4f);
    EXPECT_NEAR(Feet().z, 5, 1e-4f);
}

class ThirdPersonTest : public CharacterTest {
protected:
    CharacterInput& input = teacher.Add<CharacterInput>();
    ThirdPersonController& walker = teacher.Add<ThirdPersonController>();

    void Frames60(int n) { Frames(n); }
};

TEST_F(ThirdPersonTest, TheStickMovesTheCharacterRelativeToTheCameraAndTurnsItToFaceTheWay) {
    walker.cameraYaw = 90; // the camera looks along +x
    input.move = {0, 1};
    Frames60(120);
    EXPECT_GT(Feet().x, 3) << "forward on the stick is the camera's forward";
    EXPECT_NEAR(Feet().z, 0, 0.05f);
    // Compared through DeltaAngle so that equal headings match however the angle is wrapped, as
    // with 270 and -90.
    EXPECT_NEAR(DeltaAngle(teacher.transform().EulerAngles().y, 90), 0, 1);
    EXPECT_NEAR(walker.Speed(), walker.walkSpeed, 0.05f);
    EXPECT_NEAR(walker.AnimationSpeed(), walker.walkSpeed, 0.05f);
    EXPECT_TRUE(walker.Grounded());

    float walked = Feet().x;
    input.sprint = true;
    Frames60(60);
    // Sixty frames are one second, in which a full sprint covers sprintSpeed metres. The factor of
    // 0.8 leaves room for speeding up from a walk.
    EXPECT_GT(Feet().x - walked, 0.8f * walker.sprintSpeed);

    input.move = {0, 0};
    Frames60(60);
    // An exact zero is expected: the speeds must settle completely, not just fade towards it.
    EXPECT_EQ(walker.Speed(), 0);
    EXPECT_EQ(walker.AnimationSpeed(), 0);
}

TEST_F(ThirdPersonTest, AHalfPushedStickWalksAtHalfSpeedButAnimatesAsAWalk) {
    input.move = {-0.5f, 0};
    Frames60(120);
    EXPECT_NEAR(walker.Speed(), 0.5f * walker.walkSpeed, 0.05f);
    EXPECT_NEAR(walker.MotionSpeed(), 0.5f, 1e-4f);
    EXPECT_LT(Feet().x, -1.5f);
    EXPECT_NEAR(DeltaAngle(teacher.transform().EulerAngles().y, 270), 0, 1);
}

TEST_F(ThirdPersonTest, LookInputTurnsTheCameraPivotWithinItsPitchLimits) {
    Object& pivot = teacher.AddChild("Pivot");
    walker.lookTarget = pivot.transform();
    Frames60(1);
    // The look input counts per frame: 60 * 3 = 180 degrees of yaw, and 60 * 2 = 120 of pitch,
    // which has to stop at pitchMax.
    input.look = {3, 2};
    Frames60(60);
    Vec3 euler = pivot.transform().EulerAngles();
    EXPECT_NEAR(DeltaAngle(180, euler.y), 0, 1) << "60 frames of 3 degrees";
    EXPECT_NEAR(DeltaAngle(0, euler.x), walker.pitchMax, 1e-3f);
    EXPECT_NEAR(glm::length(Feet() - Vec3(0, 0, 0)), 0, 0.05f) << "looking does not walk";
}

} // namespace
} // namespace hr::testing

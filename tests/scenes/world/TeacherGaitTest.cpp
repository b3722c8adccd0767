/*
 * Walks a teacher over a physics floor and checks that the gait component keeps the animator's
 * Walk, Run and Speed in step with the body's real motion. The tests write only to the character
 * input or switch the controller on and off, let time run, then read the animator, so controller,
 * body and gait are tested together. SetUp links the gait to its animator, body and controller
 * before the first frame.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/ThirdPersonController.h"
#include "scenes/world/TeacherGait.h"

namespace hr {
namespace {

class Gait : public testing::PhysicsTest {
protected:
    Object& teacher = world.CreateObject("Teacher");
    CharacterInput* input = nullptr;
    ThirdPersonController* walk = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        Floor();
        auto& body = teacher.Add<CharacterController>();
        input = &teacher.Add<CharacterInput>();
        walk = &teacher.Add<ThirdPersonController>();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddBool("Walk");
        controller->AddBool("Run");
        controller->AddFloat("Speed", 1);
        controller->AddState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
        animator = &teacher.Add<Animator>();
        animator->SetController(controller);
        auto& gait = teacher.Add<TeacherGait>();
        gait.animator = *animator;
        gait.body = body;
        gait.walk = *walk;
        Frame();
    }
    // Divides the straight-line distance between two positions by the time and ignores height: 2 m
    // covered in 0.5 s gives 4. A turn during the run would make it read low, so the push stays
    // constant while it measures.
    float MetresPerSecond(float seconds) {
        Vec3 from = teacher.transform().Position();
        RunFor(seconds);
        Vec3 d = teacher.transform().Position() - from;
        return glm::length(Vec2(d.x, d.z)) / seconds;
    }
};

TEST_F(Gait, TheClipsPlayAtTheGroundSpeedWalkingOrRunning) {
    struct Case {
        Vec2 push;
        bool sprint;
        bool runs;
    };
    // A full push without sprint must still walk: Run follows the sprint flag and not how far the
    // stick is pushed.
    for (Case c : {Case{{0, 0.5f}, false, false}, Case{{0, 1}, false, false}, Case{{0, 1}, true, true}}) {
        input->move = c.push;
        input->sprint = c.sprint;
        // A second of movement lets the speed settle, because an average over the next half second
        // is compared with the momentary Speed value.
        RunFor(1.0f);
        float measured = MetresPerSecond(0.5f);
        EXPECT_TRUE(animator->GetBool("Walk"));
        EXPECT_EQ(animator->GetBool("Run"), c.runs);
        EXPECT_NEAR(animator->GetFloat("Speed"), measured, 0.1f) << c.push.y << (c.sprint ? " sprinting" : "");
    }
}

TEST_F(Gait, AStoppedOrFrozenTeacherStandsInTheIdle) {
    input->move = {0, 1};
    RunFor(0.5f);
    // The push stays at full while the controller is off, so the flags must drop because of the
    // disabled controller and not for want of input.
    walk->SetEnabled(false);
    Frame();
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_FALSE(animator->GetBool("Run"));

    walk->SetEnabled(true);
    input->move = Vec2(0);
    RunFor(1.0f);
    EXPECT_FALSE(animator->GetBool("Walk"));
}

} // namespace
} // namespace hr

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/ThirdPersonController.h"
#include "world/CustomControl.h"

namespace hr {
namespace {

std::shared_ptr<AnimatorController> PlayerClips() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Speed");
    controller->AddState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
    return controller;
}

class WalkingControl : public testing::PhysicsTest {
protected:
    Object& teacher = world.CreateObject("Teacher");
    CharacterInput* input = nullptr;
    ThirdPersonController* walk = nullptr;
    Animator* animator = nullptr;
    CustomControl* control = nullptr;

    void Build(bool withAnimator = true) {
        Floor();
        teacher.tag = "Player";
        teacher.Add<CharacterController>();
        input = &teacher.Add<CharacterInput>();
        walk = &teacher.Add<ThirdPersonController>();
        if (withAnimator) {
            animator = &teacher.Add<Animator>();
            animator->SetController(PlayerClips());
        }
        control = &teacher.Add<CustomControl>();
        Frame();
    }
    void Push(Vec2 move) {
        input->move = move;
        if (animator) animator->SetFloat("Speed", 2);
    }
};

struct FreezeCase {
    const char* name;
    void (*freeze)();
    void (*unfreeze)();
};

TEST_F(WalkingControl, EveryFreezeStopsTheWalkAndEveryUnfreezeGivesItBackStandingStill) {
    const FreezeCase cases[] = {
        {"stop and class exit", &GameEvent::InvokeStopController, &GameEvent::OnClassExit},
        {"class entry and class exit", &GameEvent::OnEnterClassInvoke, &GameEvent::OnClassExit},
        {"freeze flag", [] { GameEvent::InvokeFreeInputHandler(true); },
         [] { GameEvent::InvokeFreeInputHandler(false); }},
    };
    Build();
    for (const FreezeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Push({0.3f, 0.8f});
        c.freeze();
        EXPECT_FALSE(control->IsControllerEnabled());
        EXPECT_EQ(input->move, Vec2(0));
        EXPECT_EQ(animator->GetFloat("Speed"), 0);

        Push({0.5f, 0.5f});
        c.unfreeze();
        EXPECT_TRUE(control->IsControllerEnabled());
        EXPECT_EQ(input->move, Vec2(0));
        EXPECT_EQ(animator->GetFloat("Speed"), 0);
    }
}

TEST_F(WalkingControl, AFrozenTeacherDoesNotMoveWhateverTheStickSays) {
    Build();
    Vec3 start = teacher.transform().Position();
    GameEvent::OnEnterClassInvoke();
    input->move = {0, 1};
    RunFor(0.5f);
    EXPECT_LT(glm::distance(teacher.transform().Position(), start), 0.01f);

    GameEvent::OnClassExit();
    input->move = {0, 1};
    RunFor(0.5f);
    EXPECT_GT(teacher.transform().Position().z, start.z + 0.3f);
}

TEST_F(WalkingControl, AWalkGivenBackDoesNotCarryOnWithTheSpeedItHadWhenFrozen) {
    Build();
    input->move = {0, 1};
    RunFor(1.0f);
    GameEvent::InvokeFreeInputHandler(true);
    Frame();
    GameEvent::InvokeFreeInputHandler(false);
    Vec3 givenBackAt = teacher.transform().Position();
    RunFor(0.5f);
    EXPECT_LT(glm::distance(teacher.transform().Position(), givenBackAt), 0.02f);
}

TEST_F(WalkingControl, ATeacherWithoutAnAnimatorStillFreezes) {
    Build(false);
    Push({0, 1});
    GameEvent::InvokeStopController();
    EXPECT_FALSE(control->IsControllerEnabled());
    EXPECT_EQ(input->move, Vec2(0));
}

TEST_F(WalkingControl, SprintIsOnExactlyWhileTheStickIsPushedNinetyPercentOrMore) {
    Build();
    const std::pair<Vec2, bool> cases[] = {
        {{0, 0.9f}, true}, {{0.54f, 0.72f}, true}, {{0, 0.89f}, false}, {{1, 0}, true}, {{0, 0}, false}};
    for (auto [move, sprints] : cases) {
        input->move = move;
        Frame();
        EXPECT_EQ(input->sprint, sprints) << move.x << ", " << move.y;
    }
}

TEST_F(WalkingControl, TheBicycleFreezeOnlyStopsThePush) {
    Build();
    for (bool freeze : {true, false}) {
        for (bool enabled : {true, false}) {
            walk->SetEnabled(enabled);
            input->move = {0.2f, 0.7f};
            if (freeze)
                control->FreezeBicycleInput();
            else
                control->UnFreezeBicycleInput();
            EXPECT_EQ(input->move, Vec2(0));
            EXPECT_EQ(control->IsControllerEnabled(), enabled);
        }
    }
}

TEST_F(WalkingControl, AControlThatIsGoneNoLongerHearsTheFreeze) {
    std::size_t before = GameEvent::FreezInput.Count();
    Build();
    EXPECT_EQ(GameEvent::FreezInput.Count(), before + 1);
    teacher.Destroy();
    Frame();
    EXPECT_EQ(GameEvent::FreezInput.Count(), before);
}

} // namespace
} // namespace hr

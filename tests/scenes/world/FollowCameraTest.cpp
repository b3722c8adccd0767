#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Shot.h"
#include "engine/render/View.h"
#include "scenes/world/FollowCamera.h"

namespace hr {
namespace {

class FollowView : public testing::PhysicsTest {
protected:
    Object& teacher = world.CreateObject("Teacher");
    FollowCamera* follow = nullptr;

    void SetUp() override {
        Floor();
        follow = &world.CreateObject("FollowView").Add<FollowCamera>();
        follow->target = teacher.transform();
        follow->Snap();
    }
    // Where the teacher's middle shows on the tall screen.
    Vec2 TeacherOnScreen() const {
        ViewPose pose;
        pose.position = follow->transform().Position();
        pose.rotation = follow->transform().Rotation();
        Vec3 s = CameraView::From(pose).WorldToScreen(teacher.transform().Position() + Vec3(0, follow->lookHeight, 0));
        return {s.x, s.y};
    }
};

TEST_F(FollowView, ItRestsBehindAndAboveTheTeacherWithThemMidScreen) {
    Vec3 offset = follow->transform().Position() - teacher.transform().Position();
    EXPECT_NEAR(offset.z, -8, 0.3f);
    EXPECT_NEAR(offset.y, 7 + follow->lookHeight, 0.3f);
    EXPECT_LT(glm::distance(TeacherOnScreen(), Vec2(540, 960)), 2.0f);
}

TEST_F(FollowView, ItTrailsAWalkingTeacherAndCatchesUpWhenTheyStop) {
    for (int i = 0; i < 60; ++i) {
        teacher.transform().Translate({0, 0, 4.0f / 60});
        Frame();
    }
    EXPECT_GT(TeacherOnScreen().y, 960);
    RunFor(1.5f);
    EXPECT_LT(glm::distance(TeacherOnScreen(), Vec2(540, 960)), 3.0f);
}

TEST_F(FollowView, AWallBetweenCutsTheViewUpAtOnceAndItEasesBackOnceClear) {
    Object& wall = Box("Wall", {0, 2, -3}, {12, 4, 0.3f});
    Frame();
    EXPECT_GT(follow->CurrentPitch(), follow->pitch + 5);
    EXPECT_FALSE(follow->Blocked(follow->CurrentPitch()));

    wall.Hide();
    Frame();
    EXPECT_GT(follow->CurrentPitch(), follow->pitch + 1);
    RunFor(3);
    EXPECT_NEAR(follow->CurrentPitch(), follow->pitch, 0.5f);
}

// While the teacher stands still the view has nothing new to look for, until a wall comes between:
// however it comes, the very next frame cuts up, and once it goes the view eases back.
TEST_F(FollowView, AWallThatComesBetweenAStillTeacherAndTheViewCutsItUp) {
    struct Case {
        const char* how;
        std::function<void(Object& wall)> ready;
        std::function<void(Object& wall)> bring;
    };
    const Case cases[] = {
        {"moved in",
         [](Object& wall) {
             wall.transform().SetPosition({0, 2, 30});
         },
         [](Object& wall) {
             wall.transform().SetPosition({0, 2, -3});
         }},
        {"grown into the line",
         [](Object& wall) {
             wall.Get<BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
         },
         [](Object& wall) {
             wall.Get<BoxCollider>()->size = {12, 4, 0.3f};
         }},
        {"carried in by its parent",
         [&](Object& wall) {
             wall.SetParent(&world.CreateObject("Frame"));
             wall.Parent()->transform().SetPosition({0, 0, 30});
         },
         [](Object& wall) {
             wall.Parent()->transform().SetPosition({0, 0, 0});
         }},
        {"shown", [](Object& wall) { wall.Hide(); }, [](Object& wall) { wall.Show(); }},
        {"put on a layer casts see", [](Object& wall) { wall.layer = Layer::IgnoreCasts; },
         [](Object& wall) { wall.layer = Layer::Default; }},
    };
    for (const Case& c : cases) {
        Object& wall = Box("Wall", {0, 2, -3}, {12, 4, 0.3f});
        c.ready(wall);
        RunFor(3);
        ASSERT_NEAR(follow->CurrentPitch(), follow->pitch, 0.01f) << c.how;
        c.bring(wall);
        Frame();
        EXPECT_GT(follow->CurrentPitch(), follow->pitch + 5) << c.how;
        c.ready(wall);
        RunFor(3);
        EXPECT_NEAR(follow->CurrentPitch(), follow->pitch, 0.5f) << c.how;
        wall.Hide();
        wall.Destroy();
        Frame();
    }
}

TEST_F(FollowView, ChildrenAndTheTeachersOwnWallsideDoNotRaiseIt) {
    Object& kid = world.CreateObject("Kid");
    kid.transform().SetPosition({0, 0, -2.5f});
    kid.Add<CharacterController>();
    // A wall at the teacher's side, as close as the capsule lets them stand.
    Box("SideWall", {0.32f + 0.15f, 1.5f, 0}, {0.3f, 3, 6});
    RunFor(0.2f);
    EXPECT_NEAR(follow->CurrentPitch(), follow->pitch, 0.01f);
}

// Of what stands between, only still walls and the crowns on the sight layer raise the view: other
// triggers, and walls that move with a body, are looked through.
TEST_F(FollowView, OnlyWallsAndSightCrownsRaiseIt) {
    struct Case {
        const char* what;
        bool trigger;
        int layer;
        bool onBody;
        bool raises;
    };
    const Case cases[] = {
        {"a wall", false, Layer::Default, false, true},
        {"a crown", true, FollowCamera::SightLayer, false, true},
        {"another trigger", true, Layer::Default, false, false},
        {"a wall on a body", false, Layer::Default, true, false},
        {"a crown on a body", true, FollowCamera::SightLayer, true, false},
    };
    for (const Case& c : cases) {
        Object& screen = Box("Screen", {0, 2, -3}, {12, 4, 0.3f}, c.trigger);
        screen.layer = c.layer;
        if (c.onBody) screen.Add<Rigidbody>().SetKinematic(true);
        Frame();
        EXPECT_EQ(follow->CurrentPitch() > follow->pitch + 5, c.raises) << c.what;
        screen.Hide();
        screen.Destroy();
        follow->Snap();
        Frame();
    }
}

// A crown off the line to the teacher still fills the tall frame when it stands close to the lens across
// an edge; a wall's top there, or a crown far down the edge, is only the school seen from above.
TEST_F(FollowView, ACrownCloseToTheLensAcrossAnEdgeRaisesIt) {
    follow->object().Add<Shot>().fieldOfView = 45;
    follow->Snap();
    ViewPose pose;
    pose.position = follow->transform().Position();
    pose.rotation = follow->transform().Rotation();
    pose.fieldOfView = 45;
    const CameraView rest = CameraView::From(pose);
    struct Case {
        const char* what;
        Vec2 edge;
        float metres;
        bool crown;
        bool raises;
    };
    const Case cases[] = {
        {"a crown across a bottom corner", {ReferenceWidth, 0}, 5, true, true},
        {"a crown across the middle of a side", {0, ReferenceHeight * 0.5f}, 6, true, true},
        {"a wall's top across a bottom corner", {ReferenceWidth, 0}, 5, false, false},
        {"a crown far down a top corner", {0, ReferenceHeight}, 12, true, false},
    };
    for (const Case& c : cases) {
        Object& thing = Box("Thing", rest.ScreenToWorld(c.edge, c.metres), Vec3(1), c.crown);
        if (c.crown) thing.layer = FollowCamera::SightLayer;
        Frame();
        EXPECT_EQ(follow->CurrentPitch() > follow->pitch + 1, c.raises) << c.what;
        thing.Hide();
        thing.Destroy();
        RunFor(3);
        EXPECT_NEAR(follow->CurrentPitch(), follow->pitch, 0.5f) << c.what;
    }
}

} // namespace
} // namespace hr

/*
 * Checks how the school's kids are dressed, shown and moved. Costumes are dealt from a static
 * cursor that the kids share, so that fixture resets it around each test. The visibility tests
 * drive a parent object through the tutorial flag, a delayed first check and the class events. The
 * wandering tests let an agent walk on a navmesh that is built once for the whole suite, and
 * compare the animator and the destination on each frame.
 */
#include "world/SchoolKids.h"

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "engine/WorldFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/navigation/TestLevels.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {
namespace {

// Each call makes a separate flag, so a test can change its own without affecting another's.
std::shared_ptr<DBBool> Flag(bool value) {
    auto flag = std::make_shared<DBBool>();
    flag->Key = "IsTutorialFinish";
    flag->Configure(value, value, true);
    return flag;
}

class KidCostumes : public testing::WorldTest {
protected:
    // The cursor is static and would carry over from one test to the next, so it is set to 0 both
    // before and after.
    void SetUp() override { KidCustomization::studentIndex = 0; }
    void TearDown() override {
        KidCustomization::studentIndex = 0;
        WorldTest::TearDown();
    }

    // A kid in `count` costumes, each with its own portrait named after it; enabled at once.
    KidCustomization& Kid(int count) {
        Object& kid = world.CreateObject("Kid");
        // A kid dresses as it is enabled, so it is kept inactive while its lists are filled. Were
        // it active from the start, it would choose before there were costumes to choose from.
        kid.SetActive(false);
        auto& dress = kid.Add<KidCustomization>();
        kid.Add<KidsSprite>();
        for (int c = 0; c < count; ++c) {
            dress.kidCostumes.push_back(kid.AddChild("Costume" + std::to_string(c)));
            dress.costumeSprites.push_back({std::make_shared<Picture>(1, 1), "Kid" + std::to_string(c)});
        }
        kid.SetActive(true);
        return dress;
    }
};

TEST_F(KidCostumes, KidsEnabledInARowWearConsecutiveCostumesWrappingAround) {
    // Starting at 2 with three costumes, the kids take 2, then wrap to 0, then 1. The cursor ends
    // at 2 again, ready for the next kid.
    KidCustomization::studentIndex = 2;
    std::vector<int> worn;
    for (int i = 0; i < 3; ++i) {
        KidCustomization& kid = Kid(3);
        worn.push_back(kid.ShownCostume());
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(kid.kidCostumes[std::size_t(c)]->ActiveSelf(), c == kid.ShownCostume()) << "kid " << i;
        const KidsSprite& sprite = *kid.object().Get<KidsSprite>();
        EXPECT_EQ(sprite.kidName, "Kid" + std::to_string(kid.ShownCostume()));
        EXPECT_EQ(sprite.kidImage, kid.costumeSprites[std::size_t(kid.ShownCostume())].kidImage);
    }
    EXPECT_EQ(worn, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(KidCustomization::studentIndex, 2);
}

TEST_F(KidCostumes, ReEnablingAKidDressesItAgainFromTheCursor) {
    KidCustomization& kid = Kid(2);
    EXPECT_EQ(kid.ShownCostume(), 0);
    // The first enabling took costume 0 and moved the cursor to 1. Enabling the same kid again
    // takes 1 and does not return to its earlier costume, which must be switched off.
    kid.object().SetActive(false);
    kid.object().SetActive(true);
    EXPECT_EQ(kid.ShownCostume(), 1);
    EXPECT_FALSE(kid.kidCostumes[0]->ActiveSelf());
}

TEST(CostumeSpriteDataTest, FindsTheFirstExactNameAndWarnsOfAMissingOne) {
    CostumeSpriteData data;
    auto first = std::make_shared<Picture>(1, 1), second = std::make_shared<Picture>(1, 1);
    // Two entries share a name to show that the first one wins. The later lookup of "mia" differs
    // only in case and must find nothing.
    data.enabledCostumeSprites = {{first, "Mia"}, {second, "Mia"}, {nullptr, "Leo"}};
    EXPECT_EQ(data.KidImageByName("Mia"), first);
    testing::LogCapture log;
    EXPECT_EQ(data.KidImageByName("mia"), nullptr);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "No sprite found for name: mia"));
}

class KidsVisibility : public testing::WorldTest {
protected:
    Object& kids = world.CreateObject("Kids");
    std::shared_ptr<DBBool> finished = Flag(false);

    void Start() {
        // The parent is hidden first, so any later appearance is the doing of EnableKids. The flag
        // is shared with the component, which lets a test change it before or after this call.
        kids.SetActive(false);
        auto& enable = world.CreateObject("EnableKids").Add<EnableKids>();
        enable.kidsParent = kids;
        enable.v_IsTutorialFinish = finished;
        Frame();
    }
};

TEST_F(KidsVisibility, KidsAppearOnlyOnceTheTutorialIsDoneAndLeaveForEveryClass) {
    Start();
    RunFor(EnableKids::FirstCheckSeconds + 0.1f);
    EXPECT_FALSE(kids.ActiveSelf()) << "before the tutorial's class the school has no kids";

    // The flag is set before the event is raised, so a handler that reads it already finds true.
    // The kids must then appear at once, without another frame or delay.
    finished->SetValue(true);
    Tutorial_GameEvent::InvokeTutorialComplete();
    EXPECT_TRUE(kids.ActiveSelf());
    GameEvent::OnEnterClassInvoke();
    EXPECT_FALSE(kids.ActiveSelf());
    GameEvent::OnClassExit();
    EXPECT_TRUE(kids.ActiveSelf());
}

TEST_F(KidsVisibility, TheFirstCheckWaitsTwoSeconds) {
    finished->SetValue(true);
    Start();
    // Only the single frame of Start has passed. Although the flag is already true, the kids stay
    // hidden until the first check.
    EXPECT_FALSE(kids.ActiveSelf());
    RunFor(EnableKids::FirstCheckSeconds + 0.1f);
    EXPECT_TRUE(kids.ActiveSelf());
}

class Wandering : public testing::WorldTest {
protected:
    // The mesh is built once and shared by the tests of this suite. It is released after the last
    // one, as a static pointer would otherwise hold it until the program ends.
    static void SetUpTestSuite() { floor = NavMesh::Build(test::WallLevel::Make(true)); }
    static void TearDownTestSuite() { floor.reset(); }
    static inline std::shared_ptr<NavMesh> floor;

    NavigationModule& navigation = world.AddModule<NavigationModule>();
    void SetUp() override { navigation.SetMesh(floor); }

    static std::shared_ptr<AnimatorController> KidClips() {
        auto controller = std::make_shared<AnimatorController>();
        // The test reads Walk back as a parameter, so the controller needs no walking clip and a
        // single idle state is enough.
        controller->AddBool("Walk");
        controller->AddFloat("Speed");
        controller->AddState("Idle", std::make_shared<Clip>("Idle", 1.0f, true));
        return controller;
    }

    RandomNavMeshMovement& Kid(Vec3 at) {
        Object& kid = world.CreateObject("Kid");
        kid.transform().SetPosition(at);
        auto& agent = kid.Add<NavAgent>();
        agent.speed = 1.5f;
        agent.stoppingDistance = 0.3f;
        auto& animator = kid.Add<Animator>();
        animator.SetController(KidClips());
        auto& wander = kid.Add<RandomNavMeshMovement>();
        wander.animator = animator;
        return wander;
    }
};

TEST_F(Wandering, AKidWalksBetweenRandomPointsAndItsWalkFollowsItsRealPace) {
    RandomNavMeshMovement& kid = Kid({-5, 0, -5});
    // Equal limits fix each rest at 1.5 s, which leaves room for several walks and rests within
    // the 1800 frames.
    kid.minRestSeconds = kid.maxRestSeconds = 1.5f;
    const Vec3 start = kid.transform().Position();
    const Animator& animator = *kid.object().Get<Animator>();
    bool walked = false, stoodAtADestination = false;
    float farthest = 0;
    // Before the first frame the kid may not have its agent yet, in which case its pace counts as
    // 0.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        // The rule reads the pace the agent had as its frame began.
        float pace = kid.agent ? glm::length(kid.agent->Velocity()) : 0;
        Frame();
        EXPECT_EQ(animator.GetBool("Walk"), pace > RandomNavMeshMovement::StillSpeed) << "frame " << frame;
        walked |= kid.IsWalking();
        // A rest counts only after a walk, so the kid's standing at the start does not satisfy
        // this. The line above must therefore update walked first.
        stoodAtADestination |= walked && !kid.IsWalking() && kid.agent->HasArrived();
        farthest = std::max(farthest, glm::length(kid.transform().Position() - start));
    }
    EXPECT_TRUE(walked);
    EXPECT_TRUE(stoodAtADestination) << "a kid resting at its destination stands in the idle";
    EXPECT_GT(farthest, 2.0f);
    EXPECT_LE(std::abs(kid.transform().Position().x), test::WallLevel::HalfSize);
}

TEST_F(Wandering, WaypointKidsGoOnlyToTheirWaypoints) {
    RandomNavMeshMovement& kid = Kid({-5, 0, -5});
    Object& a = world.CreateObject("A");
    a.transform().SetPosition({-7, 0, -7});
    Object& b = world.CreateObject("B");
    b.transform().SetPosition({-2, 0, -7});
    kid.isWaypoints = true;
    // The waypoints are set before the first frame, because the destination is checked from that
    // frame on.
    kid.waypoints = {a.transform(), b.transform()};
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Frame();
        Vec3 goal = kid.agent->Destination();
        // The comparison is exact, so the destination must be the waypoint's own position and not
        // a nearby point.
        EXPECT_TRUE(goal == a.transform().Position() || goal == b.transform().Position()) << "frame " << frame;
    }
}

TEST_F(Wandering, AKidWithoutAnAnimatorSaysSo) {
    testing::LogCapture log;
    Object& kid = world.CreateObject("Kid");
    // The agent is present, which leaves the animator as the missing part that the message is
    // about.
    kid.Add<NavAgent>();
    kid.Add<RandomNavMeshMovement>();
    Frame();
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Animator not assigned!"));
}

} // namespace
} // namespace hr

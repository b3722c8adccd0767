/*
 * Steps a test world frame by frame to check the walk-on spots: a trigger whose ring fills while
 * the player stands in it, the activity it opens, a zone marker and a guide line drawn along a
 * navmesh path. The first fixture spawns a point whose trigger, activity and intro flag are wired
 * together; its tests move the player, let time pass, then read the ring, the court and the hub's
 * log. The second fixture only needs a navigation module with a mesh. GameEvent is static, so a
 * handler left on it would outlive the visit that added it.
 */
#include "world/IneractionActivity.h"

#include <gtest/gtest.h>

#include "engine/navigation/NavigationModule.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Image.h"
#include "world/Indicator.h"
#include "world/InteractionTrigger.h"
#include "world/NavmeshPathDraw.h"
#include "world/WorldRulesFixture.h"

namespace hr {
namespace {

class InteractionPointTest : public testing::WorldRulesTest {
protected:
    std::shared_ptr<DBBool> introDone;
    Object* point = nullptr;
    InteractionTrigger* trigger = nullptr;
    IneractionActivity* activity = nullptr;
    Object* court = nullptr;
    int announced = 0;

    void SetUp() override {
        WorldRulesTest::SetUp();
        introDone = Flag("IsIntroFTUE", true);
        court = &world->CreateObject("BasketballCourt");
        // The callback runs before Spawn returns, which is why trigger can be used right after the
        // call. The pointers are taken inside it because the components exist only there as
        // locals.
        point = &world->Spawn("BasketballPoint", [&](Object& root) {
            root.transform().SetPosition({0, 0, 0});
            Object& dwell = root.AddChild("Trigger");
            auto& box = dwell.Add<BoxCollider>();
            box.isTrigger = true;
            box.size = {2, 2, 2};
            // With the root at the origin this box spans -1 to 1 in x and z and 0 to 2 in y. The
            // player positions in the tests below are chosen against those edges.
            box.center = {0, 1, 0};
            Object& ring = dwell.AddChild("Ring");
            auto& fill = ring.Add<Image>();
            auto& t = dwell.Add<InteractionTrigger>();
            t.fill = fill;
            t.canvasIndicator = ring.transform();
            auto& a = root.Add<IneractionActivity>();
            a.ActivityName = Activities::PlayBasketBall;
            a.isBasketBallGame = true;
            a.BasketBallCort = *court;
            a.InteractionTrigger = t;
            a.Player = player->transform();
            a.IsIntroFTUE = introDone;
            trigger = &t;
            activity = &a;
        });
        trigger->OnInteraction.Add(this, &InteractionPointTest::Announced);
    }
    void Announced() { ++announced; }
    float Fill() const { return trigger->fill->FillAmount(); }
};

TEST_F(InteractionPointTest, StandingASecondAnnouncesOnceWithoutTheRingEverShowingFull) {
    player->transform().SetPosition({0, 0.5f, 0});
    float highest = 0;
    int frames = 0;
    // The cap of 200 frames, about 3.3 s at 60 frames a second, ends the loop when no announcement
    // comes, so a broken trigger fails the test instead of hanging it.
    while (announced == 0 && frames < 200) {
        Frame();
        ++frames;
        // The announcing frame is left out, so highest is the last ring value seen before the
        // interaction. It must lie above 0.95 yet below 1.
        if (announced == 0) highest = std::max(highest, Fill());
    }
    EXPECT_EQ(announced, 1);
    EXPECT_LT(highest, 1.0f);
    EXPECT_GT(highest, 0.95f);
    EXPECT_NEAR(frames / 60.0f, 1.0f, 0.1f);
    EXPECT_FALSE(trigger->object().ActiveSelf()) << "the trigger hides as the activity is placed";
    EXPECT_EQ(hub->Count("spawn PlayBasketBall"), 1);
    EXPECT_FALSE(court->ActiveSelf());
    EXPECT_EQ(hub->Count("overlay on"), 1);
}

// The second stand lasts 0.9 s and then 0.2 s more. Had the first 0.9 s been kept, the total would
// reach 1.8 s and the check for zero announcements would fail.
TEST_F(InteractionPointTest, LeavingEarlyEmptiesTheRingAndAFullSecondIsNeededAgain) {
    player->transform().SetPosition({0, 0.5f, 0});
    RunFor(0.9f);
    EXPECT_GT(Fill(), 0.7f);
    Away();
    RunFor(0.1f);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(hub->Count("overlay off"), 1);
    player->transform().SetPosition({0, 0.5f, 0});
    RunFor(0.9f);
    EXPECT_EQ(announced, 0);
    RunFor(0.2f);
    EXPECT_EQ(announced, 1);
}

// The first pass leaves the trigger hidden because the tutorial is not over, so each pass shows it
// again before the player steps on. The waits of 0.4 s and then 0.2 s bracket the half second.
TEST_F(InteractionPointTest, TheCourtComesBackAtTheExitAndTheTriggerHalfASecondLaterAfterTheTutorial) {
    for (bool tutorialOver : {false, true}) {
        introDone->SetValue(tutorialOver);
        trigger->object().Show();
        player->transform().SetPosition({0, 0.5f, 0});
        RunFor(1.2f);
        // The player leaves before the class exit, since a player still on the spot would hold the
        // trigger back and hide the effect of the flag.
        Away();
        ASSERT_FALSE(trigger->object().ActiveSelf());
        GameEvent::OnClassExit();
        EXPECT_TRUE(court->ActiveSelf());
        RunFor(0.4f);
        EXPECT_FALSE(trigger->object().ActiveSelf());
        RunFor(0.2f);
        EXPECT_EQ(trigger->object().ActiveSelf(), tutorialOver);
    }
    EXPECT_EQ(GameEvent::OnExitClass.Count(), 0u) << "each visit's handler removed itself";
}

TEST_F(InteractionPointTest, ATeacherStillOnTheSpotAfterItsActivityMustStepOffBeforeItComesBack) {
    introDone->SetValue(true);
    player->transform().SetPosition({0, 0.5f, 0});
    RunFor(1.2f);
    ASSERT_EQ(announced, 1);
    player->transform().SetPosition({0.5f, 0.5f, 0}); // a short step aside, still on the spot
    GameEvent::OnClassExit();
    // Three seconds is far beyond the half-second delay, so a trigger that is still hidden is
    // waiting for the player to leave and not for a timer.
    RunFor(3.0f);
    EXPECT_FALSE(trigger->object().ActiveSelf()) << "the activity would reopen under the teacher";
    EXPECT_EQ(announced, 1);
    Away();
    RunFor(0.6f);
    EXPECT_TRUE(trigger->object().ActiveSelf()) << "the spot comes back once the teacher is off it";
}

TEST_F(InteractionPointTest, ATeacherWhoseBodyStillReachesOverTheSpotsEdgeIsStillOnIt) {
    introDone->SetValue(true);
    player->transform().SetPosition({0, 0.5f, 0});
    RunFor(1.2f);
    ASSERT_EQ(announced, 1);
    // Her middle is past the edge (1 m out), her body (0.3 m round) is not.
    player->transform().SetPosition({1.2f, 0.5f, 0});
    GameEvent::OnClassExit();
    RunFor(3.0f);
    EXPECT_EQ(announced, 1) << "the activity reopened under the teacher";
    // At 1.2 m the body reaches in to 0.9 m, inside the 1 m edge. At 1.4 m it reaches only to 1.1
    // m, so the spot counts as free.
    player->transform().SetPosition({1.4f, 0.5f, 0});
    RunFor(0.6f);
    EXPECT_TRUE(trigger->object().ActiveSelf()) << "the spot comes back once her body is off it";
    // This is longer than the one-second dwell, so standing just beside the returned trigger must
    // not start it.
    RunFor(1.2f);
    EXPECT_EQ(announced, 1);
}

// The argument decides the visibility: false hides the trigger and true shows it again, with no
// frame needed in between.
TEST_F(InteractionPointTest, ThePrincipalsEpisodesHideAndShowThePoints) {
    GameEvent::InvokeOnPrincipleActivityFinish(false);
    EXPECT_FALSE(trigger->object().ActiveSelf());
    GameEvent::InvokeOnPrincipleActivityFinish(true);
    EXPECT_TRUE(trigger->object().ActiveSelf());
}

TEST_F(InteractionPointTest, AZoneShowsItsMarkerWhileTheTeacherIsInside) {
    Object& zone = TriggerBox("Zone", {20, 0, 0});
    zone.tag = "Indicator";
    Object& marker = world->CreateObject("Marker");
    // Hidden beforehand, so that the marker can only become visible through the zone.
    marker.Hide();
    zone.Add<Indicator>().hudIndicatorPoint = marker;
    WalkTo({20, 0.5f, 0});
    EXPECT_TRUE(marker.ActiveSelf());
    WalkTo({40, 0.5f, 0});
    EXPECT_FALSE(marker.ActiveSelf());
}

class NavmeshPathDrawTest : public testing::WorldRulesTest {
protected:
    // This initialiser runs after the base constructor and before SetUp, so it depends on the base
    // having created the world by then.
    NavigationModule& navigation = world->AddModule<NavigationModule>();

    void SetUp() override {
        WorldRulesTest::SetUp();
        // A 20 m square floor whose top is at 0.1 m.
        navigation.SetMesh(NavMesh::Build(Shapes::Box({20, 0.2f, 20})));
    }
};

TEST_F(NavmeshPathDrawTest, TheLineFollowsThePathTakesTheFloorsHeightAndKeepsTryingWithoutOne) {
    Object& floor = world->CreateObject("Rug");
    floor.transform().SetPosition({5, 0.1f, 5});
    floor.Add<BoxCollider>().size = {2, 0.2f, 2};
    Object& goal = world->CreateObject("Goal");
    goal.transform().SetPosition({5, 1.5f, 5});

    Object& line = world->CreateObject("Guide");
    line.transform().SetPosition({-5, 0.1f, -5});
    auto& renderer = line.Add<LineRenderer>();
    auto& guide = line.Add<NavmeshPathDraw>();
    EXPECT_TRUE(renderer.points.empty()) << "no destination: nothing drawn";

    guide.destination = goal.transform();
    RunFor(0.15f);
    ASSERT_GE(renderer.points.size(), 2u);
    // The expected point borrows its y from the line itself, so only the x and z distance to the
    // goal is measured.
    EXPECT_NEAR(glm::distance(renderer.points.back(), Vec3(5, renderer.points.back().y, 5)), 0, 0.3f);

    guide.Stop();
    // The destination is still set during this wait, so an empty line means that the redraws have
    // ended. Draw then fills the line at once, without a frame.
    RunFor(0.3f);
    EXPECT_TRUE(renderer.points.empty());
    guide.Draw();
    EXPECT_FALSE(renderer.points.empty());

    // The floor reaches 10 m from its centre, so this goal has no path. The line must empty, and
    // return without another Draw call once the goal is back.
    goal.transform().SetPosition({500, 0, 500});
    RunFor(0.15f);
    EXPECT_TRUE(renderer.points.empty()) << "no path, no line";
    goal.transform().SetPosition({5, 1.5f, 5});
    RunFor(0.15f);
    EXPECT_FALSE(renderer.points.empty()) << "and it tried again";
}

TEST_F(NavmeshPathDrawTest, AnEndAboveAFloorObjectTakesTheObjectsOwnHeightNotTheHitPoints) {
    Object& rug = world->CreateObject("Rug");
    rug.transform().SetPosition({5, 0.3f, 5});
    rug.Add<BoxCollider>().size = {2, 0.2f, 2};
    Object& line = world->CreateObject("Guide");
    auto& guide = line.Add<NavmeshPathDraw>();
    Frame();
    // The box is 0.2 m thick around y 0.3, so its top is at 0.4. The expected 0.3 is the object's
    // own height, which tells the two apart.
    EXPECT_FLOAT_EQ(guide.GroundPoint({5, 2, 5}).y, 0.3f);
    EXPECT_FLOAT_EQ(guide.GroundPoint({50, 2, 50}).y, 2.0f) << "nothing below: unchanged";
}

} // namespace
} // namespace hr

/*
 * Plays football shoot-outs in a small physics world and checks the whole path from swipe to
 * score. A swipe becomes a kick, the ball flies into a tagged volume or runs out of time, the
 * judge raises a goal or a miss, and the manager counts it, marks an indicator and places the ball
 * for the next shot. Static counters record the events so that a second verdict for the same shot
 * is noticed. The goalkeeper's patrol is tested apart, in a world with no ball or goal.
 */
#include "activities/outdoor/football/FootballActivityManager.h"

#include <gtest/gtest.h>

#include "activities/outdoor/football/BallController.h"
#include "activities/outdoor/football/BallTriggerHandler.h"
#include "activities/outdoor/football/FootballActivityEvents.h"
#include "activities/outdoor/football/FootballUIHandler.h"
#include "activities/outdoor/football/GoalKeeper.h"
#include "core/GameEvent.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsFixture.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

struct Heard {
    // Static, since the handlers have no object; SetUp sets the counters back to zero before it
    // subscribes them.
    static inline int goals = 0, misses = 0, popups = 0, completed = 0;
    static void Goal() { ++goals; }
    static void Miss() { ++misses; }
    static void Popup(bool) { ++popups; }
    static void Completed() { ++completed; }
};

// A shoot-out on a slab: spots along +x before a goal at the origin, its goal and miss volumes, a ball
// and the interface's indicators; spots and volumes as the template lays them out, smaller.
class ShootoutTest : public testing::PhysicsTest {
protected:
    InputModule& input = world.AddModule<InputModule>();
    FootballActivityManager* manager = nullptr;
    FootballUIHandler* ui = nullptr;
    BallController* kick = nullptr;
    BallTriggerHandler* judge = nullptr;
    Rigidbody* ball = nullptr;
    std::vector<GoalCheck> indicators;
    std::shared_ptr<Int> score = std::make_shared<Int>();

    void SetUp() override {
        Heard::goals = Heard::misses = Heard::popups = Heard::completed = 0;
        FootballActivityEvents::OnGoal.Add(&Heard::Goal);
        FootballActivityEvents::OnGoalMissed.Add(&Heard::Miss);
        FootballActivityEvents::BallActivityCompleted.Add(&Heard::Completed);
        GameEvent::PopupInstantiate.Add(&Heard::Popup);
        Floor();
        Object& root = world.CreateObject("Shootout");
        root.Hide(); // wired whole before it starts, as a template is
        // The goal spans z -2 to 2 and the wide volume z 2 to 14. They meet without overlapping,
        // so a shot at z 0 can only score and one at z 5 can only miss.
        Box("Goal", {-0.5f, 1, 0}, {1, 2, 4}, true).tag = BallTriggerHandler::GoalPointTag;
        Box("Wide", {-0.5f, 1, 8}, {1, 2, 12}, true).tag = BallTriggerHandler::MissedGoalTag;
        Object& b = Ball("Ball", {9, 0.11f, 0}, 0.11f, 0.45f);
        ball = b.Get<Rigidbody>();
        judge = &b.Add<BallTriggerHandler>();
        judge->rb = *ball;
        kick = &b.Add<BallController>();
        kick->rb = *ball;
        kick->footballSettings = std::make_shared<FootballSettings>();
        // The controller starts disabled, so that swipes do nothing until the shoot-out turns it
        // on.
        kick->SetEnabled(false);

        Object& canvas = root.AddChild("Ui");
        ui = &canvas.Add<FootballUIHandler>();
        for (int i = 0; i < 3; ++i) {
            Object& slot = canvas.AddChild("Slot" + std::to_string(i));
            GoalCheck check{slot.AddChild("Tick"), slot.AddChild("Cross")};
            check.tickImage->Hide();
            check.crossImage->Hide();
            indicators.push_back(check);
        }
        // The interface gets its own copy of the list, but both refer to the same images, so the
        // test sees what the interface shows.
        ui->goalIndicators = indicators;
        ui->goalImg = canvas.AddChild("GoalImage");
        ui->missedImg = canvas.AddChild("MissedImage");
        manager = &root.Add<FootballActivityManager>();
        // Three spots, all 9 m from the goal line. Tests count on this order: the second shot is
        // taken from z -1.
        for (float z : {0.0f, -1.0f, 1.0f}) {
            Object& spot = root.AddChild("Spot");
            spot.transform().localPosition = {9, 0.11f, z};
            manager->ballTransformPoints.push_back(spot.transform());
        }
        manager->ball = b.transform();
        manager->v_ActivityResultScore = score;
        ui->footballActivityManager = *manager;
        root.Show();
    }
    void TearDown() override {
        FootballActivityEvents::OnGoal.Remove(&Heard::Goal);
        FootballActivityEvents::OnGoalMissed.Remove(&Heard::Miss);
        FootballActivityEvents::BallActivityCompleted.Remove(&Heard::Completed);
        GameEvent::PopupInstantiate.Remove(&Heard::Popup);
        PhysicsTest::TearDown();
    }

    // Waits a limited number of frames, so a ball that is never placed fails the assertion and
    // does not hang the test.
    void UntilPlaced() {
        for (int i = 0; i < 300 && !kick->ballPlaced; ++i) Frame();
        ASSERT_TRUE(kick->ballPlaced);
    }
    void Swipe(Vec2 from, Vec2 to) {
        input.PointerDown(0, from);
        // A frame passes after each pointer event, so the controller sees press, move and release
        // one after another and not merged into one.
        Frame();
        input.PointerMove(0, to);
        Frame();
        input.PointerUp(0, to);
        Frame();
    }
    // A swipe that sends the ball from the current spot to `z` on the goal line.
    void ShootAt(float z) {
        const Vec3 at = ball->transform().Position();
        const float rise = 900;
        // A swipe of (dx, dy) sends the ball along (-dy, 0, dx), so dx / dy must equal the
        // sideways distance over the distance to the line. From (9, -1) to z 5 that is 900 * 6 / 9
        // = 600, a swipe from (540, 400) to (1140, 1300).
        Swipe({540, 400}, {540 + rise * (z - at.z) / at.x, 400 + rise});
    }
};

TEST_F(ShootoutTest, ASwipeKicksWithTheImpulsesOfItsSlantLengthAndRise) {
    struct Case {
        Vec2 from, to;
        bool kicks;
    };
    const Case cases[] = {
        {{100, 200}, {160, 600}, false}, // rises exactly 400: not enough
        {{300, 900}, {300, 200}, false}, // downwards
        {{100, 200}, {160, 650}, true},  // rises 450
    };
    UntilPlaced();
    // The two refused swipes come first: had either kicked, its impulse would show in the velocity
    // measured below.
    for (const Case& c : cases) EXPECT_EQ(kick->Kick(c.from, c.to), c.kicks);
    // Only the last kicked: forward 0.908 x 10 along (-450, 0, 60), up clamp(0.225) x 5, on 0.45 kg.
    Steps(1);
    const Vec3 v = ball->Velocity();
    // The swipe is sqrt(60 * 60 + 450 * 450) = 454 long, which over 500 gives 0.908. Times 10 that
    // is an impulse of 9.08, or about 20.2 m/s for 0.45 kg.
    const Vec3 forward = glm::normalize(Vec3(-450, 0, 60)) * (std::sqrt(60.f * 60 + 450 * 450) / 500 * 10 / 0.45f);
    EXPECT_NEAR(v.x, forward.x, 0.05f);
    EXPECT_NEAR(v.z, forward.z, 0.05f);
    // The upward impulse of 1.125 gives 2.5 m/s, less what gravity takes off in the single step
    // that has run.
    EXPECT_NEAR(v.y, 1.125f / 0.45f - Gravity * Time::PhysicsStep, 0.1f);
    EXPECT_FALSE(kick->isEnabled) << "kicks stay off until the next spot";
}

TEST_F(ShootoutTest, AFingerAlreadyDownOrABallNotYetPlacedKicksNothing) {
    // The finger that walked the teacher here is down before play begins and lifts after.
    input.PointerDown(0, {540, 100});
    Frame();
    FootballActivityEvents::InvokePlayActivity();
    // The finger travels 1400 upwards, far more than a kick needs, so only its early press can be
    // the reason that nothing happens.
    input.PointerMove(0, {540, 1500});
    Frame();
    // A whole swipe before the ball stands on its spot.
    Swipe({540, 300}, {540, 1200});
    UntilPlaced();
    input.PointerUp(0, {540, 1500});
    Frame();
    const Vec3 placed = ball->transform().Position();
    Steps(5);
    EXPECT_LT(glm::length(ball->transform().Position() - placed), 0.01f);
    EXPECT_TRUE(kick->isEnabled);

    // Shows that the still ball above was due to the ignored input and not to a controller that
    // never kicks.
    ShootAt(0);
    EXPECT_FALSE(kick->isEnabled) << "a fresh swipe on the placed ball kicks";
}

TEST_F(ShootoutTest, EveryShotIsJudgedOnceAndTheIndicatorsFillFromTheLast) {
    FootballActivityEvents::InvokePlayActivity();
    UntilPlaced();
    // Into the goal, where the ball rests on after its verdict: one goal.
    ShootAt(0);
    RunFor(1.5f);
    EXPECT_EQ(Heard::goals, 1);
    EXPECT_EQ(Heard::misses, 0);
    // The indicators fill from the end of the list, so the first shot marks element 2 and the
    // third marks element 0.
    EXPECT_TRUE(indicators[2].tickImage->ActiveSelf());

    // Second spot: wide into the miss volume.
    UntilPlaced();
    // The index is already one past the spot in use: it reads 2 while the ball stands on the
    // second spot, element 1.
    EXPECT_EQ(manager->ballTransformIndex, 2);
    ShootAt(5);
    RunFor(1.5f);
    EXPECT_EQ(Heard::misses, 1);
    EXPECT_TRUE(indicators[1].crossImage->ActiveSelf());

    // Third spot: a dribble that stops short of everything is a miss, once.
    UntilPlaced();
    // A rise of 420 is just over the 400 a kick needs, so the shot counts as taken. Stopping the
    // ball at once keeps it out of both volumes, and only the time limit can then judge it.
    kick->Kick({540, 400}, {540, 820});
    ball->SetVelocity(Vec3(0));
    RunFor(BallTriggerHandler::ShotSeconds + 1);
    EXPECT_EQ(Heard::misses, 2);
    EXPECT_EQ(Heard::goals, 1);
    EXPECT_EQ(Heard::completed, 1);
    EXPECT_TRUE(indicators[0].crossImage->ActiveSelf());
    // One goal and two misses: the shared result holds the goals, not the number of shots.
    EXPECT_EQ(score->GetValue(), 1);
    // The popup is raised after its own delay, later than the completion event checked above.
    RunFor(FootballActivityManager::CompletePanelSeconds + 0.1f);
    EXPECT_EQ(Heard::popups, 1);
}

TEST_F(ShootoutTest, AShotJudgedByTheKeeperCannotScoreAfterwards) {
    FootballActivityEvents::InvokePlayActivity();
    UntilPlaced();
    ShootAt(0);
    // The keeper's save volume claims the shot before the ball reaches the goal.
    Object& save = Box("Save", ball->transform().Position(), Vec3(1), true);
    save.tag = BallTriggerHandler::MissedGoalTag;
    RunFor(1.5f);
    EXPECT_EQ(Heard::misses, 1);
    EXPECT_EQ(Heard::goals, 0);
    EXPECT_EQ(manager->score, 0);
}

TEST_F(ShootoutTest, MoreShotsThanIndicatorsWarnAndStillCount) {
    testing::LogCapture log;
    // Asks for one indicator while the shoot-out still has three spots, so the second shot has
    // nothing to mark. It must be warned about once and still be added to the score.
    manager->TotalGoalCount(1);
    FootballActivityEvents::InvokePlayActivity();
    UntilPlaced();
    ShootAt(0);
    RunFor(1.5f);
    UntilPlaced();
    ShootAt(0);
    RunFor(1.5f);
    EXPECT_EQ(manager->score, 2);
    EXPECT_EQ(log.Count(spdlog::level::warn), 1);
    EXPECT_TRUE(
        log.Contains(spdlog::level::warn, "Invalid goal index. Ensure TotalGoalCount and goalIndicators are synced."));
}

class KeeperTest : public testing::WorldTest {};

TEST_F(KeeperTest, TheKeeperPatrolsBetweenItsPointsOnceStartedFacingTheBall) {
    Object& a = world.CreateObject("A");
    Object& b = world.CreateObject("B");
    b.transform().SetPosition({0, 0, 2});
    Object& ballSpot = world.CreateObject("Spot");
    ballSpot.transform().SetPosition({9, 0, 1});
    auto& keeper = world.CreateObject("Keeper").Add<GoalKeeper>();
    keeper.pointA = a.transform();
    keeper.pointB = b.transform();
    keeper.LookTarget(ballSpot.transform());
    // Half a second without the play event: a keeper that patrolled from the start would be 1 m
    // away by now.
    RunFor(0.5f);
    EXPECT_EQ(keeper.transform().Position(), Vec3(0)) << "it waits for play";
    FootballActivityEvents::InvokePlayActivity();
    RunFor(0.9f);
    EXPECT_NEAR(keeper.transform().Position().z, 1.8f, 0.05f) << "2 m a second towards B";
    // At 2 m a second, 1.1 s would cover 2.2 m. B is only 2 m away, so the keeper must have turned
    // within this time.
    RunFor(0.2f);
    EXPECT_FALSE(keeper.movingToB) << "it turned at B";
    // The way back is measured from here, because the exact point reached after the turn depends
    // on the frame in which it happened.
    const float turned = keeper.transform().Position().z;
    RunFor(0.5f);
    EXPECT_NEAR(keeper.transform().Position().z, turned - 1, 0.05f);
    const Vec3 facing = keeper.transform().Forward();
    // The keeper is within about a metre of the spot's z and 9 m from it in x, so its line to the
    // ball is almost +x; the 0.99 leaves room for the small angle.
    EXPECT_GT(glm::dot(facing, glm::normalize(Vec3(9, 0, 0))), 0.99f);
}

} // namespace
} // namespace hr

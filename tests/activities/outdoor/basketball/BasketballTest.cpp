/*
 * Plays the basketball activity in a simulated physics world and reads back what the player would
 * see: dunk count, score, markers, the pole's place and the events raised. The fixture wires
 * detector, points system, hoop mover and manager on one court, then starts the game and runs a
 * frame. Tests alternate between dropping a ball and letting time run, because a basket sets off a
 * timed sequence that ends with the hoop in a new place. The listeners and their counters are
 * static, so set-up resets them and tear-down unsubscribes them.
 */
#include "activities/outdoor/basketball/BasketBall_ActivityManager.h"

#include <gtest/gtest.h>

#include "activities/outdoor/basketball/BasketBallDetector.h"
#include "activities/outdoor/basketball/BasketballPointsSystem.h"
#include "activities/outdoor/basketball/DisableBallPrefab.h"
#include "activities/outdoor/basketball/SetBasketBallTarget.h"
#include "activities/outdoor/common/PlaybasketballWithRad.h"
#include "core/GameEvent.h"
#include "engine/physics/PhysicsFixture.h"

namespace hr {
namespace {

struct Heard {
    static inline int popups = 0, markings = 0;
    static void Popup(bool) { ++popups; }
    static void Marking() { ++markings; }
};

// A court with three markers, a hoop pole with three places, and the hoop's detector under a ring
// at 3 m.
class CourtTest : public testing::PhysicsTest {
protected:
    BasketBall_ActivityManager* manager = nullptr;
    BasketBallDetector* detector = nullptr;
    SetBasketBallTarget* mover = nullptr;
    std::vector<Ref<Object>> markers;
    Ref<Object> controls;
    std::shared_ptr<Int> score = std::make_shared<Int>();

    void SetUp() override {
        Heard::popups = Heard::markings = 0;
        GameEvent::PopupInstantiate.Add(&Heard::Popup);
        GameEvent::OnTeacherMarking.Add(&Heard::Marking);
        world.RegisterTemplate("Burst", [](Object&) {});
        Object& root = world.CreateObject("Court");
        Object& pole = root.AddChild("Pole");
        mover = &root.Add<SetBasketBallTarget>();
        mover->pole = pole.transform();
        mover->lerpSpeed = 2;
        // The order here is the order the hoop visits them: z 0 at start, 2 after the first
        // basket, -2 after the second.
        for (float z : {0.0f, 2.0f, -2.0f}) {
            Object& place = root.AddChild("Place");
            place.transform().localPosition = {-5, 0, z};
            mover->targetTransforms.push_back(place.transform());
        }
        Object& sensor = pole.AddChild("Sensor");
        sensor.transform().localPosition = {0, 2.8f, 0};
        auto& box = sensor.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = Vec3(0.12f, 0.1f, 0.12f);
        detector = &sensor.Add<BasketBallDetector>();
        detector->ballVfx = "Burst";

        Object& row = root.AddChild("Markers");
        auto& points = row.Add<BasketballPointsSystem>();
        for (int i = 0; i < 3; ++i) {
            Object& m = row.AddChild("Marker");
            // Markers start hidden, so an active one later proves that a basket showed it.
            m.Hide();
            markers.push_back(m);
            points.pointsList.push_back(m);
        }
        controls = root.AddChild("Controls");
        manager = &root.Add<BasketBall_ActivityManager>();
        manager->noOfDunksToWin = 3;
        manager->_basketballPointsSystem = points;
        manager->swipeControls = controls;
        manager->activityScore = score;
        // Raised only once every reference above is set, so the game starts on a complete court.
        PlaybasketballWithRad::OnPlayGame.Raise();
        Frame();
    }
    void TearDown() override {
        GameEvent::PopupInstantiate.Remove(&Heard::Popup);
        GameEvent::OnTeacherMarking.Remove(&Heard::Marking);
        PhysicsTest::TearDown();
    }
    Vec3 Pole() const { return mover->pole->Position(); }
    // A ball dropped into the ring from just above it, once it stands still at its place.
    Object& Drop(float upwards = 0) {
        // The start point is taken from the detector when called, so a ball dropped while the hoop
        // glides would miss. Falling 0.4 m to the sensor's centre takes about 0.29 s at 9.81 m/s².
        Object& b = Ball("Ball", detector->transform().Position() + Vec3(0, 0.4f, 0), 0.12f, 0.6f);
        b.tag = BasketBallDetector::BasketBall;
        b.Add<DisableBallPrefab>().duration = 3;
        b.Get<Rigidbody>()->SetVelocity({0, upwards, 0});
        return b;
    }
};

TEST_F(CourtTest, ThreeBasketsMoveTheHoopOnThenWinOnce) {
    RunFor(1);
    EXPECT_EQ(Pole(), Vec3(-5, 0, 0)) << "the hoop goes to its first place at start";

    Drop();
    // The ball needs under 0.3 s to reach the sensor, so at 0.45 s the basket has counted but the
    // half-second wait is still running.
    RunFor(0.45f);
    EXPECT_TRUE(markers[0]->ActiveSelf());
    EXPECT_EQ(Pole(), Vec3(-5, 0, 0)) << "the hoop waits half a second";
    RunFor(1);
    EXPECT_EQ(Pole(), Vec3(-5, 0, 2));

    Drop();
    RunFor(1.5f);
    EXPECT_TRUE(markers[1]->ActiveSelf());
    EXPECT_EQ(Pole(), Vec3(-5, 0, -2));

    Drop();
    RunFor(0.3f);
    EXPECT_TRUE(markers[2]->ActiveSelf());
    EXPECT_EQ(score->GetValue(), 3);
    EXPECT_FALSE(controls->ActiveSelf());
    // A ball still in flight drops in after the win: it counts for nothing.
    Drop();
    RunFor(1.2f);
    EXPECT_EQ(Heard::popups, 1);
    EXPECT_EQ(manager->noOfDunks, 3);
    EXPECT_EQ(Pole(), Vec3(-5, 0, -2)) << "the hoop stays after the win";
    // Two more seconds give a second popup, if the late ball had started one, time to show up.
    RunFor(2);
    EXPECT_EQ(Heard::popups, 1);
}

TEST_F(CourtTest, OnlyAFallingBallCountsAndOnlyOncePerThrow) {
    RunFor(1);
    Object& rising = Drop(6);
    // Starts 0.4 m below the sensor at 6 m/s. In 0.15 s it climbs about 0.9 - 0.11 = 0.79 m, so it
    // has gone through the sensor and is destroyed while still rising.
    rising.transform().SetPosition(detector->transform().Position() - Vec3(0, 0.4f, 0));
    RunFor(0.15f);
    EXPECT_EQ(manager->noOfDunks, 0) << "pushed up into the net from below";
    rising.Destroy();

    Object& ball = Drop();
    RunFor(0.3f);
    EXPECT_EQ(manager->noOfDunks, 1);
    // Back up through the sensor and down again within the same throw.
    ball.transform().SetPosition(detector->transform().Position() + Vec3(0, 0.4f, 0));
    ball.Get<Rigidbody>()->SetVelocity(Vec3(0));
    RunFor(0.3f);
    EXPECT_EQ(manager->noOfDunks, 1);
    EXPECT_EQ(Heard::markings, 1);
}

TEST_F(CourtTest, ALaterBasketCutsTheEarlierShortAndClearsItsBurst) {
    world.RegisterTemplate("Marked", [](Object& root) { root.name = "BasketBurstShown"; });
    detector->ballVfx = "Marked";
    RunFor(1);
    detector->Basket();
    // 0.2 s falls inside the half-second wait, so the second basket arrives while the first one's
    // sequence is pending.
    RunFor(0.2f);
    detector->Basket();
    Frame();
    int bursts = 0;
    for (const auto& child : detector->object().Children()) bursts += child->name == "BasketBurstShown" ? 1 : 0;
    EXPECT_EQ(bursts, 1);
    RunFor(1.5f);
    // Had both sequences run to their end, the pole would stand at the third place, z -2.
    EXPECT_EQ(Pole(), Vec3(-5, 0, 2)) << "the hoop moved once, for the second basket";
    EXPECT_EQ(Heard::markings, 2);
}

TEST_F(CourtTest, LeavingWhileTheHoopGlidesPutsThePoleBack) {
    RunFor(1);
    mover->UpdateTarget();
    // Partway through the glide, so hiding has to undo a half-finished move and not just leave the
    // pole at a place.
    RunFor(0.2f);
    EXPECT_NE(Pole(), Vec3(-5, 0, 0));
    mover->object().Hide();
    EXPECT_EQ(Pole(), Vec3(0));
}

} // namespace
} // namespace hr

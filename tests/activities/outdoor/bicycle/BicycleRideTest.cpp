/*
 * Puts a bicycle rider onto a cone and a finish line and checks that hearts, restarts and endings
 * each happen the right number of times. Cone and finish are triggers that share one ride object:
 * while a hit is playing or the ride has ended, further contacts count for nothing. Tests place
 * the rider directly and run short frames so that physics reports the contacts, then read the
 * ride's state and the counters fed by game events. The last test covers which course is shown for
 * a stored level number.
 */
#include "activities/outdoor/bicycle/BicycleRide.h"

#include <gtest/gtest.h>

#include "activities/outdoor/bicycle/BicycleActivityManager.h"
#include "activities/outdoor/bicycle/BicycleLevelHander.h"
#include "activities/outdoor/bicycle/ConeIntraction.h"
#include "activities/outdoor/bicycle/CyclingAnimationHandler.h"
#include "activities/outdoor/bicycle/LevelComplete.h"
#include "activities/outdoor/bicycle/PlayerLivesHandler.h"
#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "core/Variables.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/GameServicesFixture.h"

namespace hr {
namespace {

struct RideOutcomes {
    static inline int fails = 0, finishes = 0, popups = 0, failedHeaders = 0;
    // The counters are static and outlive a test, so each set-up starts them from zero.
    static void Reset() { fails = finishes = popups = failedHeaders = 0; }
    static void Fail() { ++fails; }
    static void Finish() { ++finishes; }
    static void Popup(bool) { ++popups; }
    static void FailedHeader() { ++failedHeaders; }
};

// A rider on a bicycle with a tyre under each axle, one cone, a finish line and a row of hearts.
class BicycleRideTest : public testing::GameServicesTest {
protected:
    Object* rider = nullptr;
    BicycleRide* ride = nullptr;
    CharacterController* body = nullptr;
    PlayerLivesHandler* lives = nullptr;
    Object* cone = nullptr;
    Object* finish = nullptr;
    const Vec3 restart{0, 0, -6};

    void SetUp() override {
        // The base set-up must come first, because the next line already uses the world.
        GameServicesTest::SetUp();
        world->AddModule<PhysicsWorld>(*world);
        RideOutcomes::Reset();
        GameEvent::OnBicycleFail.Add(&RideOutcomes::Fail);
        GameEvent::OnBicycleLevelCompleted.Add(&RideOutcomes::Finish);
        GameEvent::PopupInstantiate.Add(&RideOutcomes::Popup);
        GameEvent::OnActivityFailed.Add(&RideOutcomes::FailedHeader);

        Object& course = world->CreateObject("Course");
        rider = &course.AddChild("Rider");
        rider->transform().localPosition = restart;
        body = &rider->Add<CharacterController>();
        body->collidesWith = DefaultCastLayers;
        ride = &rider->Add<BicycleRide>();
        auto& animation = rider->Add<CyclingAnimationHandler>();
        for (float z : {0.3f, -0.3f}) {
            Object& tyre = rider->AddChild(z > 0 ? "FrontTyre" : "RearTyre");
            tyre.tag = "Tyre";
            tyre.layer = Layer::IgnoreCasts;
            // With radius 0.12 at height 0.12 the tyres rest on the ground. Over the cone, each
            // centre is about 0.32 from the cone's, less than the radii's sum of 0.42, so both
            // tyres touch it at once.
            tyre.transform().localPosition = {0, 0.12f, z};
            tyre.Add<SphereCollider>().radius = 0.12f;
        }

        Object& canvas = AddScreenCanvas(*world, "Screens");
        Object& hearts = canvas.AddChild("Hearts");
        lives = &hearts.Add<PlayerLivesHandler>();
        for (int i = 0; i < 3; ++i) lives->hearts.push_back(hearts.AddChild("Heart").Add<Image>());

        cone = &course.AddChild("Cone");
        auto& trigger = cone->Add<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 0.3f;
        auto& rule = cone->Add<ConeIntraction>();
        rule.player = rider->transform();
        rule.cycleController = *body;
        rule._animationHandler = animation;
        rule._playerLivesHandler = *lives;
        rule.ride = *ride;
        // The hit sends the rider back here, 6 m from the cone at the origin, so the return is
        // easy to tell from staying put.
        rule.position = restart;

        finish = &course.AddChild("Finish");
        finish->transform().localPosition = {0, 0, 20};
        auto& line = finish->Add<BoxCollider>();
        line.isTrigger = true;
        line.size = {3, 2, 0.5f};
        auto& end = finish->Add<LevelComplete>();
        end.cycleController = *body;
        end._animationHandler = animation;
        end.ride = *ride;
        Frame();
    }
    void TearDown() override {
        // These listeners sit on static events; left in place, they would be called again for each
        // later test's events.
        GameEvent::OnBicycleFail.Remove(&RideOutcomes::Fail);
        GameEvent::OnBicycleLevelCompleted.Remove(&RideOutcomes::Finish);
        GameEvent::PopupInstantiate.Remove(&RideOutcomes::Popup);
        GameEvent::OnActivityFailed.Remove(&RideOutcomes::FailedHeader);
        GameServicesTest::TearDown();
    }

    // Both wheels into the cone in the same step, the way a bicycle ridden over it arrives.
    void RideOver(Object& target) {
        rider->transform().localPosition = target.transform().localPosition;
        // A few physics-sized frames let the overlap at the new place be noticed.
        for (int i = 0; i < 3; ++i) Frame(0.02f);
    }
    void RideAway() {
        // Clear of both the cone at the origin and the finish at z 20, so the next visit is a
        // fresh entry and not a continued overlap.
        rider->transform().localPosition = {5, 0, 5};
        for (int i = 0; i < 3; ++i) Frame(0.02f);
    }
};

TEST_F(BicycleRideTest, BothTyresInOneConeCostOneHeartAndTheRiderStartsOver) {
    RideOver(*cone);
    RunFor(1.0f, 0.02f);
    // The field counts hearts lost, not hearts left: one hit makes it 1, though two tyres touched
    // the cone.
    EXPECT_EQ(lives->lives, 1);
    EXPECT_TRUE(ride->Busy());
    RunFor(2.0f, 0.02f);
    EXPECT_FALSE(ride->Busy()) << "riding goes on once the hit has played";
    EXPECT_EQ(lives->lives, 1);
    EXPECT_NEAR(glm::distance(rider->transform().localPosition, restart), 0, 1e-3f);
    EXPECT_TRUE(body->Enabled());
    EXPECT_EQ(RideOutcomes::fails, 0);
}

TEST_F(BicycleRideTest, TheThirdHitFailsTheRideOnceAndNothingEndsItAgain) {
    for (int hit = 0; hit < 3; ++hit) {
        RideOver(*cone);
        // Three seconds outlast the hit, so the next cone contact is not ignored as part of this
        // one.
        RunFor(3.0f, 0.02f);
        RideAway();
    }
    EXPECT_EQ(lives->lives, 3);
    EXPECT_EQ(RideOutcomes::fails, 1);
    EXPECT_EQ(RideOutcomes::popups, 1);
    EXPECT_EQ(RideOutcomes::failedHeaders, 1);
    EXPECT_TRUE(ride->Ended());

    // After the ride has ended, neither the cone nor the finish may change the counts.
    RideOver(*cone);
    RunFor(3.0f, 0.02f);
    RideAway();
    RideOver(*finish);
    RunFor(1.0f, 0.02f);
    EXPECT_EQ(lives->lives, 3) << "lives lost never pass the hearts there are";
    EXPECT_EQ(RideOutcomes::fails, 1);
    EXPECT_EQ(RideOutcomes::finishes, 0);
    EXPECT_EQ(RideOutcomes::popups, 1);
}

TEST_F(BicycleRideTest, TheFinishWaitsForNoHitAndEndsTheRideOnce) {
    RideOver(*cone);
    // Only about 0.36 s into the hit, which is still playing when the rider reaches the finish.
    RunFor(0.3f, 0.02f);
    RideOver(*finish);
    EXPECT_EQ(RideOutcomes::finishes, 0) << "a hit that is playing holds the ride";
    // Lets the hit play out, so the next visit to the finish can count.
    RunFor(3.0f, 0.02f);
    RideOver(*finish);
    RideAway();
    RideOver(*finish);
    EXPECT_EQ(RideOutcomes::finishes, 1);
    EXPECT_EQ(RideOutcomes::popups, 1);
    RideOver(*cone);
    RunFor(3.0f, 0.02f);
    EXPECT_EQ(lives->lives, 1) << "only the hit before the finish cost a heart";
}

TEST_F(BicycleRideTest, HeartsGoFromTheLastAndNeverMoreThanThereAre) {
    // Five deductions against three hearts: the count must stop at 3, and the extra calls must not
    // reach past the list.
    for (int i = 0; i < 5; ++i) lives->HandleLifeDeduction();
    EXPECT_EQ(lives->lives, 3);
    EXPECT_TRUE(lives->AllLivesEnded());
    // Hearts do not have to vanish at once, so time runs before they are checked.
    RunFor(0.6f);
    for (const auto& heart : lives->hearts) EXPECT_FALSE(heart->object().ActiveSelf());
}

class BicycleLevelTest : public testing::GameServicesTest {};

TEST_F(BicycleLevelTest, AStoredCourseOutsideTheThreeIsBroughtIntoRange) {
    struct Case {
        int stored, shown, next;
    };
    // Stored numbers wrap around three courses: 7 becomes 7 - 6 = 1 and -4 becomes -4 + 6 = 2. A
    // plain remainder would give -1 for -4, so negatives need their own step. The next course is
    // one further and wraps too, so 2 leads to 0.
    for (Case c : {Case{0, 0, 1}, Case{2, 2, 0}, Case{3, 0, 1}, Case{7, 1, 2}, Case{-1, 2, 0}, Case{-4, 2, 0}}) {
        SCOPED_TRACE(c.stored);
        PreferenceHandler::BicycleLevel(c.stored);
        Object& course = world->CreateObject("Course");
        // Built hidden and shown only once the levels and the score are in place, with the stored
        // number already set.
        course.Hide();
        auto& levels = course.Add<BicycleLevelHander>();
        for (int i = 0; i < 3; ++i) levels.levels.push_back(course.AddChild("Level"));
        auto& manager = course.Add<BicycleActivityManager>();
        manager.activityScore = std::make_shared<Int>(0);
        course.Show();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(levels.levels[i]->ActiveSelf(), i == c.shown);
        // The corrected number is written back, not merely used for showing the course.
        EXPECT_EQ(PreferenceHandler::BicycleLevel(), c.shown);
        manager.OnLevelCompleted();
        EXPECT_EQ(PreferenceHandler::BicycleLevel(), c.next);
        EXPECT_EQ(manager.activityScore->GetValue(), 3);
        course.Destroy();
        // The frame after Destroy lets the old course go before the next case builds its own.
        Frame();
    }
}

} // namespace
} // namespace hr

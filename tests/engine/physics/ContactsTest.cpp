/*
 * Checks which enter and exit events physics reports, to whom, how often and in what order. The
 * fixture hangs a trigger zone in the air, and a ContactLog on an object writes down what that
 * object hears as lines of text. Tests move, resize, hide or destroy things, run some steps and
 * compare the lines; events arrive during the steps, so a change must be followed by at least one
 * before it can be checked. Several tests count lines to show that a lasting overlap is not
 * reported again.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFixture.h"

namespace hr::testing {
namespace {

// The zone is a 2 m cube centred at y = 1.5, so it spans 0.5 to 2.5 in height and -1 to 1 in x and
// z. The floor's top at y = 0 stays below it.
class ContactsTest : public PhysicsTest {
protected:
    // Clear of the floor, so that only what moves in is heard.
    Object& zone = Box("Zone", {0, 1.5f, 0}, Vec3(2), true);
    ContactLog& zoneLog = zone.Add<ContactLog>();
};

TEST_F(ContactsTest, AColliderMovedByItsTransformEntersAndLeavesATrigger) {
    Object& crate = Box("Crate", {5, 1.5f, 0});
    auto& crateLog = crate.Add<ContactLog>();
    Steps(2);
    EXPECT_TRUE(zoneLog.lines.empty());

    // The crate has no Rigidbody, so setting the transform is the only thing that moves it. It now
    // spans x = 0 to 1, inside the zone.
    crate.transform().SetPosition({0.5f, 1.5f, 0});
    Steps(1);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"trigger-enter Crate"}));
    EXPECT_EQ(crateLog.lines, (std::vector<std::string>{"trigger-enter Zone"}));

    Steps(5);
    EXPECT_EQ(zoneLog.lines.size(), 1u) << "staying inside reports nothing more";

    crate.transform().SetPosition({5, 1.5f, 0});
    Steps(1);
    EXPECT_EQ(zoneLog.lines.back(), "trigger-exit Crate");
    EXPECT_EQ(crateLog.lines.back(), "trigger-exit Zone");
}

// Nothing moves here: only sizes change, so a search that trusted its last answer for still things
// would hear none of it.
TEST_F(ContactsTest, AStillColliderOrTriggerThatGrowsOrShrinksInPlaceIsHeard) {
    Object& crate = Box("Crate", {2.5f, 1.5f, 0});
    Steps(3);
    ASSERT_TRUE(zoneLog.lines.empty());

    // The crate's near side moves from x = 2 to x = 0.5, past the zone's side at x = 1, while its
    // centre stays put.
    crate.Get<BoxCollider>()->size = Vec3(4);
    Steps(1);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"trigger-enter Crate"}));
    crate.Get<BoxCollider>()->size = Vec3(1);
    Steps(1);
    EXPECT_EQ(zoneLog.lines.back(), "trigger-exit Crate");

    // Now the zone grows instead: its side moves from x = 1 to 2.5 and passes the crate's near
    // side at x = 2.
    zone.Get<BoxCollider>()->size = Vec3(5);
    Steps(1);
    EXPECT_EQ(zoneLog.lines.back(), "trigger-enter Crate");
    Steps(3);
    EXPECT_EQ(zoneLog.lines.size(), 3u) << "staying inside reports nothing more";
    zone.Get<BoxCollider>()->size = Vec3(2);
    Steps(1);
    EXPECT_EQ(zoneLog.lines.back(), "trigger-exit Crate");
}

TEST_F(ContactsTest, ATriggerSwitchedOnAroundABodyReportsAnEnter) {
    // Without gravity the ball hangs inside the zone, so nothing but the switching can cause an
    // event.
    Ball("Ball", {0, 1.5f, 0}).Get<Rigidbody>()->useGravity = false;
    Steps(1);
    ASSERT_EQ(zoneLog.Count("trigger-enter Ball"), 1);

    // Switching the collider off makes the trigger forget who is inside, without an exit. Once it
    // is back on, the same ball counts as new and enters again; hiding the whole object below
    // works the same way.
    zone.Get<BoxCollider>()->SetEnabled(false);
    Steps(2);
    zone.Get<BoxCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(zoneLog.Count("trigger-enter Ball"), 2);

    zone.Hide();
    Steps(2);
    zone.Show();
    Steps(1);
    EXPECT_EQ(zoneLog.Count("trigger-enter Ball"), 3);
    EXPECT_EQ(zoneLog.Count("trigger-exit Ball"), 0) << "a trigger switched off does not report its bodies leaving";
}

TEST_F(ContactsTest, ABodyHiddenAndShownInsideTheSameTriggerDoesNotEnterAgain) {
    Object& ball = Ball("Ball", {0, 1.5f, 0});
    ball.Get<Rigidbody>()->useGravity = false;
    Steps(1);
    ASSERT_EQ(zoneLog.lines, (std::vector<std::string>{"trigger-enter Ball"}));

    // Hiding the body, unlike hiding the trigger, must not lose the pair: Inside leaves the ball
    // out while it is hidden, yet showing it again in the same place brings no second enter.
    ball.Hide();
    Steps(3);
    EXPECT_TRUE(physics.Inside(*zone.Get<Collider>()).empty());
    ball.Show();
    Steps(3);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"trigger-enter Ball"}));
    EXPECT_EQ(physics.Inside(*zone.Get<Collider>()), (std::vector<Collider*>{ball.Get<Collider>()}));

    // Taken away while hidden, it is seen to have left once it is back.
    ball.Hide();
    ball.transform().SetPosition({10, 0, 0});
    Steps(2);
    // Still only the first enter: the exit is held back until the ball is shown again and found to
    // be elsewhere.
    EXPECT_EQ(zoneLog.lines.size(), 1u);
    ball.Show();
    Steps(1);
    EXPECT_EQ(zoneLog.lines.back(), "trigger-exit Ball");
}

TEST_F(ContactsTest, ACharacterWalkingInIsHeardByTheTriggerAndItsOwnComponents) {
    Floor();
    Object& teacher = world.CreateObject("Teacher");
    teacher.tag = "Player";
    teacher.transform().SetPosition({-4, 0.05f, 0});
    auto& controller = teacher.Add<CharacterController>();
    auto& teacherLog = teacher.Add<ContactLog>();
    Steps(1);
    // Walks up to 6 m from x = -4 towards the zone's side at x = -1 and stops at the first event,
    // so the log holds just the enter when it is compared.
    for (int i = 0; i < 60 && zoneLog.lines.empty(); ++i) {
        controller.Move({0.1f, -0.05f, 0});
        Steps(1);
    }
    ASSERT_EQ(zoneLog.lines, (std::vector<std::string>{"trigger-enter Teacher"}));
    EXPECT_EQ(teacherLog.lines, (std::vector<std::string>{"trigger-enter Zone"}));
}

TEST_F(ContactsTest, ABodyLandingOnTheFloorIsTouchedOnceWithANormalPointingUp) {
    Object& floor = Floor();
    auto& floorLog = floor.Add<ContactLog>();
    Object& ball = Ball("Ball", {3, 2, 3}, 0.25f);
    auto& ballLog = ball.Add<ContactLog>();
    // Two seconds of falling and settling. The ball's underside drops 1.75 m, which under ordinary
    // gravity gives an impact speed near 5.9 m/s, well beyond the 4 checked below.
    Steps(100);

    ASSERT_EQ(ballLog.lines, (std::vector<std::string>{"collision-enter Floor"}));
    EXPECT_EQ(floorLog.lines, (std::vector<std::string>{"collision-enter Ball"}));
    const Contact& hit = ballLog.contacts.front();
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f) << "from the floor towards the ball";
    EXPECT_NEAR(hit.point.y, 0, 0.02f);
    EXPECT_LT(hit.relativeVelocity.y, -4) << "it was falling onto a still floor";
    // The two sides hear the same touch with opposite normals, each pointing towards the listener:
    // up for the ball, down for the floor.
    EXPECT_NEAR(floorLog.contacts.front().normal.y, -1, 1e-3f);

    // Both still now, the floor and the sleeping ball are not tested against each other, and their
    // touch is kept.
    Steps(200);
    ASSERT_TRUE(ball.Get<Rigidbody>()->IsSleeping());
    EXPECT_EQ(ballLog.lines.size(), 1u);
    EXPECT_EQ(floorLog.lines.size(), 1u);

    // Lifting the sleeping ball by its transform has to end the touch that was kept while both
    // were still.
    ball.transform().SetPosition({3, 5, 3});
    Steps(1);
    EXPECT_EQ(ballLog.lines.back(), "collision-exit Floor");
}

TEST_F(ContactsTest, ContactsOnAChildColliderAreHeardByTheBodyAboveIt) {
    Object& cart = world.CreateObject("Cart");
    cart.transform().SetPosition({0, 3, 0});
    cart.Add<Rigidbody>();
    auto& cartLog = cart.Add<ContactLog>();
    // The child carries the collider but no Rigidbody; its contacts belong to the cart's body, and
    // so they are logged there.
    Object& wheel = cart.AddChild("Bumper");
    wheel.transform().localPosition = {0, -0.5f, 0};
    wheel.Add<SphereCollider>().radius = 0.3f;
    Floor();
    Steps(100);
    // Counts this one line instead of comparing the whole log, because the cart falls through the
    // zone on its way down and may hear of that as well.
    EXPECT_EQ(cartLog.Count("collision-enter Floor"), 1);
    // The sphere's centre rests 0.3 m above the floor and the cart sits 0.5 m above that centre,
    // which makes 0.8.
    EXPECT_NEAR(cart.transform().Position().y, 0.8f, 0.05f) << "it rests on its child's sphere";
}

// Hides its own object the moment anything enters, as a one-shot pick-up does.
class VanishOnEnter : public Component {
protected:
    // Both objects of the pair change while the event is still being delivered, so whatever sends
    // events must cope with either of them being gone afterwards.
    void OnTriggerEnter(Collider& other) override {
        object().Hide();
        other.object().Destroy();
    }
};

TEST_F(ContactsTest, AHandlerMayHideItsTriggerAndDestroyWhatEnteredIt) {
    Object& pickup = Box("Pickup", {6, 1.5f, 0}, Vec3(1), true);
    auto& pickupLog = pickup.Add<ContactLog>();
    pickup.Add<VanishOnEnter>();
    // Both balls start inside the pick-up, so two enters are due in the same step and the first
    // handler hides the trigger before the second is heard.
    Ball("First", {6, 1.5f, 0}, 0.2f);
    Ball("Second", {6, 1.5f, 0.1f}, 0.2f);
    Steps(3);
    EXPECT_FALSE(pickup.ActiveSelf());
    EXPECT_EQ(pickupLog.lines.size(), 1u) << "once hidden, the trigger's components hear no more";
    EXPECT_EQ(physics.ColliderCount(), 2u) << "the zone and the ball the pick-up did not take";
}

TEST_F(ContactsTest, AStillColliderMovedOntoARestingBodyWakesIt) {
    Floor();
    Object& ball = Ball("Ball", {10, 0.5f, 0});
    Steps(150);
    ASSERT_TRUE(ball.Get<Rigidbody>()->IsSleeping());
    Object& door = Box("Door", {8, 1, 0}, {0.2f, 2, 2});
    // The door's leading face goes from x = 8.1 to 10.1 in steps of 5 cm and meets the ball's near
    // side at 9.5 on the way. A sleeping ball that failed to wake would stay at x = 10.
    for (int i = 0; i < 40; ++i) {
        door.transform().Translate({0.05f, 0, 0});
        Steps(1);
    }
    EXPECT_GT(ball.transform().Position().x, 10.2f) << "pushed along by the door";
}

// A trigger tests only the solids the broadphase has found near it: whatever comes near again after
// leaving, rests long enough to be filed as still, is met by the trigger moving, or takes the place of
// one destroyed, must still be found.
TEST_F(ContactsTest, ATriggerHearsWhatComesNearAgainRestsLongOrReplacesWhatWasDestroyed) {
    Floor();
    Object& crate = Box("Crate", {30, 1.5f, 0});
    Steps(2);
    for (int visit = 0; visit < 2; ++visit) {
        crate.transform().SetPosition({0.5f, 1.5f, 0});
        Steps(1);
        crate.transform().SetPosition({30, 1.5f, 0});
        Steps(3);
    }
    EXPECT_EQ(zoneLog.Count("trigger-enter Crate"), 2);
    EXPECT_EQ(zoneLog.Count("trigger-exit Crate"), 2);

    Object& ball = Ball("Ball", {20, 0.5f, 0});
    Steps(150);
    ASSERT_TRUE(ball.Get<Rigidbody>()->IsSleeping());
    // At y = 1.2 the zone's underside is at 0.2, still clear of the floor but low enough to
    // overlap the ball, whose top is at 1.
    zone.transform().SetPosition({20, 1.2f, 0});
    Steps(1);
    EXPECT_EQ(zoneLog.lines.back(), "trigger-enter Ball") << "a trigger moved onto a body long at rest";

    ball.Destroy();
    Steps(1);
    // The new ball takes the exact place of the destroyed one, so a result remembered for the old
    // collider must not hide it.
    Object& next = Ball("Next", {20, 0.5f, 0});
    next.Get<Rigidbody>()->useGravity = false;
    Steps(1);
    EXPECT_EQ(zoneLog.lines.back(), "trigger-enter Next");
}

TEST_F(ContactsTest, ThingsEnteringATriggerTogetherAreHeardInTheOrderTheyJoined) {
    Object& first = Box("First", {30, 1.5f, 0}, Vec3(0.5f));
    Object& second = Box("Second", {-30, 1.5f, 0}, Vec3(0.5f));
    Object& third = Box("Third", {0, 1.5f, 30}, Vec3(0.5f));
    Steps(2);
    // The boxes are moved in a different order from the one they were created in, so the expected
    // log can only come from the order of joining and not from the order of moving.
    for (Object* o : {&third, &first, &second}) o->transform().SetPosition({0, 1.5f, 0});
    Steps(1);
    EXPECT_EQ(zoneLog.lines,
              (std::vector<std::string>{"trigger-enter First", "trigger-enter Second", "trigger-enter Third"}));
}

} // namespace
} // namespace hr::testing

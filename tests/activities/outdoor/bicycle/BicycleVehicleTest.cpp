/*
 * Checks a stick-steered bicycle in two ways: its static steering and angle rules with plain
 * numbers, and its ride in a stepped physics world. The fixture builds the floor, stick, body,
 * wheels and trails, then lets the body settle before a test begins. The riding tests set the
 * stick or hold a key, advance physics steps and read back position, heading, lean and wheel
 * contact. Their bounds rest on the tuning values in the fixture, so a changed force or smoothing
 * time there can move them.
 */
#include "activities/outdoor/bicycle/BicycleVehicle.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "world/Joystick.h"

namespace hr::testing {
namespace {

TEST(BicycleVehicleRules, TheSteeringLimitFallsWithSpeedBands) {
    struct Case {
        float speed, limit;
    };
    // The speeds 5 and 20 sit exactly on band edges, where the expected answer is -1 and not a
    // neighbour's limit. Turning a strict comparison into an inclusive one would show up here.
    for (Case c : {Case{0, 50}, Case{4.9f, 50}, Case{5, -1}, Case{7, 30}, Case{12, 15}, Case{17, 10}, Case{20, -1},
                   Case{25, 5}}) {
        SCOPED_TRACE(c.speed);
        EXPECT_FLOAT_EQ(BicycleVehicle::SteeringLimit(c.speed), c.limit);
    }
}

TEST(BicycleVehicleRules, AnglesBlendTheShortWayRound) {
    EXPECT_FLOAT_EQ(BicycleVehicle::LerpAngle(10, 30, 0.5f), 20);
    // From 350 to 10 is +20 degrees the short way, so half of it gives 350 + 10 = 360, which is
    // not wrapped to 0. The way back is -20 degrees, so half gives 10 - 10 = 0.
    EXPECT_FLOAT_EQ(BicycleVehicle::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(BicycleVehicle::LerpAngle(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(BicycleVehicle::LerpAngle(-30, 0, 2), 0) << "the blend is clamped";
}

// A 70 kg bicycle body on a front and a rear wheel collider, steered from a stick.
class BicycleVehicleTest : public PhysicsTest {
protected:
    Object& floor = Floor(200);
    Joystick* stick = nullptr;
    BicycleVehicle* bicycle = nullptr;
    Object* body = nullptr;

    void SetUp() override {
        world.AddModule<InputModule>();
        Object& canvas = AddScreenCanvas(world, "Hud");
        stick = &AddUiChild(canvas, "Stick").object().Add<Joystick>();

        body = &world.CreateObject("Bicycle");
        body->transform().SetPosition({0, 0.75f, 0});
        auto& frame = body->Add<BoxCollider>();
        frame.size = {0.25f, 0.5f, 1.3f};
        auto& rb = body->Add<Rigidbody>();
        rb.mass = 70;
        rb.centerOfMass = {0, -0.2f, 0};
        bicycle = &body->Add<BicycleVehicle>();
        bicycle->variableJoystick = *stick;
        bicycle->motorforce = 30;
        bicycle->brakeForce = 400;
        bicycle->speedteercontrolTime = 0.1f;
        bicycle->maxSteeringAngle = 50;
        bicycle->turnSmoothing = 0.15f;
        bicycle->leanSmoothing = 0.1f;
        bicycle->COG = {0, -0.3f, 0};
        for (float z : {0.6f, -0.6f}) {
            Object& mount = body->AddChild(z > 0 ? "FrontMount" : "RearMount");
            // With the body at 0.75, a fully extended wheel reaches down to 0.75 - 0.1 - 0.35 -
            // 0.33 = -0.03, just below a floor at height 0, so the wheels can touch without a
            // drop.
            mount.transform().localPosition = {0, -0.1f, z};
            auto& wheel = mount.Add<WheelCollider>();
            wheel.radius = 0.33f;
            wheel.suspensionDistance = 0.35f;
            // The wheel visuals are objects of their own, not children of the body, so they follow
            // the ride only if the vehicle moves them.
            Object& visual = world.CreateObject(z > 0 ? "FrontWheel" : "RearWheel");
            Object& trail = world.CreateObject(z > 0 ? "FrontTrail" : "RearTrail");
            auto& renderer = trail.Add<TrailRenderer>();
            if (z > 0) {
                bicycle->frontWheel = wheel;
                bicycle->frontWheeltransform = visual.transform();
                bicycle->fronttrail = renderer;
            } else {
                bicycle->backWheel = wheel;
                bicycle->backWheeltransform = visual.transform();
                bicycle->rearttrail = renderer;
            }
        }
        // Lets the suspension come to rest, so that tests start from a standing bicycle.
        Steps(60);
    }
    // Yaw as a signed difference from 0, so that a slight drift to the left reads as -1 and not
    // 359, which the checks near zero rely on.
    float Heading() const { return DeltaAngle(0, body->transform().EulerAngles().y); }
};

TEST_F(BicycleVehicleTest, ItStandsOnBothWheelsAndDrawsTrailsWhereTheyTouch) {
    EXPECT_TRUE(bicycle->frontGrounded);
    EXPECT_TRUE(bicycle->rearGrounded);
    EXPECT_TRUE(bicycle->fronttrail->emitting);
    EXPECT_TRUE(bicycle->rearttrail->emitting);
    EXPECT_NEAR(body->transform().Up().y, 1, 0.01f);
    EXPECT_NEAR(glm::distance(bicycle->frontWheeltransform->Position(), Vec3(0, 0.33f, 0.6f)), 0, 0.15f)
        << "the wheel follows its collider";
}

TEST_F(BicycleVehicleTest, PedallingDrivesItForwardOnItsWheels) {
    stick->input = {0, 1};
    Steps(150);
    const Vec3 p = body->transform().Position();
    EXPECT_GT(p.z, 3);
    EXPECT_NEAR(p.x, 0, 0.3f);
    EXPECT_NEAR(Heading(), 0, 3);
    EXPECT_GT(bicycle->backWheel->Rpm(), 10);
    EXPECT_TRUE(bicycle->frontGrounded && bicycle->rearGrounded);
    EXPECT_NEAR(bicycle->layingammount, 0, 1) << "riding straight it stays upright";

    stick->input = {0, 0};
    bicycle->brakeForce = 600;
    world.Module<InputModule>()->KeyDown(Key::Space);
    Steps(150);
    EXPECT_LT(glm::length(body->Get<Rigidbody>()->Velocity()), 0.2f) << "space brakes it to a stop";
    world.Module<InputModule>()->KeyUp(Key::Space);
}

TEST_F(BicycleVehicleTest, ItTurnsRightLeaningIntoTheTurnAndStandsUpWhenSlow) {
    stick->input = {0, 1};
    Steps(100);
    stick->input = {1, 1};
    Steps(30);
    EXPECT_FLOAT_EQ(bicycle->targetlayingAngle, -45);
    EXPECT_LT(bicycle->layingammount, -10) << "it leans into the turn";
    EXPECT_GT(Heading(), 15) << "a right push turns it towards +x";
    EXPECT_LT(Heading(), 150);
    EXPECT_GT(body->transform().Position().x, 0.2f);
    EXPECT_GT(body->transform().Up().y, 0.5f) << "it leans but does not fall";

    // The stick stays hard right during the braking, so only the loss of speed can bring the lean
    // back to zero.
    stick->input = {1, 0};
    world.Module<InputModule>()->KeyDown(Key::Space);
    Steps(300);
    EXPECT_NEAR(bicycle->layingammount, 0, 2) << "standing still it rights itself, whatever the stick says";
}

} // namespace
} // namespace hr::testing

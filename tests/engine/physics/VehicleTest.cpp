/*
 * Drives a four-wheeled car and a two-wheeled bike on a flat floor and checks that they settle,
 * accelerate, brake and steer as expected. The fixture builds the car and gathers its wheels. The
 * tests set torque, brakes and steering on the wheel colliders, run fixed steps and then read the
 * body's pose and velocity or the wheels' own reports. Those wheel settings persist until set
 * again, so a test has to clear what it no longer wants.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/WheelCollider.h"

namespace hr::testing {
namespace {

// A 400 kg cart on four wheels, resting on a wide floor.
class VehicleTest : public PhysicsTest {
protected:
    // These members depend on their order: the car must exist before its wheels can be gathered
    // from it.
    Object& floor = Floor(200);
    Object& car = MakeCar();
    std::vector<WheelCollider*> wheels = car.GetAllInChildren<WheelCollider>();

    Object& MakeCar() {
        Object& o = world.CreateObject("Car");
        o.transform().SetPosition({0, 0.8f, 0});
        auto& box = o.Add<BoxCollider>();
        box.size = {1.6f, 0.4f, 3};
        auto& rb = o.Add<Rigidbody>();
        rb.mass = 400;
        rb.centerOfMass = {0, -0.3f, 0}; // low, like an engine under the floor

        // The mounts are level with the car's origin, so the car's height is also the height its
        // springs hang from. Front or rear goes by the sign of z, and the name given here decides
        // which wheels steer.
        for (Vec3 mount : {Vec3(-0.8f, 0, 1.2f), Vec3(0.8f, 0, 1.2f), Vec3(-0.8f, 0, -1.2f), Vec3(0.8f, 0, -1.2f)}) {
            Object& w = o.AddChild(mount.z > 0 ? "Front" : "Rear");
            w.transform().localPosition = mount;
            auto& wheel = w.Add<WheelCollider>();
            wheel.radius = 0.35f;
            wheel.suspensionDistance = 0.4f;
        }
        return o;
    }
    // Sets the torque on all four wheels but the steering angle on the front pair alone. Brakes
    // are left as they are.
    void Drive(float torque, float steer, int steps) {
        for (int i = 0; i < steps; ++i) {
            for (WheelCollider* w : wheels) {
                w->motorTorque = torque;
                if (w->object().name == "Front") w->steerAngle = steer;
            }
            Steps(1);
        }
    }
    // Degrees turned about the upright axis from facing +z, positive towards +x.
    float Heading() const { return DeltaAngle(0, car.transform().EulerAngles().y); }
};

TEST_F(VehicleTest, ItSettlesOnItsWheels) {
    Steps(100);
    for (WheelCollider* w : wheels) EXPECT_TRUE(w->IsGrounded());
    float y = car.transform().Position().y;
    // Lying on its belly the car would sit at 0.2, half its box's height. The upper limit is the
    // wheel's radius plus the full spring length, 0.75, with a little slack.
    EXPECT_GT(y, 0.35f + 0.2f) << "held up by its springs, not its body";
    EXPECT_LT(y, 0.35f + 0.4f + 0.05f);
    EXPECT_NEAR(car.transform().Up().y, 1, 1e-3f);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->object().name, "Floor");
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
}

TEST_F(VehicleTest, MotorTorqueDrivesItForwardAndBrakesStopIt) {
    Steps(50);
    Drive(300, 0, 75);
    Vec3 p = car.transform().Position();
    EXPECT_GT(p.z, 5);
    EXPECT_NEAR(p.x, 0, 0.2f);
    EXPECT_NEAR(Heading(), 0, 2);
    EXPECT_GT(wheels[0]->Rpm(), 10) << "its wheels turn as it goes";

    for (WheelCollider* w : wheels) w->brakeTorque = 300;
    // Driving with zero torque matters: the wheels would otherwise keep the 300 from before and
    // push against the brakes.
    Drive(0, 0, 150);
    Vec3 v = car.Get<Rigidbody>()->Velocity();
    // Vertical speed is left out, so slight bobbing on the springs does not count as rolling.
    EXPECT_LT(glm::length(Vec2(v.x, v.z)), 0.05f);
    EXPECT_NEAR(car.transform().Up().y, 1, 0.01f) << "it stops on its wheels";
}

TEST_F(VehicleTest, SteeringRightTurnsItRight) {
    Steps(50);
    Drive(300, 20, 50);
    EXPECT_GT(Heading(), 20) << "positive steering turns towards +x";
    EXPECT_GT(car.transform().Position().x, 1);
    EXPECT_NEAR(car.transform().Up().y, 1, 0.05f) << "it stays on its wheels";
}

TEST_F(VehicleTest, TheWheelPoseHangsBelowTheMountSteeredAndRolling) {
    Steps(50);
    for (WheelCollider* w : wheels) w->steerAngle = w->object().name == "Front" ? 30 : 0;
    // One step lets the wheels take up the new angle before the pose is read.
    Steps(1);
    Vec3 position;
    Quat rotation;
    // The first wheel is the front one mounted at x -0.8, so it should be turned by 30 degrees and
    // still sit directly below its mount.
    wheels[0]->GetWorldPose(position, rotation);
    EXPECT_NEAR(position.y, 0.35f, 0.02f) << "the wheel's centre is a radius above the ground";
    EXPECT_NEAR(position.x, -0.8f, 0.02f);
    EXPECT_NEAR(DeltaAngle(0, ToEuler(rotation).y), 30, 0.5f);
}

// A rider that holds a two-wheeled body level every step, as a bicycle's rider does.
class KeepLevel : public Component {
protected:
    void OnPhysicsStep() override {
        Vec3 euler = transform().EulerAngles();
        // Keeps pitch and heading and sets the roll to zero. Two wheels in line have no sideways
        // support, so this is what holds the bike up. Moving a body through its transform keeps
        // its velocity, so the bike does not lose speed.
        transform().SetRotation(FromEuler({euler.x, euler.y, 0}));
    }
};

TEST_F(VehicleTest, TwoWheelsKeptLevelByTheirRiderRideForward) {
    Object& bike = world.CreateObject("Bike");
    // Well to the side of the fixture's car, which is standing at x 0 in the same world.
    bike.transform().SetPosition({10, 0.9f, 0});
    bike.Add<BoxCollider>().size = {0.2f, 0.5f, 1.2f};
    auto& rb = bike.Add<Rigidbody>();
    rb.mass = 80;
    rb.centerOfMass = {0, -0.2f, 0};
    bike.Add<KeepLevel>();
    WheelCollider* rear = nullptr;
    for (float z : {0.6f, -0.6f}) {
        auto& wheel = bike.AddChild(z > 0 ? "Front" : "Rear").Add<WheelCollider>();
        wheel.transform().localPosition = {0, -0.1f, z};
        wheel.radius = 0.33f;
        // Just the rear wheel is remembered, as it alone gets a motor; the front one rolls freely.
        if (z < 0) rear = &wheel;
    }
    rear->motorTorque = 100;
    // Three seconds of riding. It should go more than 8 m forward while straying less than half a
    // metre sideways.
    Steps(150);
    EXPECT_GT(bike.transform().Position().z, 8);
    EXPECT_NEAR(bike.transform().Position().x, 10, 0.5f);
    EXPECT_NEAR(DeltaAngle(0, bike.transform().EulerAngles().z), 0, 1) << "held level";
    EXPECT_TRUE(rear->IsGrounded());
}

} // namespace
} // namespace hr::testing

/*
 * Each physics step reads the stick and the brake key, then drives the wheels, steers, poses the
 * wheel models, leans the body and updates trails and cranks. Steering has to run before Lean,
 * which reads the steering angle and the target lean it sets. The lean is written straight into
 * the transform's rotation, and the matching spin is taken out of the body.
 */
#include "activities/outdoor/bicycle/BicycleVehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"
#include "world/Joystick.h"

namespace hr {
namespace {

constexpr float StandStillSpeed = 1;   // metres a second
constexpr float StandUpRate = 0.05f;   // of the remaining lean a step, when slow
constexpr float StraightWithin = 0.5f; // degrees of steering that count as straight
constexpr float DownForceAbove = 5;    // metres a second

} // namespace

// The floor brings the difference into 0..360, and a turn over 180 is taken the other way round.
// From 350 to 10 the raw -340 becomes 20, so t = 0.5 gives 360: the result itself is not wrapped.
float BicycleVehicle::LerpAngle(float a, float b, float t) {
    float d = b - a - 360 * std::floor((b - a) / 360);
    if (d > 180) d -= 360;
    return a + d * std::clamp(t, 0.0f, 1.0f);
}

float BicycleVehicle::SteeringLimit(float speed) {
    struct Band {
        float below, limit;
    };
    constexpr Band bands[] = {{5, 50}, {10, 30}, {15, 15}, {20, 10}};
    float from = -1;
    for (const Band& band : bands) {
        // Both ends are strict, so exactly 5, 10, 15 or 20 fits no band and ends as -1, on which
        // Steering keeps its previous limit. The start at -1 lets a standstill into the first
        // band: 0 gives 50, 12 gives 15.
        if (speed > from && speed < band.below) return band.limit;
        from = band.below;
    }
    return speed > 20 ? 5 : -1;
}

void BicycleVehicle::OnStarted() {
    if (fronttrail) fronttrail->emitting = false;
    if (rearttrail) rearttrail->emitting = false;
    rb = object().Get<Rigidbody>();
}

void BicycleVehicle::OnPhysicsStep() {
    horizontalInput = variableJoystick ? variableJoystick->Horizontal() : 0;
    vereticallInput = variableJoystick ? variableJoystick->Vertical() : 0;
    braking = Input::GetKey(Key::Space);
    const float speed = rb ? glm::length(rb->Velocity()) : 0;

    Engine();
    Steering(speed);
    Wheels();
    if (handle) {
        const Vec3 e = handle->LocalEulerAngles();
        handle->SetLocalEulerAngles({e.x, currentSteeringAngle, e.z});
    }
    Lean(speed);
    if (rb && speed > DownForceAbove) rb->AddForce({0, -speed, 0});

    frontGrounded = frontWheel && frontWheel->IsGrounded();
    rearGrounded = backWheel && backWheel->IsGrounded();
    if (fronttrail) fronttrail->emitting = frontGrounded;
    if (rearttrail) rearttrail->emitting = rearGrounded;

    if (pedal) {
        // Speed is a length and has no sign, so the stick's vertical push decides which way the
        // cranks turn.
        const float s = vereticallInput >= 0 ? speed : -speed;
        pedal->Rotate({-pedalRotationSpeed * s * Time::DeltaTime(), 0, 0});
    }
}

void BicycleVehicle::Engine() {
    if (backWheel) backWheel->motorTorque = vereticallInput * motorforce;
    currentbrakeForce = braking ? brakeForce : 0;
    for (const Ref<WheelCollider>& wheel : {frontWheel, backWheel})
        if (wheel) wheel->brakeTorque = currentbrakeForce;
}

void BicycleVehicle::Steering(float speed) {
    const float limit = SteeringLimit(speed);
    if (limit >= 0) maxSteeringAngle = LerpAngle(maxSteeringAngle, limit, speedteercontrolTime);
    // Closes a share of the gap each step: with the limit steady at 30, a full push and
    // turnSmoothing 0.1, the angle goes 0, 3, 5.7.
    currentSteeringAngle +=
        (maxSteeringAngle * horizontalInput - currentSteeringAngle) * std::clamp(turnSmoothing, 0.0f, 1.0f);
    if (frontWheel) frontWheel->steerAngle = currentSteeringAngle;
    targetlayingAngle = -(horizontalInput * maxlayingAngle);
}

void BicycleVehicle::Wheels() {
    const std::pair<Ref<WheelCollider>, Ref<Transform>> pairs[] = {{frontWheel, frontWheeltransform},
                                                                   {backWheel, backWheeltransform}};
    for (const auto& [wheel, visual] : pairs) {
        if (!wheel || !visual) continue;
        Vec3 position;
        Quat rotation;
        wheel->GetWorldPose(position, rotation);
        visual->SetPosition(position);
        visual->SetRotation(rotation);
    }
}

void BicycleVehicle::Lean(float speed) {
    const Vec3 e = transform().EulerAngles();
    // Slowness is tested first, so a nearly stopped bicycle rights itself even with the bars
    // turned. It loses 5 % of its lean a step: 20 degrees become 19, then 18.05.
    if (speed < StandStillSpeed) {
        layingammount = LerpAngle(layingammount, 0, StandUpRate);
    } else if (std::abs(currentSteeringAngle) < StraightWithin) {
        layingammount = LerpAngle(layingammount, 0, leanSmoothing);
    } else {
        layingammount = LerpAngle(layingammount, targetlayingAngle, leanSmoothing);
        if (rb) rb->centerOfMass = {rb->centerOfMass.x, COG.y, rb->centerOfMass.z};
    }
    transform().SetEulerAngles({e.x, e.y, layingammount});
    // The lean is set, not simulated: a spin about the bicycle's length would only topple it.
    if (rb) {
        const Vec3 along = transform().Forward();
        const Vec3 spin = rb->AngularVelocity();
        // Takes away the part of the spin that lies along the forward axis and keeps the rest:
        // with forward (0, 0, 1), a spin of (1, 2, 3) becomes (1, 2, 0).
        rb->SetAngularVelocity(spin - along * glm::dot(spin, along));
    }
}

} // namespace hr

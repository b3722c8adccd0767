/*
 * Turns the frame's input into one Move call that carries both the walk and the fall, then turns
 * the camera pivot in the late frame. Speed is blended from the velocity the controller reports,
 * not from last frame's own value. The pivot's yaw and pitch are kept here as running angles, read
 * from its transform only at the start.
 */
#include "engine/physics/ThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/scene/Object.h"

namespace hr {

namespace {

// Close enough to the wanted speed to take it outright, metres per second.
constexpr float SpeedSnap = 0.1f;
// Standing on the ground, the character is held down at this speed so it follows slopes.
constexpr float GroundedFallSpeed = 2.0f;
constexpr float Stillness = 0.01f;

float SmoothDampAngle(float current, float target, float& velocity, float smoothSeconds, float dt) {
    // Moves the target to the nearest equivalent angle, so the turn takes the short way: from 350
    // to 10 it aims for 370, not back through 340.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, std::max(smoothSeconds, 1e-4f), dt);
}

} // namespace

bool ThirdPersonController::Grounded() const {
    return controller_ && controller_->IsGrounded();
}

void ThirdPersonController::OnStarted() {
    if (!input) input = object().Get<CharacterInput>();
    Vec3 euler = lookTarget ? lookTarget->EulerAngles() : Vec3(0);
    lookYaw_ = euler.y;
    // Makes the pitch signed, so that 350 becomes -10 and fits the range from pitchMin to
    // pitchMax.
    lookPitch_ = DeltaAngle(0, euler.x);
}

void ThirdPersonController::OnFrame() {
    float dt = world().Time().deltaTime;
    controller_ = object().Get<CharacterController>();
    if (!controller_ || dt <= 0) return;

    const CharacterInput* in = input.Get();
    Vec2 move = in ? in->move : Vec2(0);
    float push = std::min(glm::length(move), 1.0f);
    bool moving = push > Stillness;
    motionSpeed_ = moving ? (in->analogMovement ? push : 1.0f) : 0.0f;

    float wanted = moving ? (in->sprint ? sprintSpeed : walkSpeed) : 0.0f;
    Vec3 velocity = controller_->Velocity();
    float current = glm::length(Vec2(velocity.x, velocity.z));
    float target = wanted * motionSpeed_;
    // At 0.02 s and an acceleration of 10 this closes a fifth of the gap. The clamp prevents
    // overshoot once a frame exceeds 0.1 s.
    float blend = Clamp01(dt * acceleration);
    speed_ = std::abs(current - target) > SpeedSnap ? Lerp(current, target, blend) : target;
    animationSpeed_ = Lerp(animationSpeed_, wanted, blend);
    if (animationSpeed_ < Stillness) animationSpeed_ = 0;

    Transform& t = transform();
    float yaw = t.EulerAngles().y;
    // With the stick released, the remaining speed carries the character the way it faces.
    float heading = yaw;
    if (moving) {
        float viewYaw = view ? view->EulerAngles().y : cameraYaw;
        // Zero degrees is forward, hence x before y: a stick held right gives 90, and a view yaw
        // of 30 makes it 120. Movement uses this heading at once, while the visible turn lags
        // behind.
        heading = std::atan2(move.x, move.y) * RadToDeg + viewYaw;
        yaw = SmoothDampAngle(yaw, heading, turnVelocity_, turnSmoothSeconds, dt);
        t.SetRotation(FromEuler({0, yaw, 0}));
    }
    Vec3 direction = FromEuler({0, heading, 0}) * Axis::Forward;

    if (controller_->IsGrounded())
        verticalSpeed_ = -GroundedFallSpeed;
    else
        verticalSpeed_ = std::max(verticalSpeed_ - gravity * dt, -terminalSpeed);

    controller_->Move(direction * (speed_ * dt) + Vec3(0, verticalSpeed_ * dt, 0));
}

void ThirdPersonController::OnLateFrame() {
    const CharacterInput* in = input.Get();
    if (!lookTarget || !in || glm::length(in->look) < Stillness) return;
    lookYaw_ = WrapDegrees(lookYaw_ + in->look.x * lookSensitivity);
    lookPitch_ = std::clamp(lookPitch_ + in->look.y * lookSensitivity, pitchMin, pitchMax);
    lookTarget->SetRotation(FromEuler({lookPitch_, lookYaw_, 0}));
}

} // namespace hr

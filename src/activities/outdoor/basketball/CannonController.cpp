/*
 * Aiming and firing are separate steps that share currentSpeed, currentAngle and the turret's
 * rotation. Either SetTarget method measures the way to the point with FrameTo, solves for the
 * missing speed or angle and turns the launcher through SetTurret. Fire later uses whatever the
 * latest aim left, and refuses if HasLaunch finds it unusable. Angles are kept in degrees and
 * handed to ProjectileMath in radians.
 */
#include "activities/outdoor/basketball/CannonController.h"

#include <cmath>

#include "activities/outdoor/basketball/ProjectileMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"

namespace hr {
namespace {

constexpr float Degrees = 180 / Pi;
// Closer than this across the ground, a target is overhead and has no direction to turn to.
constexpr float LeastDistance = 0.01f;

} // namespace

void CannonController::OnStarted() {
    for (int i = 0; i < poolAmount; ++i) {
        Object* ball = world().Instantiate(projectilePrefab, poolParent ? &poolParent->object() : &object());
        // A failed copy ends the filling; the pool keeps what it has and never grows later.
        if (!ball) break;
        ball->Hide();
        projectilePool.push_back(ball);
    }
}

// Splits the way to the point into height and ground distance: an offset of (3, 2, 4) gives height
// 2, planar (3, 0, 4) and distance 5. Gravity is a positive magnitude here.
CannonController::AimFrame CannonController::FrameTo(Vec3 point) const {
    AimFrame frame;
    const Vec3 direction = point - (firePoint ? firePoint->Position() : transform().Position());
    frame.height = direction.y;
    frame.planar = direction - Axis::Up * glm::dot(Axis::Up, direction);
    frame.distance = glm::length(frame.planar);
    auto* physics = world().Module<PhysicsWorld>();
    frame.gravity = glm::length(physics ? physics->gravity : Vec3(0, -Gravity, 0));
    return frame;
}

void CannonController::SetTargetWithAngle(Vec3 point, float angle, float) {
    currentAngle = angle;
    const float a = angle / Degrees;
    const AimFrame frame = FrameTo(point);
    // LaunchSpeed and TimeOfFlight are given the height negated, as the drop from fire point to
    // target, while LaunchAngle below takes it as it is.
    currentSpeed = ProjectileMath::LaunchSpeed(frame.distance, -frame.height, frame.gravity, a);
    SetTurret(frame.planar, currentAngle);
    currentTimeOfFlight = ProjectileMath::TimeOfFlight(currentSpeed, a, -frame.height, frame.gravity);
}

void CannonController::SetTargetWithSpeed(Vec3 point, float speed, bool useLowAngle) {
    currentSpeed = speed;
    const AimFrame frame = FrameTo(point);
    float high = 0, low = 0;
    // When no angle reaches the point, the base still turns towards it and the flight time is
    // worked out from the old angle.
    if (ProjectileMath::LaunchAngle(speed, frame.distance, frame.height, frame.gravity, high, low))
        currentAngle = (useLowAngle ? low : high) * Degrees;
    SetTurret(frame.planar, currentAngle);
    currentTimeOfFlight =
        ProjectileMath::TimeOfFlight(currentSpeed, currentAngle / Degrees, -frame.height, frame.gravity);
}

void CannonController::SetTurret(Vec3 planarDirection, float turretAngle) {
    if (glm::length(planarDirection) > LeastDistance && cannonBase)
        cannonBase->SetRotation(LookRotation(planarDirection, Axis::Up) * FromEuler({-90, -90, 0}));
    // A non-finite angle is kept out of the rotation, so the turret holds its last tilt. Fire
    // sends the ball along this turret's up axis, so a change here changes the throw.
    if (turret && std::isfinite(turretAngle))
        turret->localRotation = FromEuler({90, 90, 0}) * AngleAxis(turretAngle, Axis::Forward);
}

bool CannonController::HasLaunch() const {
    // An aim without a solution shows up as a speed or angle that is not finite, or a speed that
    // is not above zero.
    return std::isfinite(currentSpeed) && currentSpeed > 0 && std::isfinite(currentAngle);
}

Object* CannonController::FreeBall() const {
    // A hidden ball is a free one, so hiding it after its flight is what returns it to the pool.
    for (const Ref<Object>& ball : projectilePool)
        if (ball && !ball->ActiveSelf()) return ball.Get();
    return nullptr;
}

void CannonController::Fire() {
    const auto now = static_cast<float>(Time::Now());
    // A shot exactly at the end of the cool-down is still refused: after one at 10 s with a
    // cool-down of 1, the next must come later than 11 s. The far negative starting time lets the
    // first through.
    if (!(now > lastShotTime_ + cooldown)) return;
    Object* ball = FreeBall();
    if (!ball || !turret || !HasLaunch()) return;
    ball->Show();
    ball->transform().SetPosition(turret->Position());
    if (auto* body = ball->Get<Rigidbody>()) body->SetVelocity(turret->Up() * currentSpeed);
    // Set only once a ball has gone, so a refused shot costs no cool-down.
    lastShotTime_ = now;
    lastShotTimeOfFlight_ = currentTimeOfFlight;
}

} // namespace hr

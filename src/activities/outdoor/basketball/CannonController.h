#pragma once

// The launcher behind the basketball throw. Aimed at a point, it works out the launch that carries a
// ball there (by a fixed angle, or by a fixed speed), turns its base towards the point and tilts its
// turret to the launch angle. Fired, it takes a free ball from its pool, puts it at the turret and
// sends it along the turret's up axis; physics does the rest.
//
// An aim with no real launch (a point on or above the launch angle's line, or straight overhead) is
// kept as no launch at all: firing then sends nothing, as does firing with every ball still in play.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

class CannonController : public Component {
public:
    Ref<Transform> cannonBase;
    Ref<Transform> turret;
    Ref<Transform> firePoint;
    std::string projectilePrefab; // the ball's template
    int poolAmount = 0;
    Ref<Transform> poolParent;
    float cooldown = 1;
    float currentSpeed = 0;
    float currentAngle = 0; // degrees
    float currentTimeOfFlight = 0;
    std::vector<Ref<Object>> projectilePool;

    float LastShotTime() const { return lastShotTime_; }
    void LastShotTime(float t) { lastShotTime_ = t; }
    float LastShotTimeOfFlight() const { return lastShotTimeOfFlight_; }
    void LastShotTimeOfFlight(float t) { lastShotTimeOfFlight_ = t; }

    // Aims at `point` with a launch angle in degrees; the third argument is not used.
    void SetTargetWithAngle(Vec3 point, float angle, float ballSpeedMultiplier = 1);
    // Aims at `point` with a launch speed; out of reach keeps the previous angle.
    void SetTargetWithSpeed(Vec3 point, float speed, bool useLowAngle);
    // Launches a ball if the cool-down allows, a ball is free and the aim has a real launch.
    void Fire();
    void SetTurret(Vec3 planarDirection, float turretAngle);

    // Whether the latest aim can be launched.
    bool HasLaunch() const;

protected:
    void OnStarted() override;

private:
    struct AimFrame {
        float height = 0;   // of the target above the fire point
        Vec3 planar{0};     // towards the target across the ground
        float distance = 0; // across the ground
        float gravity = 0;
    };
    AimFrame FrameTo(Vec3 point) const;
    Object* FreeBall() const;

    float lastShotTime_ = -1e9f;
    float lastShotTimeOfFlight_ = 0;
};

} // namespace hr

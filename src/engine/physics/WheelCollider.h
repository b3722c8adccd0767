#pragma once

// One wheel of a vehicle: a ray from the wheel's mount down to the ground, with a spring, grip, a motor
// and a brake. It drives the nearest Rigidbody on its object or above it; that body's wheels together
// make the vehicle. The mount is the wheel's transform (plus `center`); the wheel hangs below it by up
// to `suspensionDistance`, and rolls forward along the body's +z with positive motor torque.
//
// Positive steer angles turn towards +x (right). Wheel visuals copy GetWorldPose() every step.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Collider;
class PhysicsWorld;

struct WheelHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float suspensionLength = 0; // from the mount to the wheel's centre, metres
};

class WheelCollider : public Component {
public:
    Vec3 center{0};
    float radius = 0.35f;              // metres
    float suspensionDistance = 0.3f;   // rest length from the mount to the wheel's centre, metres
    float maxSuspensionTravel = 0.2f;  // metres the spring may compress from rest
    float suspensionStiffness = 30.0f; // spring rate per kilogram of the body, per metre
    float dampingCompression = 2.3f;
    float dampingRelaxation = 4.4f;
    float grip = 3.0f;          // how hard the tyre holds the road before it slides
    float rollInfluence = 0.1f; // 0 keeps the body level in turns, 1 lets it roll fully

    float motorTorque = 0; // newton-metres; positive drives forward
    float brakeTorque = 0; // newton-metres
    float steerAngle = 0;  // degrees about the body's up axis

    ~WheelCollider() override;

    bool IsGrounded() const;
    // False (and `hit` unchanged) while the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // The wheel's centre and its rotation, steered and rolled, for the visual wheel.
    void GetWorldPose(Vec3& position, Quat& rotation) const;
    float Rpm() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* registeredIn_ = nullptr;
};

} // namespace hr

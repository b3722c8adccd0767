#pragma once

// Makes an object a moving body: gravity, pushes and collisions move its transform. The colliders on
// its object and below it (down to another body) make up its shape. A kinematic body is moved only by
// its transform, pushes dynamic bodies aside and reports no velocity of its own.
//
// Plain fields are read before every physics step. Moving a dynamic body's transform places it there
// at the next step and keeps its velocity.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class PhysicsWorld;
struct BodyState;

enum class ForceMode {
    Force,          // newtons, spread over the step
    Impulse,        // newton-seconds, at once
    Acceleration,   // metres per second squared, whatever the mass
    VelocityChange, // metres per second, at once, whatever the mass
};

class Rigidbody : public Component {
public:
    float mass = 1.0f; // kilograms
    bool useGravity = true;
    float drag = 0.0f;         // linear slowing, per second
    float angularDrag = 0.05f; // rotational slowing, per second
    Vec3 centerOfMass{0};      // in the object's local space
    // Rotation about a world axis is held still where its flag is set (x, y, z).
    glm::bvec3 freezeRotation{false};

    ~Rigidbody() override;

    bool IsKinematic() const { return kinematic_; }
    // Making a body kinematic clears its velocity; making it dynamic starts it at rest.
    void SetKinematic(bool kinematic);

    // Zero while kinematic or outside the world.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // The world position of the centre of mass.
    Vec3 WorldCenterOfMass() const;
    // Whether the body has come to rest and stopped being simulated until something wakes it.
    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    BodyState* State() const;
    PhysicsWorld* registeredIn_ = nullptr;
    bool kinematic_ = false;
};

} // namespace hr

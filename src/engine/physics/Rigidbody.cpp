/*
 * Relays calls on a body to Bullet, looking the simulation's state up afresh instead of keeping a
 * pointer to it. Without a registered body, or while kinematic, velocities read as zero and pushes
 * are dropped, not stored for later. A push that goes through also wakes the body, since Bullet
 * does not move a sleeping one.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace hr {

namespace {

btRigidBody* Bullet(const BodyState* state) {
    return state ? state->body.get() : nullptr;
}

} // namespace

BodyState* Rigidbody::State() const {
    return registeredIn_ ? registeredIn_->sim_->Find(*this) : nullptr;
}

Rigidbody::~Rigidbody() {
    // Covers destruction while still registered, so the physics world is not left with a destroyed
    // body.
    if (registeredIn_) registeredIn_->Unregister(*this);
}

void Rigidbody::OnEnabled() {
    PhysicsWorld::Of(world()).Register(*this);
}

void Rigidbody::OnDisabled() {
    if (registeredIn_) registeredIn_->Unregister(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    // Stored before the registration check, so a change made outside the world is kept, and before
    // SyncBody, so the flag is already current when the body is synced.
    kinematic_ = kinematic;
    if (!registeredIn_) return;
    if (BodyState* state = registeredIn_->sim_->Find(*this)) registeredIn_->sim_->SyncBody(*state);
}

Vec3 Rigidbody::Velocity() const {
    btRigidBody* b = Bullet(State());
    return b && !kinematic_ ? FromBt(b->getLinearVelocity()) : Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    btRigidBody* b = Bullet(State());
    if (!b || kinematic_) return;
    b->setLinearVelocity(ToBt(velocity));
    b->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
    btRigidBody* b = Bullet(State());
    return b && !kinematic_ ? FromBt(b->getAngularVelocity()) : Vec3(0);
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    btRigidBody* b = Bullet(State());
    if (!b || kinematic_) return;
    b->setAngularVelocity(ToBt(radiansPerSecond));
    b->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody* b = Bullet(State());
    if (!b || kinematic_) return;
    // The floor keeps the Impulse division finite: a mass of 0 counts as 0.0001, so an impulse of
    // 1 adds 10000 m/s.
    float bodyMass = std::max(mass, 1e-4f);
    switch (mode) {
    case ForceMode::Force: b->applyCentralForce(ToBt(force)); break;
    // Bullet divides a force by its own mass for the body, so multiplying first cancels that while
    // the two agree: 3 m/s² on 2 kg goes in as 6 N.
    case ForceMode::Acceleration: b->applyCentralForce(ToBt(force * bodyMass)); break;
    // By the mass as the rule sees it, even if the simulation has not caught up with a change yet.
    case ForceMode::Impulse: b->setLinearVelocity(b->getLinearVelocity() + ToBt(force / bodyMass)); break;
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + ToBt(force)); break;
    }
    b->activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    btRigidBody* b = Bullet(State());
    if (!b || kinematic_) return;
    // Bullet takes the point as a world-space offset from the centre of mass. A push at the centre
    // itself has a zero arm and so adds no spin.
    btVector3 arm = ToBt(worldPoint) - b->getCenterOfMassPosition();
    float bodyMass = std::max(mass, 1e-4f);
    switch (mode) {
    case ForceMode::Force: b->applyForce(ToBt(force), arm); break;
    case ForceMode::Acceleration: b->applyForce(ToBt(force * bodyMass), arm); break;
    case ForceMode::Impulse: b->applyImpulse(ToBt(force), arm); break;
    case ForceMode::VelocityChange: b->applyImpulse(ToBt(force * bodyMass), arm); break;
    }
    b->activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* b = Bullet(State());
    if (!b || kinematic_) return;
    switch (mode) {
    case ForceMode::Force: b->applyTorque(ToBt(torque)); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
        // Whatever the body's inertia: scale by it so the change is exactly what was asked.
        btVector3 change = ToBt(torque);
        // This tensor is in world axes, as the torque is, so `change` needs no conversion.
        btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
        if (mode == ForceMode::Acceleration)
            b->applyTorque(inertia * change);
        else
            b->applyTorqueImpulse(inertia * change);
        break;
    }
    }
    b->activate(true);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    if (btRigidBody* b = Bullet(State())) return FromBt(b->getCenterOfMassPosition());
    // With no body to ask, the point is worked out from the transform.
    return transform().Position() + transform().Rotation() * centerOfMass;
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Bullet(State());
    return b && !kinematic_ && !b->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Bullet(State())) b->activate(true);
}

} // namespace hr

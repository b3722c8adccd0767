/*
 * Runs each body's wheels as one Bullet raycast vehicle. SyncWheels copies the components'
 * settings into the vehicle before a step, the vehicle casts its rays through castRay during it,
 * and ReadWheels copies contacts, spin and poses back into the wheel states afterwards. The
 * component's getters read those stored states. Attaching or detaching a wheel marks the vehicle
 * for rebuilding, and a wheel's index, its place in the body's list and its turn in the ray order
 * must stay the same number.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace hr {

namespace {

// The radius divides the motor and brake torques, so it must not reach zero.
constexpr float MinimumRadius = 0.01f;
// Large enough that the spring never gives way under any vehicle the game has, newtons.
constexpr float StrongestSpring = 1e7f;
const btVector3 WheelDown(0, -1, 0);
// The axle points left so that the rolling direction (up x axle) is forward.
const btVector3 WheelAxle(-1, 0, 0);

// The offset is scaled, then rotated, then added to the position: at scale 2, a center of (0, 0.5,
// 0) puts the mount 1 m along the wheel's own up axis.
Vec3 MountOf(const WheelCollider& wheel) {
    const Transform& t = wheel.transform();
    return t.Position() + t.Rotation() * (wheel.center * t.LossyScale());
}

} // namespace

// --- The simulation's side ---

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        PhysicsSimulation& sim;
        const BodyState& body;
        ColliderState* hit = nullptr;
        Callback(PhysicsSimulation& s, const BodyState& b, const btVector3& f, const btVector3& t)
            : ClosestRayResultCallback(f, t), sim(s), body(b) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // Drops the vehicle's own body by its broadphase entry, before its shapes are tested.
            return proxy->m_clientObject != body.body.get() && ClosestRayResultCallback::needsCollision(proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // For a compound shape Bullet reports the child's index in the triangle field; -1
            // stands for no child.
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderState* state = sim.Resolve(r.m_collisionObject, child);
            // Returning the current closest fraction leaves the ray at its length, so a trigger in
            // front of the road does not hide the road behind it.
            if (!state || state->trigger || state->rider == &body) return m_closestHitFraction;
            hit = state;
            return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    } callback(impl_, body_, from, to);
    callback.m_collisionFilterGroup = Group::Query;
    callback.m_collisionFilterMask = Group::Solid;
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    impl_.dynamics.rayTest(from, to, callback);

    // The vehicle casts its wheels in order, once each per step.
    WheelState* wheel = body_.wheels.empty() ? nullptr : body_.wheels[next++ % body_.wheels.size()];
    if (!callback.hasHit()) {
        if (wheel) wheel->ground.Reset();
        return nullptr;
    }
    result.m_hitPointInWorld = callback.m_hitPointWorld;
    result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
    result.m_distFraction = callback.m_closestHitFraction;
    if (wheel) wheel->ground = callback.hit ? callback.hit->ref : Ref<Collider>();
    // Bullet takes a non-null return as contact, which is why a miss returns null above.
    return const_cast<btCollisionObject*>(callback.m_collisionObject);
}

void PhysicsSimulation::AttachWheel(WheelState& wheel) {
    for (const Object* o = &wheel.wheel->object(); o; o = o->Parent())
        if (auto* rb = o->Get<Rigidbody>())
            if (BodyState* body = Find(*rb)) {
                wheel.body = body;
                body->wheels.push_back(&wheel);
                body->wheelsChanged = true;
                return;
            }
}

void PhysicsSimulation::DetachWheel(WheelState& wheel) {
    if (BodyState* body = wheel.body) {
        std::erase(body->wheels, &wheel);
        body->wheelsChanged = true;
        // While other wheels remain, the rebuild waits for SyncWheels. Once the last one goes, the
        // vehicle is taken down at once.
        if (body->wheels.empty()) RebuildVehicle(*body);
    }
    wheel.body = nullptr;
}

void PhysicsSimulation::RebuildVehicle(BodyState& body) {
    // The order matters: the world holds a plain pointer to the vehicle, and the vehicle one to
    // the raycaster, so each is released before what it points to is destroyed.
    if (body.vehicle) dynamics.removeAction(body.vehicle.get());
    body.vehicle.reset();
    body.raycaster.reset();
    body.wheelsChanged = false;
    if (body.wheels.empty()) return;
    body.raycaster = std::make_unique<WheelRaycaster>(*this, body);
    body.vehicle = std::make_unique<btRaycastVehicle>(body.tuning, body.body.get(), body.raycaster.get());
    // Right, up and forward are the body's x, y and z axes.
    body.vehicle->setCoordinateSystem(0, 1, 2);
    btTransform toBody = body.BodyPose().inverse();
    for (std::size_t i = 0; i < body.wheels.size(); ++i) {
        WheelState& state = *body.wheels[i];
        const WheelCollider& w = *state.wheel;
        body.vehicle->addWheel(toBody * ToBt(MountOf(w)), WheelDown, WheelAxle, w.suspensionDistance,
                               std::max(w.radius, MinimumRadius), body.tuning, w.steerAngle != 0);
        state.index = static_cast<int>(i);
    }
    dynamics.addAction(body.vehicle.get());
    // Bullet would put a resting body to sleep, and setting an engine force on the vehicle does
    // not wake it, so a parked car could not drive off.
    body.body->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsSimulation::SyncWheels(BodyState& body, float dt) {
    if (body.wheelsChanged) RebuildVehicle(body);
    if (!body.vehicle) return;
    // Lines the ray order up with the wheel list again before the step.
    body.raycaster->next = 0;
    btTransform toBody = body.BodyPose().inverse();
    for (WheelState* state : body.wheels) {
        const WheelCollider& w = *state->wheel;
        btWheelInfo& info = body.vehicle->getWheelInfo(state->index);
        float radius = std::max(w.radius, MinimumRadius);
        // Worked out afresh each step, so a mount that moves relative to the body takes its
        // suspension along.
        info.m_chassisConnectionPointCS = toBody * ToBt(MountOf(w));
        info.m_wheelsRadius = radius;
        info.m_suspensionRestLength1 = std::max(w.suspensionDistance, 0.0f);
        // Bullet takes this one in centimetres: 0.2 m becomes 20.
        info.m_maxSuspensionTravelCm = std::max(w.maxSuspensionTravel, 0.0f) * 100;
        info.m_suspensionStiffness = std::max(w.suspensionStiffness, 0.0f);
        info.m_wheelsDampingCompression = std::max(w.dampingCompression, 0.0f);
        info.m_wheelsDampingRelaxation = std::max(w.dampingRelaxation, 0.0f);
        info.m_frictionSlip = std::max(w.grip, 0.0f);
        info.m_rollInfluence = w.rollInfluence;
        info.m_maxSuspensionForce = StrongestSpring;
        // Torque over radius is the force at the road: 70 N·m on a 0.35 m wheel gives 200 N. The
        // sign is kept, so negative torque drives backwards.
        body.vehicle->applyEngineForce(w.motorTorque / radius, state->index);
        // The vehicle brakes with an impulse per step.
        body.vehicle->setBrake(std::max(w.brakeTorque, 0.0f) / radius * dt, state->index);
        body.vehicle->setSteeringValue(w.steerAngle * DegToRad, state->index);
    }
}

void PhysicsSimulation::ReadWheels(BodyState& body, float dt) {
    if (!body.vehicle) return;
    Quat bodyRotation = glm::normalize(FromBt(body.body->getWorldTransform().getRotation()));
    for (WheelState* state : body.wheels) {
        // Contact first: placing the wheel for its pose clears the vehicle's contact flags.
        const btWheelInfo& info = body.vehicle->getWheelInfo(state->index);
        state->grounded = info.m_raycastInfo.m_isInContact;
        state->groundPoint = FromBt(info.m_raycastInfo.m_contactPointWS);
        state->groundNormal = FromBt(info.m_raycastInfo.m_contactNormalWS);
        state->suspensionLength = info.m_raycastInfo.m_suspensionLength;
        if (!state->grounded) state->ground.Reset();
        // The vehicle gives radians turned in the step: 0.2 rad in 0.02 s is 10 rad/s, about 95.5
        // rpm.
        state->rpm = dt > 0 ? info.m_deltaRotation / dt * 60 / (2 * Pi) : 0;
        body.vehicle->updateWheelTransform(state->index, true);
        state->position = FromBt(info.m_worldTransform.getOrigin());
        state->posed = true;
        // Read from right to left: the wheel rolls about its axle, is steered about up, then
        // follows the body. Swapping roll and steer would tilt the steering axis as the wheel
        // turns.
        state->rotation = bodyRotation * AngleAxis(state->wheel->steerAngle, Axis::Up) *
                          AngleAxis(WrapDegrees(info.m_rotation * RadToDeg), Axis::Right);
    }
}

// --- The component ---

WheelCollider::~WheelCollider() {
    if (registeredIn_) registeredIn_->Unregister(*this);
}

void WheelCollider::OnEnabled() {
    PhysicsWorld::Of(world()).Register(*this);
}

void WheelCollider::OnDisabled() {
    if (registeredIn_) registeredIn_->Unregister(*this);
}

namespace {
const WheelState* StateOf(PhysicsWorld* physics, const WheelCollider& wheel, PhysicsSimulation* sim) {
    if (!physics || !sim) return nullptr;
    auto it = sim->wheelIndex.find(&wheel);
    // A wheel without a body or a built vehicle has no state to show, so the getters report no
    // contact, zero rpm and the resting pose.
    return it == sim->wheelIndex.end() || !it->second->body || !it->second->body->vehicle ? nullptr : it->second;
}
} // namespace

bool WheelCollider::IsGrounded() const {
    const WheelState* s = StateOf(registeredIn_, *this, registeredIn_ ? registeredIn_->sim_.get() : nullptr);
    return s && s->grounded;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    const WheelState* s = StateOf(registeredIn_, *this, registeredIn_ ? registeredIn_->sim_.get() : nullptr);
    if (!s || !s->grounded) return false;
    hit = {s->ground, s->groundPoint, s->groundNormal, s->suspensionLength};
    return true;
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    const WheelState* s = StateOf(registeredIn_, *this, registeredIn_ ? registeredIn_->sim_.get() : nullptr);
    if (s && s->posed) {
        position = s->position;
        rotation = s->rotation;
        return;
    }
    // Before the first step the wheel is shown steered but not rolled, hanging at its full rest
    // length.
    rotation = transform().Rotation() * AngleAxis(steerAngle, Axis::Up);
    position = MountOf(*this) - transform().Up() * suspensionDistance;
}

float WheelCollider::Rpm() const {
    const WheelState* s = StateOf(registeredIn_, *this, registeredIn_ ? registeredIn_->sim_.get() : nullptr);
    return s ? s->rpm : 0;
}

} // namespace hr

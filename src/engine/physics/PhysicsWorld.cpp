/*
 * Keeps the simulation's lists of colliders, bodies and wheels in step with the components in a
 * world, runs the fixed step, and delivers the contacts it finds. Registration gives a component a
 * state in the simulation and a back pointer to this module, and both go again when it
 * unregisters. A step syncs from the transforms, simulates, writes poses back, gathers contacts
 * into a pending list, and calls the components' handlers last. The free functions at the end
 * forward casts to the current world's module.
 */
#include "engine/physics/PhysicsWorld.h"

#include <typeinfo>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Object.h"

namespace hr {

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->AttachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

namespace {

// Compares exact types, so a class derived from BoxCollider comes out as Other, not Box. That
// matters because a known kind lets a sync skip remaking a shape whose fields are unchanged, and a
// derived class may build its shape from more than those fields.
ColliderState::Kind KindOf(const Collider& collider) {
    using Kind = ColliderState::Kind;
    const std::type_info& type = typeid(collider);
    if (type == typeid(BoxCollider)) return Kind::Box;
    if (type == typeid(SphereCollider)) return Kind::Sphere;
    if (type == typeid(CapsuleCollider)) return Kind::Capsule;
    if (type == typeid(MeshCollider)) return Kind::Mesh;
    if (type == typeid(CharacterController)) return Kind::Character;
    return Kind::Other;
}

} // namespace

PhysicsWorld::PhysicsWorld(World& world) : sim_(std::make_unique<PhysicsSimulation>(world)) {}

// The simulation is a member, so it is destroyed only after this body has run and its lists can
// still be walked here.
PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the module while the world is torn down; they must not call back.
    for (auto& state : sim_->colliders) state->collider->registeredIn_ = nullptr;
    for (auto& body : sim_->bodies) body->rb->registeredIn_ = nullptr;
    for (auto& wheel : sim_->wheels) wheel->wheel->registeredIn_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (auto* physics = world.Module<PhysicsWorld>()) return *physics;
    return world.AddModule<PhysicsWorld>(world);
}

std::size_t PhysicsWorld::BodyCount() const {
    return sim_->bodies.size();
}
std::size_t PhysicsWorld::ColliderCount() const {
    return sim_->colliders.size();
}

// Registering twice does nothing. The state lives on the heap behind a unique_ptr, so the plain
// pointers held in the index and in its own owner field stay valid when the vector grows.
void PhysicsWorld::Register(Collider& collider) {
    if (sim_->Find(collider)) return;
    auto state = std::make_unique<ColliderState>();
    state->collider = &collider;
    state->ref = Ref<Collider>(collider);
    state->owner.collider = state.get();
    state->owner.serial = ++sim_->serials;
    // Unlike the kind, this also holds for classes derived from CharacterController.
    state->character = dynamic_cast<CharacterController*>(&collider) != nullptr;
    state->kind = KindOf(collider);
    ColliderState& added = *state;
    sim_->colliders.push_back(std::move(state));
    sim_->colliderIndex[&collider] = &added;
    collider.registeredIn_ = this;
    // Comes last, once the collider can be found through the index and has its serial.
    sim_->SyncCollider(added);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (ColliderState* state = sim_->Find(collider)) sim_->RemoveCollider(*state);
    collider.registeredIn_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (sim_->Find(body)) return;
    body.registeredIn_ = this;
    sim_->AddBody(body);
    // Wheels shown before their body find it now.
    for (auto& wheel : sim_->wheels)
        if (!wheel->body) sim_->AttachWheel(*wheel);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (BodyState* state = sim_->Find(body)) sim_->RemoveBody(*state);
    body.registeredIn_ = nullptr;
}

void PhysicsWorld::Register(WheelCollider& wheel) {
    if (sim_->wheelIndex.count(&wheel)) return;
    auto state = std::make_unique<WheelState>();
    state->wheel = &wheel;
    WheelState& added = *state;
    sim_->wheels.push_back(std::move(state));
    sim_->wheelIndex[&wheel] = &added;
    wheel.registeredIn_ = this;
    sim_->AttachWheel(added);
}

void PhysicsWorld::Unregister(WheelCollider& wheel) {
    auto it = sim_->wheelIndex.find(&wheel);
    if (it != sim_->wheelIndex.end()) {
        // The pointer is copied out before the index entry goes, and the wheel is detached while
        // its state still exists, because erasing it from the vector frees it.
        WheelState* state = it->second;
        sim_->DetachWheel(*state);
        sim_->wheelIndex.erase(it);
        std::erase_if(sim_->wheels, [&](const auto& w) { return w.get() == state; });
    }
    wheel.registeredIn_ = nullptr;
}

std::uint64_t PhysicsWorld::SceneryChanges() {
    // Inside a CastBatch this shares the batch's one sync, so the count does not show transforms
    // moved since then.
    sim_->SyncForCasts();
    return sim_->sceneryChanges;
}

void PhysicsWorld::Sync() {
    sim_->SyncAll();
}

void PhysicsWorld::PhysicsStep(float dt) {
    PhysicsSimulation& sim = *sim_;
    // The field is public and may be set at any time, so it is compared each step and handed to
    // Bullet only when it differs.
    if (FromBt(sim.dynamics.getGravity()) != gravity) sim.dynamics.setGravity(ToBt(gravity));
    sim.SyncAll();
    for (auto& body : sim.bodies) {
        sim.SyncWheels(*body, dt);
        // Read after the sync and before the solver changes them: a body that lands at 5 and is
        // stopped reads 0 after the step, but 5 here.
        body->linearBefore = body->body->getLinearVelocity();
        body->angularBefore = body->body->getAngularVelocity();
    }
    // With zero substeps Bullet advances once by exactly dt, with no clock of its own and no
    // interpolation.
    sim.dynamics.stepSimulation(dt, 0);
    for (auto& body : sim.bodies) sim.WriteBack(*body);
    // Lone colliders under bodies that just moved follow them before contacts are read. Nothing else has
    // moved since the sync, which found every collider's rider.
    {
        // Opened only after the write-back, because a pass compares each transform once and relies
        // on none moving until it ends.
        PhysicsSimulation::PosePass pass(sim);
        for (auto& state : sim.colliders)
            if (state->rider) sim.PlaceLone(*state, false);
    }
    for (auto& body : sim.bodies) sim.ReadWheels(*body, dt);
    sim.FindTriggerContacts();
    sim.FindCollisionContacts();
    // Handlers run after the loops over the simulation's lists are done, so they may add or remove
    // colliders and bodies.
    DispatchContacts();
}

void PhysicsWorld::DispatchContacts() {
    // Taking the list first means that contacts queued by a handler wait for the next dispatch
    // instead of growing the list being walked.
    std::vector<PendingContact> events = std::move(sim_->pending);
    sim_->pending.clear();
    for (const PendingContact& event : events) {
        Collider* self = event.self.Get();
        Collider* other = event.other.Get();
        if (!self || !other) continue;
        // The collider's own object hears it, and so does the body it rides on.
        std::vector<Ref<Object>> listeners{Ref<Object>(self->object())};
        // A collider on a child of the body's object has two listeners, while one on the body's
        // own object has one, so no component hears an event twice.
        if (Rigidbody* rb = self->AttachedRigidbody(); rb && &rb->object() != &self->object())
            listeners.emplace_back(rb->object());
        for (const Ref<Object>& listener : listeners) {
            if (!listener) continue;
            // Handlers may add or destroy components, so the loop walks a copy made of refs. One
            // added meanwhile does not hear this event.
            std::vector<Ref<Component>> components;
            for (const auto& c : listener->Components()) components.emplace_back(c.get());
            for (const Ref<Component>& ref : components) {
                Component* c = ref.Get();
                // Resolved again for each component, since the handler before it may have
                // destroyed the other collider.
                other = event.other.Get();
                if (!c || !other || !c->Enabled() || !c->IsLive()) continue;
                switch (event.kind) {
                case PendingContact::Kind::TriggerEnter: c->OnTriggerEnter(*other); break;
                case PendingContact::Kind::TriggerExit: c->OnTriggerExit(*other); break;
                case PendingContact::Kind::CollisionEnter: c->OnCollisionEnter(event.contact); break;
                case PendingContact::Kind::CollisionExit: c->OnCollisionExit(*other); break;
                }
            }
        }
    }
}

namespace Physics {
namespace {
PhysicsWorld& Current() {
    return PhysicsWorld::Of(World::Current());
}
} // namespace

RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance, CastFilter filter) {
    return Current().Raycast(origin, direction, maxDistance, filter);
}
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, CastFilter filter) {
    return Current().RaycastAll(origin, direction, maxDistance, filter);
}
RaycastHit SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, CastFilter filter) {
    return Current().SphereCast(origin, radius, direction, maxDistance, filter);
}
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, CastFilter filter) {
    return Current().SphereCastAll(origin, radius, direction, maxDistance, filter);
}
void SphereCastAll(std::vector<RaycastHit>& hits, Vec3 origin, float radius, Vec3 direction, float maxDistance,
                   CastFilter filter) {
    Current().SphereCastAll(hits, origin, radius, direction, maxDistance, filter);
}
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, CastFilter filter) {
    return Current().OverlapSphere(center, radius, filter);
}
} // namespace Physics

} // namespace hr

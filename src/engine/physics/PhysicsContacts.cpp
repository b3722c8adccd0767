#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace hr {

namespace {

// Surfaces this close still count as touching, so a body resting on the floor stays in contact.
constexpr float TouchSlop = 0.01f;

Vec3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    auto* owner = static_cast<const Owner*>(object->getUserPointer());
    if (!owner || !owner->body) return Vec3(0);
    const BodyState& body = *owner->body;
    btVector3 arm = point - body.body->getCenterOfMassPosition();
    return FromBt(body.linearBefore + body.angularBefore.cross(arm));
}

} // namespace

void PhysicsSimulation::DropPairsOf(const Collider* collider, bool asTrigger) {
    // A trigger that leaves the world forgets what it held, so switching it on again reports enters. A
    // body that leaves keeps its place in triggers until it comes back or is destroyed.
    if (asTrigger) std::erase_if(triggerPairs, [&](const TriggerPair& p) { return p.trigger == collider; });
    std::erase_if(collisionPairs, [&](const CollisionPair& p) { return p.a == collider || p.b == collider; });
}

void PhysicsSimulation::FindTriggerContacts() {
    for (TriggerPair& pair : triggerPairs) pair.seen = false;
    const CastFilter solids{AllLayers, false};
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderState& trigger = *colliders[i];
        if (!trigger.trigger || !trigger.object) continue;
        Overlaps(*trigger.object, solids, 0, triggerOverlaps);
        for (ColliderState* other : triggerOverlaps) {
            if (other == &trigger || (trigger.rider && other->rider == trigger.rider)) continue;
            auto it = std::find_if(triggerPairs.begin(), triggerPairs.end(), [&](const TriggerPair& p) {
                return p.trigger == trigger.collider && p.other == other->collider;
            });
            if (it != triggerPairs.end()) {
                it->seen = true;
                continue;
            }
            triggerPairs.push_back({trigger.ref, other->ref, true});
            pending.push_back({PendingContact::Kind::TriggerEnter, trigger.ref, other->ref, {}});
            pending.push_back({PendingContact::Kind::TriggerEnter, other->ref, trigger.ref, {}});
        }
    }
    std::erase_if(triggerPairs, [&](const TriggerPair& pair) {
        if (pair.seen) return false;
        Collider* trigger = pair.trigger.Get();
        Collider* other = pair.other.Get();
        if (!trigger || !other || !trigger->InWorld()) return true;
        if (!other->InWorld()) return false; // hidden inside: still held
        pending.push_back({PendingContact::Kind::TriggerExit, pair.trigger, pair.other, {}});
        pending.push_back({PendingContact::Kind::TriggerExit, pair.other, pair.trigger, {}});
        return true;
    });
}

void PhysicsSimulation::FindCollisionContacts() {
    for (CollisionPair& pair : collisionPairs) pair.seen = false;
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > TouchSlop) continue;
            ColliderState* a = Resolve(objectA, point.m_index0);
            ColliderState* b = Resolve(objectB, point.m_index1);
            if (!a || !b || a == b || a->trigger || b->trigger) continue;
            auto it = std::find_if(collisionPairs.begin(), collisionPairs.end(), [&](const CollisionPair& c) {
                return (c.a == a->collider && c.b == b->collider) || (c.a == b->collider && c.b == a->collider);
            });
            if (it != collisionPairs.end()) {
                it->seen = true;
                continue;
            }
            collisionPairs.push_back({a->ref, b->ref, true});
            btVector3 at = point.getPositionWorldOnB();
            Vec3 relative = VelocityAt(objectA, at) - VelocityAt(objectB, at);
            Vec3 normal = FromBt(point.m_normalWorldOnB); // from B towards A
            pending.push_back(
                {PendingContact::Kind::CollisionEnter, a->ref, b->ref, {b->ref, FromBt(at), normal, relative}});
            pending.push_back(
                {PendingContact::Kind::CollisionEnter, b->ref, a->ref, {a->ref, FromBt(at), -normal, -relative}});
        }
    }
    std::erase_if(collisionPairs, [&](const CollisionPair& pair) {
        if (pair.seen) return false;
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (a && b && a->InWorld() && b->InWorld()) {
            pending.push_back({PendingContact::Kind::CollisionExit, pair.a, pair.b, {}});
            pending.push_back({PendingContact::Kind::CollisionExit, pair.b, pair.a, {}});
        }
        return true;
    });
}

std::vector<Collider*> PhysicsWorld::Inside(const Collider& trigger) const {
    std::vector<Collider*> inside;
    for (const TriggerPair& pair : sim_->triggerPairs)
        if (pair.trigger == &trigger)
            if (Collider* other = pair.other.Get(); other && other->InWorld()) inside.push_back(other);
    return inside;
}

} // namespace hr

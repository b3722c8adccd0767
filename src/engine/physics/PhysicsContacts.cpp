/*
 * Works out which colliders touch and queues enter and exit events for both sides in `pending`.
 * For triggers, the broadphase filter notes solids that come near, TouchedBy narrows them to real
 * touches, and FindTriggerContacts compares those with the pairs already held. Solid contacts are
 * read from Bullet's manifolds instead and compared with their own list of pairs. Both searches
 * clear a `seen` mark on the held pairs, set it on those found again, and then sweep out the rest.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace hr {

namespace {

// Surfaces this close still count as touching, so a body resting on the floor stays in contact.
constexpr float TouchSlop = 0.01f;

// The speed of the surface at `point`: the body's linear velocity plus its spin crossed with the
// arm from the centre of mass. A spin of 2 about y with an arm of 1 along x adds 2 along -z. It
// reads the stored linearBefore and angularBefore, not Bullet's current velocities, which solving
// the contact may have changed. Anything without a body counts as still.
Vec3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    auto* owner = static_cast<const Owner*>(object->getUserPointer());
    if (!owner || !owner->body) return Vec3(0);
    const BodyState& body = *owner->body;
    btVector3 arm = point - body.body->getCenterOfMassPosition();
    return FromBt(body.linearBefore + body.angularBefore.cross(arm));
}

// Exact on purpose: with a tolerance, a slow drift could keep an old answer alive step after step.
bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getBasis() == b.getBasis() && a.getOrigin() == b.getOrigin();
}

} // namespace

// Fills `found` with the solids touching the trigger, each once. The trigger must have its Bullet
// object, which FindTriggerContacts checks before calling.
void PhysicsSimulation::TouchedBy(ColliderState& trigger, std::vector<ColliderState*>& found) {
    found.clear();
    btCollisionObject& probe = *trigger.object;
    const CastFilter solids{AllLayers, false};
    const int mask = QueryMask(solids);

    // What could touch it: the solids noted near it whose boxes meet its own. A solid whose box has
    // parted from the trigger's is dropped, to be noted again when the broadphase next finds them meeting.
    nearTrigger.clear();
    btVector3 lo, hi;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), lo, hi);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
    // Without a broadphase handle nothing is gathered, and `found` stays empty.
    if (const auto* own = static_cast<const btDbvtProxy*>(probe.getBroadphaseHandle())) {
        // Two boxes are at work. The broadphase's own volumes decide what is forgotten, because a
        // solid is noted again only through them; the box worked out from the current pose merely
        // decides what is tested this time. Forgetting by the second box could lose a solid that
        // the broadphase still sees as meeting the trigger.
        std::erase_if(trigger.near, [&](const btCollisionObject* other) {
            const auto* proxy = static_cast<const btDbvtProxy*>(other->getBroadphaseHandle());
            if (!proxy || !Intersect(proxy->leaf->volume, own->leaf->volume)) return true;
            if (Intersect(proxy->leaf->volume, bounds)) nearTrigger.push_back(other);
            return false;
        });
    }

    // Any point of contact at all: a trigger holds what touches it, however lightly.
    struct Touch : btCollisionWorld::ContactResultCallback {
        PhysicsSimulation& sim;
        const btCollisionObject* probe;
        const CastFilter& filter;
        std::vector<ColliderState*>& found;
        bool touching = false;
        Touch(PhysicsSimulation& s, const btCollisionObject* p, const CastFilter& f, std::vector<ColliderState*>& into)
            : sim(s), probe(p), filter(f), found(into) {}
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            if (cp.getDistance() > 0) return 0;
            touching = true;
            sim.KeepContact(probe, a, indexA, b, indexB, filter, found);
            return 0;
        }
    };

    // The last search's answers hold while the trigger and the other are where they were.
    const bool triggerStill = trigger.touchesMade == objectsChanged &&
                              trigger.touchesShape == probe.getCollisionShape() &&
                              SamePose(trigger.touchesPose, probe.getWorldTransform());
    std::vector<TouchMemo>& made = touchScratch;
    made.clear();
    // Answers were stored in the order the solids were visited, so each lookup starts just after
    // the last match and usually needs one step. It wraps round, so a changed order only costs
    // time: with three answers and a hint of 2 it tries 2, 0, 1.
    std::size_t hint = 0;
    for (const btCollisionObject* other : nearTrigger) {
        const btBroadphaseProxy* proxy = other->getBroadphaseHandle();
        // contactPairTest applies no collision filter of its own, so groups, masks and layers are
        // checked by hand here.
        if (!proxy || (proxy->m_collisionFilterGroup & mask) == 0 ||
            (Group::Query & proxy->m_collisionFilterMask) == 0 || !MayHit(proxy, solids))
            continue;
        // MayHit has already turned away objects without an owner, so this pointer is not null.
        auto* owner = static_cast<const Owner*>(other->getUserPointer());
        // Only an object that stands for a single collider is remembered. One flag could not say
        // which of several colliders on a body was touched.
        const bool lone = owner->collider != nullptr;
        if (lone && triggerStill) {
            const TouchMemo* memo = nullptr;
            for (std::size_t k = 0; k < trigger.touches.size() && !memo; ++k) {
                const TouchMemo& m = trigger.touches[(hint + k) % trigger.touches.size()];
                if (m.other == other) {
                    memo = &m;
                    hint = (hint + k + 1) % trigger.touches.size();
                }
            }
            if (memo && memo->otherShape == other->getCollisionShape() &&
                SamePose(memo->otherPose, other->getWorldTransform())) {
                // Carried over because `made` replaces the whole list below; otherwise the answer
                // would last one round only.
                made.push_back(*memo);
                if (memo->touching && std::find(found.begin(), found.end(), owner->collider) == found.end())
                    found.push_back(owner->collider);
                continue;
            }
        }
        Touch touch(*this, &probe, solids, found);
        dynamics.contactPairTest(&probe, const_cast<btCollisionObject*>(other), touch);
        if (lone) made.push_back({other, other->getCollisionShape(), other->getWorldTransform(), touch.touching});
    }
    trigger.touches.swap(made);
    trigger.touchesPose = probe.getWorldTransform();
    trigger.touchesShape = probe.getCollisionShape();
    trigger.touchesMade = objectsChanged;
}

// Gives Bullet the usual answer, that each side's mask must accept the other's group, and notes
// near solids as a side effect. A trigger and a solid refused by the masks still return false, so
// Bullet makes no contact pair for them, yet the trigger learns that the solid is near.
bool NearTriggers::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
        (b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return true;
    const bool aTrigger = a->m_collisionFilterGroup == Group::Trigger;
    const bool bTrigger = b->m_collisionFilterGroup == Group::Trigger;
    if (aTrigger == bTrigger) return false;
    btBroadphaseProxy* trigger = aTrigger ? a : b;
    btBroadphaseProxy* other = aTrigger ? b : a;
    if ((other->m_collisionFilterGroup & Group::Solid) == 0) return false;
    auto* object = static_cast<const btCollisionObject*>(trigger->m_clientObject);
    auto* owner = static_cast<const Owner*>(object->getUserPointer());
    if (owner && owner->collider)
        sim->NoteNear(*owner->collider, *static_cast<const btCollisionObject*>(other->m_clientObject));
    return false;
}

// Keeps the list sorted by serial, so the order of testing does not hang on memory addresses, and
// free of duplicates. With serials 3, 7 and 9, a new 8 goes in before 9, while a second 7 is found
// in its place and skipped.
void PhysicsSimulation::NoteNear(ColliderState& trigger, const btCollisionObject& other) {
    auto* owner = static_cast<const Owner*>(other.getUserPointer());
    if (!owner) return;
    auto serialOf = [](const btCollisionObject* o) { return static_cast<const Owner*>(o->getUserPointer())->serial; };
    auto at = std::lower_bound(trigger.near.begin(), trigger.near.end(), owner->serial,
                               [&](const btCollisionObject* o, std::uint64_t serial) { return serialOf(o) < serial; });
    if (at == trigger.near.end() || *at != &other) trigger.near.insert(at, &other);
}

// The lists hold bare pointers that TouchedBy follows, so an object must be taken out of them
// before it is destroyed.
void PhysicsSimulation::ForgetNear(const btCollisionObject& object) {
    for (auto& state : colliders)
        if (!state->near.empty()) std::erase(state->near, &object);
}

void PhysicsSimulation::DropPairsOf(const Collider* collider, bool asTrigger) {
    // A trigger that leaves the world forgets what it held, so switching it on again reports enters. A
    // body that leaves keeps its place in triggers until it comes back or is destroyed.
    if (asTrigger) std::erase_if(triggerPairs, [&](const TriggerPair& p) { return p.trigger == collider; });
    // These pairs go without an exit event for either side.
    std::erase_if(collisionPairs, [&](const CollisionPair& p) { return p.a == collider || p.b == collider; });
}

void PhysicsSimulation::FindTriggerContacts() {
    for (TriggerPair& pair : triggerPairs) pair.seen = false;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderState& trigger = *colliders[i];
        if (!trigger.trigger || !trigger.object) continue;
        TouchedBy(trigger, triggerOverlaps);
        for (ColliderState* other : triggerOverlaps) {
            // The check for a null rider matters: two colliders without one would otherwise
            // compare equal and be skipped as parts of the same body.
            if (other == &trigger || (trigger.rider && other->rider == trigger.rider)) continue;
            auto it = std::find_if(triggerPairs.begin(), triggerPairs.end(),
                                   [&](const TriggerPair& p) { return p.Of(trigger.collider, other->collider); });
            if (it != triggerPairs.end()) {
                it->seen = true;
                continue;
            }
            triggerPairs.push_back({trigger.ref, other->ref, true, trigger.collider, other->collider});
            pending.push_back({PendingContact::Kind::TriggerEnter, trigger.ref, other->ref, {}});
            pending.push_back({PendingContact::Kind::TriggerEnter, other->ref, trigger.ref, {}});
        }
    }
    std::erase_if(triggerPairs, [&](const TriggerPair& pair) {
        if (pair.seen) return false;
        Collider* trigger = pair.trigger.Get();
        Collider* other = pair.other.Get();
        // The order of these cases counts. A destroyed side or a trigger out of the world ends the
        // pair silently; a hidden other keeps it, so its return brings no second enter; only a
        // real parting queues exits.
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
            // A gap of 0.008 still counts as touching, one of 0.02 does not.
            if (point.getDistance() > TouchSlop) continue;
            ColliderState* a = Resolve(objectA, point.m_index0);
            ColliderState* b = Resolve(objectB, point.m_index1);
            if (!a || !b || a == b || a->trigger || b->trigger) continue;
            auto it = std::find_if(collisionPairs.begin(), collisionPairs.end(), [&](const CollisionPair& c) {
                return (c.a == a->collider && c.b == b->collider) || (c.a == b->collider && c.b == a->collider);
            });
            // Only the first point that makes a pair supplies the event's point, normal and
            // velocity; further points just keep the pair alive.
            if (it != collisionPairs.end()) {
                it->seen = true;
                continue;
            }
            collisionPairs.push_back({a->ref, b->ref, true});
            btVector3 at = point.getPositionWorldOnB();
            // Each side hears its own view. If A falls at (0, -5, 0) onto a still B, A gets that
            // velocity with normal (0, 1, 0), and B gets both negated.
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
        // The pair is dropped in any case, but exits are queued only while both sides exist and
        // are in the world.
        if (a && b && a->InWorld() && b->InWorld()) {
            pending.push_back({PendingContact::Kind::CollisionExit, pair.a, pair.b, {}});
            pending.push_back({PendingContact::Kind::CollisionExit, pair.b, pair.a, {}});
        }
        return true;
    });
}

// Reads the pairs held since the last contact search and tests nothing anew. Hidden colliders are
// left out although their pairs are kept.
std::vector<Collider*> PhysicsWorld::Inside(const Collider& trigger) const {
    std::vector<Collider*> inside;
    for (const TriggerPair& pair : sim_->triggerPairs)
        if (pair.trigger == &trigger)
            if (Collider* other = pair.other.Get(); other && other->InWorld()) inside.push_back(other);
    return inside;
}

} // namespace hr

/*
 * Answers rays, sweeps and overlap tests against the Bullet world. The public casts bring the
 * simulation up to date through SyncForCasts, then run one or two of the searches above them.
 * Filtering has two stages: MayHit turns away whole objects before the costly test, and Accepts
 * judges the collider that a hit resolves to. Rays and sweeps keep one hit per collider, nearest
 * first. Several calls share scratch lists in the simulation, so what they hold must be used
 * before the next query.
 */
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <optional>

#include "engine/scene/Object.h"

namespace hr {

namespace {

// Vectors shorter than this count as having no direction, as dividing by so small a length would
// mostly magnify rounding error.
constexpr float MinimumDirection = 1e-6f;

// One hit per collider: the nearest.
void KeepNearest(std::vector<RaycastHit>& hits, ColliderState& state, Vec3 point, Vec3 normal, float distance) {
    // Bullet can report one collider several times, for instance once per triangle of a mesh. A
    // farther or equal hit leaves the stored one alone.
    for (RaycastHit& hit : hits)
        if (hit.collider == state.collider) {
            if (distance < hit.distance) hit = {state.ref, point, normal, distance};
            return;
        }
    hits.push_back({state.ref, point, normal, distance});
}

// Nearest first, ties in the order found. A cast hits a handful of colliders, so an insertion sort
// does, and unlike a stable sort it needs no buffer from the heap.
void SortByDistance(std::vector<RaycastHit>& hits) {
    for (std::size_t i = 1; i < hits.size(); ++i)
        for (std::size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j) std::swap(hits[j], hits[j - 1]);
}

// The fallback is returned as it is, so the caller must pass one that is already of unit length.
Vec3 SafeNormal(Vec3 n, Vec3 fallback) {
    float length = glm::length(n);
    return length > MinimumDirection ? n / length : fallback;
}

// Where a cast goes: its unit direction and how far it reaches.
struct CastLine {
    Vec3 dir;
    float reach;
};

// None when the cast has no direction or no distance to go.
std::optional<CastLine> LineOf(Vec3 direction, float maxDistance) {
    float length = glm::length(direction);
    // Written as a negated comparison so that a distance that is not a number is refused too;
    // `maxDistance <= 0` would let it through.
    if (length < MinimumDirection || !(maxDistance > 0)) return std::nullopt;
    // The direction's length does not affect the reach: (0, 0, 4) with distance 10 goes 10, not
    // 40.
    return CastLine{direction / length, std::min(maxDistance, Unlimited)};
}

// Each hit's normal made whole (facing back along the cast where it has none), nearest hit first.
void FinishHits(std::vector<RaycastHit>& hits, Vec3 dir) {
    for (RaycastHit& hit : hits) hit.normal = SafeNormal(hit.normal, -dir);
    SortByDistance(hits);
}

} // namespace

// Decides whether a collider counts for a filter; null, from a hit that resolves to none, does
// not. A trigger has to pass more than a solid: on layer 3 it needs includeTriggers and bit 3 in
// both triggerLayers and layers. With stillOnly, anything that has a body, rides on one or is a
// character is refused.
bool PhysicsSimulation::Accepts(const ColliderState* state, const CastFilter& filter) const {
    if (!state) return false;
    const int layer = state->collider->object().layer;
    return (!state->trigger || (filter.includeTriggers && InMask(filter.triggerLayers, layer))) &&
           InMask(filter.layers, layer) && (!filter.stillOnly || (!state->body && !state->rider && !state->character));
}

// Bullet may hand over the probe as either side, so the other side is looked up, with the index
// that belongs to it. A pair can have many contact points, hence the check that the collider is
// not yet in the list.
void PhysicsSimulation::KeepContact(const btCollisionObject* probe, const btCollisionObjectWrapper* a, int indexA,
                                    const btCollisionObjectWrapper* b, int indexB, const CastFilter& filter,
                                    std::vector<ColliderState*>& found) {
    const bool aIsProbe = a->getCollisionObject() == probe;
    ColliderState* state =
        aIsProbe ? Resolve(b->getCollisionObject(), indexB) : Resolve(a->getCollisionObject(), indexA);
    if (Accepts(state, filter) && std::find(found.begin(), found.end(), state) == found.end()) found.push_back(state);
}

// An object that stands for one collider gets its final answer here. One without a single collider
// passes unless stillOnly is set, since the colliders on it may differ in layer; Accepts then
// judges the one that was hit.
bool PhysicsSimulation::MayHit(const btBroadphaseProxy* proxy, const CastFilter& filter) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* owner = object ? static_cast<const Owner*>(object->getUserPointer()) : nullptr;
    if (!owner) return false;
    if (owner->collider) return Accepts(owner->collider, filter);
    return !filter.stillOnly;
}

// Finds every accepted collider along the ray. `hits` is cleared first, so a cast without
// direction or distance leaves it empty, not stale.
void PhysicsSimulation::RayAll(Vec3 origin, Vec3 direction, float maxDistance, const CastFilter& filter,
                               std::vector<RaycastHit>& hits) {
    hits.clear();
    const std::optional<CastLine> line = LineOf(direction, maxDistance);
    if (!line) return;
    const Vec3 dir = line->dir;
    const float reach = line->reach;

    struct Callback : btCollisionWorld::RayResultCallback {
        PhysicsSimulation& sim;
        const CastFilter& filter;
        std::vector<RaycastHit>& hits;
        float reach;
        Callback(PhysicsSimulation& s, const CastFilter& f, std::vector<RaycastHit>& h, float r)
            : sim(s), filter(f), hits(h), reach(r) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return RayResultCallback::needsCollision(proxy) && sim.MayHit(proxy, filter);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // The index names the part of the object that was hit, and -1 means there is none to
            // tell apart. Resolve needs it to find the right collider on a shared body.
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderState* state = sim.Resolve(r.m_collisionObject, child);
            // Returning the closest fraction unchanged keeps the ray at full length, here and
            // after a kept hit, so colliders behind the first are still reported. Returning the
            // hit's own fraction would cut them off.
            if (!sim.Accepts(state, filter)) return m_closestHitFraction;
            // A local normal has to be turned by the object's rotation. The fraction passed on
            // below is a share of the reach: 0.25 of 20 is a distance of 5.
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // The point is worked out from the distance once every hit is in.
            KeepNearest(hits, *state, Vec3(0), FromBt(n), r.m_hitFraction * reach);
            return m_closestHitFraction;
        }
    } callback(*this, filter, hits, reach);
    callback.m_collisionFilterGroup = Group::Query;
    callback.m_collisionFilterMask = QueryMask(filter);
    // The exact solver: the quick one lands up to a centimetre off a box's face.
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    dynamics.rayTest(ToBt(origin), ToBt(origin + dir * reach), callback);
    for (RaycastHit& hit : hits) hit.point = origin + dir * hit.distance;
    FinishHits(hits, dir);
}

// Like RayAll, but moves a convex shape along the line without turning it. `ignore` leaves out one
// object, so a collider's own shape can be swept without hitting itself.
void PhysicsSimulation::SweepAll(const btConvexShape& shape, Vec3 origin, Quat rotation, Vec3 direction,
                                 float maxDistance, const CastFilter& filter, const btCollisionObject* ignore,
                                 std::vector<RaycastHit>& hits) {
    hits.clear();
    const std::optional<CastLine> line = LineOf(direction, maxDistance);
    if (!line) return;
    const Vec3 dir = line->dir;
    const float reach = line->reach;

    struct Callback : btCollisionWorld::ConvexResultCallback {
        PhysicsSimulation& sim;
        const CastFilter& filter;
        std::vector<RaycastHit>& hits;
        const btCollisionObject* ignore;
        float reach;
        Callback(PhysicsSimulation& s, const CastFilter& f, std::vector<RaycastHit>& h, const btCollisionObject* i,
                 float r)
            : sim(s), filter(f), hits(h), ignore(i), reach(r) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return proxy->m_clientObject != ignore && ConvexResultCallback::needsCollision(proxy) &&
                   sim.MayHit(proxy, filter);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderState* state = sim.Resolve(r.m_hitCollisionObject, child);
            if (!sim.Accepts(state, filter)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Despite the field's name, Bullet gives this point in world space, so unlike the
            // normal it is not transformed.
            KeepNearest(hits, *state, FromBt(r.m_hitPointLocal), FromBt(n), r.m_hitFraction * reach);
            return m_closestHitFraction;
        }
    } callback(*this, filter, hits, ignore, reach);
    callback.m_collisionFilterGroup = Group::Query;
    callback.m_collisionFilterMask = QueryMask(filter);
    dynamics.convexSweepTest(&shape, ToBt(origin, rotation), ToBt(origin + dir * reach, rotation), callback, 0);
    FinishHits(hits, dir);
}

// Tells only whether something is in the way, so it can stop at the first accepted hit where
// SweepAll must go on. The shape keeps a fixed, unturned orientation.
bool PhysicsSimulation::SweepAny(const btConvexShape& shape, Vec3 origin, Vec3 direction, float maxDistance,
                                 const CastFilter& filter) {
    const std::optional<CastLine> line = LineOf(direction, maxDistance);
    if (!line) return false;

    struct Callback : btCollisionWorld::ConvexResultCallback {
        PhysicsSimulation& sim;
        const CastFilter& filter;
        bool hit = false;
        Callback(PhysicsSimulation& s, const CastFilter& f) : sim(s), filter(f) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            // Once a hit is accepted, the remaining objects are skipped before their shapes are
            // tested.
            return !hit && ConvexResultCallback::needsCollision(proxy) && sim.MayHit(proxy, filter);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            // A refused collider must not shorten the sweep, or it could hide an accepted one
            // behind it.
            if (!sim.Accepts(sim.Resolve(r.m_hitCollisionObject, child), filter)) return m_closestHitFraction;
            // A closest fraction of zero ends the sweep.
            hit = true;
            m_closestHitFraction = 0;
            return 0;
        }
    } callback(*this, filter);
    callback.m_collisionFilterGroup = Group::Query;
    callback.m_collisionFilterMask = QueryMask(filter);
    const Quat upright(1, 0, 0, 0);
    dynamics.convexSweepTest(&shape, ToBt(origin, upright), ToBt(origin + line->dir * line->reach, upright), callback,
                             0);
    return callback.hit;
}

// Uses the shared `overlapping` list as its scratch, so whatever an earlier query left there is
// lost.
bool PhysicsSimulation::OverlapsAny(btCollisionObject& probe, const CastFilter& filter) {
    struct Callback : btCollisionWorld::ContactResultCallback {
        PhysicsSimulation& sim;
        const CastFilter& filter;
        const btCollisionObject* probe;
        std::vector<ColliderState*>& found;
        Callback(PhysicsSimulation& s, const CastFilter& f, const btCollisionObject* p,
                 std::vector<ColliderState*>& into)
            : sim(s), filter(f), probe(p), found(into) {}
        // Once something is found the rest need not be tested.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return found.empty() && ContactResultCallback::needsCollision(proxy) && sim.MayHit(proxy, filter);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            if (cp.getDistance() <= 0) sim.KeepContact(probe, a, indexA, b, indexB, filter, found);
            return 0;
        }
    } callback(*this, filter, &probe, overlapping);
    // Has to come before the test: needsCollision looks for an empty list, so a leftover entry
    // would block every object and make the answer true.
    overlapping.clear();
    callback.m_collisionFilterGroup = Group::Query;
    callback.m_collisionFilterMask = QueryMask(filter);
    dynamics.contactTest(&probe, callback);
    return !overlapping.empty();
}

// Collects each accepted collider within `margin` of the probe once. A margin of 0 asks for real
// contact, while 0.02 also accepts a reported point with a gap of 0.015.
void PhysicsSimulation::Overlaps(btCollisionObject& probe, const CastFilter& filter, float margin,
                                 std::vector<ColliderState*>& found) {
    found.clear();
    struct Callback : btCollisionWorld::ContactResultCallback {
        PhysicsSimulation& sim;
        const CastFilter& filter;
        const btCollisionObject* probe;
        float margin;
        std::vector<ColliderState*>& found;
        Callback(PhysicsSimulation& s, const CastFilter& f, const btCollisionObject* p, float m,
                 std::vector<ColliderState*>& into)
            : sim(s), filter(f), probe(p), margin(m), found(into) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return ContactResultCallback::needsCollision(proxy) && sim.MayHit(proxy, filter);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            if (cp.getDistance() > margin) return 0;
            sim.KeepContact(probe, a, indexA, b, indexB, filter, found);
            return 0;
        }
    } callback(*this, filter, &probe, margin, found);
    callback.m_collisionFilterGroup = Group::Query;
    callback.m_collisionFilterMask = QueryMask(filter);
    dynamics.contactTest(&probe, callback);
}

// --- The module's casts ---

PhysicsWorld::CastBatch::CastBatch(PhysicsWorld& physics) : physics_(physics) {
    // Batches may nest, and only the outermost one resets the flag. Going from 0 to 1 clears it,
    // an inner batch going from 1 to 2 leaves it, and it is cleared again when the count returns
    // to 0. A synced state thus never carries over from one batch to the next.
    if (physics_.sim_->castBatches++ == 0) physics_.sim_->batchSynced = false;
}

PhysicsWorld::CastBatch::~CastBatch() {
    if (--physics_.sim_->castBatches == 0) physics_.sim_->batchSynced = false;
}

// Gathers all hits and returns a copy of the first, which is the nearest after sorting; with none
// it returns a default RaycastHit. The list is kept between calls to reuse its memory.
RaycastHit PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, CastFilter filter) {
    sim_->SyncForCasts();
    sim_->RayAll(origin, direction, maxDistance, filter, sim_->rayHits);
    return sim_->rayHits.empty() ? RaycastHit{} : sim_->rayHits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, CastFilter filter) {
    sim_->SyncForCasts();
    std::vector<RaycastHit> hits;
    sim_->RayAll(origin, direction, maxDistance, filter, hits);
    return hits;
}

// The front entry is right even when the sphere starts inside something, because such colliders
// are put ahead of the swept hits.
RaycastHit PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, CastFilter filter) {
    SphereCastAll(sim_->sphereHits, origin, radius, direction, maxDistance, filter);
    return sim_->sphereHits.empty() ? RaycastHit{} : sim_->sphereHits.front();
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                    CastFilter filter) {
    std::vector<RaycastHit> hits;
    SphereCastAll(hits, origin, radius, direction, maxDistance, filter);
    return hits;
}

void PhysicsWorld::SphereCastAll(std::vector<RaycastHit>& hits, Vec3 origin, float radius, Vec3 direction,
                                 float maxDistance, CastFilter filter) {
    sim_->SyncForCasts();
    // A zero or negative radius becomes 0.001, so Bullet always gets a real sphere.
    btSphereShape sphere(std::max(radius, 1e-3f));
    sim_->SweepAll(sphere, origin, Quat(1, 0, 0, 0), direction, maxDistance, filter, nullptr, hits);
    // What the sphere starts inside is hit at once.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBt(origin, Quat(1, 0, 0, 0)));
    // Colliders the sphere starts in have no surface normal to offer, so they get one facing back
    // along the cast. With no usable direction the cast is taken as pointing down, which makes
    // this (0, 1, 0). The sweep finds nothing in that case, but the overlap test still runs.
    Vec3 back = -SafeNormal(direction, Vec3(0, -1, 0));
    sim_->Overlaps(probe, filter, 0, sim_->overlapping);
    for (ColliderState* state : sim_->overlapping) {
        // The sweep may have listed the same collider already; its entry goes, so that each
        // appears once, at distance 0.
        std::erase_if(hits, [&](const RaycastHit& h) { return h.collider == state->collider; });
        // The point is the sphere's centre, not a spot on the surface. Going in at the front keeps
        // the list nearest first.
        hits.insert(hits.begin(), {state->ref, origin, back, 0});
    }
}

// The sweep runs first and the overlap test only if it found nothing. The second step covers what
// the sphere starts inside, and it is the whole answer when direction or distance is zero.
bool PhysicsWorld::SphereCastAny(Vec3 origin, float radius, Vec3 direction, float maxDistance, CastFilter filter) {
    sim_->SyncForCasts();
    btSphereShape sphere(std::max(radius, 1e-3f));
    if (sim_->SweepAny(sphere, origin, direction, maxDistance, filter)) return true;
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBt(origin, Quat(1, 0, 0, 0)));
    return sim_->OverlapsAny(probe, filter);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, CastFilter filter) {
    sim_->SyncForCasts();
    btSphereShape sphere(std::max(radius, 1e-3f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBt(center, Quat(1, 0, 0, 0)));
    std::vector<Collider*> out;
    sim_->Overlaps(probe, filter, 0, sim_->overlapping);
    // Copied out of the shared scratch list, so the result outlasts the next query. The pointers
    // are plain ones and do not keep the colliders alive.
    for (ColliderState* state : sim_->overlapping) out.push_back(state->collider);
    return out;
}

} // namespace hr

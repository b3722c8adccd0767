#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/scene/Object.h"

namespace hr {

namespace {

constexpr float MinimumDirection = 1e-6f;

// One hit per collider: the nearest.
void KeepNearest(std::vector<RaycastHit>& hits, ColliderState& state, Vec3 point, Vec3 normal, float distance) {
    for (RaycastHit& hit : hits)
        if (hit.collider == state.collider) {
            if (distance < hit.distance) hit = {state.ref, point, normal, distance};
            return;
        }
    hits.push_back({state.ref, point, normal, distance});
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

Vec3 SafeNormal(Vec3 n, Vec3 fallback) {
    float length = glm::length(n);
    return length > MinimumDirection ? n / length : fallback;
}

} // namespace

bool PhysicsSimulation::Accepts(const ColliderState* state, const CastFilter& filter) const {
    return state && (!state->trigger || filter.includeTriggers) &&
           InMask(filter.layers, state->collider->object().layer);
}

std::vector<RaycastHit> PhysicsSimulation::RayAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                  const CastFilter& filter) {
    std::vector<RaycastHit> hits;
    float length = glm::length(direction);
    if (length < MinimumDirection || !(maxDistance > 0)) return hits;
    Vec3 dir = direction / length;
    float reach = std::min(maxDistance, Unlimited);

    struct Callback : btCollisionWorld::RayResultCallback {
        PhysicsSimulation& sim;
        const CastFilter& filter;
        std::vector<RaycastHit>& hits;
        float reach;
        Callback(PhysicsSimulation& s, const CastFilter& f, std::vector<RaycastHit>& h, float r)
            : sim(s), filter(f), hits(h), reach(r) {}
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderState* state = sim.Resolve(r.m_collisionObject, child);
            if (!sim.Accepts(state, filter)) return m_closestHitFraction;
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
    for (RaycastHit& hit : hits) {
        hit.point = origin + dir * hit.distance;
        hit.normal = SafeNormal(hit.normal, -dir);
    }
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit> PhysicsSimulation::SweepAll(const btConvexShape& shape, Vec3 origin, Quat rotation,
                                                    Vec3 direction, float maxDistance, const CastFilter& filter,
                                                    const btCollisionObject* ignore) {
    std::vector<RaycastHit> hits;
    float length = glm::length(direction);
    if (length < MinimumDirection || !(maxDistance > 0)) return hits;
    Vec3 dir = direction / length;
    float reach = std::min(maxDistance, Unlimited);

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
            return proxy->m_clientObject != ignore && ConvexResultCallback::needsCollision(proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderState* state = sim.Resolve(r.m_hitCollisionObject, child);
            if (!sim.Accepts(state, filter)) return m_closestHitFraction;
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            KeepNearest(hits, *state, FromBt(r.m_hitPointLocal), FromBt(n), r.m_hitFraction * reach);
            return m_closestHitFraction;
        }
    } callback(*this, filter, hits, ignore, reach);
    callback.m_collisionFilterGroup = Group::Query;
    callback.m_collisionFilterMask = QueryMask(filter);
    dynamics.convexSweepTest(&shape, ToBt(origin, rotation), ToBt(origin + dir * reach, rotation), callback, 0);
    for (RaycastHit& hit : hits) hit.normal = SafeNormal(hit.normal, -dir);
    SortByDistance(hits);
    return hits;
}

std::vector<ColliderState*> PhysicsSimulation::Overlaps(btCollisionObject& probe, const CastFilter& filter,
                                                        float margin) {
    struct Callback : btCollisionWorld::ContactResultCallback {
        PhysicsSimulation& sim;
        const CastFilter& filter;
        const btCollisionObject* probe;
        float margin;
        std::vector<ColliderState*> found;
        Callback(PhysicsSimulation& s, const CastFilter& f, const btCollisionObject* p, float m)
            : sim(s), filter(f), probe(p), margin(m) {}
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            if (cp.getDistance() > margin) return 0;
            bool aIsProbe = a->getCollisionObject() == probe;
            ColliderState* state =
                aIsProbe ? sim.Resolve(b->getCollisionObject(), indexB) : sim.Resolve(a->getCollisionObject(), indexA);
            if (sim.Accepts(state, filter) && std::find(found.begin(), found.end(), state) == found.end())
                found.push_back(state);
            return 0;
        }
    } callback(*this, filter, &probe, margin);
    callback.m_collisionFilterGroup = Group::Query;
    callback.m_collisionFilterMask = QueryMask(filter);
    dynamics.contactTest(&probe, callback);
    return std::move(callback.found);
}

// --- The module's casts ---

RaycastHit PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, CastFilter filter) {
    auto hits = RaycastAll(origin, direction, maxDistance, filter);
    return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, CastFilter filter) {
    sim_->SyncAll();
    return sim_->RayAll(origin, direction, maxDistance, filter);
}

RaycastHit PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, CastFilter filter) {
    auto hits = SphereCastAll(origin, radius, direction, maxDistance, filter);
    return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                    CastFilter filter) {
    sim_->SyncAll();
    btSphereShape sphere(std::max(radius, 1e-3f));
    auto hits = sim_->SweepAll(sphere, origin, Quat(1, 0, 0, 0), direction, maxDistance, filter, nullptr);
    // What the sphere starts inside is hit at once.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBt(origin, Quat(1, 0, 0, 0)));
    Vec3 back = -SafeNormal(direction, Vec3(0, -1, 0));
    for (ColliderState* state : sim_->Overlaps(probe, filter, 0)) {
        std::erase_if(hits, [&](const RaycastHit& h) { return h.collider == state->collider; });
        hits.insert(hits.begin(), {state->ref, origin, back, 0});
    }
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, CastFilter filter) {
    sim_->SyncAll();
    btSphereShape sphere(std::max(radius, 1e-3f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBt(center, Quat(1, 0, 0, 0)));
    std::vector<Collider*> out;
    for (ColliderState* state : sim_->Overlaps(probe, filter, 0)) out.push_back(state->collider);
    return out;
}

} // namespace hr

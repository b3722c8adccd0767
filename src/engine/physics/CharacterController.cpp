#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"

namespace hr {

namespace {

constexpr int SlideIterations = 4;
constexpr int RecoveryIterations = 4;
constexpr float MinimumMove = 1e-5f;
constexpr float Quiet = 1e-4f; // penetration too shallow to bother with
constexpr float Parting = 1e-3f;
constexpr float EdgeProbeInset = 0.02f;  // metres past a ledge's edge where its top is looked for
constexpr float EdgeProbeHeight = 0.05f; // a hit whose normal is this near square to the move does not stop it

// The deepest push that takes the capsule out of still geometry it overlaps.
struct PenetrationProbe : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    PhysicsSimulation& sim;
    LayerMask layers;
    btVector3 push{0, 0, 0};
    btScalar deepest = 0;
    PenetrationProbe(const btCollisionObject* s, PhysicsSimulation& world, LayerMask l)
        : self(s), sim(world), layers(l) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        bool selfIsA = a->getCollisionObject() == self;
        ColliderState* other =
            selfIsA ? sim.Resolve(b->getCollisionObject(), indexB) : sim.Resolve(a->getCollisionObject(), indexA);
        if (!other || other->trigger || !InMask(layers, other->collider->object().layer)) return 0;
        btScalar depth = -cp.getDistance();
        if (depth > deepest) {
            deepest = depth;
            // The normal points from B towards A.
            push = (selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * depth;
        }
        return 0;
    }
};

} // namespace

ColliderShape CharacterController::Shape(Vec3 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = 1;
    shape.radius = std::abs(radius) * std::max(std::abs(worldScale.x), std::abs(worldScale.z));
    shape.height = std::max(std::abs(height * worldScale.y), 2 * shape.radius);
    return shape;
}

float CharacterController::DeltaTime() const {
    const TimeState& time = world().Time();
    return time.inPhysicsStep ? Time::PhysicsStep : time.deltaTime;
}

void CharacterController::Teleport(Vec3 position) {
    transform().SetPosition(position);
    grounded_ = false;
    velocity_ = Vec3(0);
    fallSpeed_ = 0;
    if (PhysicsWorld* physics = Physics())
        if (ColliderState* state = physics->sim_->Find(*this)) physics->sim_->PlaceLone(*state, true);
}

CollisionFlags CharacterController::SimpleMove(Vec3 velocity) {
    float dt = DeltaTime();
    if (!Physics()) {
        // Out of the world there is no ground to fall to: only the walk is made.
        fallSpeed_ = 0;
        return Move(Vec3(velocity.x, 0, velocity.z) * dt);
    }
    fallSpeed_ = grounded_ ? 0 : fallSpeed_ + Gravity * dt;
    CollisionFlags flags = Move(Vec3(velocity.x, 0, velocity.z) * dt + Vec3(0, -fallSpeed_ * dt, 0));
    if (grounded_) fallSpeed_ = 0;
    return flags;
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    Transform& t = transform();
    Vec3 start = t.Position();
    float dt = DeltaTime();
    PhysicsWorld* physics = Physics();
    ColliderState* state = physics ? physics->sim_->Find(*this) : nullptr;
    if (!state || !state->object) {
        // Out of the world: nothing to meet, so the move is exact.
        t.SetPosition(start + motion);
        grounded_ = false;
        flags_ = {};
        velocity_ = dt > 0 ? motion / dt : Vec3(0);
        return flags_;
    }
    PhysicsSimulation& sim = *physics->sim_;
    sim.SyncAll();

    Vec3 feetToCenter = t.Rotation() * (center * t.LossyScale());
    Vec3 position = RecoverFromPenetration(start + feetToCenter);
    CollisionFlags flags;

    Vec3 horizontal(motion.x, 0, motion.z);
    bool walking = glm::length(horizontal) > MinimumMove;
    float rise = std::max(motion.y, 0.0f);
    float drop = std::max(-motion.y, 0.0f);
    float step = walking && grounded_ ? std::max(stepOffset, 0.0f) : 0.0f;

    // Up: the asked rise plus a step's height, so low ledges pass beneath.
    float startY = position.y;
    if (rise + step > 0) {
        CollisionFlags up;
        position = SlideAlong(position, Vec3(0, rise + step, 0), true, up);
        if (up.sides && rise > 0) flags.above = true;
    }
    float climbed = position.y - startY;

    // Across, sliding along walls.
    if (walking) {
        CollisionFlags across;
        position = SlideAlong(position, horizontal, false, across);
        flags.sides = across.sides;
    }

    // Down: back off the step, the asked fall, and a step more to follow the ground down slopes.
    float snap = grounded_ && motion.y <= 0 ? std::max(stepOffset, 0.0f) : 0.0f;
    float fall = climbed + drop + snap;
    grounded_ = false;
    if (fall > 0) {
        float walkable = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * DegToRad);
        auto shape = static_cast<const btConvexShape*>(state->shape.get());
        std::vector<RaycastHit>& hits = sim.groundHits;
        sim.SweepAll(*shape, position, Quat(1, 0, 0, 0), Vec3(0, -1, 0), fall + skinWidth, {collidesWith, false},
                     state->object.get(), hits);
        std::erase_if(hits, [&](const RaycastHit& h) { return h.normal.y < Parting; });
        if (!hits.empty() && (hits.front().normal.y >= walkable || StandsOn(hits.front(), walkable))) {
            position.y -= std::max(hits.front().distance - skinWidth, 0.0f);
            grounded_ = true;
            flags.below = true;
        } else if (!hits.empty()) {
            // Too steep to stand on: slide down it as far as the fall allows.
            CollisionFlags down;
            position = SlideAlong(position, Vec3(0, -(climbed + drop), 0), true, down);
        } else {
            position.y -= climbed + drop;
        }
    }

    t.SetPosition(position - feetToCenter);
    sim.PlaceLone(*state, true);
    flags_ = flags;
    velocity_ = dt > 0 ? (t.Position() - start) / dt : Vec3(0);
    return flags;
}

Vec3 CharacterController::SlideAlong(Vec3 from, Vec3 motion, bool vertical, CollisionFlags& flags) {
    PhysicsSimulation& sim = *Physics()->sim_;
    ColliderState* state = sim.Find(*this);
    auto shape = static_cast<const btConvexShape*>(state->shape.get());
    Vec3 position = from;
    Vec3 remaining = motion;
    for (int i = 0; i < SlideIterations; ++i) {
        float length = glm::length(remaining);
        if (length < MinimumMove) break;
        Vec3 dir = remaining / length;
        std::vector<RaycastHit>& hits = sim.slideHits;
        sim.SweepAll(*shape, position, Quat(1, 0, 0, 0), dir, length + skinWidth, {collidesWith, false},
                     state->object.get(), hits);
        // What it already touches and is moving away from does not hold it back.
        std::erase_if(hits, [&](const RaycastHit& h) { return glm::dot(h.normal, dir) > -Parting; });
        if (hits.empty()) {
            position += remaining;
            break;
        }
        const RaycastHit& hit = hits.front();
        float travel = std::clamp(hit.distance - skinWidth, 0.0f, length);
        position += dir * travel;
        flags.sides = true;
        Vec3 left = dir * (length - travel);
        Vec3 normal = hit.normal;
        if (!vertical) {
            // Walls turn a walk sideways; they never lift it.
            normal.y = 0;
            if (glm::length(normal) < MinimumMove) break;
            normal = glm::normalize(normal);
        }
        remaining = left - normal * glm::dot(left, normal);
        if (glm::dot(remaining, motion) <= 0) break;
    }
    return position;
}

bool CharacterController::StandsOn(const RaycastHit& hit, float walkable) {
    // The rounded bottom meets a ledge's edge at a slant; what counts is the face just past the edge.
    Vec3 inward(-hit.normal.x, 0, -hit.normal.z);
    if (glm::length(inward) < MinimumMove) return false;
    Vec3 origin = hit.point + glm::normalize(inward) * EdgeProbeInset + Vec3(0, EdgeProbeHeight, 0);
    PhysicsSimulation& sim = *Physics()->sim_;
    sim.RayAll(origin, {0, -1, 0}, 2 * EdgeProbeHeight, {collidesWith, false}, sim.ledgeHits);
    for (const RaycastHit& below : sim.ledgeHits)
        if (below.collider != this) return below.normal.y >= walkable;
    return false;
}

Vec3 CharacterController::RecoverFromPenetration(Vec3 position) {
    PhysicsSimulation& sim = *Physics()->sim_;
    ColliderState* state = sim.Find(*this);
    btCollisionObject& self = *state->object;
    for (int i = 0; i < RecoveryIterations; ++i) {
        self.setWorldTransform(ToBt(position, Quat(1, 0, 0, 0)));
        PenetrationProbe probe(&self, sim, collidesWith);
        probe.m_collisionFilterGroup = Group::Query;
        probe.m_collisionFilterMask = Group::Still;
        sim.dynamics.contactTest(&self, probe);
        if (probe.deepest < Quiet) break;
        position += FromBt(probe.push);
    }
    return position;
}

} // namespace hr

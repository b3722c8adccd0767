#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <spdlog/spdlog.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Object.h"

namespace hr {

namespace {

constexpr float PoseEpsilon = 1e-5f;
// Resting bodies fall asleep below these speeds (metres and radians per second).
constexpr float SleepLinearSpeed = 0.05f;
constexpr float SleepAngularSpeed = 0.1f;
// How much a rolling body's contact resists rolling, in metres of lever.
constexpr float RollingResistance = 0.01f;
// A body with no solid colliders is weighed as a ball of this radius.
constexpr float BareBodyRadius = 0.25f;
constexpr float MinimumMass = 1e-4f;
constexpr float MinimumSize = 1e-3f;

bool SamePose(Vec3 p0, Quat r0, Vec3 p1, Quat r1) {
    return glm::all(glm::lessThan(glm::abs(p0 - p1), Vec3(PoseEpsilon))) && std::abs(glm::dot(r0, r1)) > 1 - 1e-6f;
}

// Per-second drag to the per-second fraction of speed that Bullet's damping removes.
float DragToDamping(float drag) {
    return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f);
}

void ColliderPose(const Collider& c, Vec3& position, Quat& rotation) {
    const Transform& t = c.transform();
    rotation = t.Rotation();
    position = t.Position() + rotation * (c.center * t.LossyScale());
}

} // namespace

btTransform BodyState::BodyPose() const {
    const Transform& t = rb->transform();
    Quat rotation = t.Rotation();
    return ToBt(t.Position() + rotation * rb->centerOfMass, rotation);
}

PhysicsSimulation::PhysicsSimulation(World& w) : world(w) {
    dynamics.setGravity(btVector3(0, -Gravity, 0));
    // Still colliders are re-boxed when they move, so the step need not re-box everything.
    dynamics.setForceUpdateAllAabbs(false);
    nearTriggers.sim = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&nearTriggers);
}

PhysicsSimulation::~PhysicsSimulation() {
    for (auto& body : bodies) {
        if (body->vehicle) dynamics.removeAction(body->vehicle.get());
        if (body->inWorld) dynamics.removeRigidBody(body->body.get());
    }
    for (auto& state : colliders)
        if (state->object) dynamics.removeCollisionObject(state->object.get());
}

ColliderState* PhysicsSimulation::Find(const Collider& c) const {
    auto it = colliderIndex.find(&c);
    return it == colliderIndex.end() ? nullptr : it->second;
}

BodyState* PhysicsSimulation::Find(const Rigidbody& rb) const {
    auto it = bodyIndex.find(&rb);
    return it == bodyIndex.end() ? nullptr : it->second;
}

BodyState* PhysicsSimulation::RiderOf(const Collider& c) const {
    if (bodyByObject.empty()) return nullptr;
    for (const Object* o = &c.object(); o; o = o->Parent())
        if (auto it = bodyByObject.find(o); it != bodyByObject.end()) return it->second;
    return nullptr;
}

ColliderState* PhysicsSimulation::Resolve(const btCollisionObject* object, int childIndex) const {
    if (!object) return nullptr;
    auto* owner = static_cast<const Owner*>(object->getUserPointer());
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider;
    if (owner->body && childIndex >= 0 && childIndex < static_cast<int>(owner->body->members.size()))
        return owner->body->members[childIndex];
    return nullptr;
}

// --- Bodies ---

BodyState& PhysicsSimulation::AddBody(Rigidbody& rb) {
    auto state = std::make_unique<BodyState>();
    BodyState& body = *state;
    body.rb = &rb;
    body.owner.body = &body;
    body.owner.serial = ++serials;
    body.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, body.compound.get());
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body.owner);
    body.body->setSleepingThresholds(SleepLinearSpeed, SleepAngularSpeed);
    body.body->setRollingFriction(RollingResistance);
    body.body->setSpinningFriction(RollingResistance);
    btTransform pose = body.BodyPose();
    body.body->setWorldTransform(pose);
    body.body->setInterpolationWorldTransform(pose);
    body.writtenPosition = rb.transform().Position();
    body.writtenRotation = rb.transform().Rotation();
    body.written = true;
    body.kinematic = !rb.IsKinematic(); // forces the first sync to set the kind
    bodies.push_back(std::move(state));
    ++bodiesChanged;
    bodyIndex[&rb] = &body;
    bodyByObject[&rb.object()] = &body;
    SyncBody(body);
    return body;
}

void PhysicsSimulation::RemoveBody(BodyState& body) {
    ++objectsChanged;
    // The colliders that rode it are still scenery from now on.
    ++sceneryChanges;
    ForgetNear(*body.body);
    for (ColliderState* member : body.members) {
        member->body = nullptr;
        member->child = -1;
        member->built = false;
    }
    body.members.clear();
    for (auto& state : colliders)
        if (state->rider == &body) state->rider = nullptr;
    for (WheelState* wheel : body.wheels) wheel->body = nullptr;
    if (body.vehicle) dynamics.removeAction(body.vehicle.get());
    if (body.inWorld) dynamics.removeRigidBody(body.body.get());
    bodyIndex.erase(body.rb);
    if (auto it = bodyByObject.find(&body.rb->object()); it != bodyByObject.end() && it->second == &body)
        bodyByObject.erase(it);
    std::erase_if(bodies, [&](const auto& b) { return b.get() == &body; });
    ++bodiesChanged;
}

void PhysicsSimulation::SyncBody(BodyState& body) {
    Rigidbody& rb = *body.rb;
    btRigidBody& b = *body.body;

    bool kinematic = rb.IsKinematic();
    bool switching = kinematic != body.kinematic || !body.inWorld;
    bool reframed = glm::any(glm::notEqual(rb.centerOfMass, body.centerOfMass));
    if (reframed) {
        // The body turns about its new centre; the object itself stays where it is.
        body.centerOfMass = rb.centerOfMass;
        body.membersChanged = true;
        btTransform pose = body.BodyPose();
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
    }
    if (body.membersChanged) RebuildCompound(body);
    if (switching) {
        if (body.inWorld) dynamics.removeRigidBody(&b);
        body.inWorld = false;
        body.kinematic = kinematic;
        body.mass = -1;
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.clearForces();
        btTransform pose = body.BodyPose();
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
    }

    // Mass comes before joining the world: Bullet sorts bodies into moving and still as they join.
    float mass = kinematic ? 0.0f : std::max(rb.mass, MinimumMass);
    if (mass != body.mass) {
        body.mass = mass;
        btVector3 inertia(0, 0, 0);
        if (kinematic) {
        } else if (body.members.size() == 1) {
            body.members[0]->shape->calculateLocalInertia(mass, inertia);
        } else if (!body.members.empty()) {
            body.compound->calculateLocalInertia(mass, inertia);
        } else {
            inertia = btVector3(1, 1, 1) * (0.4f * mass * BareBodyRadius * BareBodyRadius);
        }
        b.setMassProps(mass, inertia);
        b.updateInertiaTensor();
        int flags =
            b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        b.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    }

    if (switching) {
        if (kinematic || body.vehicle)
            b.forceActivationState(DISABLE_DEACTIVATION);
        else
            b.forceActivationState(ACTIVE_TAG);
        dynamics.addRigidBody(&b, kinematic ? Group::Still : Group::Dynamic,
                              kinematic ? Group::Dynamic | Group::Query : Group::Solid | Group::Query);
        body.inWorld = true;
    }

    if (!body.members.empty()) {
        const Collider& surface = *body.members.front()->collider;
        b.setFriction(surface.friction);
        b.setRestitution(surface.bounciness);
    }
    if (rb.drag != body.drag || rb.angularDrag != body.angularDrag || !body.damped) {
        body.drag = rb.drag;
        body.angularDrag = rb.angularDrag;
        body.damped = true;
        b.setDamping(DragToDamping(rb.drag), DragToDamping(rb.angularDrag));
    }
    b.setAngularFactor(
        btVector3(rb.freezeRotation.x ? 0 : 1, rb.freezeRotation.y ? 0 : 1, rb.freezeRotation.z ? 0 : 1));
    int flags = b.getFlags();
    if (rb.useGravity) {
        if (flags & BT_DISABLE_WORLD_GRAVITY) {
            b.setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
            b.setGravity(dynamics.getGravity());
        }
    } else if (!(flags & BT_DISABLE_WORLD_GRAVITY)) {
        b.setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }

    const Transform& t = rb.transform();
    // A kinematic body stays where it was put, and a dynamic one where it wrote its transform, so while
    // the transform is as it was then there is nothing to place.
    if (!switching && !reframed && Unmoved(body)) return;
    if (kinematic) {
        btTransform pose = body.BodyPose();
        b.setWorldTransform(pose);
        dynamics.updateSingleAabb(&b);
    } else if (!SamePose(t.Position(), t.Rotation(), body.writtenPosition, body.writtenRotation)) {
        // A rule moved the body: place it there and let it carry on with its velocity.
        btTransform pose = body.BodyPose();
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
        b.activate(true);
        dynamics.updateSingleAabb(&b);
        body.writtenPosition = t.Position();
        body.writtenRotation = t.Rotation();
    }
    RememberPlace(body);
}

bool PhysicsSimulation::Unmoved(const BodyState& body) {
    const Transform& t = body.rb->transform();
    if (!body.placedNode || body.placedNode->transform != &t) return false;
    PosePass pass(*this);
    std::uint64_t stamp = 0;
    return ChainStamp(*body.placedNode, t, stamp) && stamp == body.placedStamp;
}

void PhysicsSimulation::RememberPlace(BodyState& body) {
    const Transform& t = body.rb->transform();
    body.placedNode = NodeFor(t, body.placedNode);
    PosePass pass(*this);
    ChainStamp(*body.placedNode, t, body.placedStamp);
}

void PhysicsSimulation::RebuildCompound(BodyState& body) {
    btCompoundShape& compound = *body.compound;
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    btTransform toBody = body.BodyPose().inverse();
    for (std::size_t i = 0; i < body.members.size(); ++i) {
        ColliderState& member = *body.members[i];
        Vec3 position;
        Quat rotation;
        ColliderPose(*member.collider, position, rotation);
        compound.addChildShape(toBody * ToBt(position, rotation), member.shape.get());
        member.child = static_cast<int>(i);
    }
    compound.recalculateLocalAabb();
    btRigidBody& b = *body.body;
    if (!body.members.empty()) {
        btVector3 lo, hi;
        compound.getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        float smallest = std::max(std::min({half.x(), half.y(), half.z()}), MinimumSize);
        b.setCcdMotionThreshold(smallest * 0.5f);
        b.setCcdSweptSphereRadius(smallest * 0.8f);
    }
    if (body.inWorld) {
        dynamics.updateSingleAabb(&b);
        if (b.getBroadphaseHandle())
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(b.getBroadphaseHandle(), &dispatcher);
    }
    body.membersChanged = false;
    body.mass = -1;
}

void PhysicsSimulation::WriteBack(BodyState& body) {
    if (body.kinematic || !body.inWorld || !body.body->isActive()) return;
    const btTransform& pose = body.body->getWorldTransform();
    Quat rotation = glm::normalize(FromBt(pose.getRotation()));
    Vec3 position = FromBt(pose.getOrigin()) - rotation * body.rb->centerOfMass;
    Transform& t = body.rb->transform();
    t.SetPosition(position);
    t.SetRotation(rotation);
    body.writtenPosition = t.Position();
    body.writtenRotation = t.Rotation();
    RememberPlace(body);
}

// --- Colliders ---

std::shared_ptr<MeshShape> PhysicsSimulation::MeshShapeFor(const std::shared_ptr<const MeshData>& mesh) {
    if (auto it = meshCache.find(mesh.get()); it != meshCache.end())
        if (auto shared = it->second.lock()) return shared;
    auto shape = std::make_shared<MeshShape>();
    shape->mesh = mesh;
    for (const Vertex& v : mesh->vertices)
        shape->positions.insert(shape->positions.end(), {v.position.x, v.position.y, v.position.z});
    // Triangles that name a vertex the mesh lacks are left out rather than read past the end.
    const auto count = static_cast<std::uint32_t>(mesh->vertices.size());
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        std::uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        if (a >= count || b >= count || c >= count) continue;
        shape->indices.insert(shape->indices.end(), {int(a), int(b), int(c)});
    }
    if (shape->indices.empty()) return nullptr;
    shape->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(shape->indices.size() / 3), shape->indices.data(), 3 * sizeof(int),
        static_cast<int>(mesh->vertices.size()), shape->positions.data(), 3 * sizeof(btScalar));
    shape->bvh = std::make_unique<btBvhTriangleMeshShape>(shape->array.get(), true);
    meshCache[mesh.get()] = shape;
    return shape;
}

std::unique_ptr<btCollisionShape> PhysicsSimulation::BuildShape(ColliderState& state, const ColliderShape& shape) {
    state.meshShape.reset();
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return std::make_unique<btBoxShape>(ToBt(glm::max(shape.halfExtents, Vec3(MinimumSize))));
    case ColliderShape::Kind::Sphere: return std::make_unique<btSphereShape>(std::max(shape.radius, MinimumSize));
    case ColliderShape::Kind::Capsule: {
        float radius = std::max(shape.radius, MinimumSize);
        float middle = std::max(shape.height - 2 * radius, 0.0f);
        if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, middle);
        if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, middle);
        return std::make_unique<btCapsuleShape>(radius, middle);
    }
    case ColliderShape::Kind::Mesh: {
        if (!shape.mesh) return nullptr;
        state.meshShape = MeshShapeFor(shape.mesh);
        if (!state.meshShape) {
            spdlog::warn("Mesh collider on '{}' has no triangles; give it a mesh with faces",
                         state.collider->object().name);
            return nullptr;
        }
        return std::make_unique<btScaledBvhTriangleMeshShape>(state.meshShape->bvh.get(), ToBt(shape.meshScale));
    }
    }
    return nullptr;
}

void PhysicsSimulation::Detach(ColliderState& state) {
    ++objectsChanged;
    ++sceneryChanges;
    if (state.object) {
        dynamics.removeCollisionObject(state.object.get());
        state.near.clear();
        ForgetNear(*state.object);
        state.object.reset();
    }
    if (BodyState* body = state.body) {
        std::erase(body->members, &state);
        state.body = nullptr;
        state.child = -1;
        RebuildCompound(*body);
    }
}

void PhysicsSimulation::Attach(ColliderState& state) {
    ++objectsChanged;
    ++sceneryChanges;
    if (!state.shape) return;
    if (state.body) {
        state.body->members.push_back(&state);
        RebuildCompound(*state.body);
        return;
    }
    state.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *state.object;
    object.setCollisionShape(state.shape.get());
    object.setUserPointer(&state.owner);
    object.setFriction(state.appliedFriction = state.collider->friction);
    object.setRestitution(state.appliedBounciness = state.collider->bounciness);
    int group = Group::Still;
    int mask = Group::Dynamic | Group::Query;
    if (state.trigger) {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        group = Group::Trigger;
        mask = Group::Query;
    } else if (state.character) {
        object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        object.setActivationState(DISABLE_DEACTIVATION);
    } else {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    // Still things are re-boxed when they are placed, so the step need not re-box them (it re-boxes
    // only what is awake); a body meeting one is awake itself, so their contact is still worked out.
    if (!state.character) object.forceActivationState(ISLAND_SLEEPING);
    PlaceLone(state, true);
    dynamics.addCollisionObject(&object, group, mask);
}

void PhysicsSimulation::PlaceLone(ColliderState& state, bool force) {
    if (!state.object) return;
    // Placed from the same transforms as at the last sync, it is where that sync left it.
    if (!force && Unmoved(state)) return;
    Vec3 position;
    Quat rotation;
    ColliderPose(*state.collider, position, rotation);
    if (!force && SamePose(position, rotation, state.placedPosition, state.placedRotation)) return;
    state.placedPosition = position;
    state.placedRotation = rotation;
    if (!state.character && !state.rider) ++sceneryChanges;
    state.syncedStamp = 0; // no change is stamped 0: the next sync is made in full
    btTransform pose = ToBt(position, rotation);
    state.object->setWorldTransform(pose);
    state.object->setInterpolationWorldTransform(pose);
    if (!state.object->getBroadphaseHandle()) return;
    dynamics.updateSingleAabb(state.object.get());
    if (!state.trigger) WakeAround(*state.object);
}

void PhysicsSimulation::WakeAround(const btCollisionObject& object) {
    // A still collider moved into a resting body must wake it, or the body would not notice.
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            if (auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject)))
                if (!body->isStaticOrKinematicObject() && !body->isActive()) body->activate(true);
            return true;
        }
    } waker;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    broadphase.aabbTest(lo, hi, waker);
}

namespace {

// Compared bit for bit: quicker than value by value, and a value that merely reads the same (a zero
// turned negative) only costs a sync made in full.
template <typename T>
inline bool SameBits(const T& a, const T& b) {
    // As words, which the compiler compares in place: these are compared by the thousand each frame. The
    // bits are what is asked here, padding-free floats, so comparing representations is the point.
    return std::memcmp(&a, &b, sizeof a) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

// The transform above, found as Transform::Parent finds it, without the call.
const Transform* ParentOf(const Transform& t) {
    const Object* up = t.object().Parent();
    return up ? &up->transform() : nullptr;
}

} // namespace

bool PhysicsSimulation::ChainStamp(PoseNode& node, const Transform& t, std::uint64_t& stamp) {
    if (node.checkedIn != posePass) {
        node.checkedIn = posePass;
        if (!SameBits(t.localPosition, node.position) || !SameBits(t.localRotation, node.rotation) ||
            !SameBits(t.localScale, node.scale)) {
            node.position = t.localPosition;
            node.rotation = t.localRotation;
            node.scale = t.localScale;
            node.changed = ++poseStamps;
        }
        const Transform* up = ParentOf(t);
        std::uint64_t above = 0;
        PoseNode* parent = node.parent.get();
        bool matches = (parent ? parent->transform : nullptr) == up;
        if (matches && up) {
            // Colliders share their parents, so the node above has mostly been compared in this pass.
            if (parent->checkedIn == posePass) {
                above = parent->chainChanged;
                matches = !parent->broken;
            } else {
                matches = ChainStamp(*parent, *up, above);
            }
        }
        node.broken = !matches;
        node.chainChanged = std::max(node.changed, above);
    }
    stamp = node.chainChanged;
    return !node.broken;
}

bool PhysicsSimulation::StillLinked(PoseNode& node) {
    // Each transform read here is alive: the first is the holder's own, and each one above is the parent
    // that a live transform names.
    for (PoseNode* n = &node; n; n = n->parent.get()) {
        n->checkedIn = 0;
        if ((n->parent ? n->parent->transform : nullptr) != ParentOf(*n->transform)) return false;
    }
    return true;
}

std::shared_ptr<PoseNode> PhysicsSimulation::NodeFor(const Transform& transform,
                                                     const std::shared_ptr<PoseNode>& held) {
    if (held && held->transform == &transform && StillLinked(*held)) return held;
    return NodeFor(transform);
}

std::shared_ptr<PoseNode> PhysicsSimulation::NodeFor(const Transform& transform) {
    std::weak_ptr<PoseNode>& slot = poseNodes[&transform];
    std::shared_ptr<PoseNode> node = slot.lock();
    if (!node) {
        // A node leaves the index with its last holder.
        node = std::shared_ptr<PoseNode>(new PoseNode, [this](PoseNode* dead) {
            if (auto it = poseNodes.find(dead->transform); it != poseNodes.end() && it->second.expired())
                poseNodes.erase(it);
            delete dead;
        });
        node->transform = &transform;
        node->position = transform.localPosition;
        node->rotation = transform.localRotation;
        node->scale = transform.localScale;
        node->changed = ++poseStamps;
        poseNodes[&transform] = node;
    }
    node->checkedIn = 0;
    const Transform* up = transform.Parent();
    std::shared_ptr<PoseNode> above = up ? NodeFor(*up) : nullptr;
    if (above != node->parent) {
        node->parent = std::move(above);
        node->changed = ++poseStamps;
    }
    return node;
}

bool PhysicsSimulation::Unmoved(const ColliderState& state) {
    if (!state.syncedNode || state.syncedBodies != bodiesChanged) return false;
    const Collider& c = *state.collider;
    if (glm::any(glm::notEqual(c.center, state.syncedCenter))) return false;
    const Transform& t = c.transform();
    if (state.syncedNode->transform != &t) return false;
    PosePass pass(*this);
    std::uint64_t stamp = 0;
    return ChainStamp(*state.syncedNode, t, stamp) && stamp == state.syncedStamp;
}

void PhysicsSimulation::RememberSync(ColliderState& state, Vec3 scale) {
    const Transform& t = state.collider->transform();
    state.syncedNode = NodeFor(t, state.syncedNode);
    PosePass pass(*this);
    ChainStamp(*state.syncedNode, t, state.syncedStamp);
    state.syncedCenter = state.collider->center;
    state.syncedScale = scale;
    state.syncedBodies = bodiesChanged;
    RememberShapeFields(state);
}

namespace {

// The fields each known kind makes its shape from.
inline std::array<std::uint32_t, 3> ShapeFields(const ColliderState& state, const MeshData*& mesh) {
    using Kind = ColliderState::Kind;
    const Collider& c = *state.collider;
    std::array<std::uint32_t, 3> fields{};
    mesh = nullptr;
    switch (state.kind) {
    case Kind::Other: break;
    case Kind::Box:
        fields = std::bit_cast<std::array<std::uint32_t, 3>>(static_cast<const BoxCollider&>(c).size);
        break;
    case Kind::Sphere: fields[0] = std::bit_cast<std::uint32_t>(static_cast<const SphereCollider&>(c).radius); break;
    case Kind::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(c);
        fields = {std::bit_cast<std::uint32_t>(capsule.radius), std::bit_cast<std::uint32_t>(capsule.height),
                  std::bit_cast<std::uint32_t>(capsule.direction)};
        break;
    }
    case Kind::Mesh: mesh = static_cast<const MeshCollider&>(c).mesh.get(); break;
    case Kind::Character: {
        const auto& character = static_cast<const CharacterController&>(c);
        fields = {std::bit_cast<std::uint32_t>(character.radius), std::bit_cast<std::uint32_t>(character.height), 0};
        break;
    }
    }
    return fields;
}

} // namespace

// Read field by field, with no list made, and inline: a full sync asks this of every collider.
[[gnu::always_inline]] inline bool PhysicsSimulation::SameShapeFields(const ColliderState& state) {
    using Kind = ColliderState::Kind;
    const Collider& c = *state.collider;
    const std::array<std::uint32_t, 3>& was = state.syncedFields;
    auto bits = [](auto value) { return std::bit_cast<std::uint32_t>(value); };
    switch (state.kind) {
    case Kind::Other: return false;
    case Kind::Box: {
        const Vec3& size = static_cast<const BoxCollider&>(c).size;
        return bits(size.x) == was[0] && bits(size.y) == was[1] && bits(size.z) == was[2];
    }
    case Kind::Sphere: return bits(static_cast<const SphereCollider&>(c).radius) == was[0];
    case Kind::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(c);
        return bits(capsule.radius) == was[0] && bits(capsule.height) == was[1] && bits(capsule.direction) == was[2];
    }
    case Kind::Mesh: return static_cast<const MeshCollider&>(c).mesh.get() == state.syncedMesh;
    case Kind::Character: {
        const auto& character = static_cast<const CharacterController&>(c);
        return bits(character.radius) == was[0] && bits(character.height) == was[1];
    }
    }
    return false;
}

void PhysicsSimulation::RememberShapeFields(ColliderState& state) {
    state.syncedFields = ShapeFields(state, state.syncedMesh);
}

[[gnu::always_inline]] inline void PhysicsSimulation::ApplySurface(ColliderState& state) {
    const Collider& c = *state.collider;
    if (c.friction == state.appliedFriction && c.bounciness == state.appliedBounciness) return;
    if (btCollisionObject* object = state.object.get()) {
        object->setFriction(state.appliedFriction = c.friction);
        object->setRestitution(state.appliedBounciness = c.bounciness);
    }
}

void PhysicsSimulation::SyncCollider(ColliderState& state) {
    Collider& c = *state.collider;
    if (c.object().layer != state.appliedLayer) {
        state.appliedLayer = c.object().layer;
        ++sceneryChanges;
    }
    if (state.built && c.isTrigger == state.trigger && Unmoved(state)) {
        // Where it was and on the same rider: only its own settings may have changed. Made from the same
        // fields at the same scale, its shape is the one it has.
        bool sameShape = SameShapeFields(state);
        if (!sameShape && c.Shape(state.syncedScale) == state.applied) {
            sameShape = true;
            RememberShapeFields(state);
        }
        if (sameShape) {
            ApplySurface(state);
            return;
        }
    }
    BodyState* rider = RiderOf(c);
    const Vec3 scale = c.transform().LossyScale();
    ColliderShape shape = c.Shape(scale);
    bool lone = c.isTrigger || state.character || shape.kind == ColliderShape::Kind::Mesh || !rider;
    BodyState* body = lone ? nullptr : rider;
    if (rider != state.rider) ++sceneryChanges;
    state.rider = rider;
    if (!state.built || !(shape == state.applied) || body != state.body || c.isTrigger != state.trigger) {
        Detach(state);
        state.applied = shape;
        state.trigger = c.isTrigger;
        state.body = body;
        state.shape = BuildShape(state, shape);
        Attach(state);
        state.built = true;
    } else if (state.object) {
        ApplySurface(state);
        PlaceLone(state, false);
    }
    RememberSync(state, scale);
}

void PhysicsSimulation::RemoveCollider(ColliderState& state) {
    Detach(state);
    DropPairsOf(state.collider, state.trigger);
    colliderIndex.erase(state.collider);
    std::erase_if(colliders, [&](const auto& c) { return c.get() == &state; });
}

// Made inline in the pass, which is all it is used in: most colliders of a scene share a transform whose
// pose the pass has already compared, so what is left is a few loads of the collider's own fields.
[[gnu::always_inline]] inline bool PhysicsSimulation::AsSynced(ColliderState& state) {
    PoseNode* node = state.syncedNode.get();
    const Collider& c = *state.collider;
    if (!node || !state.built || c.isTrigger != state.trigger || state.syncedBodies != bodiesChanged) return false;
    // The node was made for this collider's own transform, which a component never changes.
    const Object& o = c.object();
    if (o.layer != state.appliedLayer || !SameBits(c.center, state.syncedCenter)) return false;
    std::uint64_t stamp = 0;
    if (node->checkedIn == posePass) {
        if (node->broken) return false;
        stamp = node->chainChanged;
    } else if (!ChainStamp(*node, o.transform(), stamp)) {
        return false;
    }
    if (stamp != state.syncedStamp || !SameShapeFields(state)) return false;
    ApplySurface(state);
    return true;
}

void PhysicsSimulation::SyncAll() {
    // Every collider is tested inside this one pass, so a node compared once holds for the rest of it.
    PosePass pass(*this);
    // The pass is mostly waiting for memory: each state and its collider are asked for a few colliders
    // ahead of the test, so that they have arrived when it reaches them.
    constexpr std::size_t StatesAhead = 8, CollidersAhead = 4;
    const std::size_t count = colliders.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + StatesAhead < count) __builtin_prefetch(colliders[i + StatesAhead].get());
        if (i + CollidersAhead < count) {
            // A collider's fields may straddle two lines.
            const auto* ahead =
                static_cast<const char*>(static_cast<const void*>(colliders[i + CollidersAhead]->collider));
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        ColliderState& state = *colliders[i];
        if (!AsSynced(state)) SyncCollider(state);
    }
    for (auto& body : bodies) SyncBody(*body);
}

void PhysicsSimulation::SyncForCasts() {
    if (castBatches > 0 && batchSynced) return;
    SyncAll();
    batchSynced = castBatches > 0;
}

} // namespace hr

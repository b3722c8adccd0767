#pragma once

// The simulation behind PhysicsWorld. Only the physics folder's .cpp files include this header.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"

namespace hr {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(Vec3 position, Quat rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// Broadphase groups: still things never pair with each other, triggers pair with nothing (the solids
// near each one are noted as the broadphase finds them, see NearTriggers), and queries see whatever
// their mask names.
namespace Group {
inline constexpr int Dynamic = 1;
inline constexpr int Still = 2; // static colliders, kinematic bodies, characters
inline constexpr int Trigger = 4;
inline constexpr int Query = 8;
inline constexpr int Solid = Dynamic | Still;
} // namespace Group

struct BodyState;
struct ColliderState;
struct WheelState;

// What a Bullet object's user pointer names: a lone collider, or a body whose compound children are
// its member colliders.
struct Owner {
    ColliderState* collider = nullptr;
    BodyState* body = nullptr;
    // When it joined, counted across colliders and bodies: the order a trigger tests what is near it.
    std::uint64_t serial = 0;
};

// A triangle mesh prepared once and shared by every collider that uses the same mesh data.
struct MeshShape {
    std::shared_ptr<const MeshData> mesh;
    std::vector<btScalar> positions;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

// Whether a trigger and a lone collider touched when last tested, with the poses and shapes they had
// then: while both are where they were, the answer is the same without testing the shapes again.
struct TouchMemo {
    const btCollisionObject* other = nullptr;
    const btCollisionShape* otherShape = nullptr;
    btTransform otherPose;
    bool touching = false;
};

// A transform's own pose as the colliders' syncs last saw it. The colliders at or below a transform share
// its node, so that in one pass over the colliders each transform is compared once, not once for every
// collider under it.
struct PoseNode {
    const Transform* transform = nullptr;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    // The node of the transform above, or null at a root.
    std::shared_ptr<PoseNode> parent;
    // When its own pose or its parent was last seen to change (a stamp from PhysicsSimulation::poseStamps).
    std::uint64_t changed = 0;
    // The pass that last compared it with its transform, and what that pass found: the latest change
    // of it or of any node above it, and whether the tree above still matches.
    std::uint64_t checkedIn = 0;
    std::uint64_t chainChanged = 0;
    bool broken = false;
};

struct alignas(64) ColliderState {
    // Which of the runtime's own collider types it is exactly, so that a sync can tell an unchanged shape
    // from the fields it is made of without making it again. Any other type makes it every time.
    enum class Kind : std::uint8_t { Other, Box, Sphere, Capsule, Mesh, Character };

    // What every sync reads of every collider comes first, together and from the start of a cache line,
    // so that a pass over the colliders finds it in two lines of each.
    Collider* collider = nullptr;
    // What the last sync was made from: the node of the collider's transform and the latest change of
    // it or any above it, its centre, its world scale and the bodies there were. While all are the same,
    // its pose and rider are too, so a sync need not work them out again. No node when not known.
    std::shared_ptr<PoseNode> syncedNode;
    // A lone collider has its own object; a member of a body is a child of the body's compound.
    std::unique_ptr<btCollisionObject> object;
    std::uint64_t syncedStamp = 0;
    std::uint64_t syncedBodies = 0;
    Vec3 syncedCenter{0};
    int appliedLayer = 0;
    // The fields its shape was last made from, bit for bit, where its kind is known.
    std::array<std::uint32_t, 3> syncedFields{};
    // The surface settings its lone object was last given, so that an unchanged collider's sync leaves
    // the object untouched.
    float appliedFriction = 0;
    float appliedBounciness = 0;
    Kind kind = Kind::Other;
    bool built = false;
    bool trigger = false;
    bool character = false;
    const MeshData* syncedMesh = nullptr;
    Vec3 syncedScale{1};

    Ref<Collider> ref;
    ColliderShape applied;
    std::shared_ptr<MeshShape> meshShape;
    std::unique_ptr<btCollisionShape> shape;
    BodyState* body = nullptr;
    int child = -1;
    // The body it moves with (its own compound's, or the one a lone trigger or mesh sits under).
    BodyState* rider = nullptr;
    Vec3 placedPosition{0};
    Quat placedRotation{1, 0, 0, 0};
    Owner owner;
    // For a trigger: every solid whose broadphase box has met its own since they last parted, by serial.
    std::vector<const btCollisionObject*> near;
    // For a trigger: what its last contact search found of each lone collider it could reach, made
    // with this pose and shape, while the world's objects were those of `touchesMade`.
    std::vector<TouchMemo> touches;
    btTransform touchesPose;
    const btCollisionShape* touchesShape = nullptr;
    std::uint64_t touchesMade = 0;
};

struct WheelState {
    WheelCollider* wheel = nullptr;
    BodyState* body = nullptr;
    int index = -1;
    Ref<Collider> ground;
    Vec3 groundPoint{0};
    Vec3 groundNormal{0, 1, 0};
    bool grounded = false;
    float suspensionLength = 0;
    float rpm = 0;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    bool posed = false;
};

// Finds what a wheel's suspension ray lands on, skipping its own body and triggers.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(PhysicsSimulation& impl, BodyState& body) : impl_(impl), body_(body) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    int next = 0;

private:
    PhysicsSimulation& impl_;
    BodyState& body_;
};

struct BodyState {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> members;
    bool membersChanged = true;
    Owner owner;
    bool inWorld = false;
    bool kinematic = false;
    float mass = -1;
    Vec3 centerOfMass{0};
    Vec3 inertia{0};
    // The drags the damping was last worked out from.
    float drag = 0;
    float angularDrag = 0;
    bool damped = false;
    // The pose last written to the transform, to tell a rule's move from our own.
    Vec3 writtenPosition{0};
    Quat writtenRotation{1, 0, 0, 0};
    bool written = false;
    // The node of its transform and the latest change at or above it when the body was last placed
    // from it or wrote it: while both hold, the transform is where the body was, and need not be read.
    std::shared_ptr<PoseNode> placedNode;
    std::uint64_t placedStamp = 0;
    // Velocities as the step began, so that a contact tells how hard things met.
    btVector3 linearBefore{0, 0, 0};
    btVector3 angularBefore{0, 0, 0};

    std::vector<WheelState*> wheels;
    bool wheelsChanged = false;
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    btRaycastVehicle::btVehicleTuning tuning;

    // The transform's pose with the centre of mass applied: the pose of the Bullet body.
    btTransform BodyPose() const;
};

struct TriggerPair {
    Ref<Collider> trigger;
    Ref<Collider> other;
    bool seen = false;
    // The colliders the pair was made for, to pass over the pairs of others without resolving the refs;
    // the refs alone say whether those colliders are still the same ones.
    const Collider* triggerWas = nullptr;
    const Collider* otherWas = nullptr;

    bool Of(const Collider* t, const Collider* o) const {
        return triggerWas == t && otherWas == o && trigger == t && other == o;
    }
};

struct CollisionPair {
    Ref<Collider> a;
    Ref<Collider> b;
    bool seen = false;
};

struct PendingContact {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    Kind kind;
    Ref<Collider> self;
    Ref<Collider> other;
    Contact contact; // for a collision enter, as seen by `self`
};

// Hears each pair of boxes the broadphase finds overlapping. Pairs it lets through become the
// simulation's contact pairs as before; a trigger and a solid never do, but the trigger notes the
// solid, so that its contact search reads a short list instead of searching the whole tree.
struct NearTriggers : btOverlapFilterCallback {
    PhysicsSimulation* sim = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct PhysicsSimulation {
    explicit PhysicsSimulation(World& world);
    ~PhysicsSimulation();

    World& world;
    // The pose nodes alive, by transform (declared before the colliders that hold them, so it outlives
    // them).
    std::unordered_map<const Transform*, std::weak_ptr<PoseNode>> poseNodes;
    std::uint64_t poseStamps = 0;
    // Passes over the colliders, inside which no transform moves, so that a node compared once holds
    // for the rest of the pass; a check made outside a pass is a pass of its own.
    std::uint64_t posePass = 0;
    bool inPosePass = false;
    struct PosePass {
        explicit PosePass(PhysicsSimulation& sim) : sim_(sim), outer_(!sim.inPosePass) {
            if (outer_) ++sim_.posePass, sim_.inPosePass = true;
        }
        ~PosePass() {
            if (outer_) sim_.inPosePass = false;
        }
        PosePass(const PosePass&) = delete;
        PosePass& operator=(const PosePass&) = delete;

    private:
        PhysicsSimulation& sim_;
        bool outer_;
    };
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    NearTriggers nearTriggers;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<ColliderState>> colliders;
    std::unordered_map<const Collider*, ColliderState*> colliderIndex;
    std::vector<std::unique_ptr<BodyState>> bodies;
    std::unordered_map<const Rigidbody*, BodyState*> bodyIndex;
    // The same bodies by the object they sit on: a collider's rider is found by walking up its parents,
    // every step, without asking each one for its components.
    std::unordered_map<const Object*, BodyState*> bodyByObject;
    std::vector<std::unique_ptr<WheelState>> wheels;
    std::unordered_map<const WheelCollider*, WheelState*> wheelIndex;
    std::unordered_map<const MeshData*, std::weak_ptr<MeshShape>> meshCache;
    // Counts the bodies added and removed, so that a collider knows when the one it rides may differ.
    std::uint64_t bodiesChanged = 1;
    // Counts the Bullet objects added and removed, so that a trigger's remembered touches never
    // outlive the objects they were made with.
    std::uint64_t objectsChanged = 1;
    // Counts the changes a still-only cast could see (PhysicsWorld::SceneryChanges).
    std::uint64_t sceneryChanges = 1;

    std::vector<TriggerPair> triggerPairs;
    std::vector<CollisionPair> collisionPairs;
    std::vector<PendingContact> pending;

    ColliderState* Find(const Collider& c) const;
    BodyState* Find(const Rigidbody& rb) const;
    BodyState* RiderOf(const Collider& c) const;
    // The collider behind a Bullet object and, for a body, the compound child index.
    ColliderState* Resolve(const btCollisionObject* object, int childIndex) const;

    BodyState& AddBody(Rigidbody& rb);
    void RemoveBody(BodyState& body);
    void RemoveCollider(ColliderState& state);
    void Detach(ColliderState& state);
    void Attach(ColliderState& state);
    std::unique_ptr<btCollisionShape> BuildShape(ColliderState& state, const ColliderShape& shape);
    std::shared_ptr<MeshShape> MeshShapeFor(const std::shared_ptr<const MeshData>& mesh);

    void SyncAll();
    // SyncAll before a cast, made once for all the casts of a batch (PhysicsWorld::CastBatch).
    void SyncForCasts();
    int castBatches = 0;
    bool batchSynced = false;
    void SyncCollider(ColliderState& state);
    // Whether nothing a collider's last sync was made from has changed since.
    bool Unmoved(const ColliderState& state);
    // The whole test a sync makes of a collider that nothing has changed, in one place: true when its
    // sync would find nothing to do (its surface settings are taken over here). A full pass over the
    // colliders is mostly this test, so it reads the fields without a call where it can. Asked only
    // inside a pass (PosePass).
    bool AsSynced(ColliderState& state);
    void RememberSync(ColliderState& state, Vec3 scale);
    // Whether the fields a collider's shape is made from are as its last sync saw them (never, for a
    // kind it does not know), and remembering them.
    static bool SameShapeFields(const ColliderState& state);
    static void RememberShapeFields(ColliderState& state);
    // The node of a transform, made or found, with the nodes above it linked as the tree now stands;
    // each is compared afresh by the next check.
    std::shared_ptr<PoseNode> NodeFor(const Transform& transform);
    // The same, given the node the caller last had for it: while that node and those above it still
    // follow the tree, they are what the search would find, so they are kept without looking them up.
    std::shared_ptr<PoseNode> NodeFor(const Transform& transform, const std::shared_ptr<PoseNode>& held);
    // Whether a node and those above it still name each transform's parent as the tree now stands,
    // readying each one it passes to be compared afresh, as NodeFor does.
    static bool StillLinked(PoseNode& node);
    // Compares a node (whose transform is `t`) and those above it with their transforms, once a pass:
    // false when the tree above no longer matches, else the latest change among them in `stamp`.
    bool ChainStamp(PoseNode& node, const Transform& t, std::uint64_t& stamp);
    void SyncBody(BodyState& body);
    bool Unmoved(const BodyState& body);
    void RememberPlace(BodyState& body);
    void RebuildCompound(BodyState& body);
    void AttachWheel(WheelState& wheel);
    void DetachWheel(WheelState& wheel);
    void RebuildVehicle(BodyState& body);
    void SyncWheels(BodyState& body, float dt);
    void ReadWheels(BodyState& body, float dt);
    void PlaceLone(ColliderState& state, bool force);
    // Gives a lone collider's object the collider's friction and bounciness, where they changed.
    static void ApplySurface(ColliderState& state);
    void WakeAround(const btCollisionObject& object);
    void WriteBack(BodyState& body);

    std::uint64_t serials = 0;
    // Notes a solid near a trigger, keeping the trigger's list in serial order.
    void NoteNear(ColliderState& trigger, const btCollisionObject& other);
    // Forgets an object about to be freed, in every trigger's list.
    void ForgetNear(const btCollisionObject& object);
    void FindTriggerContacts();
    // The solids a trigger touches, in the order a contact test over the whole world finds them.
    void TouchedBy(ColliderState& trigger, std::vector<ColliderState*>& found);
    void FindCollisionContacts();
    void DropPairsOf(const Collider* collider, bool asTrigger);

    // Casts.
    int QueryMask(const CastFilter& filter) const {
        return Group::Solid | (filter.includeTriggers ? Group::Trigger : 0);
    }
    bool Accepts(const ColliderState* state, const CastFilter& filter) const;
    // Keeps, once, the collider on the far side from `probe` of a contact between `a` and `b`, if the
    // filter accepts it: what an overlap test's contact callback does with each point.
    void KeepContact(const btCollisionObject* probe, const btCollisionObjectWrapper* a, int indexA,
                     const btCollisionObjectWrapper* b, int indexB, const CastFilter& filter,
                     std::vector<ColliderState*>& found);
    // False for an object none of whose colliders the filter accepts, so that its shape need not be
    // tested (a body's members are judged one by one, after the test).
    bool MayHit(const btBroadphaseProxy* proxy, const CastFilter& filter) const;
    // Each cast fills `hits` afresh, one hit per collider, nearest first; each overlap test fills `found`.
    void RayAll(Vec3 origin, Vec3 direction, float maxDistance, const CastFilter& filter,
                std::vector<RaycastHit>& hits);
    void SweepAll(const btConvexShape& shape, Vec3 origin, Quat rotation, Vec3 direction, float maxDistance,
                  const CastFilter& filter, const btCollisionObject* ignore, std::vector<RaycastHit>& hits);
    void Overlaps(btCollisionObject& probe, const CastFilter& filter, float margin, std::vector<ColliderState*>& found);
    // The same questions asked of anything at all, stopping at the first collider the filter accepts.
    bool SweepAny(const btConvexShape& shape, Vec3 origin, Vec3 direction, float maxDistance, const CastFilter& filter);
    bool OverlapsAny(btCollisionObject& probe, const CastFilter& filter);

    // Lists the casts of every step fill, kept so that a steady frame asks nothing of the heap: one for
    // each use whose hits are still read while another cast runs.
    std::vector<RaycastHit> groundHits, slideHits, ledgeHits, rayHits, sphereHits;
    std::vector<ColliderState*> overlapping, triggerOverlaps;
    std::vector<const btCollisionObject*> nearTrigger;
    std::vector<TouchMemo> touchScratch;
};

} // namespace hr

#pragma once

// The world's physics: bodies, colliders, triggers, characters and wheels, stepped every 0.02 s of
// scaled time, and the casts that rules use to look around. Add it once with
// `world.AddModule<PhysicsWorld>(world)`; a collider that finds none adds it itself.
//
// Each step: still and kinematic colliders take their poses from their transforms, the simulation
// runs, dynamic bodies write their poses back, and then contacts are told to both objects' enabled
// components. A trigger hears every solid collider that comes inside it, whether a body, a character
// or a still collider moved by its transform (so one placed on a floor hears the floor). Trigger
// contacts are kept per pair: a trigger switched on around a body reports an enter, while a body
// hidden and shown again inside the same trigger does not.
//
// Casts see only colliders in the world (enabled, on shown objects) whose layer is in the mask, and
// leave triggers out unless asked. A ray that starts inside a collider does not hit that collider.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace hr {

class Collider;
class Rigidbody;
class CharacterController;
class WheelCollider;
struct PhysicsSimulation;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

struct CastFilter {
    LayerMask layers = DefaultCastLayers;
    bool includeTriggers = false;
    // Still scenery only: no body, nothing that moves with one, no character.
    bool stillOnly = false;
    // Of the triggers included, only those on these layers.
    LayerMask triggerLayers = AllLayers;
};

inline constexpr float Gravity = 9.81f;
// Farther than any scene reaches; casts are clipped here.
inline constexpr float Unlimited = 1000.0f;

class PhysicsWorld : public WorldModule {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world's physics, added on first use.
    static PhysicsWorld& Of(World& world);

    Vec3 gravity{0, -Gravity, 0};

    // --- Casts ---
    // Each cast first brings the physics up to date with every collider's transform. While a batch is
    // alive its casts share one such sync: for a caller that casts many times in a row and moves
    // nothing in between.
    class CastBatch {
    public:
        explicit CastBatch(PhysicsWorld& physics);
        ~CastBatch();
        CastBatch(const CastBatch&) = delete;
        CastBatch& operator=(const CastBatch&) = delete;

    private:
        PhysicsWorld& physics_;
    };

    // The nearest hit along the ray within maxDistance, or an empty hit.
    RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance = Unlimited, CastFilter filter = {});
    // Every collider the ray crosses, one hit each, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Unlimited,
                                       CastFilter filter = {});
    // A sphere swept along the ray. A collider the sphere already overlaps is hit at distance 0.
    RaycastHit SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = Unlimited,
                          CastFilter filter = {});
    std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = Unlimited,
                                          CastFilter filter = {});
    // Whether the sphere meets anything the filter accepts, at the start or along the way: the question
    // when the hits themselves are not wanted, answered at the first one found.
    bool SphereCastAny(Vec3 origin, float radius, Vec3 direction, float maxDistance = Unlimited,
                       CastFilter filter = {});
    // The same into a list the caller keeps, for a cast made every frame.
    void SphereCastAll(std::vector<RaycastHit>& hits, Vec3 origin, float radius, Vec3 direction,
                       float maxDistance = Unlimited, CastFilter filter = {});
    // Every collider touching or inside the sphere.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, CastFilter filter = {});
    // The solid colliders a trigger holds as of the last step, in the order they entered (those hidden
    // inside it left out).
    std::vector<Collider*> Inside(const Collider& trigger) const;

    // A count that moves on whenever what a still-only cast can meet may have changed: a still collider
    // added, removed, moved, reshaped or put on another layer, or a collider that starts or stops moving
    // with a body. It brings the physics up to date first, as a cast does; while it reads the same, a
    // still-only cast made the same way gives the same answer.
    std::uint64_t SceneryChanges();

    // --- Frame work ---
    void PhysicsStep(float dt) override;
    // Brings the simulation up to date with every collider's transform and settings without stepping.
    void Sync();

    std::size_t BodyCount() const;
    std::size_t ColliderCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    friend class WheelCollider;
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(WheelCollider& wheel);
    void Unregister(WheelCollider& wheel);

    void DispatchContacts();

    std::unique_ptr<PhysicsSimulation> sim_;
};

// Shorthands for rules: the current world's physics.
namespace Physics {
RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance = Unlimited, CastFilter filter = {});
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Unlimited, CastFilter filter = {});
RaycastHit SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = Unlimited, CastFilter filter = {});
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = Unlimited,
                                      CastFilter filter = {});
void SphereCastAll(std::vector<RaycastHit>& hits, Vec3 origin, float radius, Vec3 direction,
                   float maxDistance = Unlimited, CastFilter filter = {});
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, CastFilter filter = {});
} // namespace Physics

} // namespace hr

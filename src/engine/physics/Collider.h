#pragma once

// The solid or trigger volume of an object. A collider joins the physics world while it is enabled
// and its object is shown, and leaves it when either stops. It rides on the nearest enabled Rigidbody
// on its object or above it; with none it is still, and follows its transform wherever that is moved.
//
// A trigger is not solid: bodies pass through it and both sides hear OnTriggerEnter/OnTriggerExit.
// Solid colliders touching with at least one dynamic body hear OnCollisionEnter/OnCollisionExit.
// Shape fields are read before every physics step, so they may be changed at any time.

#include <memory>

#include "engine/math/Math.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace hr {

class PhysicsWorld;
class Rigidbody;
struct MeshData;

// The shape a collider asks for, already scaled into world units.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 halfExtents{0.5f}; // box
    float radius = 0.5f;    // sphere and capsule
    float height = 2.0f;    // capsule, end to end
    int axis = 1;           // capsule: 0 x, 1 y, 2 z
    Vec3 meshScale{1};      // mesh
    std::shared_ptr<const MeshData> mesh;

    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    // The shape's centre in the object's local space.
    Vec3 center{0};
    // How the surface grips and bounces (0..1 each). A body takes both from its first collider.
    float friction = 0.6f;
    float bounciness = 0.0f;

    ~Collider() override;

    // The world-space box around the collider, as the physics world last placed it (computed from the
    // transform while the collider is not in the world).
    Bounds WorldBounds() const;
    // The body this collider rides on, or null when it is still.
    Rigidbody* AttachedRigidbody() const;
    // Whether the collider is currently part of the physics world.
    bool InWorld() const { return registeredIn_ != nullptr; }

    // The shape in world units for the given world scale.
    virtual ColliderShape Shape(Vec3 worldScale) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    // The physics world this collider is part of, or null.
    PhysicsWorld* Physics() const { return registeredIn_; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* registeredIn_ = nullptr;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    ColliderShape Shape(Vec3 worldScale) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape Shape(Vec3 worldScale) const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f; // end to end, caps included
    int direction = 1;   // the long axis: 0 x, 1 y, 2 z
    ColliderShape Shape(Vec3 worldScale) const override;
};

// Still geometry from a mesh: floors, walls, furniture. It never rides on a body. The mesh is read
// when the collider joins the world; give it a new mesh rather than editing the one it has.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const MeshData> mesh;
    ColliderShape Shape(Vec3 worldScale) const override;
};

} // namespace hr

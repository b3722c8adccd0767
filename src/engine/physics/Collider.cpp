/*
 * Turns a collider's fields and its object's transform into world-space shapes and boxes, and
 * joins or leaves the physics world as the collider is switched on and off. WorldBounds asks the
 * Shape override for sizes that already hold the scale, then adds position and rotation. A mesh is
 * the exception: its scale is handed on beside the unscaled vertices.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Object.h"

namespace hr {

namespace {

float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

} // namespace

// The derived part is already gone here, so nothing reached from this call may use Shape().
Collider::~Collider() {
    if (registeredIn_) registeredIn_->Unregister(*this);
}

void Collider::OnEnabled() {
    PhysicsWorld::Of(world()).Register(*this);
}

void Collider::OnDisabled() {
    if (registeredIn_) registeredIn_->Unregister(*this);
}

// A disabled body is passed over, not a stop: the search goes on to the parents.
Rigidbody* Collider::AttachedRigidbody() const {
    for (const Object* o = &object(); o; o = o->Parent())
        if (auto* rb = o->Get<Rigidbody>(); rb && rb->Enabled() && rb->IsLive()) return rb;
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const Transform& t = transform();
    Vec3 scale = t.LossyScale();
    Quat rotation = t.Rotation();
    Vec3 position = t.Position() + rotation * (center * scale);
    ColliderShape shape = Shape(scale);
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        // The scale is already in the half extents, so the matrix gets 1 lest it count twice.
        return Bounds{-shape.halfExtents, shape.halfExtents}.Transformed(Compose(position, rotation, Vec3(1)));
    case ColliderShape::Kind::Sphere: return Bounds{position - Vec3(shape.radius), position + Vec3(shape.radius)};
    case ColliderShape::Kind::Capsule: {
        Vec3 axis(0);
        // Half the straight part: height 2 and radius 0.5 give 0.5. A ball-shaped capsule gives 0.
        axis[shape.axis] = std::max(shape.height * 0.5f - shape.radius, 0.0f);
        Vec3 end = rotation * axis;
        Vec3 reach = glm::abs(end) + Vec3(shape.radius);
        return Bounds{position - reach, position + reach};
    }
    case ColliderShape::Kind::Mesh:
        if (!shape.mesh || shape.mesh->vertices.empty()) return Bounds{position, position};
        return shape.mesh->ComputeBounds().Transformed(Compose(position, rotation, scale));
    }
    return Bounds{position, position};
}

ColliderShape BoxCollider::Shape(Vec3 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.halfExtents = glm::abs(size * worldScale) * 0.5f;
    return shape;
}

ColliderShape SphereCollider::Shape(Vec3 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // The largest axis scale keeps it round: radius 0.5 at scale (1, -3, 2) becomes 1.5.
    shape.radius = std::abs(radius) * MaxAbs(MaxAbs(worldScale.x, worldScale.y), worldScale.z);
    return shape;
}

ColliderShape CapsuleCollider::Shape(Vec3 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = std::clamp(direction, 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != shape.axis) across = std::max(across, std::abs(worldScale[i]));
    shape.radius = std::abs(radius) * across;
    // Never shorter than its two caps: radius 0.5, height 2 and scale (3, 1, 1) give radius 1.5
    // and height 3.
    shape.height = std::max(std::abs(height * worldScale[shape.axis]), 2 * shape.radius);
    return shape;
}

ColliderShape MeshCollider::Shape(Vec3 worldScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.mesh = mesh;
    shape.meshScale = worldScale;
    return shape;
}

} // namespace hr

#pragma once

// An upright capsule that walks: Move() slides it along walls instead of through them, climbs steps up
// to `stepOffset`, keeps it on the ground down slopes and says whether it stands on something. It is
// moved only when told, never by gravity or pushes; bodies it walks into are pushed aside by the
// simulation. Its object's origin is at the capsule's feet by default.
//
// While hidden or disabled it is out of the world, and Move() simply moves the transform, so a hidden
// character can be placed anywhere.

#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace hr {

struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;
    bool None() const { return !sides && !above && !below; }
};

class CharacterController : public Collider {
public:
    CharacterController() { center = {0, 1, 0}; }

    float radius = 0.3f;
    float height = 2.0f;      // end to end
    float stepOffset = 0.3f;  // the tallest ledge it walks up, in metres
    float slopeLimit = 45.0f; // the steepest ground it stands on, in degrees
    float skinWidth = 0.02f;  // the gap it keeps from what it touches
    LayerMask collidesWith = AllLayers;

    // Moves by `motion` (world metres), sliding along what it meets.
    CollisionFlags Move(Vec3 motion);
    // Moves at `velocity` (metres per second) across the ground for this frame, falling under gravity
    // (but not while out of the world).
    CollisionFlags SimpleMove(Vec3 velocity);
    // Puts it at `position` at once, through anything in the way.
    void Teleport(Vec3 position);

    bool IsGrounded() const { return grounded_; }
    CollisionFlags LastFlags() const { return flags_; }
    // The velocity of the last move.
    Vec3 Velocity() const { return velocity_; }

    ColliderShape Shape(Vec3 worldScale) const override;

private:
    Vec3 SlideAlong(Vec3 from, Vec3 motion, bool vertical, CollisionFlags& flags);
    Vec3 RecoverFromPenetration(Vec3 position);
    bool StandsOn(const RaycastHit& hit, float walkable);
    float DeltaTime() const;

    bool grounded_ = false;
    CollisionFlags flags_;
    Vec3 velocity_{0};
    float fallSpeed_ = 0;
};

} // namespace hr

#pragma once

// A walker that finds its own way across the walkable surface. Given a destination it plans a path,
// walks it at up to its speed, turns to face where it is going, gives way to other walkers, and stops
// once it is within its stopping distance. It walks only while enabled and shown: hiding it takes it
// off the surface and forgets its path, and showing it puts it back where it stands.
//
// Moving its object by hand (a teleport, a tween) puts the agent where the object now is, keeping its
// destination.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class NavigationModule;

class NavAgent : public Component {
public:
    float speed = 3.5f;            // top speed, metres a second
    float angularSpeed = 120.0f;   // turning, degrees a second
    float acceleration = 8.0f;     // metres a second, each second
    float stoppingDistance = 0.0f; // metres short of the destination at which it stops
    float radius = 0.3f;           // metres, the room it takes among other walkers
    float height = 1.8f;           // metres
    // Holds still, keeping its path; clearing it walks on.
    bool isStopped = false;

    // Plans a walk to the surface point nearest `target` (within a metre across, two up or down).
    // False, leaving any current path alone, when the agent is not on the surface or `target` is too
    // far from it.
    bool SetDestination(Vec3 target);
    // The destination last set, as asked for.
    Vec3 Destination() const { return destination_; }
    // Forgets the path; the agent slows to a halt.
    void ResetPath();
    // Puts the agent on the surface at the point nearest `position`, forgetting its path. False when
    // that is off the surface or the agent is not walking (disabled, hidden, or no surface).
    bool Warp(Vec3 position);

    // A path is planned (true from arrival until the path is reset or another is asked for).
    bool HasPath() const { return hasDestination_ && !pending_; }
    // A destination has been set and its path is still being planned.
    bool PathPending() const { return hasDestination_ && pending_; }
    // Metres left along the path; at most stoppingDistance once arrived, and 0 with no path.
    float RemainingDistance() const { return hasDestination_ ? remaining_ : 0.0f; }
    bool HasArrived() const { return hasDestination_ && arrived_; }
    Vec3 Velocity() const { return velocity_; }
    // The agent stands on a surface and walks.
    bool IsOnMesh() const { return slot_ >= 0; }

private:
    friend class NavigationModule;

    void OnEnabled() override;
    void OnDisabled() override;
    NavigationModule* Navigation() const;
    void ForgetPath();

    int slot_ = -1; // its place in the crowd, or -1 off the surface
    bool hasDestination_ = false;
    bool pending_ = false;
    bool requestDue_ = false; // the crowd has yet to be told the destination
    bool arrived_ = false;
    bool stopApplied_ = false; // the crowd was told to hold it still
    bool warnedOffMesh_ = false;
    bool waitingForRoom_ = false; // the crowd was full when it tried to join
    Vec3 destination_{0};
    Vec3 target_{0}; // the destination moved onto the surface
    float remaining_ = 0;
    Vec3 velocity_{0};
    Vec3 placed_{0}; // where the crowd last put the object
};

} // namespace hr

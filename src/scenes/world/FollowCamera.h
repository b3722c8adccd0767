#pragma once

// The walking view: a shot that rides behind and above the teacher, looking down at them from a fixed
// compass heading so the stick's "up" is always up the screen. It trails the teacher smoothly and keeps
// them in the middle of the tall screen. No wall may come between: the school is open above, so when
// something solid blocks the line to the teacher the camera cuts up to the lowest clear, steeper angle,
// and eases back down once the way is clear again. A tree crown close to the lens fills an edge of the
// tall picture even off that line, so the edges of the frame (read from the shot on this object) must
// also run clear of crowns for the first stretch from the lens.

#include <array>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class FollowCamera : public Component {
public:
    // Triggers on this layer hide the teacher as walls do (tree crowns) though nothing stops at them.
    static constexpr int SightLayer = 8;

    Ref<Transform> target;
    float distance = 10.6f;     // metres from the look point: about 8 back and 7 up
    float pitch = 41.0f;        // degrees below the horizon at rest
    float highestPitch = 88.0f; // nearly straight down: clears a wall the teacher stands against
    float yaw = 0;              // the compass heading the camera looks along
    float lookHeight = 1.0f;    // the point looked at, above the teacher's feet
    float followSeconds = 0.18f;
    float settleSeconds = 0.6f; // how long the camera takes to ease back down after a raise
    // The radius of the line of sight that must stay clear; under the walker's own, so a wall the teacher
    // brushes past is not mistaken for one in the way.
    float clearance = 0.2f;
    // How far from the lens the frame's corners and sides must run clear of crowns: a crown nearer than
    // this across an edge covers a good part of the narrow picture.
    float crownClearMetres = 8.0f;

    // The pitch now in use, after raising for what is in the way.
    float CurrentPitch() const { return currentPitch_; }
    // Whether a wall stands between a camera at `pitch` and the teacher now, or a crown crosses an edge
    // of its frame close to the lens.
    bool Blocked(float pitchDegrees) const;
    // Jumps to the resting framing at once (after a teleport or when first shown).
    void Snap();

protected:
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    Vec3 LookPoint() const;
    Vec3 Offset(float pitchDegrees) const;
    bool LineBlocked(Vec3 camera) const;
    // How many of the frame's corners and side middles a crown crosses close to the lens.
    int CrownedEdges(Vec3 camera, float pitchDegrees) const;
    float ClearPitch() const;
    void Place(Vec3 look);

    // What a search for a clear pitch is made from, bit for bit, with the still scenery's count of
    // changes: while all are as they were, the search would find what it found last.
    static constexpr std::size_t SearchInputs = 14;
    struct Search {
        std::array<std::uint32_t, SearchInputs> inputs{};
        std::uint64_t scenery = 0;
        bool operator==(const Search&) const = default;
    };
    Search SearchNow(std::uint64_t scenery) const;

    Search searched_;
    float searchedPitch_ = 0;
    Vec3 look_{0};
    Vec3 lookVelocity_{0};
    float currentPitch_ = 0;
    float pitchVelocity_ = 0;
};

} // namespace hr

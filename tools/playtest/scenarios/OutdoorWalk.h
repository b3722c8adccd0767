#pragma once

// The walk from the school's front entrance to the back lawn: up the corridor's middle, clear of the
// classes' entrances and the gym's point, and out through its open back end. The sports' scenarios go
// on from there to their own points.

#include <initializer_list>

#include "Player.h"
#include "engine/scene/Transform.h"

namespace hr::playtest {

// Where the thumb holds the stick on the walk.
inline const Vec2 WalkThumb{540, 330};

inline void WalkToTheBackLawn(Player& player, const Transform& teacher, Vec2 stick) {
    for (Vec3 waypoint : {Vec3(-0.3f, 0, 12), Vec3(-0.3f, 0, 26), Vec3(-0.3f, 0, 41)})
        player.SteerAlong(teacher, waypoint, stick, {.pushPixels = 170, .deadlineSeconds = 20, .keepHolding = true});
}

// From the front entrance by the back lawn, then by `via`, onto the middle of the outdoor point at
// `point`; the thumb is left resting on the stick's middle while the point's ring fills.
inline void WalkOntoPoint(Player& player, const Transform& teacher, Vec3 point, std::initializer_list<Vec3> via = {}) {
    WalkToTheBackLawn(player, teacher, WalkThumb);
    for (Vec3 waypoint : via)
        player.SteerAlong(teacher, waypoint, WalkThumb,
                          {.pushPixels = 170, .deadlineSeconds = 20, .keepHolding = true});
    player.SteerAlong(teacher, point, WalkThumb,
                      {.pushPixels = 170, .arriveMetres = 0.4f, .deadlineSeconds = 45, .keepHolding = true});
    player.MoveTo(WalkThumb);
}

} // namespace hr::playtest

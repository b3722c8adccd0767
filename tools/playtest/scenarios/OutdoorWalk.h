#pragma once

// The walk from the school's front entrance to the back lawn: up the corridor's middle, clear of the
// classes' entrances and the gym's point, and out through its open back end. The sports' scenarios go
// on from there to their own points.

#include "Player.h"
#include "engine/scene/Transform.h"

namespace hr::playtest {

inline void WalkToTheBackLawn(Player& player, const Transform& teacher, Vec2 stick) {
    for (Vec3 waypoint : {Vec3(-0.3f, 0, 12), Vec3(-0.3f, 0, 26), Vec3(-0.3f, 0, 41)})
        player.SteerAlong(teacher, waypoint, stick, {.pushPixels = 170, .deadlineSeconds = 20, .keepHolding = true});
}

} // namespace hr::playtest

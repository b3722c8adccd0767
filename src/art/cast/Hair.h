#pragma once

// Hair with a silhouette you can name from across the yard: a close cap for the short styles, a
// bob that swings out at the jaw, long hair that falls behind the shoulders, a ponytail, a bun,
// curls, spikes, a balding ring, and a knitted beanie. All of it follows the head bone.

#include "art/cast/BodyPlan.h"

namespace hr {

MeshData BuildHair(const BodyPlan& plan, const Figure& figure);

} // namespace hr

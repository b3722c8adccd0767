#pragma once

// Hair with a silhouette you can name from across the yard: a close cap for the short styles, a
// bob that swings out at the jaw, long hair that falls behind the shoulders, a ponytail, a bun,
// curls, spikes, a balding ring, and a knitted beanie. All of it follows the head bone.

#include "art/cast/BodyPlan.h"

namespace hr {

// `detail` below 1 shapes it with fewer segments, for a figure seen from afar.
MeshData BuildHair(const BodyPlan& plan, const Figure& figure, float detail = 1);

} // namespace hr

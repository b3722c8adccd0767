#pragma once

// The few lengths of a figure that its clips depend on. Angles fit every figure of the shared
// skeleton, but where a hip goes and where a foot lands are lengths: a child's stride is shorter, an
// adult sits lower into a taller chair. Clips are written in leg lengths (hip joint to ankle), and
// these measurements turn them into metres for one body.

#include "art/cast/BodyPlan.h"

namespace hr {

struct ClipBody {
    // The Hips bone above the floor when standing.
    float hipsHeight = 0.47f;
    // The left hip joint, ankle and knee in the root's space when standing (the right mirror them).
    Vec3 hip{-0.068f, 0.43f, 0}, knee{-0.07f, 0.24f, 0.005f}, ankle{-0.07f, 0.075f, 0};
    float thigh = 0.19f, shin = 0.165f;
    float thighRadius = 0.058f;
    // The top of the seat a sitter rests on. A sitter's root stands where its feet are, in front of
    // its chair, and the seat's centre is SeatCentre() in the root's space: sitting down, the hips go
    // back onto it while the feet stay put.
    float seatHeight = 0.32f;
    // The top of the desk a seated writer's hands rest on.
    float deskHeight = 0.56f;

    // Hip joint to ankle, standing: the unit clips are written in.
    float Leg() const { return hip.y - ankle.y; }
    // Where the Hips bone sits when seated, so the thighs rest on the seat.
    float SeatedHipsHeight() const { return seatHeight + thighRadius + (hipsHeight - hip.y); }
    // How far behind the feet the seated hips are.
    float SeatedHipsBack() const { return thigh * 0.9f; }
    Vec3 SeatCentre() const { return {0, seatHeight, -SeatedHipsBack() - 0.05f}; }
};

// The usual seat for a figure of this height: a child's chair puts the Hips at about 0.42 m, so a
// child's feet swing clear of the floor; an adult's feet rest on it.
float DefaultSeatHeight(const BodyPlan& plan);

ClipBody MeasureForClips(const BodyPlan& plan, float seatHeight = 0);

} // namespace hr

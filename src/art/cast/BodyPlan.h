#pragma once

// The measurements of a figure in its bind pose: where its joints sit and how thick its parts are,
// worked out from its age, build and height. The builder shapes the body from these, and the
// skeleton puts its bones on the same joints. Children are three heads tall, adults four.

#include <algorithm>
#include <cmath>

#include "art/cast/Figure.h"
#include "engine/render/MeshData.h"

namespace hr {

inline constexpr float ChildHeight = 1.2f;
inline constexpr float AdultHeight = 1.75f;

struct BodyPlan {
    float height = ChildHeight;
    float hairThickness = 0.025f;

    Vec3 headCenter{0};
    Vec3 headRadii{0.19f, 0.18f, 0.17f};
    float neckBottom = 0, neckTop = 0, neckRadius = 0;

    // The torso, bottom to top.
    float crotch = 0, pelvis = 0, waist = 0, belly = 0, chest = 0, shoulderLine = 0;
    Vec2 pelvisHalf{0}, waistHalf{0}, bellyHalf{0}, chestHalf{0};

    // The figure's left side; the right mirrors it in x.
    Vec3 clavicle{0}, shoulder{0}, elbow{0}, wrist{0};
    float upperArmRadius = 0, lowerArmRadius = 0, handSize = 0;
    Vec3 hip{0}, knee{0}, ankle{0};
    float thighRadius = 0, calfRadius = 0;
    Vec3 shoeSize{0};

    // Where the face sits on the head (offsets from the head's centre, in x and y).
    float eyeSpacing = 0, eyeHeight = 0, browHeight = 0, mouthHeight = 0, noseHeight = 0;
    Vec2 eyeRadii{0};
};

BodyPlan PlanBody(const Figure& figure);

// The cast's skeleton on this plan's joints, in the bone order of CastBone::Table.
Skeleton BuildSkeleton(const BodyPlan& plan);

// Where a held thing's grip sits, from the hand bone (the wrist) in the bind pose: in the middle of
// the fist. `side` is -1 for the left hand, 1 for the right. Props are built with their grip at
// their origin, so one parented to the hand bone at this offset sits in the hand.
Vec3 HandGrip(const BodyPlan& plan, float side);

// How many segments a round part gets at a level of detail (1 is the full figure's count), never fewer
// than `least`.
inline int DetailSegments(int full, float detail, int least = 3) {
    return std::max(least, static_cast<int>(std::lround(static_cast<float>(full) * detail)));
}

// Mirrors a left-side point to the right.
inline Vec3 Mirror(Vec3 p) {
    return {-p.x, p.y, p.z};
}

} // namespace hr

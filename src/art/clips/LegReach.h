#pragma once

// Bends a leg of the cast's skeleton so its ankle reaches a point: the two-bone reach that keeps a
// planted foot planted while the hips move over it. Clips key its answer, so a sitter's feet find
// the floor and a walker's stance foot travels at exactly the ground's speed.

#include "art/clips/ClipBody.h"

namespace hr {

enum class Side { Left, Right };

// Local Euler angles (degrees, as clips key them) of the thigh, the knee and the foot.
struct LegAngles {
    Vec3 thigh{0}, knee{0}, foot{0};
    // False when the point was out of reach and the leg stretched toward it instead.
    bool reached = true;
};

// The leg of `side` with the Hips bone at `hipsPosition` turned by `hipsEuler`, its ankle at `ankle`
// (both in the figure root's space) and the foot pitched by `footPitch` degrees in that space
// (positive tips the toes down), its sole level otherwise.
LegAngles ReachLeg(const ClipBody& body, Side side, Vec3 hipsPosition, Vec3 hipsEuler, Vec3 ankle, float footPitch = 0);

} // namespace hr

#pragma once

// The three cone courses of the cycle track, as data. Every course starts at the same line and rides
// the track's lane north up the west straight, then clockwise round it seen from above. A place on the
// lane is its distance along the lane's middle ("s", metres from the south end of the west straight)
// and its offset from the middle ("lateral", metres, + to the rider's right). Later courses are
// longer, with cones closer together, nearer the middle, and gates of two cones to thread.
//
// Course space is the track's: its centre at the origin, x east, z north, in metres.

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace hr {

struct LaneSpot {
    float s = 0;
    float lateral = 0;
};

struct BicycleCourse {
    const char* name;
    std::vector<LaneSpot> cones;
    float finishS = 0;
};

namespace BicycleTrack {

inline constexpr float Radius = 8.0f;   // to the lane's outer edge
inline constexpr float Lane = 2.4f;     // the lane's width
inline constexpr float Straight = 4.5f; // half the straights' length
inline constexpr float LaneMiddle = Radius - Lane * 0.5f;
inline constexpr float StartS = 1.0f;

// The lane's middle at distance `s` (wrapping round the loop), with its heading (compass degrees).
struct LanePose {
    Vec3 position{0};
    float heading = 0;
};
LanePose At(float s);
// A point `lateral` metres to the rider's right of the lane's middle at `s`.
Vec3 Point(LaneSpot spot);
float LoopLength();

// The three courses, easiest first.
const std::vector<BicycleCourse>& Courses();

// Where a rider keeps to pass every cone of `course` on its open side, from the start to beyond the
// finish, one point every metre or so.
std::vector<Vec3> CleanLine(const BicycleCourse& course);

} // namespace BicycleTrack
} // namespace hr

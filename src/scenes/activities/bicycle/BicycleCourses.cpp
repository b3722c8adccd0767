/*
 * Turns a distance along the cycle track's lane into a pose in course space, and holds the cone
 * courses written in those distances. At wraps the distance and finds the straight or bend it
 * falls on, and Point adds the sideways offset. CleanLine blends offsets round a course's cones
 * and passes each through Point. The course table is the only lasting state.
 */
#include "scenes/activities/bicycle/BicycleCourses.h"

#include <algorithm>
#include <cmath>

namespace hr::BicycleTrack {
namespace {

constexpr float Pi = 3.14159265f;

float Bend() {
    return Pi * LaneMiddle;
}

// How far from a cone a clean line keeps, and how far ahead and behind it it starts to swing.
constexpr float PassSide = 0.62f;
constexpr float SwingReach = 1.6f;

} // namespace

float LoopLength() {
    return 4 * Straight + 2 * Bend();
}

LanePose At(float s) {
    const float loop = LoopLength();
    // The second fmod brings negative distances into the loop: with a loop of about 60.73 m, -1
    // becomes 59.73.
    s = std::fmod(std::fmod(s, loop) + loop, loop);
    const float straight = 2 * Straight, bend = Bend();
    if (s < straight) return {{-LaneMiddle, 0, -Straight + s}, 0};
    s -= straight;
    if (s < bend) {
        // Round the north end, from west to east: clockwise seen from above.
        const float a = Pi - s / LaneMiddle;
        return {{LaneMiddle * std::cos(a), 0, Straight + LaneMiddle * std::sin(a)}, glm::degrees(Pi - a)};
    }
    s -= bend;
    if (s < straight) return {{LaneMiddle, 0, Straight - s}, 180};
    s -= straight;
    // The angle runs from 0 to -Pi here, so the heading climbs from 180 towards 360 without
    // wrapping to 0.
    const float a = -s / LaneMiddle;
    return {{LaneMiddle * std::cos(a), 0, -Straight + LaneMiddle * std::sin(a)}, 180 - glm::degrees(a)};
}

Vec3 Point(LaneSpot spot) {
    const LanePose pose = At(spot.s);
    const float h = glm::radians(pose.heading);
    // Heading 0 faces +z and gives +x as right. The ride is clockwise, so a positive lateral
    // points to the inside of the loop.
    const Vec3 right{std::cos(h), 0, -std::sin(h)};
    return pose.position + right * spot.lateral;
}

// The order is the level index: the stage builds one level per entry and looks up the title by the
// same index.
const std::vector<BicycleCourse>& Courses() {
    static const std::vector<BicycleCourse> courses = {
        {"Warm-up", {{4.5f, -0.7f}, {8.5f, 0.7f}, {14, -0.7f}, {20, 0.7f}}, 26.5f},
        {"Slalom",
         {{3.5f, -0.6f},
          {6.5f, 0.6f},
          {9.5f, -0.6f},
          {14, 0.55f},
          {18.5f, -0.55f},
          {23, 0.55f},
          {28, -0.6f},
          {31, 0.6f}},
         35.5f},
        {"Grand Loop",
         {{3.2f, -0.5f},
          {5.6f, 0.5f},
          {8.0f, -0.5f},
          {11.5f, 0.75f},
          {11.5f, -0.85f},
          {15.5f, -0.5f},
          {19.5f, 0.5f},
          {23.5f, -0.5f},
          {27.0f, 0.5f},
          {29.4f, -0.5f},
          {31.8f, 0.5f},
          {36.0f, 0.75f},
          {36.0f, -0.85f},
          {40.5f, 0.5f},
          {45.0f, -0.5f},
          {49.0f, 0.5f}},
         53.0f},
    };
    return courses;
}

std::vector<Vec3> CleanLine(const BicycleCourse& course) {
    // Gates (two cones at one distance) are threaded through their middle; a lone cone is passed on
    // its far side.
    struct Swing {
        float s, lateral;
    };
    std::vector<Swing> swings;
    for (std::size_t i = 0; i < course.cones.size(); ++i) {
        const LaneSpot& cone = course.cones[i];
        bool gate = false;
        for (std::size_t j = 0; j < course.cones.size(); ++j)
            if (j != i && std::abs(course.cones[j].s - cone.s) < 0.01f) {
                gate = true;
                // The pair's earlier cone has already added this gate; the cones at 0.75 and -0.85
                // give one swing at -0.05.
                if (j < i) continue;
                swings.push_back({cone.s, (cone.lateral + course.cones[j].lateral) * 0.5f});
            }
        if (!gate)
            swings.push_back(
                {cone.s, cone.lateral > 0 ? cone.lateral - PassSide * 1.6f : cone.lateral + PassSide * 1.6f});
    }
    std::sort(swings.begin(), swings.end(), [](const Swing& a, const Swing& b) { return a.s < b.s; });
    auto lateralAt = [&](float s) {
        float lateral = 0, weight = 0;
        for (const Swing& w : swings) {
            const float d = std::abs(w.s - s);
            if (d > SwingReach) continue;
            const float k = 1 - d / SwingReach;
            lateral += w.lateral * k;
            weight += k;
        }
        // Dividing by the weight gives a lone swing its full offset throughout its reach; only
        // overlapping swings blend. In Slalom, s = 5 lies midway between swings of 0.392 and
        // -0.392, giving 0.
        return weight > 0 ? lateral / weight : 0.0f;
    };
    std::vector<Vec3> line;
    for (float s = StartS + 1; s < course.finishS + 2.5f; s += 1.0f) line.push_back(Point({s, lateralAt(s)}));
    return line;
}

} // namespace hr::BicycleTrack

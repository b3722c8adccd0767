#pragma once

// The school's measurements, in one place: the building and grounds the geometry is built from, and
// every named point and area the staging hangs the game on. Geometry, colliders, the walkable floor
// and staging all read this, so moving a door here moves its wall gap, its collider, its trigger and
// the walk to it together.
//
// Layout, seen from above with +z up the page (the follow camera looks up the page):
//
//   z 69  ---------------------------- fence ----------------------------
//         basketball court   |   football pitch   |   cycle track
//   z 40  .......................... back lawn ..........................
//   z 38  | principal's corner | corridor | gym (door on the corridor)  |
//   z 27  | Physics            |          | GK                          |
//   z 18  | Math               |          | History                     |
//   z  9  | Art                |          | Science                     |
//   z  0  ------------------- front entrance ----------------------------
//         front yard, flower beds, flag pole
//   z-18  ------------------------- gate --------------------------------

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "art/school/SchoolPlan.h"

namespace hr {

// A box standing on the floor: a trigger's volume or a zone.
struct FloorArea {
    Vec3 center{0}; // on the floor
    Vec3 size{1, 2, 1};

    bool ContainsOnFloor(Vec3 p) const {
        return std::abs(p.x - center.x) <= size.x * 0.5f && std::abs(p.z - center.z) <= size.z * 0.5f;
    }
};

// Where an outdoor or corridor activity starts: the player dwells in `trigger`, the activity is
// placed at the trigger's centre (unrotated) and the player is stepped aside by `stepX` along world x.
struct InteractionPointPlan {
    std::string_view name;
    FloorArea trigger;
    float stepX = 1.0f;

    school::Spot Placement() const { return {trigger.center, 0}; }
    Vec3 SteppedFrom(Vec3 p) const { return p + Vec3(stepX, 0, 0); }
};

// A classroom's entrance in the corridor: the trigger before its door, where the player stands in it,
// where the activity selector and activity are placed (the room's inner plan frame), and the marker.
struct ClassEntrancePlan {
    std::string_view className; // the class's established name
    FloorArea trigger;
    school::Spot standPoint;
    school::Spot activityHolder;
    Vec3 marker{0};
};

// A wall a sprayer can paint: where the sprayer stands, and the picture's middle and facing.
struct GraffitiPlacement {
    school::Spot sprayer;
    Vec3 wallPoint{0};
    Vec3 wallNormal{0, 0, -1};
};

struct FloorPlan {
    school::SchoolPlan school;

    school::Spot playerStart;
    std::array<ClassEntrancePlan, 6> entrances; // in class order: Art, Math, Physics, Science, History, GK

    InteractionPointPlan gym;
    InteractionPointPlan football;
    InteractionPointPlan basketball;
    InteractionPointPlan cycling;
    InteractionPointPlan principalLate; // the late-teacher scene
    InteractionPointPlan principalFind; // the fetch errand

    school::Spot principal;         // where the principal waits
    school::Spot principalLateSpot; // where the principal stands for each scene
    school::Spot principalFindSpot;
    school::Spot principalWalkAway;
    Vec3 footballGoal{0};   // the middle of the goal mouth on the ground
    Vec3 basketballHoop{0}; // the middle of the ring

    std::vector<school::Spot> indoorBully;
    std::vector<school::Spot> outdoorBully;
    std::vector<GraffitiPlacement> graffiti;
    std::vector<school::Spot> hidingPlaces;

    // The corridor, as a zone (for the building-hiding trigger and the roof).
    FloorArea corridorZone;

    static const FloorPlan& Get();

    std::array<const InteractionPointPlan*, 6> InteractionPoints() const {
        return {&gym, &football, &basketball, &cycling, &principalLate, &principalFind};
    }
};

} // namespace hr

#pragma once

// The shape of the school as its geometry needs it: rooms, walls, doors, and where the furniture and
// the grounds' features stand. The numbers live in the scene's floor plan; the art reads them from
// here so that walls, colliders and the walkable floor always agree.
//
// The school is one storey on y = 0. The follow camera stands to the south (-z) of the teacher, so
// walls that run along x are low enough to look over and walls that run along z may stand tall.

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace hr::school {

// A place and the way it faces: yaw in degrees about y, 0 looking along +z, 90 along +x.
struct Spot {
    Vec3 position{0};
    float yaw = 0;

    Quat Rotation() const { return AngleAxis(yaw, Axis::Up); }
    Mat4 ToMatrix() const { return Compose(position, Rotation(), Vec3(1)); }
    // A point given in this spot's own frame, in the world.
    Vec3 Place(Vec3 local) const { return position + Rotation() * local; }
};

// A straight wall on the floor from `from` to `to` (x and z), `height` tall.
struct WallPlan {
    Vec2 from{0};
    Vec2 to{0};
    float height = 2.6f;
    Color color{};
};

enum class RoomTheme { Art, Math, Physics, Science, History, Gk };

// A doorway: the middle of its sill in the wall's plane, facing out of the room it closes.
struct DoorPlan {
    Spot sill;
    float width = 2.0f;
    float height = 2.2f;
};

// One classroom. Its inner plan's frame has its origin at `frame.position` (the room's middle) and
// looks from the door at the back towards the chalkboard at the front.
struct ClassroomPlan {
    std::string_view name;
    RoomTheme theme = RoomTheme::Art;
    Color color{};
    Bounds floor;
    Spot frame;
    DoorPlan door;
};

// The layout every classroom shares, in a classroom's own frame (metres; +z towards the board).
struct InnerPlan {
    static constexpr int Rows = 3;
    static constexpr int Columns = 4;
    // Where each student sits, facing the board; row 0 is the front row.
    std::array<Spot, std::size_t(Rows) * Columns> seats;
    Spot teacherDesk;
    Spot teacherStand; // facing the students
    Spot chalkboard;   // the middle of its face, on the front wall
    Vec2 halfSize{4.2f, 4.2f};
};

struct CorridorPlan {
    Bounds floor;
    std::vector<Spot> lockers;      // a bank of four, its back against the wall
    std::vector<Spot> noticeBoards; // on a wall, facing into the corridor
    std::vector<Spot> plants;
    Spot clock;
    std::vector<Spot> benches;
};

struct GroundsPlan {
    Bounds inside; // the fenced ground
    Spot gate;     // the middle of the gate, facing out of the grounds
    float gateWidth = 5.0f;
    Bounds frontYard;
    Bounds court; // basketball, its hoop at the -x end
    Bounds pitch; // football, goals at both x ends
    Bounds track; // the cycle track's outer edge, an oval along z
    float trackLane = 2.4f;
    std::vector<Vec3> trees;
    std::vector<Spot> benches;
    std::vector<Spot> flowerBeds;
    Spot flagPole;
    Spot playground; // a slide and swings on the lawn, facing the way the slide runs
};

struct SchoolPlan {
    float wallThickness = 0.3f;
    Bounds building;
    CorridorPlan corridor;
    std::array<ClassroomPlan, 6> classrooms;
    InnerPlan inner;
    Bounds principalCorner;
    Spot principalDesk;
    Bounds gym;
    DoorPlan gymDoor;
    std::vector<WallPlan> walls;
    GroundsPlan grounds;
};

} // namespace hr::school

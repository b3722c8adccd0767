#include "scenes/school/FloorPlan.h"

#include "art/Palette.h"

namespace hr {
namespace {

using school::Spot;
using school::WallPlan;

// Heights: walls that run along x face the follow camera and stay low enough to see over.
constexpr float TallWall = 2.6f;
constexpr float LowWall = 1.0f;

// The building's lines (x) and bands (z), metres.
constexpr float BuildingWest = -12, CorridorWest = -3, CorridorEast = 3, ClassEast = 12, GymEast = 16;
constexpr float FrontZ = 0, RoomDepth = 9, WingZ = 27, BackZ = 38;
constexpr float DoorWidth = 2.0f;
constexpr float GymDoorZ = 32.5f;
// The principal's corner opens onto the corridor between these.
constexpr float CornerOpenFrom = 28, CornerOpenTo = 37;

// How far an entrance trigger's middle stands in front of its wall, and its size.
constexpr float EntranceReach = 1.0f;
constexpr Vec3 EntranceSize{1.5f, 2.0f, 2.2f};
constexpr Vec3 PointSize{1.2f, 2.0f, 1.4f};
constexpr Vec3 GymPointSize{1.4f, 2.0f, 1.8f};

float RoomMiddleZ(int band) {
    return FrontZ + RoomDepth * (float(band) + 0.5f);
}

// How far from a tall wall's free north end the teacher could stand hidden behind it, seen by the
// follow camera (8 m behind, 7 m up, the head at 1.5 m): that last stretch of the wall is built low.
constexpr float HiddenReach = (TallWall - 1.5f) * 8.0f / 5.5f + 0.2f;

enum class NorthEnd { Joined, Free };

// A wall along z from z0 to z1 at x, leaving gaps of `width` around each opening's middle. When its
// north end is free, the walk round it passes behind it, so that end steps down.
void WallAlongZ(std::vector<WallPlan>& walls, float x, float z0, float z1, std::initializer_list<Vec2> gaps,
                NorthEnd north = NorthEnd::Joined) {
    float from = z0;
    for (Vec2 gap : gaps) { // (middle, width), in order along z
        walls.push_back({{x, from}, {x, gap.x - gap.y * 0.5f}, TallWall, Palette::Wall});
        from = gap.x + gap.y * 0.5f;
    }
    float tallTo = north == NorthEnd::Free ? std::max(from, z1 - HiddenReach) : z1;
    if (tallTo > from) walls.push_back({{x, from}, {x, tallTo}, TallWall, Palette::Wall});
    if (tallTo < z1) walls.push_back({{x, tallTo}, {x, z1}, LowWall, Palette::Wall});
}

void WallAlongX(std::vector<WallPlan>& walls, float z, float x0, float x1) {
    walls.push_back({{x0, z}, {x1, z}, LowWall, Palette::Wall});
}

school::SchoolPlan BuildSchoolPlan() {
    school::SchoolPlan s;
    s.building = {{BuildingWest, 0, FrontZ}, {GymEast, TallWall, BackZ}};

    struct Room {
        std::string_view name;
        school::RoomTheme theme;
        Color color;
        int side; // -1 west of the corridor, +1 east
        int band; // 0 nearest the front
    };
    const Room rooms[] = {
        {"Art", school::RoomTheme::Art, Color::Hex(0xFF8AC2), -1, 0},
        {"Math", school::RoomTheme::Math, Color::Hex(0x3FA7F5), -1, 1},
        {"Physics", school::RoomTheme::Physics, Color::Hex(0x9B6BDB), -1, 2},
        {"Science", school::RoomTheme::Science, Color::Hex(0x4CC95B), +1, 0},
        {"History", school::RoomTheme::History, Color::Hex(0xFF9F43), +1, 1},
        {"GK", school::RoomTheme::Gk, Color::Hex(0x2EC4B6), +1, 2},
    };
    for (std::size_t i = 0; i < std::size(rooms); ++i) {
        const Room& r = rooms[i];
        float z = RoomMiddleZ(r.band);
        float outer = r.side < 0 ? BuildingWest : ClassEast;
        float inner = r.side < 0 ? CorridorWest : CorridorEast;
        float half = s.wallThickness * 0.5f;
        school::ClassroomPlan& room = s.classrooms[i];
        room.name = r.name;
        room.theme = r.theme;
        room.color = r.color;
        room.floor = {{std::min(outer, inner) + half, 0, z - RoomDepth * 0.5f + half},
                      {std::max(outer, inner) - half, 0, z + RoomDepth * 0.5f - half}};
        // The board is on the outer wall, the door on the corridor wall behind the students.
        room.frame = {{(outer + inner) * 0.5f, 0, z}, r.side < 0 ? 270.0f : 90.0f};
        room.door = {{{inner, 0, z}, r.side < 0 ? 90.0f : 270.0f}, DoorWidth, 2.2f};
    }

    school::InnerPlan& in = s.inner;
    const float columns[] = {-2.55f, -0.85f, 0.85f, 2.55f};
    const float rows[] = {0.9f, -0.8f, -2.5f};
    for (int row = 0; row < school::InnerPlan::Rows; ++row)
        for (int column = 0; column < school::InnerPlan::Columns; ++column)
            in.seats[row * school::InnerPlan::Columns + column] = {{columns[column], 0, rows[row]}, 0};
    in.teacherDesk = {{-2.3f, 0, 2.7f}, 180};
    in.teacherStand = {{0.4f, 0, 3.1f}, 180};
    in.chalkboard = {{0, 1.55f, 4.3f}, 180};
    in.halfSize = {4.35f, 4.35f};

    s.corridor.floor = {{CorridorWest, 0, FrontZ}, {CorridorEast, 0, BackZ}};
    const float wallFace = CorridorEast - s.wallThickness * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        float yaw = side < 0 ? 90.0f : 270.0f;
        for (float z : {7.3f, 16.3f}) s.corridor.lockers.push_back({{side * wallFace, 0, z}, yaw});
        for (float z : {10.7f, 19.7f}) s.corridor.noticeBoards.push_back({{side * wallFace, 1.6f, z}, yaw});
        s.corridor.plants.push_back({{side * (wallFace - 0.45f), 0, 25.9f}, 0});
    }
    s.corridor.clock = {{wallFace, 2.05f, 35.6f}, 270};

    s.principalCorner = {{BuildingWest, 0, WingZ}, {CorridorWest, 0, BackZ}};
    s.principalDesk = {{-7.2f, 0, 34.0f}, 90};
    s.gym = {{CorridorEast, 0, WingZ}, {GymEast, 0, BackZ}};
    s.gymDoor = {{{CorridorEast, 0, GymDoorZ}, 270}, DoorWidth, 2.2f};

    auto& w = s.walls;
    const Vec2 classDoors[] = {{RoomMiddleZ(0), DoorWidth}, {RoomMiddleZ(1), DoorWidth}, {RoomMiddleZ(2), DoorWidth}};
    WallAlongZ(w, BuildingWest, FrontZ, BackZ, {}, NorthEnd::Free);
    WallAlongZ(w, CorridorWest, FrontZ, WingZ, {classDoors[0], classDoors[1], classDoors[2]});
    WallAlongZ(w, CorridorWest, WingZ, CornerOpenFrom, {}, NorthEnd::Free);
    WallAlongZ(w, CorridorWest, CornerOpenTo, BackZ, {}, NorthEnd::Free);
    WallAlongZ(w, CorridorEast, FrontZ, WingZ, {classDoors[0], classDoors[1], classDoors[2]});
    WallAlongZ(w, CorridorEast, WingZ, BackZ, {{GymDoorZ, DoorWidth}}, NorthEnd::Free);
    WallAlongZ(w, ClassEast, FrontZ, WingZ, {});
    WallAlongZ(w, GymEast, WingZ, BackZ, {}, NorthEnd::Free);
    for (float z : {FrontZ, FrontZ + RoomDepth, FrontZ + 2 * RoomDepth}) {
        WallAlongX(w, z, BuildingWest, CorridorWest);
        WallAlongX(w, z, CorridorEast, ClassEast);
    }
    WallAlongX(w, WingZ, BuildingWest, CorridorWest);
    WallAlongX(w, WingZ, CorridorEast, GymEast);
    WallAlongX(w, BackZ, BuildingWest, CorridorWest);
    WallAlongX(w, BackZ, CorridorEast, GymEast);

    school::GroundsPlan& g = s.grounds;
    g.inside = {{-36, 0, -18}, {36, 0, 69}};
    g.gate = {{0, 0, -18}, 180};
    g.gateWidth = 5;
    g.frontYard = {{-36, 0, -18}, {36, 0, FrontZ}};
    g.court = {{-33, 0, 42}, {-17, 0, 54}};
    g.pitch = {{-12, 0, 42}, {14, 0, 62}};
    g.track = {{18, 0, 41}, {34, 0, 66}};
    g.trees = {{-20, 0, -12}, {-30, 0, -5}, {20, 0, -12},    {30, 0, -5},  {-13, 0, -15}, {13, 0, -15}, {-20, 0, 4},
               {-29, 0, 13},  {-18, 0, 28}, {-31, 0, 31},    {-24, 0, 38}, {22, 0, 6},    {31, 0, 16},  {21, 0, 22},
               {29, 0, 31},   {-34, 0, 64}, {-14.8f, 0, 65}, {16, 0, 67},  {35, 0, 38},   {-35, 0, 45}};
    g.benches = {{{-6.5f, 0, -6}, 180}, {{6.5f, 0, -6}, 180}, {{-25, 0, 56.3f}, 180}, {{-21, 0, 18}, 90}};
    g.flowerBeds = {{{-3.5f, 0, -8.2f}, 90}, {{3.5f, 0, -8.2f}, 90}, {{-14, 0, 2.5f}, 0},
                    {{14, 0, 2.5f}, 0},      {{23, 0, 20}, 0},       {{27, 0, 20}, 0}};
    g.flagPole = {{-8.5f, 0, -8}, 0};
    g.playground = {{-25, 0, 16}, 0};
    return s;
}

ClassEntrancePlan EntranceFor(const school::ClassroomPlan& room) {
    const Spot& sill = room.door.sill;
    Vec3 out = sill.Rotation() * Axis::Forward; // from the room into the corridor
    Vec3 middle = sill.position + out * EntranceReach;
    ClassEntrancePlan e;
    e.className = room.name;
    e.trigger = {middle, EntranceSize};
    e.standPoint = {middle, sill.yaw + 180}; // facing the door
    e.activityHolder = room.frame;
    e.marker = middle;
    return e;
}

FloorPlan BuildFloorPlan() {
    FloorPlan p;
    p.school = BuildSchoolPlan();
    p.playerStart = {{0, 0, -9}, 0};
    for (std::size_t i = 0; i < p.entrances.size(); ++i) p.entrances[i] = EntranceFor(p.school.classrooms[i]);

    p.gym = {"Gym", {{CorridorEast - 1.1f, 0, GymDoorZ}, GymPointSize}, -2.0f};
    p.football = {"Football", {{-3, 0, 52}, PointSize}, 1.0f};
    p.basketball = {"Basketball", {{-26, 0, 48}, PointSize}, 1.0f};
    p.cycling = {"Cycling", {{19.2f, 0, 50}, PointSize}, 1.0f};
    p.principalLate = {"TeacherComingLate", {{-4.8f, 0, 30.2f}, PointSize}, 1.0f};
    p.principalFind = {"FindingActivity", {{-4.8f, 0, 35.6f}, PointSize}, 1.0f};

    p.principal = {{-8.3f, 0, 34.0f}, 90};
    p.principalLateSpot = {{-6.3f, 0, 30.2f}, 90};
    p.principalFindSpot = {{-6.0f, 0, 36.5f}, 120};
    p.principalWalkAway = {{-10.8f, 0, 28.6f}, 200};
    p.footballGoal = {p.school.grounds.pitch.min.x, 0, 52};
    p.basketballHoop = {-31.4f, 3.05f, 48};

    p.indoorBully = {{{-0.9f, 0, 9.0f}, 0}, {{0.9f, 0, 18.0f}, 0}, {{0, 0, 27.9f}, 0}};
    p.outdoorBully = {{{-8, 0, -13}, 0}, {{10, 0, -6}, 0}, {{-22, 0, 22}, 0}, {{25, 0, 12}, 0}};
    // On the front rooms' low walls to the yard, which face the walking view; the sprayer walks away
    // along the wall.
    const float frontFace = FrontZ - p.school.wallThickness * 0.5f - 0.01f;
    p.graffiti = {
        {{{-9.5f, 0, frontFace - 1.05f}, 0}, {-9.5f, LowWall * 0.5f, frontFace}, {0, 0, -1}},
        {{{9.5f, 0, frontFace - 1.05f}, 0}, {9.5f, LowWall * 0.5f, frontFace}, {0, 0, -1}},
        {{{-5.5f, 0, frontFace - 1.05f}, 0}, {-5.5f, LowWall * 0.5f, frontFace}, {0, 0, -1}},
    };
    // Each turned so that the view of the teacher who finds the object there has no tree in front of
    // the lens or crowning her head: by the yard's tree it looks along the yard, by the playground at
    // the building. The yard's place stands clear to the tree's east, not behind it: the walking view
    // looks north, and from behind the tree it could only look down over the crown at her.
    p.hidingPlaces = {{{-9.5f, 0, -14.5f}, 105}, {{6, 0, -16.5f}, 0}, {{-24, 0, 6}, 60},     {{20.5f, 0, 35}, 0},
                      {{-24, 0, 57.6f}, 0},      {{26, 0, 49.5f}, 0}, {{-1.6f, 0, 26.6f}, 0}};
    p.corridorZone = {{0, 0, (FrontZ + BackZ) * 0.5f}, {CorridorEast - CorridorWest, TallWall, BackZ - FrontZ}};
    return p;
}

} // namespace

const FloorPlan& FloorPlan::Get() {
    static const FloorPlan plan = BuildFloorPlan();
    return plan;
}

} // namespace hr

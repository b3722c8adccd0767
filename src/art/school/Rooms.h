#pragma once

// The builders of each part of the school, used by BuildSchoolModel. Each fills one assembly (one
// merged mesh) in world space.

#include <functional>

#include "art/school/Assembly.h"
#include "art/school/SchoolModel.h"

namespace hr::school {

// A floor of square cells on y = `y`, each painted by `color(column, row)`, with its own vertices so
// colours stay crisp. A colour of zero alpha leaves its cell out.
void FloorCells(const Assembly& at, Vec2 min, Vec2 max, float cell, float y,
                const std::function<Color(int column, int row, Vec2 middle)>& color);

// A painted line on the floor between two points, and a painted circle.
void FloorStripe(const Assembly& at, Vec2 a, Vec2 b, float width, float y, Color color);
void FloorRing(const Assembly& at, Vec2 center, float radius, float width, float y, Color color);

void BuildClassroom(const Assembly& world, const ClassroomPlan& room, const InnerPlan& inner);
// What the children leave about a classroom between lessons, apart from the room so a lesson can put
// it away.
void BuildClassroomThings(const Assembly& world, const ClassroomPlan& room, const InnerPlan& inner);
// The room's own fittings, in its inner frame.
void BuildThemeProps(const Assembly& frame, RoomTheme theme, Color color);
void BuildCorridor(const Assembly& world, const SchoolPlan& plan);
void BuildPrincipalCorner(const Assembly& world, const SchoolPlan& plan);
void BuildGym(const Assembly& world, const SchoolPlan& plan);
// One wall with its cap and skirting, `thickness` thick.
void BuildWall(const Assembly& world, const WallPlan& wall, float thickness);
// One patch of the grounds: grass and whatever stands on it inside `patch`, the fence included.
void BuildGrounds(const Assembly& world, const SchoolPlan& plan, Bounds patch);
// The basketball court and its hoop, apart from the ground around them so a game can hide them.
void BuildCourt(const Assembly& world, const SchoolPlan& plan);
// The court's painted floor alone, for a game that brings its own hoop.
void BuildCourtFloor(const Assembly& world, const SchoolPlan& plan);
MeshData BuildOutskirts(const SchoolPlan& plan);
MeshData BuildCorridorRoof(const SchoolPlan& plan);
DoorModel BuildDoor(std::string name, const DoorPlan& door, Color color);

} // namespace hr::school

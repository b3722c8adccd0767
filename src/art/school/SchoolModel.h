#pragma once

// The school's still geometry, built from its plan: one merged mesh per room or patch of ground (so a
// room is one draw and is culled whole), with shade baked into the vertex colours; the doors as
// separate parts a door sequence can move; the corridor roof that some scenes show; and the solid
// boxes (walls, furniture, fence) for staging to turn into colliders.
//
//     SchoolModel model = BuildSchoolModel(FloorPlan::Get().school);
//     for (RoomMesh& room : model.rooms) ...            // a MeshRenderer each
//     for (const Bounds& box : model.solids) ...        // a still BoxCollider each
//     NavMesh::Build(model.walkable.floor, {}, model.walkable.blockers);

#include <string>
#include <vector>

#include "art/school/SchoolPlan.h"
#include "engine/render/MeshData.h"

namespace hr::school {

struct RoomMesh {
    std::string name;
    MeshData mesh;           // in world space
    bool inBuilding = false; // under the building's roof line, rather than out in the grounds
};

// A door: its frame is the sill (facing out of the room); every part is built around its own pivot
// in that frame, closed. A leaf swings about the vertical through its hinge; the chain hangs across
// both leaves and the padlock and key in front of it.
struct DoorModel {
    std::string name;
    Spot sill;
    MeshData leftLeaf, rightLeaf;
    Vec3 leftHinge{0}, rightHinge{0};
    MeshData chain, padlock, key;
    Vec3 chainAt{0}, padlockAt{0}, keyAt{0};
    // The closed leaves' solid box, in the world.
    Bounds closedBox;
};

// What the walkers' floor is baked from: the ground, and boxes no walker may enter.
struct WalkableSource {
    MeshData floor;
    std::vector<Bounds> blockers;
};

struct SchoolModel {
    std::vector<RoomMesh> rooms;
    std::vector<DoorModel> doors; // the six classroom doors in class order, then the gym's
    // What lies about each classroom between lessons, in class order, apart from its room.
    std::vector<RoomMesh> classroomThings;
    MeshData corridorRoof;
    std::vector<Bounds> solids;
    // What hides the teacher from the walking view without stopping anyone: the trees' crowns.
    std::vector<Bounds> sightBlockers;
    WalkableSource walkable;
};

SchoolModel BuildSchoolModel(const SchoolPlan& plan);

// Where a door's sign hangs, from its doorway's middle in the school's frame: just past the door's far
// jamb and this high, so a teacher standing at the door stays in view under it from the walking view
// behind her.
inline constexpr float DoorSignHeight = 2.45f;
Vec3 SignPastDoor(const DoorPlan& door);
// How wide a classroom's door sign is, out from its wall along its blade: the room's name and a margin.
float DoorSignWidth(RoomTheme theme);

// The walkable source for a set of solids; with `doorsClosed` the closed door leaves block too.
WalkableSource BuildWalkable(const SchoolPlan& plan, const std::vector<Bounds>& solids,
                             const std::vector<DoorModel>& doors, bool doorsClosed);

} // namespace hr::school

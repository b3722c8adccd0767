#include "art/school/SchoolModel.h"

#include <algorithm>

#include "art/Palette.h"
#include "art/kit/Paint.h"
#include "art/school/Props.h"
#include "art/school/Rooms.h"

namespace hr::school {
namespace {

// How far floors darken around what stands on them, and by how much at the foot.
constexpr float ContactReach = 0.55f;
constexpr float ContactDarkening = 0.32f;
// Standing things darken towards their feet.
constexpr float FootReach = 0.3f;
constexpr float FootDarkening = 0.2f;
// Walls and doorways belong to the first room whose floor, grown by this, holds their middle.
constexpr float WallReach = 0.3f;

float FootprintDistance(const Bounds& b, Vec3 p) {
    float dx = std::max({b.min.x - p.x, 0.0f, p.x - b.max.x});
    float dz = std::max({b.min.z - p.z, 0.0f, p.z - b.max.z});
    return std::sqrt(dx * dx + dz * dz);
}

// Contact shade on the floor around everything standing on it, and at the feet of what stands (the
// floor itself keeps its full colour away from them).
void ShadeFloor(MeshData& mesh, const std::vector<Bounds>& solids) {
    for (Vertex& v : mesh.vertices) {
        bool floor = v.normal.y > 0.9f && v.position.y < 0.05f;
        if (!floor) {
            if (v.position.y < FootReach)
                v.color = v.color.Scaled(1.0f - FootDarkening * (1.0f - v.position.y / FootReach));
            continue;
        }
        float dark = 0;
        for (const Bounds& b : solids) {
            if (b.min.y > 0.3f) continue;
            float d = FootprintDistance(b, v.position);
            dark = std::max(dark, ContactDarkening * std::max(0.0f, 1.0f - d / ContactReach));
        }
        v.color = v.color.Scaled(1.0f - dark);
    }
}

Bounds Grown(Bounds b, float by) {
    b.min -= Vec3(by, 0, by);
    b.max += Vec3(by, 0, by);
    b.min.y = -1;
    b.max.y = 10;
    return b;
}

// The triangles of `mesh` whose middles lie on each side of `cut` along `axis`, as separate meshes, so
// that the half of a room out of view is not drawn.
std::pair<MeshData, MeshData> Split(const MeshData& mesh, int axis, float cut) {
    std::pair<MeshData, MeshData> halves;
    std::vector<std::int64_t> remap[2] = {std::vector<std::int64_t>(mesh.vertices.size(), -1),
                                          std::vector<std::int64_t>(mesh.vertices.size(), -1)};
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        float middle = 0;
        for (int k = 0; k < 3; ++k) middle += mesh.vertices[mesh.indices[i + k]].position[axis] / 3;
        int side = middle < cut ? 0 : 1;
        MeshData& out = side ? halves.second : halves.first;
        for (int k = 0; k < 3; ++k) {
            std::uint32_t v = mesh.indices[i + k];
            if (remap[side][v] < 0) {
                remap[side][v] = std::int64_t(out.vertices.size());
                out.vertices.push_back(mesh.vertices[v]);
            }
            out.indices.push_back(std::uint32_t(remap[side][v]));
        }
    }
    return halves;
}

// One room being built: its mesh and its solids, finished with baked shade.
struct RoomBuild {
    RoomMesh room;
    std::vector<Bounds> solids;
    Assembly world{room.mesh, solids};
    // Where the finished mesh is cut along x into pieces drawn (and culled) apart.
    std::vector<float> cutsX;

    RoomBuild(std::string name, bool inBuilding) {
        room.name = std::move(name);
        room.inBuilding = inBuilding;
    }

    void Finish(SchoolModel& model) {
        ShadeFloor(room.mesh, solids);
        kit::ShadeSettings shade;
        shade.floorDarkening = 0; // done by ShadeFloor, which spares the floor itself
        kit::BakeShade(room.mesh, shade);
        model.solids.insert(model.solids.end(), solids.begin(), solids.end());
        MeshData rest = std::move(room.mesh);
        for (std::size_t i = 0; i < cutsX.size(); ++i) {
            auto [west, east] = Split(rest, 0, cutsX[i]);
            model.rooms.push_back({room.name + std::to_string(i + 1), std::move(west), room.inBuilding});
            rest = std::move(east);
        }
        model.rooms.push_back(
            {room.name + (cutsX.empty() ? "" : std::to_string(cutsX.size() + 1)), std::move(rest), room.inBuilding});
    }
};

} // namespace

SchoolModel BuildSchoolModel(const SchoolPlan& plan) {
    SchoolModel model;

    // The rooms indoors, in the order walls are handed out: the six classrooms, then these.
    const std::size_t principal = plan.classrooms.size(), gym = principal + 1, corridor = principal + 2;
    std::vector<std::pair<std::string, Bounds>> owners;
    for (const ClassroomPlan& room : plan.classrooms)
        owners.push_back({"Classroom" + std::string(room.name), room.floor});
    owners.push_back({"PrincipalCorner", plan.principalCorner});
    owners.push_back({"Gym", plan.gym});
    owners.push_back({"Corridor", plan.corridor.floor});
    std::vector<RoomBuild> builds;
    builds.reserve(owners.size());
    for (auto& [name, bounds] : owners) builds.emplace_back(name, true);

    for (const WallPlan& wall : plan.walls) {
        Vec3 mid{(wall.from.x + wall.to.x) * 0.5f, 0, (wall.from.y + wall.to.y) * 0.5f};
        for (std::size_t i = 0; i < owners.size(); ++i)
            if (Grown(owners[i].second, WallReach).Contains(mid)) {
                BuildWall(builds[i].world, wall, plan.wallThickness);
                break;
            }
    }
    for (std::size_t i = 0; i < plan.classrooms.size(); ++i) {
        BuildClassroom(builds[i].world, plan.classrooms[i], plan.inner);
        builds[i].cutsX = {plan.classrooms[i].frame.position.x};
    }
    BuildPrincipalCorner(builds[principal].world, plan);
    BuildGym(builds[gym].world, plan);
    BuildCorridor(builds[corridor].world, plan);
    for (RoomBuild& b : builds) b.Finish(model);

    // The grounds in patches around the building, each its own draw.
    const Bounds& in = plan.grounds.inside;
    const float margin = 1.0f;
    const float lo = in.min.x - margin, hi = in.max.x + margin;
    const float front = plan.building.min.z, back = plan.building.max.z, middle = (front + back) * 0.5f;
    const float west = plan.building.min.x, east = plan.classrooms[5].floor.max.x + plan.wallThickness * 0.5f;
    const std::pair<const char*, Bounds> patches[] = {
        {"FrontYard", {{lo, 0, in.min.z - margin}, {hi, 0, front}}},
        {"WestLawnFront", {{lo, 0, front}, {west, 0, middle}}},
        {"WestLawnBack", {{lo, 0, middle}, {west, 0, back}}},
        {"EastLawnFront", {{east, 0, front}, {hi, 0, middle}}},
        {"EastLawnBack", {{east, 0, middle}, {hi, 0, back}}},
        {"BackLawnWest", {{lo, 0, back}, {plan.grounds.pitch.min.x - 1.5f, 0, in.max.z + margin}}},
        {"FootballPitch",
         {{plan.grounds.pitch.min.x - 1.5f, 0, back}, {plan.grounds.track.min.x - 1.0f, 0, in.max.z + margin}}},
        {"CycleTrack", {{plan.grounds.track.min.x - 1.0f, 0, back}, {hi, 0, in.max.z + margin}}},
    };
    for (const auto& [name, patch] : patches) {
        RoomBuild b(name, false);
        BuildGrounds(b.world, plan, patch);
        // The wide yard in three: the path and either side of it.
        if (patch.max.x - patch.min.x > 40) b.cutsX = {patch.Center().x - 8, patch.Center().x + 8};
        b.Finish(model);
    }
    {
        RoomBuild court("BasketballCourt", false);
        BuildCourt(court.world, plan);
        court.Finish(model);
    }
    model.rooms.push_back({"Outskirts", BuildOutskirts(plan), false});

    for (const ClassroomPlan& room : plan.classrooms) {
        RoomMesh things{"Things" + std::string(room.name), {}, true};
        std::vector<Bounds> loose; // nothing left lying about stops a walker
        BuildClassroomThings(Assembly(things.mesh, loose), room, plan.inner);
        kit::ShadeSettings shade;
        shade.floorDarkening = 0;
        kit::BakeShade(things.mesh, shade);
        model.classroomThings.push_back(std::move(things));
    }
    for (const ClassroomPlan& room : plan.classrooms)
        model.doors.push_back(BuildDoor("Door" + std::string(room.name), room.door, room.color));
    model.doors.push_back(BuildDoor("DoorGym", plan.gymDoor, Palette::Danger));
    for (DoorModel& door : model.doors)
        for (MeshData* part : {&door.leftLeaf, &door.rightLeaf, &door.chain, &door.padlock, &door.key})
            kit::BakeShade(*part);
    model.corridorRoof = BuildCorridorRoof(plan);
    kit::BakeShade(model.corridorRoof);
    model.walkable = BuildWalkable(plan, model.solids, model.doors, false);
    for (Vec3 tree : plan.grounds.trees) {
        Bounds crown = props::TreeCrown(props::TreeScaleAt(tree));
        model.sightBlockers.push_back({crown.min + tree, crown.max + tree});
    }
    return model;
}

WalkableSource BuildWalkable(const SchoolPlan& plan, const std::vector<Bounds>& solids,
                             const std::vector<DoorModel>& doors, bool doorsClosed) {
    WalkableSource source;
    const Bounds& in = plan.grounds.inside;
    Vertex v;
    for (Vec3 p : {Vec3(in.min.x, 0, in.min.z), Vec3(in.min.x, 0, in.max.z), Vec3(in.max.x, 0, in.min.z),
                   Vec3(in.max.x, 0, in.max.z)}) {
        v.position = p;
        source.floor.vertices.push_back(v);
    }
    source.floor.indices = {0, 1, 2, 2, 1, 3};
    source.blockers = solids;
    // The rooms behind doors are played in, never walked into.
    auto room = [](Bounds b) {
        b.max.y = 2;
        return b;
    };
    for (const ClassroomPlan& c : plan.classrooms) source.blockers.push_back(room(c.floor));
    source.blockers.push_back(room(plan.gym));
    if (doorsClosed)
        for (const DoorModel& d : doors) source.blockers.push_back(d.closedBox);
    return source;
}

} // namespace hr::school

#include "scenes/school/SchoolStage.h"

#include "art/school/SchoolModel.h"
#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/world/FollowCamera.h"

namespace hr {
namespace {

// How far the ground's slab reaches past the fence.
constexpr float GroundMargin = 10.0f;

// The children's things lie about the classrooms only while no activity runs: a lesson seats its own
// children at the desks, and nothing else has a use for them. An activity the flow controller spawned
// has entered its class by the time the entry is announced; the corridor's scenes enter none.
class PutAwayDuringActivities : public Component {
public:
    Ref<Object> things;

private:
    void OnEnabled() override {
        GameEvent::OnEnterClass.Add(this, &PutAwayDuringActivities::Follow);
        GameEvent::OnExitClass.Add(this, &PutAwayDuringActivities::LayOut);
        Follow();
    }
    void OnDisabled() override {
        GameEvent::OnEnterClass.Remove(this, &PutAwayDuringActivities::Follow);
        GameEvent::OnExitClass.Remove(this, &PutAwayDuringActivities::LayOut);
    }

    void Follow() { Show(!GameManager::instance || !GameManager::instance->CurrentActivity()); }
    // Leaving the class ends whatever ran in it.
    void LayOut() { Show(true); }
    void Show(bool shown) {
        if (things && things->ActiveSelf() != shown) things->SetActive(shown);
    }
};

Object& Place(Object& parent, std::string name, const school::Spot& spot) {
    Object& o = parent.AddChild(std::move(name));
    o.transform().localPosition = spot.position;
    o.transform().localRotation = spot.Rotation();
    return o;
}

// A box trigger standing on the floor, square to the world like the area it covers.
Object& PlaceTrigger(Object& parent, std::string name, const FloorArea& area) {
    Object& o = Place(parent, std::move(name), {area.center, 0});
    auto& trigger = o.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = area.size;
    trigger.center = {0, area.size.y * 0.5f, 0};
    return o;
}

// The school's meshes never change: once on the GPU they are kept there alone, and built again only
// should a new drawing context want them.
std::shared_ptr<Mesh> KeptOnGpu(school::RoomMesh& room, std::vector<school::RoomMesh> school::SchoolModel::*list) {
    auto mesh = Mesh::Make(std::move(room.mesh));
    mesh->KeepOnGpuOnly([name = room.name, list] {
        school::SchoolModel again = school::BuildSchoolModel(FloorPlan::Get().school);
        for (school::RoomMesh& built : again.*list)
            if (built.name == name) return std::move(built.mesh);
        return MeshData{};
    });
    return mesh;
}

void Draw(Object& o, MeshData mesh, const std::shared_ptr<Material>& material) {
    o.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), material);
}

StagedDoor StageDoor(Object& parent, school::DoorModel& model, const std::shared_ptr<Material>& material) {
    StagedDoor d;
    Object& door = Place(parent, model.name, model.sill);
    auto part = [&](const char* name, MeshData& mesh, Vec3 at) -> Object& {
        Object& o = door.AddChild(name);
        o.transform().localPosition = at;
        Draw(o, std::move(mesh), material);
        return o;
    };
    d.door = door;
    d.leftLeaf = part("LeftLeaf", model.leftLeaf, model.leftHinge);
    d.rightLeaf = part("RightLeaf", model.rightLeaf, model.rightHinge);
    d.chain = part("Chain", model.chain, model.chainAt);
    d.padlock = part("Padlock", model.padlock, model.padlockAt);
    d.key = part("Key", model.key, model.keyAt);
    return d;
}

std::vector<Ref<Object>> PlaceAll(Object& parent, const std::string& name, const std::vector<school::Spot>& spots) {
    std::vector<Ref<Object>> out;
    for (std::size_t i = 0; i < spots.size(); ++i) out.push_back(Place(parent, name + std::to_string(i), spots[i]));
    return out;
}

} // namespace

NavMeshSettings SchoolWalkSettings() {
    NavMeshSettings s;
    s.agentRadius = 0.35f;
    s.cellSize = 0.15f;
    return s;
}

StagedSchool BuildSchool(Object& root) {
    const FloorPlan& plan = FloorPlan::Get();
    school::SchoolModel model = school::BuildSchoolModel(plan.school);
    // Flat-faced and matte: lit at its corners, the cheapest way to fill most of the screen.
    auto material = Material::WithShader(Shaders::VertexLit);
    StagedSchool s;
    Object& school = root.AddChild("School");
    s.root = school;

    // The rooms, the grounds around them, and the roof that only some scenes show.
    Object& building = school.AddChild("SchoolBuilding");
    Object& grounds = school.AddChild("Grounds");
    s.building = building;
    for (school::RoomMesh& room : model.rooms) {
        Object& o = (room.inBuilding ? building : grounds).AddChild(room.name);
        if (room.name == "BasketballCourt") s.basketballCourt = o;
        o.Add<MeshRenderer>(KeptOnGpu(room, &school::SchoolModel::rooms), material);
    }
    Object& things = building.AddChild("ClassroomThings");
    for (school::RoomMesh& room : model.classroomThings) {
        things.AddChild(room.name).Add<MeshRenderer>(KeptOnGpu(room, &school::SchoolModel::classroomThings), material);
    }
    school.Add<PutAwayDuringActivities>().things = things;
    Object& roof = building.AddChild("CorridorRoof");
    Draw(roof, std::move(model.corridorRoof), material);
    roof.Hide();
    s.corridorRoof = roof;

    // Everything solid as still boxes on one object, the ground a slab under it all.
    Object& solids = school.AddChild("Colliders");
    const Bounds& inside = plan.school.grounds.inside;
    auto& ground = solids.Add<BoxCollider>();
    ground.center = {inside.Center().x, -0.5f, inside.Center().z};
    ground.size = inside.Size() + Vec3(GroundMargin * 2, 1, GroundMargin * 2);
    for (const Bounds& box : model.solids) {
        auto& c = solids.Add<BoxCollider>();
        c.center = box.Center();
        c.size = box.Size();
    }
    // The tree crowns: triggers nothing answers, which the walking view looks round like walls.
    Object& sight = school.AddChild("SightBlockers");
    sight.layer = FollowCamera::SightLayer;
    for (const Bounds& box : model.sightBlockers) {
        auto& c = sight.Add<BoxCollider>();
        c.isTrigger = true;
        c.center = box.Center();
        c.size = box.Size();
    }

    // The classrooms' entrances and doors, and the gym's door.
    Object& entrances = school.AddChild("ClassEntrances");
    for (std::size_t i = 0; i < plan.entrances.size(); ++i) {
        const ClassEntrancePlan& e = plan.entrances[i];
        StagedEntrance& staged = s.entrances[i];
        Object& entrance = PlaceTrigger(entrances, std::string(e.className), e.trigger);
        staged.entrance = entrance;
        staged.standPoint = Place(entrance, "StandPoint", {e.standPoint.position - e.trigger.center, e.standPoint.yaw});
        staged.activityHolder = Place(school, std::string(e.className) + "ActivityHolder", e.activityHolder);
        staged.entranceParticle = Place(entrance, "EntranceParticle", {{0, 0.05f, 0}, 0});
        staged.door = StageDoor(entrances, model.doors[i], material);
    }
    s.gymDoor = StageDoor(school, model.doors.back(), material);

    // Where outdoor and corridor activities start, and the principal's places.
    Object& points = school.AddChild("InteractionPoints");
    s.gym = PlaceTrigger(points, std::string(plan.gym.name), plan.gym.trigger);
    s.football = PlaceTrigger(points, std::string(plan.football.name), plan.football.trigger);
    s.basketball = PlaceTrigger(points, std::string(plan.basketball.name), plan.basketball.trigger);
    s.cycling = PlaceTrigger(points, std::string(plan.cycling.name), plan.cycling.trigger);
    s.principalLate = PlaceTrigger(points, std::string(plan.principalLate.name), plan.principalLate.trigger);
    s.principalFind = PlaceTrigger(points, std::string(plan.principalFind.name), plan.principalFind.trigger);
    s.principal = Place(school, "Principal", plan.principal);
    s.principalLateSpot = Place(school, "LateTransform", plan.principalLateSpot);
    s.principalFindSpot = Place(school, "FindTransform", plan.principalFindSpot);
    s.principalWalkAway = Place(school, "PrincipleWalkTransform", plan.principalWalkAway);
    s.playerStart = Place(school, "PlayerStart", plan.playerStart);

    // The corridor scenes' placements, and the errand's hiding places with their hint markers.
    Object& placements = school.AddChild("Placements");
    s.indoorBully = PlaceAll(placements, "Interior", plan.indoorBully);
    s.outdoorBully = PlaceAll(placements, "Exterior", plan.outdoorBully);
    for (std::size_t i = 0; i < plan.graffiti.size(); ++i) {
        const GraffitiPlacement& g = plan.graffiti[i];
        Object& spot = Place(placements, "Graffiti" + std::to_string(i), g.sprayer);
        Place(spot, "Wall", {spot.transform().InverseTransformPoint(g.wallPoint), 180});
        s.graffiti.push_back(spot);
    }
    s.hidingPlaces = PlaceAll(placements, "HidingPlace", plan.hidingPlaces);
    for (Ref<Object>& place : s.hidingPlaces) Place(*place, "Hint", {{0, 1.2f, 0}, 0});

    // The walkable floor, for the children and the guide lines.
    s.navMesh = NavMesh::Build(model.walkable.floor, SchoolWalkSettings(), model.walkable.blockers);
    if (auto* navigation = root.world().Module<NavigationModule>()) navigation->SetMesh(s.navMesh);
    return s;
}

} // namespace hr

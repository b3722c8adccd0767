/*
 * Builds the staged school in a world and checks that its objects, colliders, renderers and
 * navigation mesh agree with the floor plan. The fixture builds the whole school anew for each
 * test, since some of them change its state. Placement is compared directly with the plan,
 * solidity is tested with rays through the physics world, and the hiding of the classroom things
 * is driven by raising the game's activity events.
 */
#include "scenes/school/SchoolStage.h"

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "engine/WorldFixture.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/school/FloorPlan.h"

namespace hr {
namespace {

// The order of the members matters: they are initialised from top to bottom, so both modules and
// the scene object exist by the time BuildSchool runs on the last line.
class SchoolStageTest : public testing::WorldTest {
protected:
    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world);
    NavigationModule& navigation = world.AddModule<NavigationModule>();
    Object& scene = world.CreateObject("Scene");
    StagedSchool school = BuildSchool(scene);

    // Accepts up to a millimetre of rounding, and prints the label with the actual position when
    // the place is further off.
    static void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
        EXPECT_LT(glm::distance(a, b), 1e-3f) << what << " is at " << a.x << ", " << a.y << ", " << a.z;
    }
};

TEST_F(SchoolStageTest, EveryNamedPlaceStandsWhereTheFloorPlanSays) {
    const FloorPlan& plan = FloorPlan::Get();
    for (std::size_t i = 0; i < plan.entrances.size(); ++i) {
        const ClassEntrancePlan& e = plan.entrances[i];
        // Staged and planned entrances are matched by index, so the staging has to keep the plan's
        // order.
        const StagedEntrance& s = school.entrances[i];
        SCOPED_TRACE(std::string(e.className));
        EXPECT_EQ(s.entrance->name, e.className);
        ExpectNear(s.standPoint->transform().Position(), e.standPoint.position, "the stand point");
        // For two unit directions this distance is close to the angle in radians, so the limit is
        // about 0.06 degrees.
        EXPECT_LT(glm::distance(s.standPoint->transform().Forward(), e.standPoint.Rotation() * Axis::Forward), 1e-3f);
        ExpectNear(s.activityHolder->transform().Position(), e.activityHolder.position, "the activity holder");
        auto* trigger = s.entrance->Get<BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        // The door's leaves hang at the doorway's edges.
        Vec3 sill = plan.school.classrooms[i].door.sill.position;
        // The sill is the middle of the doorway, so a leaf hung at either edge is half a width
        // away: 0.5 for a door 1 metre wide.
        float half = plan.school.classrooms[i].door.width * 0.5f;
        for (const Ref<Object>& leaf : {s.door.leftLeaf, s.door.rightLeaf})
            EXPECT_NEAR(glm::distance(leaf->transform().Position(), sill), half, 1e-3f);
    }
    ExpectNear(school.gym->transform().Position(), plan.gym.trigger.center, "the gym point");
    ExpectNear(school.football->transform().Position(), plan.football.trigger.center, "the football point");
    // The identity rotation, with w first: the football point must not be turned at all.
    EXPECT_EQ(school.football->transform().Rotation(), Quat(1, 0, 0, 0));
    ASSERT_EQ(school.graffiti.size(), plan.graffiti.size());
    for (std::size_t i = 0; i < plan.graffiti.size(); ++i)
        ExpectNear(school.graffiti[i]->Find("Wall")->transform().Position(), plan.graffiti[i].wallPoint,
                   "a graffiti wall");
    ASSERT_EQ(school.hidingPlaces.size(), plan.hidingPlaces.size());
    for (const Ref<Object>& place : school.hidingPlaces) {
        // Guards the access to the first child on the next line.
        ASSERT_FALSE(place->Children().empty());
        EXPECT_EQ(place->Children().front()->name, "Hint") << "the errand takes a place's first child as its hint";
    }
}

TEST_F(SchoolStageTest, TheSchoolIsDrawnRoomByRoomWithItsRoofPutAway) {
    std::vector<MeshRenderer*> rooms = school.building->GetAllInChildren<MeshRenderer>();
    EXPECT_GE(rooms.size(), 9u) << "six classrooms, the corridor, the principal's corner and the gym";
    EXPECT_FALSE(school.corridorRoof->ActiveSelf());
    ASSERT_TRUE(school.basketballCourt);
    EXPECT_NE(school.basketballCourt->Get<MeshRenderer>(), nullptr);
    // Compares addresses: the module must use the very mesh the school owns. Two null pointers
    // would also be equal, hence the check that follows.
    EXPECT_EQ(navigation.Mesh(), school.navMesh.get());
    ASSERT_NE(school.navMesh, nullptr);
}

// Raises the events in the order play does, a corridor scene and its exit, then a lesson and its
// exit, and looks at the classroom things after each change that matters.
TEST_F(SchoolStageTest, TheClassroomThingsArePutAwayFromAnActivitysStartToTheClassExit) {
    // An empty template under the lesson's name gives the spawn something to instantiate without
    // bringing in the real lesson.
    world.RegisterTemplate(std::string(NameOf(Activities::QuestionAnswer)), [](Object&) {});
    world.CreateObject("Flow").Add<GameManager>();
    Object* things = school.building->Find("ClassroomThings");
    ASSERT_NE(things, nullptr);
    // Hiding an empty object would show nothing, so there have to be things under it.
    ASSERT_FALSE(things->Children().empty());
    EXPECT_TRUE(things->ActiveSelf());

    // A corridor scene enters no class of its own: the rooms stay as they are.
    GameEvent::InvokeBeginActivity(Activities::BullyActivity);
    EXPECT_TRUE(things->ActiveSelf());
    GameEvent::OnClassExit();

    GameEvent::InvokeSpawnActivity(Activities::QuestionAnswer, &school.entrances[0].activityHolder->transform());
    EXPECT_FALSE(things->ActiveSelf()) << "the lesson seats its own children";
    GameEvent::OnClassExit();
    // The things must come back on the exit, or the rooms would stay bare once the lesson is over.
    EXPECT_TRUE(things->ActiveSelf());
}

TEST_F(SchoolStageTest, WallsFenceAndDoorwaysStopWhatTheCorridorLeavesClear) {
    const FloorPlan& plan = FloorPlan::Get();
    // Rays start a metre above the ground, so that the level ones do not run along the floor.
    const Vec3 chest{0, 1.0f, 0};
    // Down the middle of the corridor nothing stands in the way.
    EXPECT_FALSE(physics.Raycast(Vec3(0, 0, 0.5f) + chest, Axis::Forward, 37).collider);
    // Through each classroom doorway a walker is stopped at the door.
    for (const ClassEntrancePlan& e : plan.entrances) {
        // Only the x part is used for the ray, so it runs straight across the corridor, and its
        // sign picks the side on which the room lies.
        Vec3 into = glm::normalize(e.activityHolder.position - e.standPoint.position);
        RaycastHit hit = physics.Raycast(e.standPoint.position + chest, Vec3(into.x, 0, 0), 3);
        EXPECT_TRUE(hit.collider) << std::string(e.className) << "'s doorway lets walkers in";
    }
    // From the yard the way out through the gate is shut, and the ground holds up whoever stands on it.
    EXPECT_TRUE(physics.Raycast(plan.playerStart.position + chest, -Axis::Forward, 30).collider);
    // The ray starts a metre up and is 3 metres long, so it finds ground down to 2 metres below
    // the player's start.
    EXPECT_TRUE(physics.Raycast(plan.playerStart.position + chest, -Axis::Up, 3).collider);
}

} // namespace
} // namespace hr

/*
 * Checks the floor plan's places against the school model built from the same plan. Walking
 * questions are answered by a navigation mesh for a player-sized agent with the doors shut, built
 * once and shared; the fence test builds another over wider ground. One list of named places feeds
 * both the reachability and the errand length tests. The remaining tests compare positions,
 * directions and solids directly, without a path search.
 */
#include "scenes/school/FloorPlan.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/school/SchoolModel.h"
#include "engine/WorldFixture.h"
#include "engine/navigation/NavMesh.h"

namespace hr {
namespace {

using school::Spot;

// Used both as the agent's radius in the mesh and as the least gap a side step must leave to a
// trigger.
constexpr float PlayerRadius = 0.35f;
constexpr float RunSpeed = 4.5f;    // metres a second
constexpr float LongestRun = 20.0f; // seconds, for any errand
constexpr float OnFloor = 0.15f;    // how near the walkable surface a place must be

// Shared by both meshes, so the fence is tested against the same walker as the places inside;
// settings not named here keep their defaults.
NavMeshSettings PlayerWalk() {
    NavMeshSettings s;
    s.agentRadius = PlayerRadius;
    s.cellSize = 0.15f;
    return s;
}

// The model is kept beside the mesh because the fence and graffiti tests need its solids and doors
// again.
struct Walk {
    school::SchoolModel model;
    std::shared_ptr<NavMesh> closed; // every classroom door and the gym door shut
};

// Built on the first call and then reused, as the model and mesh are only read. A failed build
// leaves the mesh null, so tests that walk on it assert the pointer first.
const Walk& School() {
    static const Walk walk = [] {
        Walk w;
        const FloorPlan& plan = FloorPlan::Get();
        w.model = school::BuildSchoolModel(plan.school);
        school::WalkableSource source = school::BuildWalkable(plan.school, w.model.solids, w.model.doors, true);
        w.closed = NavMesh::Build(source.floor, PlayerWalk(), source.blockers);
        return w;
    }();
    return walk;
}

// The name is there for failure messages, to tell which place went wrong.
struct Named {
    std::string name;
    Vec3 position;
};

// Every place the player must be able to walk to.
std::vector<Named> PlayerPlaces() {
    const FloorPlan& p = FloorPlan::Get();
    std::vector<Named> places;
    // Interaction points are represented by the middle of their trigger, entrances by the spot
    // where the player is stood.
    for (const InteractionPointPlan* point : p.InteractionPoints())
        places.push_back({std::string(point->name), point->trigger.center});
    for (const ClassEntrancePlan& e : p.entrances)
        places.push_back({"entrance " + std::string(e.className), e.standPoint.position});
    for (std::size_t i = 0; i < p.indoorBully.size(); ++i)
        places.push_back({"indoor bully " + std::to_string(i), p.indoorBully[i].position});
    for (std::size_t i = 0; i < p.outdoorBully.size(); ++i)
        places.push_back({"outdoor bully " + std::to_string(i), p.outdoorBully[i].position});
    // The sprayer's place is taken rather than the wall point, which lies against solid wall and
    // could not be walked to.
    for (std::size_t i = 0; i < p.graffiti.size(); ++i)
        places.push_back({"graffiti " + std::to_string(i), p.graffiti[i].sprayer.position});
    for (std::size_t i = 0; i < p.hidingPlaces.size(); ++i)
        places.push_back({"hiding place " + std::to_string(i), p.hidingPlaces[i].position});
    return places;
}

// Adds up the straight legs between corners: (0,0,0), (3,0,0), (3,0,4) gives 3 + 4 = 7. An empty
// path or a single corner has length zero.
float PathLength(const std::vector<Vec3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// Looks for the nearest mesh point within a metre, then demands that it lie within OnFloor across
// the ground. A place 0.3 from the walkable edge is thus found but still refused. Height is
// dropped from the comparison, so the mesh surface may sit a little above or below the place.
bool OnWalkableFloor(const NavMesh& mesh, Vec3 p) {
    Vec3 nearest;
    return mesh.SamplePosition(p, 1.0f, nearest) &&
           glm::distance(Vec3(nearest.x, 0, nearest.z), Vec3(p.x, 0, p.z)) < OnFloor;
}

TEST(FloorPlanTest, EveryPlaceThePlayerNeedsIsWalkableAndReachableWithEveryDoorShut) {
    const Walk& walk = School();
    ASSERT_NE(walk.closed, nullptr);
    Vec3 start = FloorPlan::Get().playerStart.position;
    // Checked first, because paths from a start that is off the mesh would say nothing about the
    // places themselves.
    ASSERT_TRUE(OnWalkableFloor(*walk.closed, start));
    for (const Named& place : PlayerPlaces()) {
        SCOPED_TRACE(place.name);
        EXPECT_TRUE(OnWalkableFloor(*walk.closed, place.position)) << "it stands in or against something solid";
        std::vector<Vec3> corners;
        // Being on the floor and being reachable are separate questions: a spot inside a
        // closed-off pocket passes the first and fails this one.
        EXPECT_TRUE(walk.closed->FindPath(start, place.position, corners)) << "no walk reaches it from the start";
    }
}

// Random points are drawn from the world's seeded generator.
class FloorPlanWorldTest : public testing::WorldTest {};

TEST_F(FloorPlanWorldTest, NoWalkableSpotIsShutOffFromTheRestOfTheSchool) {
    const Walk& walk = School();
    ASSERT_NE(walk.closed, nullptr);
    Vec3 start = FloorPlan::Get().playerStart.position;
    int shutIn = 0;
    // Holds the last point that failed, so the message can name one location to look at.
    Vec3 example{0};
    // Searches from random points back to the start, so a pocket that no named place lies in can
    // be noticed as well.
    for (int i = 0; i < 400; ++i) {
        Vec3 p;
        ASSERT_TRUE(walk.closed->RandomPoint(p));
        std::vector<Vec3> corners;
        if (!walk.closed->FindPath(p, start, corners)) {
            ++shutIn;
            example = p;
        }
    }
    EXPECT_EQ(shutIn, 0) << "for instance at " << example.x << ", " << example.z;
}

TEST(FloorPlanTest, TheFenceAndGateKeepThePlayerInsideTheGrounds) {
    const FloorPlan& plan = FloorPlan::Get();
    const Walk& walk = School();
    // Lay ground well beyond the fence: only the fence and gate can keep the player in.
    school::WalkableSource source = school::BuildWalkable(plan.school, walk.model.solids, walk.model.doors, true);
    const Bounds& in = plan.school.grounds.inside;
    // Pushes each floor vertex 12 metres away from the middle of the grounds along both axes, so
    // one at x = -30 with the middle at 0 moves to -42. The blockers are left alone, so the fence
    // and gate stay where they were while the floor runs on beneath them.
    for (Vertex& v : source.floor.vertices) {
        v.position.x += v.position.x < in.Center().x ? -12.0f : 12.0f;
        v.position.z += v.position.z < in.Center().z ? -12.0f : 12.0f;
    }
    auto mesh = NavMesh::Build(source.floor, PlayerWalk(), source.blockers);
    ASSERT_NE(mesh, nullptr);
    Vec3 start = plan.playerStart.position;
    // Five metres past the edge on each of the four sides and at one corner, well within the 12
    // metres of added ground.
    const Vec3 outside[] = {{0, 0, in.min.z - 5},
                            {0, 0, in.max.z + 5},
                            {in.min.x - 5, 0, 20},
                            {in.max.x + 5, 0, 20},
                            {in.min.x - 5, 0, in.min.z - 5}};
    for (Vec3 o : outside) {
        SCOPED_TRACE(::testing::Message() << "outside at " << o.x << ", " << o.z);
        // Without floor here the path search would fail for want of ground, and the test would
        // pass without the fence having stopped anyone.
        ASSERT_TRUE(OnWalkableFloor(*mesh, o));
        std::vector<Vec3> corners;
        EXPECT_FALSE(mesh->FindPath(start, o, corners)) << "a gap lets the player out";
    }
}

TEST(FloorPlanTest, SteppingAsideFromAnInteractionPointLandsOnFreeFloorClearOfItsTrigger) {
    const Walk& walk = School();
    ASSERT_NE(walk.closed, nullptr);
    for (const InteractionPointPlan* point : FloorPlan::Get().InteractionPoints()) {
        SCOPED_TRACE(std::string(point->name));
        // The gym is recognised by its address, so the list has to hand out pointers to the plan's
        // own points rather than to copies.
        EXPECT_FLOAT_EQ(point->stepX, point == &FloorPlan::Get().gym ? -2.0f : 1.0f);
        const FloorArea& t = point->trigger;
        // Tries a grid of 25 starting points, edges included: the factors are -0.5, -0.25, 0, 0.25
        // and 0.5, so a trigger 2 metres wide is sampled from -1 to 1 around its middle.
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j) {
                Vec3 from = t.center + Vec3(t.size.x * (i / 4.0f - 0.5f), 0, t.size.z * (j / 4.0f - 0.5f));
                Vec3 to = point->SteppedFrom(from);
                EXPECT_TRUE(OnWalkableFloor(*walk.closed, to)) << "stepped from " << from.x << ", " << from.z;
                NavRaycastHit hit;
                // Part of a trigger may lie where the player cannot stand, and a ray from there
                // would prove nothing. The landing place is checked for every starting point all
                // the same.
                if (OnWalkableFloor(*walk.closed, from)) {
                    EXPECT_FALSE(walk.closed->Raycast(from, to, hit))
                        << "the step from " << from.x << ", " << from.z << " runs into something";
                }
            }
        Vec3 landed = point->SteppedFrom(t.center);
        // Distance from the landing place to the trigger's edge along x. Landing 1 metre from the
        // middle of a trigger 1.2 wide leaves 1 - 0.6 = 0.4, just more than the player's radius.
        float clearance = std::abs(landed.x - t.center.x) - t.size.x * 0.5f;
        EXPECT_GE(clearance, PlayerRadius) << "the player lands still touching the trigger";
    }
}

TEST(FloorPlanTest, GoalAndHoopLieAlongMinusXFromTheirUnturnedPoints) {
    const FloorPlan& p = FloorPlan::Get();
    struct Case {
        const InteractionPointPlan& point;
        Vec3 target;
    };
    for (const Case& c : {Case{p.football, p.footballGoal}, Case{p.basketball, p.basketballHoop}}) {
        SCOPED_TRACE(std::string(c.point.name));
        EXPECT_EQ(c.point.Placement().yaw, 0.0f);
        // The direction must hold both from the middle of the trigger and from where the player is
        // put after stepping aside.
        for (Vec3 stand : {c.point.trigger.center, c.point.SteppedFrom(c.point.trigger.center)}) {
            Vec3 flat = c.target - stand;
            flat.y = 0;
            // Keeps the target far enough off for its direction to mean something, and rules out
            // normalising a zero vector.
            ASSERT_GT(glm::length(flat), 3.0f);
            // Allows 3 degrees to either side, which at a distance of 10 metres is about half a
            // metre.
            EXPECT_GT(glm::dot(glm::normalize(flat), Vec3(-1, 0, 0)), std::cos(3 * DegToRad));
        }
    }
}

TEST(FloorPlanTest, CorridorScenesAndTheErrandHaveEnoughPlaces) {
    const FloorPlan& p = FloorPlan::Get();
    EXPECT_GE(p.indoorBully.size(), 3u);
    EXPECT_GE(p.outdoorBully.size(), 3u);
    EXPECT_GE(p.graffiti.size(), 3u);
    EXPECT_GE(p.hidingPlaces.size(), 6u);
    const Bounds& building = p.school.building;
    // The spots are raised a little so that one at floor level is not judged right on the bottom
    // face of the building's box.
    for (const Spot& s : p.indoorBully) EXPECT_TRUE(building.Contains(s.position + Vec3(0, 0.1f, 0)));
    for (const Spot& s : p.outdoorBully) EXPECT_FALSE(building.Contains(s.position + Vec3(0, 0.1f, 0)));
}

TEST(FloorPlanTest, EveryGraffitiPlacementFacesABareWallItsSprayerStandsBefore) {
    const FloorPlan& p = FloorPlan::Get();
    const auto& solids = School().model.solids;
    for (const GraffitiPlacement& g : p.graffiti) {
        SCOPED_TRACE(::testing::Message() << "graffiti at " << g.wallPoint.x << ", " << g.wallPoint.z);
        // Just behind the picture there is wall; just in front of it, nothing.
        auto solidAt = [&](Vec3 q) {
            for (const Bounds& b : solids)
                if (b.Contains(q)) return true;
            return false;
        };
        // The normal points out of the wall, so going against it must end in something solid,
        // while going along it must find open space. The front is tried at three heights, 1.2
        // metres from lowest to highest, to cover more than the picture's middle.
        EXPECT_TRUE(solidAt(g.wallPoint - g.wallNormal * 0.1f));
        for (float up : {-0.6f, 0.0f, 0.6f}) EXPECT_FALSE(solidAt(g.wallPoint + g.wallNormal * 0.1f + Vec3(0, up, 0)));
        Vec3 facing = g.sprayer.Rotation() * Axis::Forward;
        // Facing the wall means looking against its normal: -0.9 allows up to about 26 degrees off
        // square.
        EXPECT_LT(glm::dot(facing, g.wallNormal), -0.9f) << "the sprayer should face the wall";
        EXPECT_LT(
            glm::distance(Vec3(g.sprayer.position.x, 0, g.sprayer.position.z), Vec3(g.wallPoint.x, 0, g.wallPoint.z)),
            1.5f);
    }
}

TEST(FloorPlanTest, NoErrandIsLongerThanAboutTwentySecondsRun) {
    const FloorPlan& p = FloorPlan::Get();
    const Walk& walk = School();
    ASSERT_NE(walk.closed, nullptr);
    // 4.5 metres a second for 20 seconds makes 90 metres.
    const float longest = RunSpeed * LongestRun;
    // A failed assertion inside the lambda leaves only the lambda, so the remaining errands are
    // still measured.
    auto check = [&](Vec3 from, Vec3 to, const std::string& what) {
        std::vector<Vec3> corners;
        ASSERT_TRUE(walk.closed->FindPath(from, to, corners)) << what;
        EXPECT_LE(PathLength(corners), longest) << what;
    };
    for (const Named& place : PlayerPlaces())
        check(p.playerStart.position, place.position, "from the start to " + place.name);
    // Hiding places are also measured from the principal, since that walk can be longer than the
    // one from the start.
    for (std::size_t i = 0; i < p.hidingPlaces.size(); ++i)
        check(p.principalFind.trigger.center, p.hidingPlaces[i].position,
              "from the principal to hiding place " + std::to_string(i));
}

TEST(FloorPlanTest, EachEntranceStandsInTheCorridorBeforeItsOwnDoor) {
    const FloorPlan& p = FloorPlan::Get();
    for (std::size_t i = 0; i < p.entrances.size(); ++i) {
        const ClassEntrancePlan& e = p.entrances[i];
        // Entrances and classrooms are paired by index, so both lists must keep the same order;
        // the name comparison below catches a mix-up.
        const school::ClassroomPlan& room = p.school.classrooms[i];
        SCOPED_TRACE(std::string(e.className));
        EXPECT_EQ(e.className, room.name);
        EXPECT_TRUE(e.trigger.ContainsOnFloor(e.standPoint.position));
        EXPECT_TRUE(p.corridorZone.ContainsOnFloor(e.standPoint.position));
        Vec3 toDoor = room.door.sill.position - e.standPoint.position;
        EXPECT_LT(glm::length(toDoor), 1.5f);
        // 0.95 allows about 18 degrees between the way the player faces and the line to the door
        // sill.
        EXPECT_GT(glm::dot(e.standPoint.Rotation() * Axis::Forward, glm::normalize(toDoor)), 0.95f)
            << "the player should stand facing the door";
        // The holder is the room's own frame, so an activity placed under it lands in that room.
        Bounds roomBox{room.floor.min - Vec3(0, 1, 0), room.floor.max + Vec3(0, 1, 0)};
        // The floor's box is stretched a metre up and down, so the holder's height cannot decide
        // the matter and only its place in the room counts.
        EXPECT_TRUE(roomBox.Contains(e.activityHolder.position));
    }
}

} // namespace
} // namespace hr

/*
 * Sends agents across small baked levels and checks where they end up, how they pass one another
 * and what they report on the way. The navigation module holds the mesh and the crowd; each frame
 * it moves the agents and writes their places to their objects' transforms. A test therefore
 * places an agent, gives it a destination, runs frames and reads the results back. Path state such
 * as HasPath changes as soon as a call is made, while motion needs frames to start and to die
 * away, which is why many checks first let some time pass.
 */
#include "engine/navigation/NavAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/WorldFixture.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/navigation/TestLevels.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {
namespace {

using test::WallLevel;

// How near an agent's object ends to where it was sent, beyond its stopping distance.
constexpr float ArrivalSlack = 0.15f;

// The wall of these levels runs along z = 0, so the sign of z tells which side an agent is on, and
// the door is the one way across.
class NavAgentTest : public test::BakedWallLevels<testing::WorldTest> {
protected:
    // Built along with the fixture, after the base class's world, so it is there when SetUp hands
    // it a mesh.
    NavigationModule& navigation = world.AddModule<NavigationModule>();

    void SetUp() override { navigation.SetMesh(withDoor); }

    // The object is placed before the agent is added, because the agent joins the mesh where its
    // object then stands.
    NavAgent& MakeAgent(const char* name, Vec3 at) {
        Object& object = world.CreateObject(name);
        object.transform().SetPosition(at);
        return object.Add<NavAgent>();
    }
    // Runs frames until `done` holds or `seconds` pass; true if it came to hold.
    template <typename F>
    bool RunUntil(F done, float seconds) {
        // Counts a frame as 1/60 s, so 20 seconds is about 1200 frames. `done` is asked once after
        // each frame, which lets callers take measurements inside it; it is not asked before the
        // first frame.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(NavAgentTest, WalksThroughTheDoorAndStopsWithinItsStoppingDistance) {
    NavAgent& agent = MakeAgent("Kid", {-5, 0, -5});
    agent.stoppingDistance = 0.5f;
    const Vec3 goal{-5, 0, 5};
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.PathPending());

    // Until planned, the remaining distance is the straight one; the walk round through the door is longer.
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 10.0f);
    // Starts at the largest float so that the first comparison passes whatever the length of the
    // planned path.
    float lastRemaining = std::numeric_limits<float>::max();
    float wallCrossingX = 0;
    bool crossed = false;
    Vec3 last = agent.transform().Position();
    // Progress is compared once every 60 frames, so a brief rise in between does not matter as
    // long as each whole second brings the agent nearer.
    for (int second = 0; second < 20 && !agent.HasArrived(); ++second) {
        for (int i = 0; i < 60; ++i) {
            Frame();
            Vec3 now = agent.transform().Position();
            // A change of sign in z between two frames means the wall was crossed, and x at that
            // moment must lie within the door.
            if ((last.z < 0) != (now.z < 0)) {
                wallCrossingX = now.x;
                crossed = true;
            }
            last = now;
        }
        // Arriving partway through a second ends the walk before the comparison, which need not
        // hold once the agent has nothing left to gain.
        if (agent.HasArrived()) break;
        EXPECT_FALSE(agent.PathPending());
        EXPECT_LT(agent.RemainingDistance(), lastRemaining) << "after " << second + 1 << " s";
        lastRemaining = agent.RemainingDistance();
    }
    ASSERT_TRUE(agent.HasArrived());
    // Arriving does not drop the path; it stays until it is reset or replaced.
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance);
    ASSERT_TRUE(crossed);
    EXPECT_GT(wallCrossingX, WallLevel::DoorMinX);
    EXPECT_LT(wallCrossingX, WallLevel::DoorMaxX);

    // Arrival is a matter of distance and can come while the agent still moves, so it gets time to
    // slow down before its speed and place are checked.
    RunFor(1.5f);
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f) << "it comes to rest";
    EXPECT_LE(glm::distance(agent.transform().Position(), goal), agent.stoppingDistance + ArrivalSlack);
}

TEST_F(NavAgentTest, TurnsToFaceWhereItWalks) {
    NavAgent& agent = MakeAgent("Kid", {-6, 0, -5});
    agent.angularSpeed = 360;
    ASSERT_TRUE(agent.SetDestination({6, 0, -5}));
    RunFor(1.0f);
    Vec3 forward = agent.transform().Forward();
    // Above 0.95 means within about 18 degrees of +x, the direction of the walk.
    EXPECT_GT(forward.x, 0.95f);
    EXPECT_GT(glm::length(agent.Velocity()), 1.0f);
    EXPECT_LE(glm::length(agent.Velocity()), agent.speed + 0.01f);
}

TEST_F(NavAgentTest, TwoAgentsCrossingHeadOnGiveWayAndBothArrive) {
    NavAgent& a = MakeAgent("A", {-5, 0, -5});
    NavAgent& b = MakeAgent("B", {5, 0, -5});
    ASSERT_TRUE(a.SetDestination({5, 0, -5}));
    ASSERT_TRUE(b.SetDestination({-5, 0, -5}));
    // Larger than any gap these two can have, as they start 10 apart, so the first sample replaces
    // it.
    float closest = 100;
    bool both = RunUntil(
        [&] {
            // Sampled every frame, since the nearest moment is over long before both arrive.
            closest = std::min(closest, glm::distance(a.transform().Position(), b.transform().Position()));
            return a.HasArrived() && b.HasArrived();
        },
        20);
    EXPECT_TRUE(both);
    // Centres may come a tenth nearer than the two radii together: with radii of 0.5, a gap of 0.9
    // would pass and 0.85 would not.
    EXPECT_GE(closest, (a.radius + b.radius) * 0.9f) << "they pass without walking through each other";
    EXPECT_LE(glm::distance(a.transform().Position(), Vec3(5, 0, -5)), ArrivalSlack);
    EXPECT_LE(glm::distance(b.transform().Position(), Vec3(-5, 0, -5)), ArrivalSlack);
}

// The obstacle is walked by hand, as the player's teacher is: head on at the walker, and then still
// in its way.
TEST_F(NavAgentTest, AWalkerGivesWayToAnObstacleMovedByHandAndStillArrives) {
    NavAgent& walker = MakeAgent("Walker", {-5, 0, -5});
    Object& body = world.CreateObject("Body");
    body.transform().SetPosition({5, 0, -5});
    NavObstacle& obstacle = body.Add<NavObstacle>();
    ASSERT_TRUE(walker.SetDestination({5, 0, -5}));
    float closest = 100;
    // Kept apart from the transform so that each frame can compare where the body was put with
    // where it is now. Equality is exact, because nothing but this test may move it.
    Vec3 byHand = body.transform().Position();
    bool arrived = RunUntil(
        [&] {
            EXPECT_EQ(body.transform().Position(), byHand) << "the crowd moved the obstacle";
            // This is 1.5 units a second. From x = 5 the body needs about 200 frames to reach the
            // middle, where it stays in the walker's line.
            if (byHand.x > 0) byHand.x -= 1.5f / 60;
            body.transform().SetPosition(byHand);
            closest = std::min(closest, glm::distance(walker.transform().Position(), body.transform().Position()));
            return walker.HasArrived();
        },
        20);
    EXPECT_TRUE(obstacle.IsOnMesh());
    EXPECT_TRUE(arrived);
    EXPECT_GE(closest, (walker.radius + obstacle.radius) * 0.9f) << "it walked through the obstacle";
}

TEST_F(NavAgentTest, AGroupSwappingSidesAllArriveAmongTheOthersStandingNearby) {
    // Each walks to where another started; goals 1 m apart, so arrivals stand close to one another.
    std::vector<NavAgent*> group;
    std::vector<Vec3> goals;
    // Agent i is sent to where agent 5 - i starts: agent 0 goes from {-8, 0, -7} to {8, 0, -2},
    // and agent 5 the other way.
    for (int i = 0; i < 6; ++i) {
        float side = i % 2 ? 8.0f : -8.0f;
        group.push_back(&MakeAgent("Kid", {side, 0, -7.0f + static_cast<float>(i)}));
        goals.push_back({-side, 0, -7.0f + static_cast<float>(5 - i)});
    }
    for (std::size_t i = 0; i < group.size(); ++i) ASSERT_TRUE(group[i]->SetDestination(goals[i]));
    float closest = 100;
    bool all = RunUntil(
        [&] {
            for (std::size_t i = 0; i < group.size(); ++i)
                for (std::size_t j = i + 1; j < group.size(); ++j)
                    closest = std::min(
                        closest, glm::distance(group[i]->transform().Position(), group[j]->transform().Position()));
            // All must count as arrived in the same frame; having arrived at some earlier time is
            // not enough.
            return std::all_of(group.begin(), group.end(), [](NavAgent* a) { return a->HasArrived(); });
        },
        20);
    EXPECT_TRUE(all);
    EXPECT_GE(closest, 2 * group[0]->radius * 0.9f);
    for (std::size_t i = 0; i < group.size(); ++i)
        EXPECT_LE(glm::distance(group[i]->transform().Position(), goals[i]), ArrivalSlack) << "agent " << i;
}

// Walkers standing alone with nowhere to go keep their places to the last bit; sent off again they give
// way to one another as before, and one standing near a walker's line is walked round.
TEST_F(NavAgentTest, StandingWalkersKeepTheirPlacesAndGiveWayOnceSentAgain) {
    NavAgent& a = MakeAgent("A", {-5, 0, -8});
    NavAgent& b = MakeAgent("B", {5, 0, -8});
    NavAgent& still = MakeAgent("Still", {0, 0, -8});
    // The three walk in separate lanes, at x = -5, 5 and 0, so each comes to rest alone. The third
    // stops at z = -3, two units beside the line the others take later.
    ASSERT_TRUE(a.SetDestination({-5, 0, -5}));
    ASSERT_TRUE(b.SetDestination({5, 0, -5}));
    ASSERT_TRUE(still.SetDestination({0, 0, -3}));
    RunFor(4);
    const Vec3 aAt = a.transform().Position(), bAt = b.transform().Position();
    RunFor(1);
    // Exact equality on purpose: a standing agent may not drift even by a rounding error.
    EXPECT_EQ(a.transform().Position(), aAt);
    EXPECT_EQ(b.transform().Position(), bAt);

    ASSERT_TRUE(a.SetDestination({5, 0, -5}));
    ASSERT_TRUE(b.SetDestination({-5, 0, -5}));
    float closest = 100, byStill = 100;
    EXPECT_TRUE(RunUntil(
        [&] {
            closest = std::min(closest, glm::distance(a.transform().Position(), b.transform().Position()));
            byStill = std::min(byStill, glm::distance(a.transform().Position(), still.transform().Position()));
            return a.HasArrived() && b.HasArrived();
        },
        20));
    EXPECT_GE(closest, (a.radius + b.radius) * 0.9f) << "they pass without walking through each other";
    EXPECT_GE(byStill, (a.radius + still.radius) * 0.9f);
}

TEST_F(NavAgentTest, HidingLeavesTheCrowdAndShowingRejoinsWithoutAPath) {
    NavAgent& agent = MakeAgent("Kid", {-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    RunFor(0.5f);
    ASSERT_EQ(navigation.AgentCount(), 1);

    // No frame runs before the checks, so hiding must take the agent out of the crowd within the
    // call itself.
    agent.object().Hide();
    EXPECT_EQ(navigation.AgentCount(), 0);
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_FALSE(agent.SetDestination({5, 0, -5})) << "a hidden agent cannot be sent anywhere";
    Vec3 whereHidden = agent.transform().Position();
    RunFor(0.5f);
    EXPECT_EQ(agent.transform().Position(), whereHidden);

    agent.object().Show();
    EXPECT_EQ(navigation.AgentCount(), 1);
    // The walk from before is not taken up again; whoever shows the agent has to send it anew.
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(agent.SetDestination({5, 0, -5}));

    // Disabling the component alone leaves and rejoins the crowd just as hiding the object does.
    agent.SetEnabled(false);
    EXPECT_EQ(navigation.AgentCount(), 0);
    agent.SetEnabled(true);
    EXPECT_EQ(navigation.AgentCount(), 1);
}

TEST_F(NavAgentTest, StoppingHoldsItStillAndKeepsThePath) {
    NavAgent& agent = MakeAgent("Kid", {-6, 0, -5});
    ASSERT_TRUE(agent.SetDestination({6, 0, -5}));
    RunFor(1.0f);
    agent.isStopped = true;
    // This second is for braking. The place is noted after it and compared a second later.
    RunFor(1.0f);
    Vec3 held = agent.transform().Position();
    RunFor(1.0f);
    EXPECT_LT(glm::distance(agent.transform().Position(), held), 0.01f);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_GT(agent.RemainingDistance(), 1.0f);

    // Clearing the flag is enough to walk on, as the path was kept and no new destination is
    // needed.
    agent.isStopped = false;
    EXPECT_TRUE(RunUntil([&] { return agent.HasArrived(); }, 10));
}

TEST_F(NavAgentTest, ResettingThePathBringsItToAHaltWithNothingLeftToWalk) {
    NavAgent& agent = MakeAgent("Kid", {-6, 0, -5});
    ASSERT_TRUE(agent.SetDestination({6, 0, -5}));
    RunFor(1.0f);
    // The path is gone at once but the body still has speed, so the halting place is noted only
    // after a second.
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.PathPending());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    RunFor(1.0f);
    Vec3 halted = agent.transform().Position();
    RunFor(1.0f);
    EXPECT_LT(glm::distance(agent.transform().Position(), halted), 0.01f);
    EXPECT_LT(halted.x, 0.0f) << "it stopped well short of the old destination";
}

TEST_F(NavAgentTest, TimeScaleZeroFreezesAgents) {
    NavAgent& agent = MakeAgent("Kid", {-6, 0, -5});
    ASSERT_TRUE(agent.SetDestination({6, 0, -5}));
    RunFor(0.5f);
    // Frames go on running while scaled time stands still. The path outlasts the freeze, so the
    // agent walks on once the scale is 1 again.
    Time::SetScale(0);
    Vec3 frozen = agent.transform().Position();
    RunFor(1.0f);
    EXPECT_EQ(agent.transform().Position(), frozen);
    Time::SetScale(1);
    RunFor(0.5f);
    EXPECT_GT(agent.transform().Position().x, frozen.x + 0.5f);
}

TEST_F(NavAgentTest, WarpMovesOntoTheMeshAndForgetsThePath) {
    NavAgent& agent = MakeAgent("Kid", {-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    RunFor(0.2f);
    // The point lies 0.5 above the floor and across the wall: Warp settles it onto the mesh and
    // needs no route there.
    ASSERT_TRUE(agent.Warp({-5, 0.5f, 5}));
    EXPECT_LT(glm::distance(agent.transform().Position(), Vec3(-5, 0, 5)), 0.1f);
    EXPECT_FALSE(agent.HasPath());
    // A refused warp must leave the agent where it was.
    EXPECT_FALSE(agent.Warp({40, 0, 40}));
    RunFor(0.5f);
    EXPECT_LT(glm::distance(agent.transform().Position(), Vec3(-5, 0, 5)), 0.1f) << "it stays where warped";
}

TEST_F(NavAgentTest, MovingTheObjectByHandKeepsTheDestination) {
    NavAgent& agent = MakeAgent("Kid", {-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({5, 0, 5}));
    RunFor(0.5f);
    // Unlike Warp, a change made through the transform keeps the destination. The crowd has to
    // take up the new place in the next frame, or it would write its old one back over it.
    agent.transform().SetPosition({6, 0, 6});
    Frame();
    EXPECT_LT(glm::distance(agent.transform().Position(), Vec3(6, 0, 6)), 0.2f) << "no snap back to the old place";
    EXPECT_TRUE(RunUntil([&] { return agent.HasArrived(); }, 5));
    EXPECT_LE(glm::distance(agent.transform().Position(), Vec3(5, 0, 5)), ArrivalSlack);
}

TEST_F(NavAgentTest, DestinationsOffTheMeshAreRefusedAndKeepTheCurrentPath) {
    NavAgent& agent = MakeAgent("Kid", {-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    // Refused before anything is replaced, so the walk under way goes on.
    EXPECT_FALSE(agent.SetDestination({40, 0, 40}));
    EXPECT_EQ(agent.Destination(), Vec3(5, 0, -5));
    EXPECT_TRUE(RunUntil([&] { return agent.HasArrived(); }, 10));
}

TEST_F(NavAgentTest, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    navigation.SetMesh(withoutDoor);
    NavAgent& agent = MakeAgent("Kid", {-5, 0, -5});
    // Accepted although no route leads there: the point is on the mesh, only cut off by the wall.
    // Refusal is for points off the mesh.
    ASSERT_TRUE(agent.SetDestination({-5, 0, 5}));
    ASSERT_TRUE(RunUntil([&] { return agent.HasArrived(); }, 10));
    // Measured to the end of the path actually walked, not to the point asked for at z = 5, which
    // is why it can count as arrived.
    EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance);
    EXPECT_LT(agent.transform().Position().z, 0.0f);
    EXPECT_GT(agent.transform().Position().z, -1.0f) << "it walks up to the wall";
}

TEST_F(NavAgentTest, ChangingTheMeshPutsAgentsOnTheNewOne) {
    NavAgent& agent = MakeAgent("Kid", {-5, 0, -5});
    ASSERT_TRUE(agent.SetDestination({5, 0, -5}));
    // Without a mesh the agent loses its place and its path at once, and the frames that follow
    // must still run.
    navigation.SetMesh(nullptr);
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.HasPath());
    RunFor(0.2f);
    navigation.SetMesh(withoutDoor);
    // The agent rejoins by itself when a mesh is set, but its destination does not come back.
    EXPECT_TRUE(agent.IsOnMesh());
    EXPECT_TRUE(agent.SetDestination({5, 0, -5}));
    EXPECT_TRUE(RunUntil([&] { return agent.HasArrived(); }, 10));
}

TEST_F(NavAgentTest, LoadingASceneDropsTheOldSurfaceAndWalksOnTheOneTheNewSceneSets) {
    NavAgent* kid = nullptr;
    // Loading drops the surface from SetUp before this builder runs; the other way round, the mesh
    // set here would be lost.
    world.RegisterScene("Hall", 0, [&](Object& root) {
        navigation.SetMesh(withoutDoor);
        Object& child = root.AddChild("Kid");
        child.transform().SetPosition({-5, 0, -5});
        kid = &child.Add<NavAgent>();
    });
    world.RegisterScene("Empty", 1, [](Object&) {});
    ASSERT_TRUE(world.LoadScene("Hall"));
    Frame();
    EXPECT_EQ(navigation.Mesh(), withoutDoor.get());
    ASSERT_TRUE(kid);
    EXPECT_TRUE(kid->IsOnMesh());
    EXPECT_TRUE(kid->SetDestination({5, 0, -5}));
    EXPECT_EQ(navigation.AgentCount(), 1);

    // The agent goes away with its scene, so `kid` must not be used from here on.
    ASSERT_TRUE(world.LoadScene("Empty"));
    Frame();
    EXPECT_EQ(navigation.Mesh(), nullptr);
    EXPECT_EQ(navigation.AgentCount(), 0);
    // Frames must also run with neither a mesh nor any agents.
    Frames(3);
}

TEST_F(NavAgentTest, AgentPlacedOffTheMeshJoinsOnceMovedOntoIt) {
    NavAgent& agent = MakeAgent("Kid", {40, 0, 40});
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, -5}));
    // Moving the object is enough: an agent that found no mesh at first joins later without being
    // added again.
    agent.transform().SetPosition({-5, 0, -5});
    Frame();
    EXPECT_TRUE(agent.IsOnMesh());
}

TEST(NavigationCrowd, AnAgentTurnedAwayFromAFullCrowdJoinsWhenRoomIsMade) {
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    // The crowd takes two agents at most, so this test builds its own world instead of using the
    // fixture's module.
    auto& navigation = world.AddModule<NavigationModule>(2);
    MeshData floor;
    test::AddFloor(floor, 5);
    navigation.SetMesh(NavMesh::Build(floor));
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 3; ++i) {
        Object& o = world.CreateObject("Kid");
        // The agents stand at x = -2, 0 and 2, all on the floor, so the third is turned away for
        // lack of room and not for its place.
        o.transform().SetPosition({static_cast<float>(i) * 2 - 2, 0, 0});
        agents.push_back(&o.Add<NavAgent>());
    }
    EXPECT_EQ(navigation.AgentCount(), 2);
    EXPECT_FALSE(agents[2]->IsOnMesh());

    // This frees one of the two places; agents[0] must not be read afterwards.
    agents[0]->object().Destroy();
    // The clock moves only when told to, so it is advanced before each tick. Two ticks give the
    // old agent time to go and the waiting one time to join.
    clock->Advance(1.0f / 60);
    world.TickFixed(1.0f / 60);
    clock->Advance(1.0f / 60);
    world.TickFixed(1.0f / 60);
    EXPECT_TRUE(agents[2]->IsOnMesh());
    EXPECT_EQ(navigation.AgentCount(), 2);
    world.Clear();
}

// Wanders the way the school's children do: whenever no path is being planned and the last walk is
// done, it picks a new point near itself on the mesh and heads there.
class Wanderer : public Component {
public:
    // Must be set before OnStarted, which uses it through Pick; the test does so right after
    // adding the component.
    Ref<NavAgent> agent;
    int picks = 0;

private:
    void OnStarted() override { Pick(); }
    void OnFrame() override {
        // While a path is pending the remaining distance is the straight one, which could already
        // be short enough to set off another pick. With no path it is 0, so a pick that failed is
        // tried again in the next frame.
        if (!agent->PathPending() && agent->RemainingDistance() <= agent->stoppingDistance) Pick();
    }
    void Pick() {
        const float walkRadius = 4;
        Vec3 point;
        // The point is used only if one was found, and only accepted destinations count as picks.
        // A mesh must be set by now.
        if (const NavMesh* mesh = world().Module<NavigationModule>()->Mesh();
            mesh->RandomPointAround(transform().Position(), walkRadius, point) && agent->SetDestination(point))
            ++picks;
    }
};

TEST_F(NavAgentTest, WanderersKeepPickingNewPointsAsTheyArrive) {
    // A fixed seed gives the same random points on every run.
    Random::Seed(11);
    std::vector<Wanderer*> wanderers;
    for (int i = 0; i < 4; ++i) {
        NavAgent& agent = MakeAgent("Kid", {-6.0f + 3.0f * static_cast<float>(i), 0, -5});
        agent.stoppingDistance = 0.2f;
        Wanderer& w = agent.object().Add<Wanderer>();
        w.agent = &agent;
        wanderers.push_back(&w);
    }
    RunFor(30);
    // The first pick comes from OnStarted, so four picks mean the agent was ready for a new point
    // at least three times after that.
    for (Wanderer* w : wanderers) EXPECT_GE(w->picks, 4) << "a wanderer stalled";
}

} // namespace
} // namespace hr

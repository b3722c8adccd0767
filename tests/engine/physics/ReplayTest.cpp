/*
 * Drops a mixed pile of balls and boxes while a character walks nearby, twice from scratch, and
 * checks that the final positions are equal bit for bit. One function builds the world, steps it
 * and returns the positions, so the runs share no state through it.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFixture.h"

namespace hr::testing {
namespace {

// Everything the game shows follows from its inputs: the same scene run twice ends the same, to the bit.
std::vector<Vec3> RunPile() {
    auto clock = std::make_shared<ManualClock>();
    World world(clock, 3);
    world.AddModule<PhysicsWorld>(world);
    Object& floor = world.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.Add<BoxCollider>().size = {40, 1, 40};
    std::vector<Object*> things;
    // Odd numbers are balls and even ones boxes. The columns stand 0.3 m apart, less than the
    // bodies' width, so they knock into each other on the way down and any difference in contact
    // order would spread.
    for (int i = 0; i < 12; ++i) {
        Object& o = world.CreateObject("Ball");
        o.transform().SetPosition({0.3f * (i % 3), 1 + 0.8f * i, 0.2f * (i % 2)});
        if (i % 2)
            o.Add<SphereCollider>().radius = 0.3f;
        else
            o.Add<BoxCollider>().size = Vec3(0.5f);
        o.Add<Rigidbody>();
        things.push_back(&o);
    }
    Object& walker = world.CreateObject("Walker");
    walker.transform().SetPosition({-3, 0.02f, 0});
    auto& controller = walker.Add<CharacterController>();
    things.push_back(&walker);
    // The walk, the clock and the step come in the same order each time round, so both runs get
    // identical input.
    for (int i = 0; i < 200; ++i) {
        controller.Move({0.04f, -0.05f, 0});
        clock->Advance(Time::PhysicsStep);
        world.TickFixed(Time::PhysicsStep);
    }
    std::vector<Vec3> poses;
    // The positions are copied out before the world is cleared, since the pointers refer to
    // objects it holds.
    for (Object* o : things) poses.push_back(o->transform().Position());
    world.Clear();
    return poses;
}

TEST(ReplayTest, TheSameSceneRunTwiceEndsExactlyTheSame) {
    std::vector<Vec3> first = RunPile();
    std::vector<Vec3> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    // Exact comparison is the point here: a tolerance would hide small drift.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
    // Two runs in which nothing moved would also match. The first body starts at y 1, so ending
    // lower proves the simulation ran.
    EXPECT_LT(first[0].y, 1) << "the pile fell";
}

} // namespace
} // namespace hr::testing

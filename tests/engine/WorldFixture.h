#pragma once

// A world on a manual clock, stepped one 60th of a second at a time.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace hr::testing {

class WorldTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    World world{clock, 7};

    // Tear down while the derived fixture's members are still alive.
    void TearDown() override { world.Clear(); }

    void Frame(float seconds = 1.0f / 60.0f) {
        clock->Advance(seconds);
        world.TickFixed(seconds);
    }
    void Frames(int n, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(seconds);
    }
    void RunFor(float seconds, float step = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-5f; t += step) Frame(step);
    }
};

// Records every hook it receives into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

} // namespace hr::testing

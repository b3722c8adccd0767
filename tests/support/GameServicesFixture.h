#pragma once

// A world on a manual clock with a fresh preference store and the run's services, analytics recorded,
// as the rule tests of the game's services need them. The analytics handler is created on demand.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/DBVariables.h"
#include "core/Preferences.h"
#include "engine/scene/World.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/desktop/PosixFileSystem.h"
#include "services/analytics/GAHandler.h"
#include "support/RecordingAnalytics.h"
#include "support/TempFolder.h"

namespace hr::testing {

class GameServicesTest : public ::testing::Test {
protected:
    TempFolder temp{"services"};
    const std::filesystem::path& folder = temp.path;
    // The run starts at ten in the morning, universal time, on the first of January 2027.
    static constexpr std::int64_t StartWallSeconds = 1798761600 + 10 * 3600;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(StartWallSeconds);
    std::unique_ptr<World> world = std::make_unique<World>(clock, 7);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    Services& services = world->AddModule<Services>();
    std::unique_ptr<PreferenceStore> store;

    void SetUp() override {
        store = std::make_unique<PreferenceStore>(std::make_shared<PosixFileSystem>(), folder);
        Preferences::Bind(store.get());
        services.analytics = analytics;
    }
    void TearDown() override {
        world->Clear();
        world.reset();
        Preferences::Bind(nullptr);
        DBManager::Reset();
        store.reset();
    }

    GAHandler& StartAnalytics() { return world->CreateObject("GA").Add<GAHandler>(); }

    void Frame(float seconds = 1.0f / 60.0f) {
        clock->Advance(seconds);
        world->TickFixed(seconds);
    }
    void RunFor(float seconds, float step = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-5f; t += step) Frame(step);
    }
};

} // namespace hr::testing

// The game as shipped wires its outside services: the settings' remote values reach the preferences
// during the first scene, analytics land in the data folder, and a rewarded ad from the stand-in
// network pays out.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "core/PreferenceHandler.h"
#include "engine/scene/Object.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"

namespace hr {
namespace {

// The environment variable wins; otherwise the assets are looked for beside the running
// executable, whose path comes from Linux's /proc.
std::filesystem::path AssetDir() {
    if (const char* dir = std::getenv("HOMEROOM_ASSETS")) return dir;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

// Stands in for whoever receives the reward. It counts its calls, so a double payment shows as
// well as a missing one.
struct Payee : Component {
    int paid = 0;
    void Pay() { ++paid; }
};

class GameServicesWiringTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's data.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("homeroom-wiring-" + std::to_string(::getpid()));
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Game> game;

    void SetUp() override {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::ifstream shipped(AssetDir() / "settings.json");
        GameSetup setup;
        setup.assets = AssetDir();
        setup.data = data;
        setup.settings = nlohmann::json::parse(shipped);
        // Shortens the ad to 0.05 s; the other shipped settings stay as they are.
        setup.settings["ads"]["primary"]["adSeconds"] = 0.05;
        setup.clock = clock;
        setup.firstScene = "Services";
        setup.registerExtra = [](World& world) {
            // This scene holds just the two service components, so the services start without the
            // game's own first scene.
            world.RegisterScene("Services", 0, [](Object& root) {
                root.world().CreateObject("Analytics", &root).Add<GAHandler>();
                root.world().CreateObject("Ads", &root).Add<AdsCalling>();
            });
        };
        game = std::make_unique<Game>(std::move(setup));
        ASSERT_TRUE(game->Start());
    }
    void TearDown() override {
        // The game must be gone before the data folder it writes to is deleted.
        game.reset();
        std::filesystem::remove_all(data);
    }
    void Frame() {
        // The clock and the frame advance by the same step, so code reading either sees the same
        // time pass.
        clock->Advance(1.0 / 60);
        game->Frame(1.0f / 60);
    }
};

TEST_F(GameServicesWiringTest, TheShippedRemoteValuesReachThePreferencesDuringTheFirstScene) {
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(PreferenceHandler::AdsDelay(), 60);
    EXPECT_EQ(PreferenceHandler::IsInternetOn(), 0);

    GAHandler::LogDesignEvent("Splash:Show");
    // The log is read while the game still runs, so the event must reach the disk without waiting
    // for shutdown. It is also expected to be the first line.
    std::ifstream log(data / "analytics.jsonl");
    std::string line;
    std::getline(log, line);
    EXPECT_EQ(nlohmann::json::parse(line)["name"], "Splash:Show");
}

TEST_F(GameServicesWiringTest, ARewardedAdFromTheStandInNetworkPaysOut) {
    Frame();
    ASSERT_TRUE(AdsCalling::Instance);
    auto& payee = game->world().CreateObject("Payee").Add<Payee>();
    AdsCalling::Instance->LoadRewardedAd();
    // Five simulated seconds for the ad to load before it is shown.
    for (int i = 0; i < 60 * 5; ++i) Frame();
    ASSERT_TRUE(AdsCalling::Instance->ShowRewardedAd(RewardedPlacement::FreeCurrency, &payee, &Payee::Pay));
    // This limit uses real time, not the manual clock. The loop sleeps 5 ms between frames and
    // gives up after ten seconds, so a reward that never arrives fails the test instead of hanging
    // it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (payee.paid == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame();
    }
    EXPECT_EQ(payee.paid, 1);
}

} // namespace
} // namespace hr

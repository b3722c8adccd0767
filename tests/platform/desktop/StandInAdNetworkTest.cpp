#include "platform/desktop/StandInAdNetwork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hr {
namespace {

// Collects what the network reports from its thread, and waits for it.
class Reports {
public:
    void Add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
        changed_.notify_all();
    }
    // The lines once there are `count`, or what came within ten seconds.
    std::vector<std::string> Await(std::size_t count) {
        std::unique_lock lock(mutex_);
        // A timeout is not an error here: the short list is returned, and the caller's comparison
        // then shows what did arrive. The list can also be longer than `count` if more lines came
        // in.
        changed_.wait_for(lock, std::chrono::seconds(10), [&] { return lines_.size() >= count; });
        return lines_;
    }
    AdNetworkReports Hooks() {
        AdNetworkReports hooks;
        hooks.loaded = [this](AdFormat) { Add("loaded"); };
        hooks.loadFailed = [this](AdFormat, std::string error) { Add("failed " + error); };
        hooks.paid = [this](const AdPaid& paid) {
            // Gives for example "HouseAdapter paid 1500 EUR".
            Add(paid.adapter + " paid " + std::to_string(paid.micros) + " " + paid.currency);
        };
        return hooks;
    }
    BannerReports BannerHooks(std::string name = "banner") {
        BannerReports hooks;
        // The name is captured by value and leads each line, so that the reports of two banners
        // can be told apart.
        hooks.loaded = [this, name](std::string response) { Add(name + " loaded " + response); };
        hooks.loadFailed = [this, name](std::string error) { Add(name + " failed " + error); };
        hooks.impression = [this, name] { Add(name + " impression"); };
        hooks.paid = [this, name](const AdPaid& paid) { Add(name + " paid " + paid.adFormat); };
        return hooks;
    }
    AdNetwork::StepCallback Steps() {
        // Steps are written as their enum numbers: Displayed is "step 0", Rewarded "step 3" and
        // Closed "step 4".
        return [this](AdStep step) { Add("step " + std::to_string(static_cast<int>(step))); };
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
};

TEST(StandInAdNetworkTest, SettingsChooseFailedLoadsBeforeTheFill) {
    auto behaviour = StandInAdNetwork::BehaviourFrom(nlohmann::json::parse(R"({"loadFailures": 2})"));
    StandInAdNetwork network(behaviour);
    Reports reports;
    network.SetReports(reports.Hooks());
    // With loadFailures at 2, the first two loads fail and the third is filled.
    for (int i = 0; i < 3; ++i) network.LoadRewarded();
    EXPECT_EQ(reports.Await(3), (std::vector<std::string>{"failed No fill", "failed No fill", "loaded"}));
    EXPECT_TRUE(network.IsRewardedReady());
}

TEST(StandInAdNetworkTest, APresentedAdReportsWhatThePlayerDidAndItsRevenueFromTheNetworksThread) {
    auto behaviour = StandInAdNetwork::BehaviourFrom(
        nlohmann::json::parse(R"({"revenueMicros": 1500, "currency": "EUR", "adapters": {"HouseAdapter": true}})"));
    // Held by pointer so that the test can destroy the network while `card` is still in its hands.
    auto network = std::make_unique<StandInAdNetwork>(behaviour);
    Reports reports;
    network->SetReports(reports.Hooks());
    AdNetwork::StepCallback card;
    // Shows nothing and keeps the callback instead; the test then plays the player by calling card
    // with each step.
    network->SetPresenter([&card](AdFormat, AdNetwork::StepCallback report) { card = std::move(report); });
    network->LoadRewarded();
    network->ShowRewarded("DoubleReward", reports.Steps());
    ASSERT_TRUE(card);

    card(AdStep::Displayed);
    card(AdStep::Rewarded);
    card(AdStep::Closed);
    // The payment comes with Displayed, ahead of Rewarded and Closed, so revenue does not depend
    // on the reward.
    EXPECT_EQ(reports.Await(5),
              (std::vector<std::string>{"loaded", "step 0", "HouseAdapter paid 1500 EUR", "step 3", "step 4"}));
    network.reset();
    card(AdStep::Closed); // a card closed after the network has gone reaches nothing
}

// Each step below is followed by an ad load, whose answer ("-") comes after anything the step queued.
TEST(StandInAdNetworkTest, ABannerMakesOneImpressionPerLoadAndOnlyOnScreen) {
    StandInAdNetwork network(StandInAdNetwork::BehaviourFrom(nlohmann::json::parse(R"({"loadFailures": 1})")));
    Reports reports;
    AdNetworkReports hooks = reports.Hooks();
    hooks.loaded = [&reports](AdFormat) { reports.Add("-"); };
    network.SetReports(hooks);
    network.CreateBanner("unit-b", {}, reports.BannerHooks());
    network.LoadBanner();
    network.LoadBanner(); // already loading
    // Waits for the failure of the first load. A load asked for while another is under way is
    // ignored, so without this wait the next call could be lost as well.
    reports.Await(1);
    network.LoadBanner();
    reports.Await(2);
    EXPECT_FALSE(network.IsBannerVisible()) << "loaded but not shown";
    // Had the hidden banner queued an impression, it would come before this "-" and the final
    // comparison would fail.
    network.LoadInterstitial();
    reports.Await(3);

    network.ShowBanner();
    EXPECT_TRUE(network.IsBannerVisible());
    // Showing the loaded ad brings two lines, the impression and its payment, which makes five.
    reports.Await(5);
    network.HideBanner();
    network.ShowBanner(); // the same ad again: no new impression
    network.LoadRewarded();
    EXPECT_EQ(reports.Await(6), (std::vector<std::string>{"banner failed No fill", "banner loaded HouseAdapter", "-",
                                                          "banner impression", "banner paid BANNER", "-"}));

    network.DestroyBanner();
    EXPECT_FALSE(network.HasBanner());
    EXPECT_FALSE(network.IsBannerVisible());
    // With the banner destroyed, loading and showing do nothing and do not bring it back.
    network.LoadBanner();
    network.ShowBanner();
    EXPECT_FALSE(network.HasBanner());
}

TEST(StandInAdNetworkTest, AReplacedBannersLateAnswerIsDropped) {
    // The delay keeps the old banner's load under way while the new one takes its place.
    StandInAdNetwork network(StandInAdNetwork::BehaviourFrom(nlohmann::json::parse(R"({"loadSeconds": 0.05})")));
    Reports reports;
    network.CreateBanner("old", {}, reports.BannerHooks("old"));
    network.ShowBanner();
    network.LoadBanner();
    network.CreateBanner("new", {.fullWidth = true}, reports.BannerHooks("new"));
    network.ShowBanner();
    // The old banner's unfinished load must not make this one count as already loading. The new
    // banner is shown before it is filled, so its impression follows the load directly.
    network.LoadBanner();
    EXPECT_EQ(reports.Await(3),
              (std::vector<std::string>{"new loaded HouseAdapter", "new impression", "new paid BANNER"}));
}

} // namespace
} // namespace hr

#include "services/ads/AdsCalling.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "platform/desktop/StandInAdNetwork.h"
#include "support/FakeAdNetwork.h"
#include "support/GameServicesFixture.h"

namespace hr {
namespace {

using testing::FakeAdNetwork;

// Counts the rewards it is given.
struct Rewardee : Component {
    // A total shared by all instances can still be read after an owner has been destroyed, when
    // its own counter is gone.
    static inline int allRewards = 0;
    int rewards = 0;
    void Reward() {
        ++rewards;
        ++allRewards;
    }
};

// Puts the networks into the services before adding the facade, which is not handed them directly
// here. A test changes an ad's availability through the fakes it shares with the services.
class AdsCallingTest : public testing::GameServicesTest {
protected:
    std::shared_ptr<FakeAdNetwork> primary = std::make_shared<FakeAdNetwork>();
    std::shared_ptr<FakeAdNetwork> fallback = std::make_shared<FakeAdNetwork>();
    AdsCalling* ads = nullptr;
    Object* panel = nullptr;

    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
        services.primaryAds = primary;
        services.fallbackAds = fallback;
        panel = &world->CreateObject("AdBreak");
        panel->Hide();
        ads = &world->CreateObject("Ads").Add<AdsCalling>();
        ads->adBreakPanel = panel;
    }
    void TearDown() override {
        // The world goes before the base fixture tears down, so the facade and its panel are gone
        // by then.
        world->Clear();
        GameServicesTest::TearDown();
    }
    int TimeCapFailures() const { return analytics->Count("design iAd:ShowCallFailed:TimeCap"); }
    // The break's 1.5 s and the frame that shows the ad.
    void WaitOutTheBreak() { RunFor(AdsCalling::AdBreakSeconds + 0.1f); }
};

TEST_F(AdsCallingTest, TheFirstInterstitialPassesTheCapAndStampsItEvenWithoutAnAd) {
    PreferenceHandler::AdsDelay(30);
    ads->ShowInterstitialAd();
    EXPECT_EQ(TimeCapFailures(), 0);
    EXPECT_FALSE(panel->ActiveSelf()) << "no network had an ad: no break";

    // Only 10 of the 30 s have passed since the first call stamped the cap. A network is ready
    // this time, so the cap is the one thing left to stop the show.
    RunFor(10);
    primary->interstitialReady = true;
    ads->ShowInterstitialAd();
    EXPECT_EQ(TimeCapFailures(), 1);
    EXPECT_FALSE(panel->ActiveSelf());
    // Waits as long as a break would take, to catch a show that was scheduled although the panel
    // never appeared.
    WaitOutTheBreak();
    EXPECT_TRUE(primary->shows.empty());
}

TEST_F(AdsCallingTest, TheCapCountsRealSecondsSoMidnightDoesNotBlockAds) {
    // The stamp falls ten seconds before local midnight.
    clock = std::make_shared<ManualClock>(1798761600 - 10);
    // A world takes its clock when it is built, so moving the time means building a new one. The
    // new world has no modules yet, and the services must be added before the facade.
    world->Clear();
    world = std::make_unique<World>(clock, 7);
    auto& again = world->AddModule<Services>();
    again.primaryAds = primary;
    ads = &world->CreateObject("Ads").Add<AdsCalling>();
    PreferenceHandler::AdsDelay(30);

    EXPECT_TRUE(ads->CanShowAdByTimeCap());
    // Midnight passes 10 s into this run. A cap that compared times of day would go wrong here,
    // while elapsed seconds give a plain 20, still under 30.
    RunFor(20);
    EXPECT_FALSE(ads->CanShowAdByTimeCap());
    // Brings the elapsed time to exactly 30 s, the boundary itself.
    RunFor(10);
    EXPECT_TRUE(ads->CanShowAdByTimeCap()) << "equality passes";
    EXPECT_TRUE(ads->CanShowAdByTimeCap()) << "passing does not restamp";
}

TEST_F(AdsCallingTest, TheCapIsRenewedOnlyWhenAPrimaryInterstitialCloses) {
    PreferenceHandler::AdsDelay(30);
    fallback->interstitialReady = true;
    ads->ShowInterstitialAd();
    WaitOutTheBreak();
    ASSERT_EQ(fallback->shows.size(), 1u);
    // Leaves the first stamp more than 30 s old at the close. If the fallback's close restamped,
    // the check below would see almost no time passed and fail.
    RunFor(30);
    fallback->Report(AdStep::Closed);
    Frame();
    EXPECT_TRUE(ads->CanShowAdByTimeCap()) << "a fallback ad does not restamp";

    primary->interstitialReady = true;
    ads->ShowInterstitialAd();
    WaitOutTheBreak();
    ASSERT_EQ(primary->shows.size(), 1u);
    primary->Report(AdStep::Closed);
    Frame();
    // Almost no time has passed since the primary's close, so the refusal shows that this close
    // did restamp.
    EXPECT_FALSE(ads->CanShowAdByTimeCap());
}

TEST_F(AdsCallingTest, TheBreakPanelStaysUpThroughAPauseAndGoesWithTheNetworksReport) {
    primary->interstitialReady = true;
    ads->ShowInterstitialAd();
    EXPECT_TRUE(panel->ActiveSelf());

    // Three seconds at time scale 0 are twice the length of the break, yet no ad may show: the
    // break counts game time and resumes when the scale returns to 1.
    world->Time().timeScale = 0;
    RunFor(3);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(primary->shows.empty());
    world->Time().timeScale = 1;
    // The fallback becomes ready only during the break, so the choice of network is tested when
    // the ad is shown as well as when it was asked for.
    fallback->interstitialReady = true;
    WaitOutTheBreak();
    EXPECT_EQ(primary->shows.size(), 1u);
    EXPECT_TRUE(fallback->shows.empty()) << "both ready: the primary is used";
    EXPECT_TRUE(panel->ActiveSelf());

    primary->Report(AdStep::Displayed);
    Frame();
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(AdsCallingTest, AFallbackThatDeclinesAtShowTimeTakesThePanelDown) {
    fallback->interstitialReady = true;
    ads->ShowInterstitialAd();
    WaitOutTheBreak();
    // A failed display never brings a Displayed report, so the panel must come down on the failure
    // as well or it would stay over the game.
    fallback->Report(AdStep::FailedToDisplay);
    Frame();
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(AdsCallingTest, ARewardedAdGoesToTheFirstReadyNetworkWithItsPlacement) {
    auto& owner = world->CreateObject("Panel").Add<Rewardee>();
    // With neither network ready the call returns false and does not keep the reward for a later
    // ad.
    EXPECT_FALSE(ads->ShowRewardedAd(RewardedPlacement::DoubleReward, &owner, &Rewardee::Reward));
    EXPECT_FALSE(ads->IsRewardedAdReady());

    fallback->rewardedReady = true;
    EXPECT_TRUE(ads->IsRewardedAdReady());
    EXPECT_TRUE(ads->ShowRewardedAd(RewardedPlacement::FreeCurrency, &owner, &Rewardee::Reward));
    EXPECT_EQ(fallback->shows, std::vector<std::string>{"rewarded FreeCurrency"});

    // Both flags are set again because a show uses up the ready ad; with both ready, the primary
    // must win.
    primary->rewardedReady = true;
    fallback->rewardedReady = true;
    EXPECT_TRUE(ads->ShowRewardedAd(RewardedPlacement::UnlockClassRoom, &owner, &Rewardee::Reward));
    EXPECT_EQ(primary->shows, std::vector<std::string>{"rewarded UnlockClassRoom"});
    EXPECT_EQ(owner.rewards, 0) << "nothing is granted before the network says so";
}

TEST_F(AdsCallingTest, TheRewardRunsOnceOnlyForAnAdWatchedToTheEnd) {
    auto& owner = world->CreateObject("Panel").Add<Rewardee>();
    primary->rewardedReady = true;
    ASSERT_TRUE(ads->ShowRewardedAd(RewardedPlacement::DoubleReward, &owner, &Rewardee::Reward));
    primary->Report(AdStep::Displayed);
    primary->Report(AdStep::Closed);
    Frame();
    EXPECT_EQ(owner.rewards, 0) << "closed early";

    // The first ad was used up by its show, so the flag is raised again. The reward left over from
    // the early close must not be added to this one: the count ends at 1.
    primary->rewardedReady = true;
    ASSERT_TRUE(ads->ShowRewardedAd(RewardedPlacement::DoubleReward, &owner, &Rewardee::Reward));
    primary->Report(AdStep::Rewarded);
    EXPECT_EQ(owner.rewards, 0) << "handled on the main thread, at the next frame";
    // Both reports wait for the same frame, so the second is already queued when the first is
    // handled and must still pay nothing.
    primary->Report(AdStep::Rewarded);
    Frame();
    EXPECT_EQ(owner.rewards, 1);

    primary->rewardedReady = true;
    ASSERT_TRUE(ads->ShowRewardedAd(RewardedPlacement::DoubleReward, &owner, &Rewardee::Reward));
    // The owner goes while the ad is still open. The late reward must then be dropped without
    // calling into the destroyed component.
    owner.object().Destroy();
    Frame();
    int before = Rewardee::allRewards;
    primary->Report(AdStep::Rewarded);
    Frame();
    EXPECT_EQ(Rewardee::allRewards, before) << "the reward's owner is gone";
}

// The primary's interstitial load goes out at once and the fallback's after 2 s. A rewarded
// request waits 4 s for the primary and 6 s for the fallback. Each delay is bracketed from both
// sides, as with 1.9 s and 2.1 s.
TEST_F(AdsCallingTest, LoadsAreSpacedOutInGameTime) {
    ads->LoadInterstitialAd();
    EXPECT_EQ(primary->interstitialLoads, 1);
    RunFor(1.9f);
    EXPECT_EQ(fallback->interstitialLoads, 0);
    RunFor(0.2f);
    EXPECT_EQ(fallback->interstitialLoads, 1);

    ads->LoadRewardedAd();
    RunFor(3.9f);
    EXPECT_EQ(primary->rewardedLoads, 0);
    RunFor(0.2f);
    EXPECT_EQ(primary->rewardedLoads, 1);
    EXPECT_EQ(fallback->rewardedLoads, 0);
    RunFor(2);
    EXPECT_EQ(fallback->rewardedLoads, 1);
}

TEST_F(AdsCallingTest, TheAdToastIsRaisedAndARewardedLoadAskedFor) {
    int toasts = 0;
    struct Listener : Referable {
        int* n;
        void Toast() { ++*n; }
    } listener;
    listener.n = &toasts;
    GameEvent::OnAdToast.Add(&listener, &Listener::Toast);
    ads->ShowAdToast();
    // The listener lives on this test's stack, so it is removed before the test returns; the event
    // would otherwise keep a pointer to a dead object.
    GameEvent::OnAdToast.Remove(&listener, &Listener::Toast);
    EXPECT_EQ(toasts, 1);
    // Just past 6 s covers both delayed rewarded loads, the primary's at 4 s and the fallback's at
    // 6 s.
    RunFor(6.1f);
    EXPECT_EQ(primary->rewardedLoads, 1);
    EXPECT_EQ(fallback->rewardedLoads, 1);
}

TEST_F(AdsCallingTest, TheFirstFacadeStaysTheInstance) {
    EXPECT_EQ(AdsCalling::Instance.Get(), ads);
    auto& second = world->CreateObject("MoreAds").Add<AdsCalling>();
    EXPECT_EQ(AdsCalling::Instance.Get(), ads);
    EXPECT_FALSE(second.primary) << "a duplicate is left alone";
    EXPECT_TRUE(ads->object().KeptAcrossLoads());
}

// The desktop stand-in end to end: a rewarded ad is loaded, shown from another thread's reports, and
// its reward delivered on the main thread.
TEST_F(AdsCallingTest, TheStandInNetworkDeliversARewardEndToEnd) {
    StandInAdNetwork::Behaviour quick;
    // A very short ad keeps the real-time wait below small.
    quick.adSeconds = 0.05f;
    auto standIn = std::make_shared<StandInAdNetwork>(quick);
    ads->primary = standIn;
    ads->fallback = nullptr;
    auto& owner = world->CreateObject("Panel").Add<Rewardee>();

    ads->LoadRewardedAd();
    RunFor(4.1f);
    ASSERT_TRUE(ads->IsRewardedAdReady());
    ASSERT_TRUE(ads->ShowRewardedAd(RewardedPlacement::DoubleReward, &owner, &Rewardee::Reward));
    EXPECT_FALSE(ads->IsRewardedAdReady()) << "a show uses up the loaded ad";

    // The ad plays in real time on another thread, which running the world's clock forward does
    // not hurry. The loop therefore sleeps for real and runs frames, because the reward is
    // delivered in a frame, and the 10 s limit turns a lost report into a failure instead of a
    // hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (owner.rewards == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame();
    }
    EXPECT_EQ(owner.rewards, 1);
    // Gives up the facade's reference and then the test's own, while the world and the reward's
    // owner still exist.
    ads->primary.reset();
    standIn.reset();
}

// The network takes the load request without error but never becomes ready, so the lack of an ad
// only comes out at the show, as a report and not as a return value.
TEST(StandInAdNetworkTest, ANetworkWithoutFillReportsAFailedDisplay) {
    StandInAdNetwork::Behaviour empty;
    empty.fills = false;
    StandInAdNetwork network(empty);
    network.LoadInterstitial();
    EXPECT_FALSE(network.IsInterstitialReady());
    std::mutex mutex;
    std::condition_variable reported;
    std::vector<AdStep> steps;
    // The report can arrive on another thread, so the list is guarded by the mutex. The test takes
    // that lock only after this call returns, so a report made within the call could not deadlock.
    network.ShowInterstitial([&](AdStep step) {
        std::lock_guard lock(mutex);
        steps.push_back(step);
        reported.notify_all();
    });
    std::unique_lock lock(mutex);
    // The condition is tested under the lock before waiting, so a report that came earlier is not
    // lost and a spurious wake-up does not end the wait.
    ASSERT_TRUE(reported.wait_for(lock, std::chrono::seconds(10), [&] { return !steps.empty(); }));
    EXPECT_EQ(steps, std::vector<AdStep>{AdStep::FailedToDisplay});
    EXPECT_EQ(network.ShowsStarted(), 0);
}

} // namespace
} // namespace hr

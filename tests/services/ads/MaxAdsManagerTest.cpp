/*
 * Plays a hand-driven ad network against the ads manager and compares what the manager asks of the
 * network, logs to analytics and forwards to attribution. A test sets the fake's flags or fires
 * one of its callbacks, runs a frame, then reads the recorded calls. The frame between is needed
 * because the manager handles network reports on the main thread, in the frame after they arrive.
 * Waiting runs on the manual clock, so a minute of retry delay costs no real time.
 */
#include "services/ads/MaxAdsManager.h"

#include <thread>

#include <gtest/gtest.h>

#include "AdNetworkFixture.h"

namespace hr {
namespace {

using testing::Rewardee;

class MaxAdsManagerTest : public testing::AdNetworkTest {};

TEST_F(MaxAdsManagerTest, ItTakesTheNetworksReportsOnlyOnceTheNetworkHasStarted) {
    auto& manager = StartAlone<MaxAdsManager>([&](testing::FakeAdNetwork& network) {
        analytics->Clear();
        StartAnalytics();
        network.initialized = false;
    });
    Frame();
    EXPECT_FALSE(manager.IsListening());
    EXPECT_EQ(Count("design Applovin Max:Initialized"), 0);
    // A load asked for before the manager listens never reaches the network: the counter stays at
    // 0.
    manager.LoadInterstitial();
    EXPECT_EQ(primaryNetwork->interstitialLoads, 0) << "its answer would be lost";

    // Just the flag changes and initDone is not called, so the manager has to find the start by
    // asking the network during a frame.
    primaryNetwork->initialized = true;
    Frame();
    EXPECT_TRUE(manager.IsListening());
    EXPECT_EQ(Count("design Applovin Max:Initialized"), 1);
    // The vector also fixes the order: user consent goes out first, then do-not-sell as its
    // opposite.
    EXPECT_EQ(primaryNetwork->consents, (std::vector<std::string>{"user true", "doNotSell false"}));

    manager.LoadInterstitial();
    primaryNetwork->Loaded(AdFormat::Interstitial);
    Frame();
    EXPECT_EQ(Count("design Applovin Max:iAd:Loaded"), 1);
    EXPECT_FALSE(manager.isIadRequestSent);
    Frame();
    EXPECT_EQ(Count("design Applovin Max:Initialized"), 1) << "registered once";
}

TEST_F(MaxAdsManagerTest, TheNetworksRefusedConsentSetsDoNotSell) {
    // The fake returns this flag from HasUserConsent, and the manager hands it back together with
    // its negation: false gives "user false" and "doNotSell true".
    StartAlone<MaxAdsManager>([](testing::FakeAdNetwork& network) { network.userConsent = false; });
    EXPECT_EQ(primaryNetwork->consents, (std::vector<std::string>{"user false", "doNotSell true"}));
}

TEST_F(MaxAdsManagerTest, TheFirstInterstitialLoadAsksEvenWithOneReadyAndLaterOnesDoNot) {
    // The flag is set directly, without a Loaded report, so an ad is ready before the manager has
    // asked for one.
    primaryNetwork->interstitialReady = true;
    max->LoadInterstitial();
    EXPECT_EQ(primaryNetwork->interstitialLoads, 1);
    EXPECT_EQ(Count("design Applovin Max:iAd:RequestFailed:AlreadyLoaded"), 0);
    max->LoadInterstitial();
    EXPECT_EQ(primaryNetwork->interstitialLoads, 1);
    EXPECT_EQ(Count("design Applovin Max:iAd:RequestFailed:AlreadyLoaded"), 1);
    // The refused second call logs its failure but no request, so the request count stays at 1.
    EXPECT_EQ(Count("ad Request Interstitial Applovin Max Applovin Max "), 1);
}

TEST_F(MaxAdsManagerTest, FailedLoadsRetryAfterADoublingDelayUpTo64SecondsAndASuccessResetsIt) {
    // The wait after failure n is 2 to the power of n seconds, with n capped at 6: failure 1 waits
    // 2, failure 6 waits 64, and failure 7 waits 64 again.
    const std::vector<float> delays = {2, 4, 8, 16, 32, 64, 64};
    max->LoadInterstitial();
    for (std::size_t i = 0; i < delays.size(); ++i) {
        primaryNetwork->LoadFailed(AdFormat::Interstitial);
        Frame();
        // Taken after the failure is handled, so the checks below see just the retry that belongs
        // to this failure.
        int loads = primaryNetwork->interstitialLoads;
        // The two checks sit 0.1 seconds either side of the deadline. For a delay of 2 there is no
        // load by 1.9 and exactly one by 2.1, a margin wider than the 1/60 second frame step.
        RunFor(delays[i] - 0.1f);
        EXPECT_EQ(primaryNetwork->interstitialLoads, loads) << "too early after failure " << i + 1;
        RunFor(0.2f);
        EXPECT_EQ(primaryNetwork->interstitialLoads, loads + 1) << "no retry after failure " << i + 1;
    }
    EXPECT_EQ(Count("design Applovin Max:iAd:NoInventory"), 7);

    primaryNetwork->Loaded(AdFormat::Interstitial);
    Frame();
    // Loaded also marked the interstitial ready. Left set, the next LoadInterstitial would be
    // refused as already loaded and no new request would go out.
    primaryNetwork->interstitialReady = false;
    max->LoadInterstitial();
    primaryNetwork->LoadFailed(AdFormat::Interstitial);
    Frame();
    int loads = primaryNetwork->interstitialLoads;
    // After seven failures the delay stood at 64 seconds, so a retry within 2.1 shows that the
    // success put it back to 2.
    RunFor(2.1f);
    EXPECT_EQ(primaryNetwork->interstitialLoads, loads + 1);
}

TEST_F(MaxAdsManagerTest, TheRewardArrivesOnce0Point3SecondsAfterTheNetworkGrantsIt) {
    auto& owner = world->CreateObject("Panel").Add<Rewardee>();
    primaryNetwork->rewardedReady = true;
    ASSERT_TRUE(ads->ShowRewardedAd(RewardedPlacement::DoubleReward, &owner, &Rewardee::Reward));
    EXPECT_EQ(primaryNetwork->shows, std::vector<std::string>{"rewarded DoubleReward"});

    primaryNetwork->Report(AdStep::Displayed);
    primaryNetwork->Report(AdStep::Rewarded);
    // The network may repeat its grant within one show; the repeat must neither pay twice nor
    // restart the count of rewards.
    primaryNetwork->Report(AdStep::Rewarded);
    RunFor(0.2f);
    EXPECT_EQ(owner.rewards, 0);
    // Brings the total to 0.5 seconds, past the 0.3 second delay that the 0.2 above had not
    // reached.
    RunFor(0.3f);
    EXPECT_EQ(owner.rewards, 1);
    primaryNetwork->Report(AdStep::Rewarded);
    primaryNetwork->Report(AdStep::Closed);
    // One second is well over the 0.3 second delay, so a second payment caused by the late grant
    // or by the close would have arrived by now.
    RunFor(1);
    EXPECT_EQ(owner.rewards, 1) << "a reward at most once per show";
    EXPECT_EQ(Count("ad Show RewardedVideo Applovin Max DoubleReward "), 1);
    EXPECT_EQ(Count("ad RewardReceived RewardedVideo Applovin Max DoubleReward "), 1);
}

TEST_F(MaxAdsManagerTest, ARewardedAdClosedEarlyPaysNothingAndReloadsAfter2Seconds) {
    auto& owner = world->CreateObject("Panel").Add<Rewardee>();
    max->LoadRewardedVideo();
    primaryNetwork->Loaded(AdFormat::Rewarded);
    Frame();
    ASSERT_TRUE(ads->ShowRewardedAd(RewardedPlacement::FreeCurrency, &owner, &Rewardee::Reward));
    primaryNetwork->Report(AdStep::Displayed);
    primaryNetwork->Report(AdStep::Closed);
    Frame();
    EXPECT_EQ(Count("design Applovin Max:rAd:Closed"), 1);
    // Read after the close is handled, so the load made at the top of the test is not mistaken for
    // the reload.
    int loads = primaryNetwork->rewardedLoads;
    RunFor(1.9f);
    EXPECT_EQ(primaryNetwork->rewardedLoads, loads);
    // 1.9 plus 0.2 crosses the 2 second mark, and exactly one reload is expected there.
    RunFor(0.2f);
    EXPECT_EQ(primaryNetwork->rewardedLoads, loads + 1);
    EXPECT_EQ(owner.rewards, 0);
}

TEST_F(MaxAdsManagerTest, AReportFromAnotherThreadIsHandledOnTheMainThreadInTheNextFrame) {
    max->LoadRewardedVideo();
    std::thread network([this] { primaryNetwork->Loaded(AdFormat::Rewarded); });
    // Joining before the check means the report has certainly been delivered, so a count of 0
    // proves that it waits for the frame and not that the thread was slow.
    network.join();
    EXPECT_EQ(Count("design Applovin Max:rAd:Loaded"), 0);
    Frame();
    EXPECT_EQ(Count("design Applovin Max:rAd:Loaded"), 1);
    EXPECT_FALSE(max->isRadRequestSent);
}

TEST_F(MaxAdsManagerTest, APaidInterstitialGoesToAttributionAndTheSecondAnalyticsService) {
    // Impressions are recorded only after attribution has started successfully, which code 0
    // reports. The clear then drops the lines written by the start itself.
    solar->OnSolarInitCallback(0);
    reports->lines.clear();
    primaryNetwork->reports.paid({.format = AdFormat::Interstitial,
                                  .sourceNetwork = "HouseAds",
                                  .unitId = "unit-i",
                                  .adFormat = "INTER",
                                  .micros = 2000});
    Frame();
    // The same 2000 micros reach the two services in different units: attribution gets 2,
    // thousandths of a dollar, and the event gets 0.002 dollars. The 3 before the amount goes with
    // the interstitial; the banner test has 8 there.
    EXPECT_EQ(reports->lines, (std::vector<std::string>{
                                  "attribution impression HouseAds max unit-i 3 2 USD",
                                  "event paid_ad_impression ad_platform=AppLovin ad_source=HouseAds "
                                  "ad_unit_name=unit-i ad_format=INTER value=0.002 currency=USD",
                              }));
    EXPECT_EQ(Count("design Applovin Max:iAd:OnPaidEvent"), 1);
}

TEST_F(MaxAdsManagerTest, TheBannerSitsCentredOnBlackAndReportsItsStepsOnTheMainThread) {
    // Must be set before the banner is shown, because the create call carries the unit id. The
    // colour is written as RRGGBBAA, so 000000FF is opaque black.
    max->BannerAdId = "unit-b";
    max->ShowBannerAds();
    EXPECT_EQ(primaryNetwork->banner, (std::vector<std::string>{"create unit-b centred 000000FF", "load", "show"}));

    solar->OnSolarInitCallback(0);
    reports->lines.clear();
    analytics->Clear();
    primaryNetwork->bannerReports.loaded("HouseAdapter");
    primaryNetwork->bannerReports.clicked();
    primaryNetwork->bannerReports.loadFailed("No fill");
    primaryNetwork->bannerReports.paid({.format = AdFormat::Banner,
                                        .sourceNetwork = "HouseAds",
                                        .unitId = "unit-b",
                                        .adFormat = "BANNER",
                                        .micros = 1000});
    EXPECT_TRUE(analytics->Events().empty()) << "nothing is handled off the main thread";
    Frame();
    // Four reports were queued and one frame handles them in their order of arrival. The first
    // three give a design event and an ad event each, with a failed load logged as FailToShow; the
    // paid report adds nothing here and shows up in the attribution lines below.
    EXPECT_EQ(analytics->Events(), (std::vector<std::string>{
                                       "design Applovin Max:Banner:Loaded",
                                       "ad Loaded Banner Applovin Max Applovin Max ",
                                       "design Applovin Max:Banner:Clicked",
                                       "ad Clicked Banner Applovin Max Applovin Max ",
                                       "design Applovin Max:Banner:FailToShow",
                                       "ad FailedShow Banner Applovin Max Applovin Max ",
                                   }));
    ASSERT_FALSE(reports->lines.empty());
    EXPECT_EQ(reports->lines[0], "attribution impression HouseAds max unit-b 8 1 USD");

    max->RemoveBannerAds();
    EXPECT_EQ(primaryNetwork->banner.back(), "destroy");
}

} // namespace
} // namespace hr

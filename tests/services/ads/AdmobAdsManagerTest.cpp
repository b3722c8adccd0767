/*
 * Tests the fallback ad manager over a hand-driven network, alone and behind the facade. A test
 * asks for an ad, plays the network's answer through the fake, and runs a frame so that the
 * manager handles it on the main thread. Results are read from the manager's status, the fake's
 * counters and the recorded analytics, report and log lines. Tests that need an unstarted network
 * replace the fixture's manager with a lone one.
 */
#include "services/ads/AdmobAdsManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "AdNetworkFixture.h"
#include "core/PreferenceHandler.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

using testing::Rewardee;

class AdmobAdsManagerTest : public testing::AdNetworkTest {
protected:
    void SetUp() override {
        AdNetworkTest::SetUp();
        // The adapters are set before the network starts, because its start is what brings them to
        // the manager.
        fallbackNetwork->adapters = {{"PlexaMediationAdapter", false}};
        StartFallback();
    }
    // Loads an interstitial on the fallback and lets the facade show it; only the fallback fills.
    void ShowFallbackInterstitial() {
        // The frame after the fill lets the manager take in the loaded ad; without it the facade
        // would find no network ready and open no break. The final run outlasts the break, so the
        // show has been tried on return.
        admob->LoadInterstitial();
        fallbackNetwork->Loaded(AdFormat::Interstitial);
        Frame();
        ads->ShowInterstitialAd();
        RunFor(AdsCalling::AdBreakSeconds + 0.1f);
    }
};

// Compares the whole event list, so order counts as well as content: the adapter's consent event
// comes before the two adapter summaries. A case with an empty design expects four events, the
// others five.
TEST_F(AdmobAdsManagerTest, EachAdapterTakesConsentItsOwnWay) {
    struct Case {
        const char* adapter;
        const char* design; // "" when none
        const char* consent;
    };
    const std::vector<Case> cases = {
        {"com.plexa.MediationAdapter", "design Admob:Consent:PlexaAds",
         "com.plexa.MediationAdapter privacy.consent=true"},
        {"com.applovin.MediationAdapter", "design Admob:Consent:AppLovin", ""},
        {"com.ironsource.MediationAdapter", "design Admob:Consent:IronSource", "com.ironsource.MediationAdapter =true"},
        {"com.liftoff.MediationAdapter", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adapter);
        // Prepare runs after the old world is cleared, so wiping the analytics here drops the
        // events of SetUp and of the previous case. The network it receives is new, so its
        // consents start empty too.
        auto& manager = StartAlone<AdmobAdsManager>([&](testing::FakeAdNetwork& network) {
            analytics->Clear();
            StartAnalytics();
            // One adapter is up and one is not, which makes both summary events appear in each
            // case.
            network.adapters = {{c.adapter, true}, {"NotUp", false}};
        });
        Frame();
        StartFallback();
        EXPECT_TRUE(manager.isAdmobInitialized);
        std::vector<std::string> expected = {"design AdMob:Initializing", "design AdMob:Initialized"};
        if (*c.design) expected.push_back(c.design);
        expected.push_back("design AdMob:Adapters:NotInitialized");
        expected.push_back("design AdMob:Adapters:Initialized");
        EXPECT_EQ(analytics->Events(), expected);
        EXPECT_EQ(fallbackNetwork->consents,
                  *c.consent ? std::vector<std::string>{c.consent} : std::vector<std::string>{});
    }
}

TEST_F(AdmobAdsManagerTest, NothingLoadsBeforeTheNetworkHasStarted) {
    auto& manager = StartAlone<AdmobAdsManager>();
    Frame();
    manager.LoadInterstitial();
    manager.LoadRewardedVideo();
    // Summing the two counters checks both formats at once, as neither can go below zero.
    EXPECT_EQ(fallbackNetwork->interstitialLoads + fallbackNetwork->rewardedLoads, 0);
}

TEST_F(AdmobAdsManagerTest, ItsOwnCapCountsRealSecondsFromItsLastClosedInterstitial) {
    PreferenceHandler::AdsDelay(60);
    ShowFallbackInterstitial();
    ASSERT_EQ(fallbackNetwork->shows, std::vector<std::string>{"interstitial"}) << "the first show passes and stamps";
    fallbackNetwork->Report(AdStep::Displayed);
    // Keeping the ad open for 30 s sets the show and the close well apart, so the test can tell
    // which of them a cap counts from.
    RunFor(30.0f);
    fallbackNetwork->Report(AdStep::Closed);
    RunFor(0.1f);
    EXPECT_EQ(admob->iAdStatus, AdLoadingStatus::NotLoaded);

    // The facade's cap was stamped by its first check, and a fallback close does not renew it, so the
    // facade lets the next call through 60 s later; this network's cap, renewed at the close, does not.
    RunFor(30.0f);
    // The facade's stamp is now about 61.7 s old (1.6 of break, 30 of ad, 0.1, then 30), past the
    // 60 s cap. The close is only about 30.1 s old, and still under 32 s when the break ends, so
    // this manager declines.
    ShowFallbackInterstitial();
    EXPECT_EQ(Count("design iAd:ShowCallFailed:TimeCap"), 0);
    EXPECT_EQ(Count("design AdMob:iAd:ShowCallFailed:TimeCap"), 1);
    EXPECT_EQ(fallbackNetwork->shows.size(), 1u);
    Frame();
    EXPECT_FALSE(panel->ActiveSelf()) << "the break panel goes with the declined show";
}

TEST_F(AdmobAdsManagerTest, AnInterstitialThatFailsToOpenIsLoadedAfreshNextTime) {
    ShowFallbackInterstitial();
    // The failure must reset the status, since the next load request is expected to reach the
    // network: one load from the helper plus this one makes 2.
    fallbackNetwork->Report(AdStep::FailedToDisplay);
    Frame();
    EXPECT_EQ(admob->iAdStatus, AdLoadingStatus::NotLoaded);
    admob->LoadInterstitial();
    EXPECT_EQ(fallbackNetwork->interstitialLoads, 2);
}

TEST_F(AdmobAdsManagerTest, AWatchedRewardedAdPaysOnceAndReloadsAndAnEarlyCloseDoesNeither) {
    auto& owner = world->CreateObject("Panel").Add<Rewardee>();
    admob->LoadRewardedVideo();
    fallbackNetwork->Loaded(AdFormat::Rewarded);
    Frame();
    ASSERT_TRUE(ads->ShowRewardedAd(RewardedPlacement::UnlockActivity, &owner, &Rewardee::Reward));
    EXPECT_EQ(admob->rewardedPlacement, "UnlockActivity");
    fallbackNetwork->Report(AdStep::Displayed);
    fallbackNetwork->Report(AdStep::Rewarded);
    // The reward is reported twice on purpose; the owner's count and the analytics line must both
    // stay at one.
    fallbackNetwork->Report(AdStep::Rewarded);
    fallbackNetwork->Report(AdStep::Closed);
    RunFor(0.1f);
    EXPECT_EQ(owner.rewards, 1);
    EXPECT_EQ(Count("ad RewardReceived RewardedVideo Admob UnlockActivity "), 1);
    EXPECT_EQ(Count("ad Show RewardedVideo AdMob UnlockActivity "), 1);
    // The reload does not have to be immediate, so the count is read after two more seconds: the
    // first request plus the reload makes 2.
    RunFor(2.0f);
    EXPECT_EQ(fallbackNetwork->rewardedLoads, 2) << "a reload follows the reward";

    fallbackNetwork->Loaded(AdFormat::Rewarded);
    Frame();
    ASSERT_TRUE(ads->ShowRewardedAd(RewardedPlacement::UnlockActivity, &owner, &Rewardee::Reward));
    fallbackNetwork->Report(AdStep::Displayed);
    fallbackNetwork->Report(AdStep::Closed);
    // Waits longer than the 2 s allowed for the reload above, so a reload wrongly started by the
    // early close would have shown in the count.
    RunFor(3.0f);
    EXPECT_EQ(owner.rewards, 1);
    EXPECT_EQ(admob->rAdStatus, AdLoadingStatus::NotLoaded);
    EXPECT_EQ(fallbackNetwork->rewardedLoads, 2) << "no reload until the next request";
}

TEST_F(AdmobAdsManagerTest, APaidRewardedAdIsReportedInItsCurrencyButAttributedInDollars) {
    solar->OnSolarInitCallback(0);
    // Drops the lines recorded so far, so that the exact comparison below sees the paid ad alone.
    reports->lines.clear();
    // The amount comes in millionths of a currency unit, so 1500 becomes 1500 / 1,000,000 = 0.0015
    // in the event.
    fallbackNetwork->reports.paid({.format = AdFormat::Rewarded,
                                   .micros = 1500,
                                   .currency = "EUR",
                                   .precision = 1,
                                   .adapter = "HouseMediationAdapter"});
    Frame();
    EXPECT_EQ(reports->lines, (std::vector<std::string>{
                                  "event paid_ad_impression ad_platform=AdMob value=0.0015 currency=EUR precision=1 "
                                  "adunitid=rAd network=HouseMediationAdapter",
                                  "attribution impression admob admob RewardedVideo 1 1.5 USD",
                              }));
    EXPECT_EQ(Count("design AdMob:rAd:PaidEvent"), 1);
}

TEST_F(AdmobAdsManagerTest, TheBannerLoadsOnlyOnceTheNetworkHasStartedAndReplacesTheOneBefore) {
    auto& manager = StartAlone<AdmobAdsManager>();
    manager.ADMOB_ANDROID_ID.ADMOB_BANNER_AD_ID = "unit-b";
    Frame();
    manager.LoadBannerAd();
    EXPECT_TRUE(fallbackNetwork->banner.empty()) << "not before the network has started";

    StartFallback();
    testing::LogCapture log;
    manager.LoadBannerAd();
    // Loading with no banner present creates one first, then loads and shows it. These are entries
    // 0 to 2, which is why the next action is looked up at index 3.
    EXPECT_EQ(fallbackNetwork->banner, (std::vector<std::string>{"create unit-b full 00000000", "load", "show"}));
    manager.CreateBannerView();
    EXPECT_EQ(fallbackNetwork->banner[3], "destroy");
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Creating banner view"));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Destroying banner view."));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Loading banner ad."));

    // The reports are called directly, as a network would, and must leave no trace until the next
    // frame; the log is therefore checked both before and after it.
    fallbackNetwork->bannerReports.loadFailed("No fill");
    fallbackNetwork->bannerReports.clicked();
    EXPECT_FALSE(log.Contains(spdlog::level::info, "Banner view was clicked.")) << "handled on the main thread";
    Frame();
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Banner view failed to load an ad with error : No fill"));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "Banner view was clicked."));

    manager.DestroyBannerView();
    manager.DestroyBannerView();
    EXPECT_EQ(fallbackNetwork->banner.back(), "destroy");
    // One destroy comes from replacing the banner in CreateBannerView and one from the first
    // explicit call, so the second explicit call must add none.
    EXPECT_EQ(std::count(fallbackNetwork->banner.begin(), fallbackNetwork->banner.end(), "destroy"), 2)
        << "a second destroy finds nothing to destroy";
}

} // namespace
} // namespace hr

/*
 * Checks how game events and remote settings pass through the analytics handler, using a recording
 * service in place of a real one. Log calls become text lines that the tests compare in order. In
 * the other direction, a test fills the remote map and calls Deliver, after which the handler
 * parses the values into the preferences and announces the load. Both directions need
 * StartAnalytics first.
 */
#include "services/analytics/GAHandler.h"

#include <gtest/gtest.h>

#include "core/PreferenceHandler.h"
#include "services/analytics/AdsGA_Helper.h"
#include "support/GameServicesFixture.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

class GAHandlerTest : public testing::GameServicesTest {};

// Counts the loads of the remote configuration announced while it lives.
struct LoadCounter : Referable {
    int loads = 0;
    // The event is static and outlives this object, so the destructor has to take back what the
    // constructor added; otherwise a later delivery would call a dead counter.
    LoadCounter() { GAHandler::OnGAConfigsLoaded_Event.Add(this, &LoadCounter::Count); }
    ~LoadCounter() override { GAHandler::OnGAConfigsLoaded_Event.Remove(this, &LoadCounter::Count); }
    void Count() { ++loads; }
};

TEST_F(GAHandlerTest, EventsAreSentOnlyOnceAHandlerHasStartedTheService) {
    GAHandler::LogDesignEvent("Splash:Show");
    // The early event is dropped, not queued: the list compared below holds one "Splash:Show", the
    // one logged after the start.
    EXPECT_TRUE(analytics->Events().empty());

    StartAnalytics();
    EXPECT_TRUE(analytics->initialized);
    GAHandler::LogDesignEvent("Splash:Show");
    GAHandler::LogProgressionEvent(ProgressionStatus::Complete, 7);
    GAHandler::LogAdEvent(AdAction::Show, AdType::RewardedVideo, "Admob", "DoubleReward");
    EXPECT_EQ(analytics->Events(), (std::vector<std::string>{"design Splash:Show", "progression Complete Activity 7",
                                                             "ad Show RewardedVideo Admob DoubleReward "}));
}

TEST_F(GAHandlerTest, RemoteValuesAreCopiedIntoThePreferences) {
    StartAnalytics();
    EXPECT_EQ(PreferenceHandler::AdsDelay(), 0); // nothing delivered yet: no time cap

    struct Case {
        std::map<std::string, std::string, std::less<>> remote;
        int adsDelay;
        int internetOn;
    };
    // With no keys delivered the defaults 20 and 1 are stored. The other rows show that
    // surrounding spaces and a leading plus are accepted, and that a negative number is kept as it
    // is.
    const Case cases[] = {
        {{}, 20, 1},
        {{{"AdsDelay", " 30 "}, {"IsInternetOn", "0"}}, 30, 0},
        {{{"AdsDelay", "+45"}, {"IsInternetOn", "-1"}}, 45, -1},
    };
    for (const Case& c : cases) {
        analytics->remote = c.remote;
        // A new counter for each case, so 1 means exactly one announcement per delivery.
        LoadCounter counter;
        analytics->Deliver();
        EXPECT_EQ(PreferenceHandler::AdsDelay(), c.adsDelay);
        EXPECT_EQ(PreferenceHandler::IsInternetOn(), c.internetOn);
        EXPECT_EQ(counter.loads, 1);
    }
}

TEST_F(GAHandlerTest, AValueThatIsNotAnIntegerEndsTheUpdateAtThatKey) {
    StartAnalytics();
    // Starts at 1 so that a wrongly applied "0" from the first delivery would show.
    PreferenceHandler::IsInternetOn(1);
    testing::LogCapture log;
    LoadCounter counter;

    // The delay ends in the letter O, not a zero. AdsDelay is read first, so the update stops
    // there and the valid IsInternetOn is not applied.
    analytics->remote = {{"AdsDelay", "3O"}, {"IsInternetOn", "0"}};
    analytics->Deliver();
    EXPECT_EQ(PreferenceHandler::AdsDelay(), 0);
    EXPECT_EQ(PreferenceHandler::IsInternetOn(), 1);

    // Now the second key is the bad one: the 25 already stored stays, as nothing is rolled back.
    analytics->remote = {{"AdsDelay", "25"}, {"IsInternetOn", "off"}};
    analytics->Deliver();
    EXPECT_EQ(PreferenceHandler::AdsDelay(), 25);
    EXPECT_EQ(PreferenceHandler::IsInternetOn(), 1);

    // The announcement comes only after a complete update, so neither delivery raises it; each
    // logs one error instead.
    EXPECT_EQ(counter.loads, 0);
    EXPECT_EQ(log.Count(spdlog::level::err), 2);
}

TEST_F(GAHandlerTest, LifecycleStepsBecomeTheNetworkNameAndTheirSuffix) {
    StartAnalytics();
    AdsGA_Helper::GA_Log("Applovin Max", AdsGAEvents::LoadInterstitialAdAtLoadingScreen);
    AdsGA_Helper::GA_Log("Applovin Max", AdsGAEvents::iAdOnLoadingRequest);
    AdsGA_Helper::GA_Log("AdMob", AdsGAEvents::RewardedAdReward);
    AdsGA_Helper::GA_Log("AdMob", AdsGAEvents::iad_failedToShow);
    // Numbers without a lifecycle step, above or below the range, are ignored: six calls leave
    // four events.
    AdsGA_Helper::GA_Log("AdMob", static_cast<AdsGAEvents>(72));
    AdsGA_Helper::GA_Log("AdMob", static_cast<AdsGAEvents>(-1));
    EXPECT_EQ(analytics->Events(),
              (std::vector<std::string>{"design Applovin Max:iAdOnLoading:Request",
                                        "design Applovin Max:iAdOnLoading:Request", "design AdMob:rAd:Reward",
                                        "design AdMob:iAd:ShowCallFailed"}));
    EXPECT_EQ(AdsGA_Helper::Suffix(AdsGAEvents::BannerAd_FailToShow), "Banner:FailToShow");
    EXPECT_EQ(AdsGA_Helper::Suffix(AdsGAEvents::iAdOnLoadingDisplayed), "iAdOnLoading:Displayed");
}

} // namespace
} // namespace hr

/*
 * Puts the outdoor failure panel through a single collect, a doubled ad reward and a plain close,
 * and checks what each one pays, reports and shows. The fixture assembles the panel from bare
 * objects and makes a fake ad network the primary one. Tests call the panel's methods directly and
 * then advance the clock, because the interstitial and the panel's removal come later than the
 * payment. The class-leave event is static, so its counter is reset and hooked up in SetUp and
 * unhooked in TearDown.
 */
#include "core/screens/OutDoorPanelFailed.h"

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsCalling.h"
#include "support/FakeAdNetwork.h"
#include "support/GameServicesFixture.h"

namespace hr {
namespace {

// The event is given a plain function, so the count has to be static. It keeps its value between
// tests until SetUp clears it.
struct Leaves {
    static inline int count = 0;
    static void Count() { ++count; }
};

class OutdoorFailedTest : public testing::GameServicesTest {
protected:
    std::shared_ptr<testing::FakeAdNetwork> primary = std::make_shared<testing::FakeAdNetwork>();
    std::shared_ptr<CurrencyManager> cash = std::make_shared<CurrencyManager>();
    OutDoorPanelFailed* panel = nullptr;
    // A Ref turns false once its object is gone, which a raw pointer could not show.
    Ref<Object> panelObject;

    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
        services.primaryAds = primary;
        services.fallbackAds = std::make_shared<testing::FakeAdNetwork>();
        world->CreateObject("Ads").Add<AdsCalling>();
        // With an interstitial ready, a count of zero means the panel asked for none, not that
        // none was available.
        primary->interstitialReady = true;
        Leaves::count = 0;
        GameEvent::OnClassLeave.Add(&Leaves::Count);
        Object& root = world->CreateObject("FailedPanel");
        panel = &root.Add<OutDoorPanelFailed>();
        panel->salaryEarned = &root.AddChild("Salary").Add<Text>();
        panel->doubleRewardedText = &root.AddChild("Double").Add<Text>();
        panel->singleRewardButton = root.AddChild("Collect");
        panel->currencyManager = cash;
        panelObject = root;
        Frame();
    }
    void TearDown() override {
        // The event outlives this fixture, so a handler left here would still be registered for
        // the next test.
        GameEvent::OnClassLeave.Remove(&Leaves::Count);
        world->Clear();
        GameServicesTest::TearDown();
    }
    int Interstitials() const {
        return static_cast<int>(std::count(primary->shows.begin(), primary->shows.end(), "interstitial"));
    }
};

TEST_F(OutdoorFailedTest, ACollectPaysTheConsolationOnceAndIsFollowedByAnInterstitial) {
    EXPECT_EQ(panel->salaryEarned->text, "10");
    EXPECT_EQ(panel->doubleRewardedText->text, "20");
    panel->CollectCash();
    panel->CollectCash();
    // Were all three calls honoured, the cash would be 10 + 10 + 20 = 40. Only the first may pay.
    panel->RewardReceived();
    RunFor(3.3f + AdsCalling::AdBreakSeconds);
    EXPECT_EQ(cash->GetValue(), 10);
    EXPECT_EQ(analytics->Count("resource Source Cash 10 CompleteReward Cash"), 1);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(Leaves::count, 1);
    EXPECT_FALSE(panelObject);
}

TEST_F(OutdoorFailedTest, AnAdRewardPaysDoubleHidesOnlyTheCollectAndShowsNoInterstitial) {
    panel->RewardReceived();
    EXPECT_FALSE(panel->singleRewardButton->ActiveSelf());
    EXPECT_EQ(panel->salaryEarned->text, "10") << "the label keeps the single amount";
    panel->CollectCash();
    RunFor(3.3f + AdsCalling::AdBreakSeconds);
    EXPECT_EQ(cash->GetValue(), 20);
    EXPECT_EQ(analytics->Count("resource Source Cash 20 DoubleReward Cash"), 1);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_EQ(Leaves::count, 1);
}

TEST_F(OutdoorFailedTest, ClosingTwiceLeavesTheActivityOnce) {
    panel->DestroyPanel();
    // No frame runs between the two closes, so the second reaches a panel that has already begun
    // to close.
    panel->DestroyPanel();
    Frame();
    EXPECT_EQ(Leaves::count, 1);
    EXPECT_FALSE(panelObject);
}

} // namespace
} // namespace hr

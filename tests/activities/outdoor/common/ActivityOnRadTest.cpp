/*
 * Checks the prompts that open an outdoor activity: the free start in their first frame, the
 * button that plays for a rewarded ad, and the one that leaves. Two fake ad networks let a test
 * decide whether an ad is ready and what it reports. Static handlers write the game events as text
 * lines, so one comparison covers both which events came and their order. Analytics are checked
 * apart from those lines. Tests of the buttons first run a frame and clear the lines, because the
 * free start raises events of its own.
 */
#include "activities/outdoor/common/ActivityOnRad.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/outdoor/common/PlayCyclingActivity.h"
#include "activities/outdoor/common/PlaybasketballWithRad.h"
#include "core/GameEvent.h"
#include "engine/scene/Object.h"
#include "support/FakeAdNetwork.h"
#include "support/GameServicesFixture.h"

namespace hr {
namespace {

// What the prompts told the rest of the game, in order.
struct Heard {
    // Static because the handlers are plain functions with no object to write to. The list
    // outlives a test, so SetUp empties it.
    static inline std::vector<std::string> lines;
    static void OverlayPanel(bool shown) { lines.push_back(shown ? "overlay on" : "overlay off"); }
    static void RideStarted() { lines.push_back("ride started"); }
    static void PlayGame() { lines.push_back("play game"); }
    static void ClassLeave() { lines.push_back("class leave"); }
    static void AdToast() { lines.push_back("ad toast"); }
};

class PromptTest : public testing::GameServicesTest {
protected:
    std::shared_ptr<testing::FakeAdNetwork> primary = std::make_shared<testing::FakeAdNetwork>();
    std::shared_ptr<testing::FakeAdNetwork> fallback = std::make_shared<testing::FakeAdNetwork>();

    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
        services.primaryAds = primary;
        services.fallbackAds = fallback;
        world->CreateObject("Ads").Add<AdsCalling>();
        Heard::lines.clear();
        GameEvent::OnOverlayPanel.Add(&Heard::OverlayPanel);
        GameEvent::bicycleActivityStarted.Add(&Heard::RideStarted);
        PlaybasketballWithRad::OnPlayGame.Add(&Heard::PlayGame);
        GameEvent::OnClassLeave.Add(&Heard::ClassLeave);
        GameEvent::OnAdToast.Add(&Heard::AdToast);
    }
    // The events are static and outlive the fixture, so each handler added in SetUp is removed
    // here and cannot carry over into the next test.
    void TearDown() override {
        GameEvent::OnOverlayPanel.Remove(&Heard::OverlayPanel);
        GameEvent::bicycleActivityStarted.Remove(&Heard::RideStarted);
        PlaybasketballWithRad::OnPlayGame.Remove(&Heard::PlayGame);
        GameEvent::OnClassLeave.Remove(&Heard::ClassLeave);
        GameEvent::OnAdToast.Remove(&Heard::AdToast);
        GameServicesTest::TearDown();
    }

    // A prompt on its template, with the objects its reward action shows still hidden.
    template <typename Prompt>
    Prompt& Spawn(std::vector<Ref<Object>>& shownAtStart) {
        Object& root = world->CreateObject("Activity");
        Prompt& prompt = root.Add<Prompt>();
        auto hidden = [&](const char* name) {
            Object& o = root.AddChild(name);
            o.Hide();
            shownAtStart.push_back(o);
            return Ref<Object>(o);
        };
        // The two prompt types have different fields, so the choice is made at compile time and
        // the branch for the other type is not instantiated.
        if constexpr (std::is_same_v<Prompt, PlayCyclingActivity>) {
            prompt.hearts = hidden("Hearts");
            prompt.variableJoystick = hidden("Stick");
        } else {
            prompt.handIcon = hidden("Hand");
        }
        return prompt;
    }

    std::vector<std::string> PromptEvents() const {
        std::vector<std::string> found;
        for (const auto& e : analytics->Events())
            if (e.rfind("design ActivitiesOnRad:", 0) == 0) found.push_back(e);
        return found;
    }
};

TEST_F(PromptTest, EachPromptStartsPlayInItsFirstFrameWithoutAnAd) {
    struct Case {
        const char* name;
        bool cycling;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"Cycling", true, {"overlay off", "ride started"}},
        {"PlayBasketBall", false, {"overlay off", "play game"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heard::lines.clear();
        std::vector<Ref<Object>> shown;
        if (c.cycling)
            Spawn<PlayCyclingActivity>(shown);
        else
            Spawn<PlaybasketballWithRad>(shown);
        EXPECT_TRUE(Heard::lines.empty()) << "nothing happens before the prompt starts";
        Frame();
        EXPECT_EQ(Heard::lines, c.heard);
        for (const auto& o : shown) EXPECT_TRUE(o->ActiveSelf()) << o->name;
        EXPECT_TRUE(primary->shows.empty());
        EXPECT_TRUE(fallback->shows.empty());
        EXPECT_TRUE(PromptEvents().empty());
        // Empties the world so that the first prompt does not share it with the second case.
        world->Clear();
    }
}

TEST_F(PromptTest, PlayWithAdWithoutAReadyAdToastsAsksForALoadAndKeepsWaiting) {
    std::vector<Ref<Object>> shown;
    PlayCyclingActivity& prompt = Spawn<PlayCyclingActivity>(shown);
    Frame();
    // Drops the lines of the free start, so that what follows comes from the button alone.
    Heard::lines.clear();

    prompt.PlayActivityWithRad();
    EXPECT_EQ(Heard::lines, std::vector<std::string>{"ad toast"});
    EXPECT_EQ(PromptEvents(), std::vector<std::string>{"design ActivitiesOnRad:Cycling:RadNotLoaded"});
    // Runs just past the fallback's delay, so that the load requests of both networks can be
    // counted: one each for a single press.
    RunFor(AdsCalling::FallbackRewardedDelay + 0.1f);
    EXPECT_EQ(primary->rewardedLoads, 1);
    EXPECT_EQ(fallback->rewardedLoads, 1);

    // The load arrived: the same button now shows the ad.
    primary->rewardedReady = true;
    prompt.PlayActivityWithRad();
    EXPECT_EQ(primary->shows, std::vector<std::string>{"rewarded Cycling"});
}

TEST_F(PromptTest, PlayWithAdReportsAtOnceAndStartsTheRideOnlyWhenTheAdPays) {
    std::vector<Ref<Object>> shown;
    PlayCyclingActivity& prompt = Spawn<PlayCyclingActivity>(shown);
    Frame();
    Heard::lines.clear();
    primary->rewardedReady = true;

    prompt.PlayActivityWithRad();
    // The unlock is reported on the press, before the network has displayed anything or paid.
    EXPECT_EQ(PromptEvents(), std::vector<std::string>{"design ActivitiesOnRad:Cycling:UnlockOnRad"});
    EXPECT_EQ(primary->shows, std::vector<std::string>{"rewarded Cycling"});
    primary->Report(AdStep::Displayed);
    Frame();
    EXPECT_TRUE(Heard::lines.empty()) << "watching the ad starts nothing";

    // The reward comes before the close, and a frame follows before the check. The ride then
    // starts with the same two events as the free start.
    primary->Report(AdStep::Rewarded);
    primary->Report(AdStep::Closed);
    Frame();
    EXPECT_EQ(Heard::lines, (std::vector<std::string>{"overlay off", "ride started"}));
}

TEST_F(PromptTest, LaterReportsTheChoiceThenLeavesTheActivity) {
    std::vector<Ref<Object>> shown;
    // Both prompts live in one world, so the checks also show that each reports under its own
    // name.
    auto& cycling = Spawn<PlayCyclingActivity>(shown);
    auto& basketball = Spawn<PlaybasketballWithRad>(shown);
    Frame();
    Heard::lines.clear();

    basketball.ExitActivity();
    EXPECT_EQ(PromptEvents(), std::vector<std::string>{"design ActivitiesOnRad:PlayBasketBall:Later"});
    EXPECT_EQ(Heard::lines, std::vector<std::string>{"class leave"});

    cycling.ExitActivity();
    EXPECT_EQ(PromptEvents().back(), "design ActivitiesOnRad:Cycling:Later");
    // One more line than before: the second exit raised a single leave event.
    EXPECT_EQ(Heard::lines.size(), 2u);
    EXPECT_TRUE(primary->shows.empty());
}

} // namespace
} // namespace hr

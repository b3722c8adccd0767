/*
 * Opens the activity selector in a test world and checks which activities it offers, which one
 * sits behind an ad, and what a pick sets off. A test first adds class rows and sets flags, then
 * calls `Open`, which builds the selector from its template and runs a frame. `Shown` and
 * `FreeActivities` read the buttons back, and the fixture's hub and analytics record the outcome.
 * The parameterised tests at the end feed it too little content and check that the player can
 * still leave.
 */
#include "world/ActivitySelector.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "world/SchoolRigs.h"
#include "world/WorldRulesFixture.h"

namespace hr {
namespace {

using A = Activities;

class ActivitySelectorTest : public testing::WorldRulesTest {
protected:
    testing::SelectorContent content;
    Object* holder = nullptr;

    // The base goes first because `world` is used here. Both flags start true, so a test is past
    // the tutorial unless it says otherwise, and they are put into `content` before the templates
    // are registered with it.
    void SetUp() override {
        WorldRulesTest::SetUp();
        content.tutorialFinish = Flag("IsTutorialFinish", true);
        content.introDone = Flag("IsIntroFTUE", true);
        testing::RegisterSelectorTemplates(*world, content);
        holder = &world->CreateObject("MathActivityHolder");
    }
    // Call it before `Open`. Leaving `rad` at Null means that the class has no fixed ad activity.
    void Row(std::vector<A> activities, A rad = A::Null) {
        content.classes->ClassMetaData.push_back({"Math", std::move(activities), rad});
    }
    // The frame lets the new selector take effect before the test looks at it. The reference must
    // not be used once the object has been destroyed and a frame has run.
    ActivitySelector& Open(ClassName name = ClassName::Math) {
        Object* o = world->Instantiate("ActivitySelector", holder);
        auto* selector = o->Get<ActivitySelector>();
        selector->SetData(name, holder->transform());
        Frame();
        return *selector;
    }
    // The buttons in the order they are shown.
    static std::vector<ActivitySelectorButton*> Shown(const ActivitySelector& s) {
        // Children without a button component are skipped, so an index into the result counts
        // buttons only.
        std::vector<ActivitySelectorButton*> out;
        for (auto& child : s.ActivityTransformParent->object().Children())
            if (auto* b = child->Get<ActivitySelectorButton>()) out.push_back(b);
        return out;
    }
    static std::vector<A> FreeActivities(const ActivitySelector& s) {
        std::vector<A> out;
        for (auto* b : Shown(s))
            if (!b->behindAd) out.push_back(b->GetActivity());
        return out;
    }
};

TEST_F(ActivitySelectorTest, WithNoFixedAdActivityTheDrawnOneIsOnlyBehindTheAdAndShownSecond) {
    Row({A::QuestionAnswer, A::CheaterActivity, A::PaperCheckingActivity, A::CountryNameActivity});
    // The activity behind the ad is drawn at random, so the rule is checked over twelve visits.
    // All four activities appear, one behind the ad and three free, and the ad's one must not turn
    // up among the free ones.
    for (int visit = 0; visit < 12; ++visit) {
        ActivitySelector& s = Open();
        auto shown = Shown(s);
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_TRUE(shown[1]->behindAd) << "visit " << visit;
        auto free = FreeActivities(s);
        EXPECT_EQ(free.size(), 3u);
        EXPECT_EQ(std::count(free.begin(), free.end(), s.AdActivity()), 0);
        // The old selector is destroyed and a frame run before the next visit opens another under
        // the same holder.
        s.object().Destroy();
        Frame();
    }
}

TEST_F(ActivitySelectorTest, TheSameSeedOffersTheSameChoicesInTheSameOrder) {
    Row({A::QuestionAnswer, A::CheaterActivity, A::PaperCheckingActivity, A::CountryNameActivity});
    auto visits = [&] {
        // Each run seeds the world's generator again and then makes four visits without reseeding,
        // so later visits must repeat as well as the first.
        world->Rng().seed(7);
        std::vector<A> offered;
        for (int visit = 0; visit < 4; ++visit) {
            ActivitySelector& s = Open();
            for (auto* b : Shown(s)) offered.push_back(b->GetActivity());
            s.object().Destroy();
            Frame();
        }
        return offered;
    };
    EXPECT_EQ(visits(), visits());
}

TEST_F(ActivitySelectorTest, AFixedAdActivityIsOfferedOnlyBehindTheAdBesideTwoOfTheOthers) {
    Row({A::QuestionAnswer, A::CheaterActivity, A::PaperCheckingActivity, A::CountryNameActivity},
        A::CountryNameActivity);
    ActivitySelector& s = Open();
    auto shown = Shown(s);
    // Three activities are left beside the fixed one, but only two are offered free; with the ad
    // button that makes three.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[1]->behindAd);
    EXPECT_EQ(shown[1]->GetActivity(), A::CountryNameActivity);
    auto free = FreeActivities(s);
    EXPECT_EQ(free.size(), 2u);
    EXPECT_EQ(std::count(free.begin(), free.end(), A::CountryNameActivity), 0);
}

TEST_F(ActivitySelectorTest, TheTutorialsFirstClassOffersOnlyTheLessonPointedOutByTheHand) {
    content.tutorialFinish->SetValue(false);
    Row({A::QuestionAnswer, A::CheaterActivity, A::PaperCheckingActivity});
    // Repeated because the rest of the choice may vary from visit to visit, while the lesson must
    // stay free in each.
    for (int visit = 0; visit < 6; ++visit) {
        ActivitySelector& s = Open();
        auto free = FreeActivities(s);
        EXPECT_EQ(std::count(free.begin(), free.end(), A::QuestionAnswer), 1) << "the first candidate stays free";
        EXPECT_FALSE(s.SkipButton->object().ActiveSelf());
        // No button can be pressed at first; half a second later the lesson's free button is the
        // only one that can.
        for (auto* b : Shown(s)) EXPECT_FALSE(b->ActivityButton->interactable);
        RunFor(0.5f);
        for (auto* b : Shown(s))
            EXPECT_EQ(b->ActivityButton->interactable, b->GetActivity() == A::QuestionAnswer && !b->behindAd);
        EXPECT_TRUE(s.TutorialHand->object().ActiveSelf());
        // The hand has to sit directly under the lesson's button, since only its immediate parent
        // is looked at.
        EXPECT_EQ(s.TutorialHand->object().Parent()->Get<ActivitySelectorButton>()->GetActivity(), A::QuestionAnswer);
        s.object().Destroy();
        Frame();
    }
}

TEST_F(ActivitySelectorTest, ALaterPickWithinTheClosingTweenReplacesTheEarlierOne) {
    Row({A::QuestionAnswer, A::CheaterActivity, A::PaperCheckingActivity}, A::CountryNameActivity);
    ActivitySelector& s = Open();
    auto free = Shown(s);
    // Removes the ad button, which leaves the two free ones in the order shown.
    free.erase(std::remove_if(free.begin(), free.end(), [](auto* b) { return b->behindAd; }), free.end());
    ASSERT_EQ(free.size(), 2u);
    // The buttons go with the selector; read what they offer first.
    std::string first(NameOf(free[0]->GetActivity())), second(NameOf(free[1]->GetActivity()));
    free[0]->SelectActivity();
    // Shorter than the closing tween, so the selector is still there for the second pick.
    RunFor(0.1f);
    free[1]->SelectActivity();
    RunFor(0.5f);
    // The whole list is compared, so a spawn for the first pick would fail here too.
    EXPECT_EQ(hub->lines, std::vector<std::string>{"spawn " + second});
    // The first pick is still reported to analytics, even though its activity never spawns.
    EXPECT_EQ(analytics->Count("design ActivitySelected:" + first + ":Free"), 1);
    EXPECT_EQ(world->FindComponent<ActivitySelector>(true), nullptr);
}

// Tries the same button three times: with no ad ready, with an ad closed early, and with one
// watched to the reward. `ad` points into the selector, so the first two tries must leave it open.
TEST_F(ActivitySelectorTest, TheAdChoiceSpawnsOnlyForAWatchedAd) {
    Row({A::QuestionAnswer, A::CheaterActivity}, A::ColorMixingActivity);
    ActivitySelector& s = Open();
    ActivitySelectorButton* ad = Shown(s)[1];
    ad->SelectAcativityOnRad();
    RunFor(0.5f);
    EXPECT_EQ(hub->Count("toast"), 1);
    EXPECT_EQ(analytics->Count("design ActivitySelected:ColorMixingActivity:NoAdsAvailable"), 1);
    EXPECT_NE(world->FindComponent<ActivitySelector>(true), nullptr);

    primary->rewardedReady = true;
    ad->SelectAcativityOnRad();
    primary->Report(AdStep::Closed);
    RunFor(0.5f);
    EXPECT_EQ(hub->Count("spawn ColorMixingActivity"), 0) << "closed without the reward";
    // This event is recorded although no reward came, so it does not by itself mean that the
    // activity was spawned.
    EXPECT_EQ(analytics->Count("design ActivitySelected:ColorMixingActivity:UnlockOnRad"), 1);

    primary->rewardedReady = true;
    ad->SelectAcativityOnRad();
    primary->Report(AdStep::Rewarded);
    RunFor(0.5f);
    EXPECT_EQ(hub->Count("spawn ColorMixingActivity"), 1);
}

// One case of scant content. `hasRow` tells a class with no row at all from one whose row lists no
// activities, and `buttons` is the number expected on screen.
struct ThinContent {
    const char* what;
    bool hasRow;
    std::vector<A> activities;
    A rad;
    bool tutorialDone;
    std::size_t buttons;
};

// Inside `hr`, a plain `testing` means hr::testing, so GoogleTest's own namespace needs the
// leading colons.
class ThinContentTest : public ActivitySelectorTest, public ::testing::WithParamInterface<ThinContent> {};

TEST_P(ThinContentTest, TheSelectorShowsWhatThereIsLogsTheFaultAndCanBeLeft) {
    const ThinContent& c = GetParam();
    content.tutorialFinish->SetValue(c.tutorialDone);
    if (c.hasRow) Row(c.activities, c.rad);
    // Made before `Open`, so that faults logged while the selector is being set up are caught.
    testing::LogCapture log;
    ActivitySelector& s = Open();
    // Leaves time for the opening to finish; the skip button must be usable after it even in the
    // tutorial cases.
    RunFor(0.6f);
    EXPECT_EQ(Shown(s).size(), c.buttons);
    EXPECT_GE(log.Count(spdlog::level::err), 1);
    // ActiveInHierarchy also covers the parents: a button under a hidden panel would be no way
    // out.
    ASSERT_TRUE(s.SkipButton->object().ActiveInHierarchy()) << "the player is never shut in";
    s.OnSkipButtonPressed();
    Frame();
    EXPECT_EQ(world->FindComponent<ActivitySelector>(true), nullptr);
}

// The last argument names each case after its `what`, which must therefore be unique and made only
// of letters, digits and underscores. In "OnlyTheAdOne" the single activity is also the ad's, so
// one button is left and nothing is free.
INSTANTIATE_TEST_SUITE_P(
    Content, ThinContentTest,
    ::testing::Values(
        ThinContent{"NoRow", false, {}, A::Null, true, 0}, ThinContent{"NoActivities", true, {}, A::Null, true, 0},
        ThinContent{"OnlyTheAdOne", true, {A::CheaterActivity}, A::CheaterActivity, true, 1},
        ThinContent{"OneInTheTutorial", true, {A::QuestionAnswer}, A::Null, false, 1},
        ThinContent{"NoLessonInTheTutorial", true, {A::CheaterActivity, A::ColorMixingActivity}, A::Null, false, 2}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace hr

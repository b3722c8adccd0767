/*
 * Plays the meeting with a corridor scene from the walk into its trigger to the completion panel
 * or the exit. Meet brings a scene to the point where its options are up, a test then presses
 * buttons or lets an ad report, and PlayOut gives the response time to finish. The outcome is read
 * from the event log, the shared score and the analytics. Most tests come down to one rule: a
 * scene plays one response and asks for one panel, however many presses or rewards arrive.
 */
#include "CorridorFixture.h"
#include "core/GameManager.h"

namespace hr::testing {
namespace {

class CorridorResponsesTest : public CorridorTest {
protected:
    CorridorScene* scene = nullptr;
    NaughtyStudentInteractionController* options = nullptr;

    // A scene standing in the school, walked into, its opening played out to the options.
    void Meet(const char* kind) {
        Object* root = world->Instantiate(kind, nullptr);
        scene = root->Get<CorridorScene>();
        options = root->Get<NaughtyStudentInteractionController>();
        // Gives the new scene a frame to start before the player walks into its trigger.
        Frame();
        WalkTo(root->transform().Position());
        RunFor(3.5f);
        // A failed assertion ends only this helper; the calling test goes on and reports its own
        // failures as well.
        ASSERT_TRUE(options->canvas->ActiveSelf()) << "the options did not come up";
    }
    // What the completion panel will grade, once the response has played out.
    void PlayOut() { RunFor(6); }
};

struct Response {
    const char* name;
    const char* kind;
    int button; // 1 principal, 2 punch, 3 spray (without an ad here)
};

// Adds the parameter to the existing fixture, so that the parameterised cases use the same Meet
// and PlayOut as the plain tests.
class EveryResponse : public CorridorResponsesTest, public ::testing::WithParamInterface<Response> {};

TEST_P(EveryResponse, GradesPerfectAndClosesThroughTheOutdoorPanelOnce) {
    const Response& r = GetParam();
    Meet(r.kind);
    // The kind is compared as a std::string, because comparing two char pointers would compare
    // addresses and not text.
    EXPECT_EQ(
        log->Count(std::string("begin ") + (r.kind == std::string("Bully") ? "BullyActivity" : "GraffitiActiviy")), 1);
    SelectOptionBtn* buttons[] = {options->btn1.Get(), options->btn2.Get(), options->btn3.Get()};
    // Button numbers start at 1 and the array at 0, so button 3 is element 2.
    buttons[r.button - 1]->SelectOption();
    EXPECT_FALSE(options->canvas->ActiveSelf());
    PlayOut();
    EXPECT_EQ(score->GetValue(), 3) << "an earlier activity's score was left for the panel to grade";
    EXPECT_EQ(log->Count("popup outdoor"), 1);
    EXPECT_TRUE(options->interactionCompleted->ActiveSelf());
    const std::string name = GameManager::GetCurrentActivityName();
    EXPECT_EQ(analytics->Count("design Activity:" + name + ":Completed"), 1);
}

// Two scenes times three buttons give six cases. The last argument names them, and those names
// must be unique and hold only characters that gtest accepts in test names.
INSTANTIATE_TEST_SUITE_P(Corridor, EveryResponse,
                         ::testing::Values(Response{"BullyToPrincipal", "Bully", 1},
                                           Response{"BullyPunched", "Bully", 2}, Response{"BullySprayed", "Bully", 3},
                                           Response{"SprayerToPrincipal", "Graffiti", 1},
                                           Response{"SprayerPunched", "Graffiti", 2},
                                           Response{"SprayerSprayed", "Graffiti", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CorridorResponsesTest, ASecondPressPlaysNothingMore) {
    Meet("Bully");
    options->btn2->SelectOption();
    // These presses go straight to the buttons although the canvas is already hidden, so the scene
    // itself has to refuse them.
    options->btn1->SelectOption();
    options->btn3->SelectOption();
    PlayOut();
    EXPECT_EQ(log->Count("popup outdoor"), 1);
}

TEST_F(CorridorResponsesTest, TheAdOptionWithoutAnAdLeavesTheChoiceOpen) {
    Meet("Graffiti");
    options->btn3->SelectOptionOnRad();
    RunFor(0.5f);
    EXPECT_EQ(hub->Count("toast"), 1);
    EXPECT_EQ(analytics->Count("design GamePlay:GraffitiActiviy:RadOption:NotAvailable"), 1);
    EXPECT_TRUE(options->canvas->ActiveSelf());
    EXPECT_FALSE(options->Responded());
}

TEST_F(CorridorResponsesTest, AnAdClosedEarlyLeavesTheOptionsUpForAnotherChoice) {
    Meet("Bully");
    primary->rewardedReady = true;
    options->btn3->SelectOptionOnRad();
    // Success here means that an ad could be shown; it is reported before the ad has paid
    // anything.
    EXPECT_EQ(analytics->Count("design GamePlay:BullyActivity:RadOption:Success"), 1);
    // Closed without a preceding reward, which is how an ad that was broken off looks to the game.
    primary->Report(AdStep::Closed);
    RunFor(0.5f);
    EXPECT_TRUE(options->canvas->ActiveSelf()) << "the choices were hidden by an ad that paid nothing";
    EXPECT_FALSE(options->Responded());
    options->btn1->SelectOption();
    PlayOut();
    EXPECT_EQ(log->Count("popup outdoor"), 1);
}

TEST_F(CorridorResponsesTest, AWatchedAdPlaysTheSprayOnlyWhenTheRewardArrives) {
    Meet("Bully");
    primary->rewardedReady = true;
    options->btn3->SelectOptionOnRad();
    RunFor(0.5f);
    EXPECT_FALSE(options->Responded());
    primary->Report(AdStep::Rewarded);
    primary->Report(AdStep::Closed);
    RunFor(0.5f);
    EXPECT_TRUE(options->Responded());
    PlayOut();
    EXPECT_EQ(log->Count("popup outdoor"), 1);
}

TEST_F(CorridorResponsesTest, ARewardThatRacesAPressPlaysOneResponse) {
    Meet("Graffiti");
    primary->rewardedReady = true;
    options->btn3->SelectOptionOnRad();
    // The punch is chosen while the ad is still open, so the reward that follows finds the scene
    // already answered.
    options->btn2->SelectOption();
    primary->Report(AdStep::Rewarded);
    primary->Report(AdStep::Closed);
    PlayOut();
    EXPECT_EQ(log->Count("popup outdoor"), 1);
}

TEST_F(CorridorResponsesTest, LeavingRemovesTheSceneWithoutAReportAndTellsTheSpawnerOnce) {
    Meet("Bully");
    int destroyed = 0;
    struct Counter : Component {
        int* count = nullptr;
        void Count() { ++*count; }
    };
    auto& counter = world->CreateObject("Counter").Add<Counter>();
    counter.count = &destroyed;
    scene->OnDestroy.Add(&counter, &Counter::Count);
    // Held as a Ref, which turns false once the object is destroyed; a raw pointer could not be
    // tested after that.
    Ref<Object> root = scene->object();
    GameEvent::OnClassExit();
    // The second exit comes before time has run on, so the count of one shows that a repeated exit
    // does not notify again.
    GameEvent::OnClassExit();
    RunFor(0.5f);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(root);
    EXPECT_EQ(analytics->Count("design Activity:BullyActivity:Completed"), 0);
    EXPECT_EQ(log->Count("popup outdoor"), 0);
}

} // namespace
} // namespace hr::testing

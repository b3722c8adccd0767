/*
 * Plays whole activities through the real GameManager and completion panel, from the spawn event
 * to the payout and the return to the school. A spawn builds FixtureActivity from a template; it
 * raises the marking, popup and result events, and the panel template then opens with its labels,
 * rows and buttons. The fixture shares its cash, score and flags with the flow and the panel, so
 * tests set them beforehand and read them afterwards. Time moves only through Frame and RunFor,
 * which lets the delays be checked closely. The last tests check the grade table and the reading
 * of reward labels without the flow.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "core/screens/CompletionPanelController.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "services/ads/AdsCalling.h"
#include "support/FakeAdNetwork.h"
#include "support/GameServicesFixture.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

// A tiny classroom activity: on its first frame it marks its students, asks for the indoor panel and
// hands over its results, as every classroom activity does when its last marking has played out.
class FixtureActivity : public Component {
public:
    // Static because the template creates the activity, leaving a test no instance to set up
    // before the spawn. The values outlive a test, so SetUp puts them back.
    static inline int marks = 3;
    static inline bool failed = false;
    static inline bool indoor = true;
    StudentResults results;

protected:
    void OnStarted() override {
        for (int i = 0; i < marks; ++i) {
            // Marks alternate starting with true, so three students get true, false, true.
            results.push_back({nullptr, i % 2 == 0});
            GameEvent::OnTeacherMarkingInvoke();
        }
        // The popup is asked for before the failure and the results are sent. That works because
        // the panel opens 0.7 s later, when both have arrived.
        GameEvent::InvokeCompletionPopup(indoor);
        if (failed) GameEvent::InvokeActivityFailed();
        GameEvent::InvokeActivityComplete(results);
    }
};

// Counts the class entries and exits the hub announces.
struct ExitCounter {
    int entries = 0, exits = 0;
    // The handlers are plain static functions with no object of their own, so they reach the
    // running test's counter through this pointer. It must be set before an event is raised.
    static inline ExitCounter* current = nullptr;
    static void Entered() { ++current->entries; }
    static void Exited() { ++current->exits; }
};

class FlowTest : public testing::GameServicesTest {
protected:
    std::shared_ptr<CurrencyManager> cash = std::make_shared<CurrencyManager>();
    std::shared_ptr<Int> score = std::make_shared<Int>(0);
    std::shared_ptr<DBBool> tutorialFinish = Flag("IsTutorialFinish", false);
    std::shared_ptr<DBBool> lockTutorial = Flag("IsLockTutorialComplete", false);
    std::shared_ptr<DBBool> introDone = Flag("IsIntroFTUE", true);
    std::shared_ptr<DBBool> teacherChosen = Flag("IsTeacherSelectionShown", true);
    ExitCounter counter;
    GameManager* flow = nullptr;
    Object* player = nullptr;
    Object* holder = nullptr;
    Object* skip = nullptr;

    static std::shared_ptr<DBBool> Flag(const char* key, bool value) {
        auto flag = std::make_shared<DBBool>();
        flag->Key = key;
        flag->Configure(value, value, true);
        return flag;
    }

    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
        for (auto* flag : {tutorialFinish.get(), lockTutorial.get(), introDone.get(), teacherChosen.get()})
            flag->SetValue(flag->GetValue());
        cash->currentCurrency.Key = "Cash";
        FixtureActivity::marks = 3;
        FixtureActivity::failed = false;
        FixtureActivity::indoor = true;
        ExitCounter::current = &counter;
        GameEvent::OnEnterClass.Add(&ExitCounter::Entered);
        GameEvent::OnExitClass.Add(&ExitCounter::Exited);

        // An activity's template is found by the activity's name. GymActivity is left unregistered
        // here: one test relies on its absence, another registers it itself.
        world->RegisterTemplate("QuestionAnswer", [](Object& root) { root.Add<FixtureActivity>(); });
        world->RegisterTemplate("StudentRow", [](Object& root) {
            root.Add<UiRect>();
            root.Add<Image>();
            AddUiChild(root, "Mark").object().Add<Image>();
        });
        world->RegisterTemplate("Completion", [this](Object& root) { BuildPanel(root); });

        player = &world->CreateObject("Player");
        holder = &world->CreateObject("Holder");
        // Standing away from the origin makes the parenting visible: an activity left at the
        // world's origin would have a local position of (-5, 0, -5), not zero.
        holder->transform().localPosition = {5, 0, 5};
        skip = &world->CreateObject("Skip");
        auto& skipButton = skip->Add<Button>();
        skip->Hide();
        auto& black = world->CreateObject("Black").Add<Image>();
        black.object().Hide();
        flow = &world->CreateObject("Flow").Add<GameManager>();
        flow->Player = player;
        flow->BlackScreen = &black;
        flow->ActivitySkipButton = &skipButton;
        flow->IsTutorialFinish = tutorialFinish;
        flow->IsLockTutorialComplete = lockTutorial;
        flow->IsIntroFTUE = introDone;
        flow->IsTeacherSelectionShown = teacherChosen;
        // Runs after the references and flags are assigned, so the flow's first frame already
        // finds them.
        Frame();
    }
    void TearDown() override {
        // The events are static and outlive the fixture. A handler left in them would still write
        // through `current` after this test's counter is gone.
        GameEvent::OnEnterClass.Remove(&ExitCounter::Entered);
        GameEvent::OnExitClass.Remove(&ExitCounter::Exited);
        GameServicesTest::TearDown();
    }

    // The least completion panel the controller needs: labels, rows, the overlay and two buttons.
    void BuildPanel(Object& root) {
        auto& panel = root.Add<CompletionPanelController>();
        auto text = [&](const char* name) { return Ref<Text>(&root.AddChild(name).Add<Text>()); };
        panel.SalaryEarned = text("Salary");
        panel.doubleRewardedText = text("Double");
        panel.feedbackText = text("Feedback");
        panel.studentImageParent = root.AddChild("Rows");
        panel.studentImagePrefab = "StudentRow";
        panel.tickSprite = std::make_shared<Picture>();
        panel.crossSprite = std::make_shared<Picture>();
        panel.overlayPanel = root.AddChild("Overlay");
        panel.overlayPanel->Hide();
        panel.FailedHeader = root.AddChild("Failed");
        panel.FailedHeader->Hide();
        panel.doubleRewardButton = root.AddChild("DoubleButton");
        panel.singleRewardButton = root.AddChild("CollectButton");
        panel.currencyManager = cash;
        panel.ActivityResultScore = score;
        panel.IsTutorialFinish = tutorialFinish;
        panel.IsIntroFTUE = introDone;
        // The rows' parent doubles as the student data object, so one child, "Rows", shows both
        // how many rows were built and when the class appears.
        panel.StudentDataRef = panel.studentImageParent;

        // The buttons popping in and the teacher with the confetti, authored as the game's panel is.
        auto& buttons = root.Add<SequentialButtonAnimation>();
        // Starts disabled, so no button pops in until it is enabled.
        buttons.SetEnabled(false);
        // This is the order of popping in: the double button first, then the collect button.
        buttons.buttons = {panel.doubleRewardButton, panel.singleRewardButton};
        buttons.StudentDataRef = panel.studentImageParent;
        auto& cheer = root.Add<EnableConfetti>();
        cheer.teacher = root.AddChild("Teacher");
        cheer.teacher->Hide();
        cheer.confetti = root.AddChild("Confetti");
        cheer.confetti->Hide();
        cheer.ActivityResultScore = score;
    }

    // Null while no panel is open, which is how the tests tell whether it has opened or closed.
    // Label reads through it and so needs an open panel.
    CompletionPanelController* Panel() const { return world->FindComponent<CompletionPanelController>(); }
    void Spawn(Activities kind = Activities::QuestionAnswer) {
        GameEvent::InvokeSpawnActivity(kind, &holder->transform());
    }
    std::string Label(const char* name) const { return Panel()->object().Find(name)->Get<Text>()->text; }
};

TEST_F(FlowTest, AnActivityRunsFromItsSpawnThroughItsPanelToThePayoutAndBackToTheSchool) {
    // A score of 2 grades as "Good" with a reward of 66, which gives the 132 on the double label.
    score->SetValue(2);
    Spawn();
    Object* activity = flow->CurrentActivity();
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->Parent(), holder);
    EXPECT_EQ(activity->transform().localPosition, Vec3(0));
    EXPECT_EQ(counter.entries, 1);
    EXPECT_FALSE(player->ActiveSelf());
    EXPECT_EQ(GameManager::GetCurrentActivityName(), "QuestionAnswer");

    RunFor(0.6f);
    EXPECT_EQ(Panel(), nullptr) << "the panel waits 0.7 s after the activity asks for it";
    RunFor(0.2f);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Label("Feedback"), "Good");
    EXPECT_EQ(Label("Salary"), "66");
    EXPECT_EQ(Label("Double"), "132");
    auto rows = Panel()->object().Find("Rows")->Children().size();
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(analytics->Count("design RewardScreen:Show"), 1);

    Panel()->CollectCash();
    // Payout and exit are separate steps: 2.1 s after the press the cash is in but the class is
    // not yet left; by 3.4 s the exit has been announced and the panel is gone.
    RunFor(2.1f);
    EXPECT_EQ(cash->GetValue(), 66);
    EXPECT_TRUE(tutorialFinish->GetValue()) << "the first payout marks the tutorial's class done";
    EXPECT_EQ(counter.exits, 0);
    RunFor(1.3f);
    EXPECT_EQ(counter.exits, 1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(flow->CurrentActivity(), nullptr);
    EXPECT_TRUE(player->ActiveSelf());
    EXPECT_EQ(analytics->Count("resource Source Cash 66 CompleteReward Cash"), 1);
}

TEST_F(FlowTest, APanelPaysOnceAndExitsOnceWhateverIsPressedAfterThePayoutBegan) {
    score->SetValue(3);
    struct Case {
        const char* name;
        // Called directly after CollectCash with no frame between, so the payout has begun but has
        // not finished.
        void (*afterCollect)(CompletionPanelController&);
        int paid;
    };
    const Case cases[] = {
        {"a second collect", [](CompletionPanelController& p) { p.CollectCash(); }, 100},
        {"an ad reward arriving late", [](CompletionPanelController& p) { p.RewardReceived(); }, 100},
        {"a double-reward press", [](CompletionPanelController& p) { p.CollectDoubleCash(); }, 100},
    };
    // The cash runs on through the cases, 100, 200, 300, so each payout is measured from the total
    // the case before left.
    int before = 0;
    for (const Case& c : cases) {
        counter.exits = 0;
        Spawn();
        RunFor(0.8f);
        ASSERT_NE(Panel(), nullptr) << c.name;
        Panel()->CollectCash();
        c.afterCollect(*Panel());
        // Longer than the payout and the exit together, so a second payment or exit would have
        // time to show up.
        RunFor(4);
        EXPECT_EQ(cash->GetValue() - before, c.paid) << c.name;
        EXPECT_EQ(counter.exits, 1) << c.name;
        before = cash->GetValue();
    }
}

TEST_F(FlowTest, AnAdRewardPaysDoubleAndAFollowingCollectPaysNothingMore) {
    score->SetValue(2);
    Spawn();
    RunFor(0.8f);
    // Calling this directly takes the place of a watched ad. The salary label goes from 66 to 132
    // and the collect button is taken away.
    Panel()->RewardReceived();
    EXPECT_EQ(Label("Salary"), "132");
    EXPECT_FALSE(Panel()->object().Find("CollectButton")->ActiveSelf());
    // Pressed in code although the button is hidden: a total of 198 would mean the single reward
    // was paid on top of the double one.
    Panel()->CollectCash();
    RunFor(4);
    EXPECT_EQ(cash->GetValue(), 132);
    EXPECT_EQ(analytics->Count("resource Source Cash 132 DoubleReward Cash"), 1);
    EXPECT_EQ(counter.exits, 1);
}

TEST_F(FlowTest, LeavingBeforeThePanelOpensCancelsItAndNothingCarriesOverToTheNextActivity) {
    FixtureActivity::failed = true;
    Spawn();
    // The panel is due at 0.7 s, so the exit comes while it is still waiting. The further second
    // runs to 1.3 s, well past the time it would have opened.
    RunFor(0.3f);
    GameEvent::OnClassExit();
    RunFor(1);
    EXPECT_EQ(Panel(), nullptr) << "no panel opens over the school after the exit";
    EXPECT_EQ(counter.exits, 1);
    EXPECT_EQ(flow->CurrentActivity(), nullptr);
    EXPECT_TRUE(player->ActiveSelf());

    FixtureActivity::failed = false;
    // A different count from the first run's 3 makes leftovers visible: kept results would give
    // more than one row.
    FixtureActivity::marks = 1;
    Spawn();
    RunFor(0.8f);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->object().Find("Failed")->ActiveSelf()) << "the fail header does not carry over";
    EXPECT_EQ(Panel()->object().Find("Rows")->Children().size(), 1u);
}

TEST_F(FlowTest, TheResultsReachThePanelAfterTheActivityThatBuiltThemIsGone) {
    Spawn();
    // The results vector is a member of the activity, so three rows after this show that the
    // results are held elsewhere until the panel opens.
    flow->CurrentActivity()->Destroy();
    RunFor(0.8f);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->object().Find("Rows")->Children().size(), 3u);
}

TEST_F(FlowTest, AMissingTemplateIsReportedOnceAndGivesThePlayerBack) {
    testing::LogCapture log;
    // Takes the player away first, as a walk into a class would; without it the player would be
    // active all along and the last check would prove nothing.
    GameEvent::InvokeStopController();
    EXPECT_FALSE(player->ActiveSelf());
    Spawn(Activities::GymActivity);
    // The name changes even though the spawn fails, but no class entry is announced.
    EXPECT_EQ(GameManager::currentActivityName, Activities::GymActivity);
    EXPECT_EQ(counter.entries, 0);
    int notFound = 0;
    // Counts the matching lines, since a plain search of the log could not tell one report from
    // two.
    for (const auto& line : log.Lines()) notFound += line.text == "Activity not found" ? 1 : 0;
    EXPECT_EQ(notFound, 1);
    EXPECT_TRUE(player->ActiveSelf());
    EXPECT_EQ(flow->CurrentActivity(), nullptr);
}

TEST_F(FlowTest, TheSkipButtonShowsOnlyOnceTheTutorialsClassIsDone) {
    Spawn();
    EXPECT_FALSE(skip->ActiveSelf());
    GameEvent::OnClassExit();
    // The flag is changed between two spawns because the button's visibility is settled as an
    // activity is spawned.
    tutorialFinish->SetValue(true);
    Spawn();
    EXPECT_TRUE(skip->ActiveSelf());
    // Skipping ends the activity as well as hiding the button.
    flow->OnActivitySkipButtonPressed();
    EXPECT_FALSE(skip->ActiveSelf());
    EXPECT_EQ(flow->CurrentActivity(), nullptr);
}

TEST_F(FlowTest, InTheTutorialThePanelReportsTheActivityAndEvenALostOneFinishesTheClass) {
    world->RegisterTemplate("GymActivity", [](Object& root) { root.Add<FixtureActivity>(); });
    introDone->SetValue(false);
    FixtureActivity::failed = true;
    Spawn(Activities::GymActivity);
    RunFor(0.8f);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->object().Find("Failed")->ActiveSelf());
    EXPECT_EQ(analytics->Count("design Tutorial:GymActivity:Complete"), 1);
    Panel()->CollectCash();
    RunFor(4);
    EXPECT_TRUE(tutorialFinish->GetValue()) << "a lost activity's payout also finishes the tutorial's class";

    introDone->SetValue(true);
    FixtureActivity::failed = false;
    Spawn(Activities::GymActivity);
    RunFor(0.8f);
    ASSERT_NE(Panel(), nullptr);
    // The count covers the whole test, so 1 is the event from the tutorial run and the second
    // panel added none.
    EXPECT_EQ(analytics->Count("design Tutorial:GymActivity:Complete"), 1) << "only while the tutorial runs";
}

TEST_F(FlowTest, TheButtonsPopInInTurnWithTheClassLastAndTheTeacherAndConfettiFollow) {
    auto shown = [this](const char* name) { return Panel()->object().Find(name)->ActiveSelf(); };
    for (bool indoor : {true, false}) {
        const std::string form = indoor ? "indoor" : "outdoor";
        FixtureActivity::indoor = indoor;
        Spawn();
        // Steps one frame at a time until the panel exists, so the times below count from its
        // opening and not from the spawn. The limit of 120 frames keeps a missing panel from
        // looping forever.
        for (int frames = 0; !Panel() && frames < 120; ++frames) Frame();
        ASSERT_NE(Panel(), nullptr) << form;
        Frame(); // the panel's first frame
        EXPECT_TRUE(shown("DoubleButton")) << form << ": the first button pops in at once";
        EXPECT_FALSE(shown("CollectButton")) << form;
        // The waits add up to 0.2, 0.35, 0.65 and 1.35 s, each placed just before or just after a
        // step due at 0.3, 0.6 or 1.3 s.
        RunFor(0.2f);
        EXPECT_FALSE(shown("CollectButton")) << form;
        EXPECT_FALSE(shown("Teacher")) << form;
        RunFor(0.15f);
        EXPECT_TRUE(shown("CollectButton")) << form << ": the next one 0.3 s later";
        EXPECT_FALSE(shown("Rows")) << form;
        RunFor(0.3f);
        EXPECT_EQ(shown("Rows"), indoor) << form << ": only the indoor form has its class, and it comes last";
        EXPECT_TRUE(shown("Teacher")) << form << ": the teacher at 0.6 s";
        EXPECT_FALSE(shown("Confetti")) << form;
        RunFor(0.7f);
        EXPECT_TRUE(shown("Confetti")) << form << ": the confetti at 1.3 s";
        // The outdoor form builds no rows, although the activity hands over the same three
        // results.
        EXPECT_EQ(Panel()->object().Find("Rows")->Children().size(), indoor ? 3u : 0u) << form;
        // Closes this panel before the next form: Panel finds one by type, so one left open would
        // be taken for the new one.
        Panel()->CollectCash();
        RunFor(4);
        EXPECT_EQ(Panel(), nullptr) << form;
    }
}

TEST_F(FlowTest, ABreaksAdOverThePanelHoldsTheTeacherAndTheConfettiBackUntilItCloses) {
    auto network = std::make_shared<testing::FakeAdNetwork>();
    network->interstitialReady = true;
    // The network is in place before AdsCalling is added, and it is ready, so the break can show
    // its interstitial.
    services.primaryAds = network;
    world->CreateObject("Ads").Add<AdsCalling>();
    lockTutorial->SetValue(true);
    auto shown = [this](const char* name) { return Panel()->object().Find(name)->ActiveSelf(); };
    Spawn();
    RunFor(0.8f);
    ASSERT_NE(Panel(), nullptr);
    RunFor(AdsCalling::AdBreakSeconds);
    ASSERT_EQ(network->shows, std::vector<std::string>{"interstitial"});
    // Far longer than the 1.3 s the confetti needs, so it is the open ad that holds both back.
    RunFor(4);
    EXPECT_FALSE(shown("Teacher")) << "the ad still covers the panel";
    EXPECT_FALSE(shown("Confetti"));
    network->Report(AdStep::Displayed);
    network->Report(AdStep::Closed);
    // Both delays start afresh at the close: 0.65 s is just past the teacher's 0.6, and 0.7 more
    // makes 1.35, just past the confetti's 1.3.
    RunFor(0.65f);
    EXPECT_TRUE(shown("Teacher")) << "0.6 s after the ad closed";
    EXPECT_FALSE(shown("Confetti"));
    RunFor(0.7f);
    EXPECT_TRUE(shown("Confetti")) << "1.3 s after the ad closed";
}

TEST(Grades, EachScoreGivesItsWordAndReward) {
    struct Case {
        int score;
        std::string_view word;
        int reward;
    };
    // Scores of 1 to 3 have their own grades; those below and above, here -1, 0 and 4, share "Try
    // Again" and still earn 10.
    for (Case c : {Case{1, "Satisfactory", 33}, Case{2, "Good", 66}, Case{3, "Perfect", 100}, Case{0, "Try Again", 10},
                   Case{-1, "Try Again", 10}, Case{4, "Try Again", 10}}) {
        EXPECT_EQ(GradeOf(c.score).feedback, c.word) << c.score;
        EXPECT_EQ(GradeOf(c.score).reward, c.reward) << c.score;
    }
}

TEST(Grades, ARewardLabelReadsAsAWholeNumberOrNothing) {
    // Spaces around the number are dropped, but a space inside it or a trailing sign makes the
    // text unreadable. Empty text counts as 0, while unreadable text gives no value at all. Eleven
    // nines do not fit in an int and are rejected, not cut short.
    EXPECT_EQ(ParseRewardText(" 66 "), 66);
    EXPECT_EQ(ParseRewardText(""), 0);
    EXPECT_EQ(ParseRewardText("-10"), -10);
    EXPECT_EQ(ParseRewardText("6 6"), std::nullopt);
    EXPECT_EQ(ParseRewardText("66$"), std::nullopt);
    EXPECT_EQ(ParseRewardText("99999999999"), std::nullopt);
}

} // namespace
} // namespace hr

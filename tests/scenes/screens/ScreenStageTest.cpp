// The staged shared screens: the completion panel and the heads-up display, touched as a player
// would, and drawn for a person to look at when HOMEROOM_SNAPSHOTS names a folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "art/ui/KitFixture.h"
#include "art/ui/UiPictures.h"
#include "core/GameEvent.h"
#include "core/screens/CompletionPanelController.h"
#include "core/screens/ShopHandler.h"
#include "core/screens/UiManager.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "scenes/GameData.h"
#include "scenes/screens/ScreenStage.h"
#include "scenes/screens/TeacherBadge.h"
#include "support/BoundPreferences.h"

namespace hr {
namespace {

class ScreenStageTest : public testing::KitTest {
protected:
    testing::BoundPreferences preferences{"screens"};

    // The data, pictures and templates have to be registered before a test creates a screen by
    // name, as OpenPanel does.
    void SetUp() override {
        world.AddModule<AnimationModule>(world);
        GameData::Register(world);
        Widgets::RegisterPictures(world);
        RegisterScreenTemplates(world);
    }
    // Clears the world while the bound preferences still exist. As a member of this derived
    // fixture they are destroyed before the inherited world, so objects left until then would
    // outlive them.
    void TearDown() override { world.Clear(); }

    // Refreshes the layout first so the centre is where the button lies now. A failed assertion
    // leaves only this helper; the calling test runs on.
    void TapNamed(Object& root, std::string_view name) {
        ui.Refresh();
        Object* target = root.FindDeep(name);
        ASSERT_NE(target, nullptr) << name;
        Tap(target->Get<UiRect>()->ScreenCenter());
    }
    // Returns quietly without a folder or a window, so the tests around it still run where nothing
    // can be drawn.
    void Snapshot(const std::string& name) {
        if (!testing::SnapshotFolder() || !testing::SharedWindow()) return;
        Render().SavePng((std::filesystem::path(testing::SnapshotFolder()) / (name + ".png")).string());
    }

    // Puts the score in place before the panel is created, then hands over the results before any
    // frame runs, so the panel's first frame already has both.
    CompletionPanelController& OpenPanel(int score, bool indoor, bool failed) {
        GameData::ResultScore(world)->SetValue(score);
        Backdrop(Palette::Grass);
        Object* panel = world.Instantiate("Completion", nullptr);
        auto* controller = panel->Get<CompletionPanelController>();
        StudentResults results;
        // Seven students with a mix of results: 0, 3 and 6 get false, and 1, 2, 4 and 5 get true.
        for (int i = 0; i < 7; ++i) results.push_back({nullptr, i % 3 != 0});
        controller->SetReferences(indoor, results, failed);
        return *controller;
    }
};

TEST_F(ScreenStageTest, ACompletionPanelTakesOneCollectAndThenNoOtherTouchUntilItHasPaid) {
    CompletionPanelController& panel = OpenPanel(2, true, false);
    // The panel destroys itself after paying. This reference then reads as false, while the plain
    // reference to the controller must not be used any more.
    Ref<Object> root = panel.object();
    Settle(3.2f);
    Snapshot("completion-good-indoor");
    EXPECT_EQ(root->FindDeep("Students")->Children().size(), 7u);

    // The plus sign turns the lambda into a plain function pointer, which cannot capture. A static
    // needs no capture, but it keeps its value when the test is repeated in one run, so it is set
    // back to zero.
    static int clicks = 0;
    clicks = 0;
    // Both buttons feed one count, so a touch that reaches the double reward would show up just
    // like a second collect.
    for (const Ref<Object>& button : {panel.singleRewardButton, panel.doubleRewardButton})
        button->GetInChildren<Button>()->onClick.Add(+[] { ++clicks; });

    Ref<Object> collect = panel.singleRewardButton;
    Tap(collect->Get<UiRect>()->ScreenCenter());
    ASSERT_TRUE(panel.PayoutStarted());
    // Brings the layout up to date so that the cover put up by the payout is there to meet the
    // next touches.
    ui.Refresh();
    Tap(collect->Get<UiRect>()->ScreenCenter());
    Tap(panel.doubleRewardButton->Get<UiRect>()->ScreenCenter());
    EXPECT_EQ(clicks, 1) << "the payout's cover takes every later touch";
    Settle(1);
    Snapshot("completion-paying");
    RunFor(2.5f);
    EXPECT_EQ(GameData::Cash(world)->GetValue(), 66);
    EXPECT_FALSE(root) << "the panel closes itself after paying";
}

TEST_F(ScreenStageTest, ALostActivitysPanelShowsItsFailedRibbonInPlaceOfTheGradesStars) {
    for (bool failed : {false, true}) {
        SCOPED_TRACE(failed);
        CompletionPanelController& panel = OpenPanel(failed ? 0 : 2, false, failed);
        Ref<Object> root = panel.object();
        Settle(0.5f);
        EXPECT_EQ(panel.FailedHeader->ActiveInHierarchy(), failed);
        EXPECT_EQ(panel.gradeStars->ActiveInHierarchy(), !failed) << "no star peeks out round the ribbon";
        // Nothing is collected here, so the panel would not close by itself. It is destroyed and
        // given a moment to go before the next one opens.
        root->Destroy();
        RunFor(0.1f);
    }
}

TEST_F(ScreenStageTest, ThePanelsTeacherReactsToTheGradeWithItsOwnMotionAndFace) {
    struct Case {
        int score;
        const char* settledIn;
        Expression face;
        // Bounds on the highest point over the whole reaction. The cheer must rise by at least 40,
        // while the droop may stay below its resting place throughout, hence the low -200.
        float minHighest, maxHighest; // pixels the badge rose at most while reacting
        // A lower limit only: the sulk must end tipped by 6 degrees or more, while the others may
        // lean slightly the other way.
        float minLastLean;            // degrees it leans at the end
    };
    const Case cases[] = {
        {3, "Idle", Expression::Happy, 40, 200, -1}, // a cheer hops, then settles
        {1, "Idle", Expression::Happy, 0, 10, -3},   // a calm breath
        {0, "Sulk", Expression::Sad, -200, 10, 6},   // a droop that stays down and tipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        Ref<Object> root = OpenPanel(c.score, true, c.score == 0).object();
        // The search includes hidden objects, because the badge is not up yet when the panel has
        // just opened.
        TeacherBadge* badge = root->GetInChildren<TeacherBadge>(true);
        ASSERT_NE(badge, nullptr);
        // Stops just after the teacher appears. The extra 0.05 carries through the next wait,
        // which therefore ends just after the reaction is due to start.
        RunFor(EnableConfetti::TeacherSeconds + 0.05f);
        ASSERT_TRUE(badge->object().ActiveInHierarchy());
        EXPECT_EQ(badge->Shown(), Expression::Neutral) << "the teacher waits calmly for the grade";

        Transform& body = badge->object().Find("Figure")->transform();
        RunFor(EnableConfetti::ReactionSeconds - EnableConfetti::TeacherSeconds);
        // Lower than any height the figure reaches, so the first frame replaces it.
        float highest = -1000;
        for (int frame = 0; frame < 150; ++frame) {
            Frame();
            highest = std::max(highest, body.localPosition.y);
        }
        // Read after the watched frames, so these are the state and face the badge settles in, not
        // those in the middle of the motion.
        EXPECT_EQ(badge->animator->CurrentState().name, c.settledIn);
        EXPECT_EQ(badge->Shown(), c.face);
        EXPECT_GE(highest, c.minHighest);
        EXPECT_LE(highest, c.maxHighest);
        EXPECT_GE(glm::degrees(glm::eulerAngles(body.localRotation).z), c.minLastLean);
        root->Destroy();
        RunFor(0.1f);
    }
}

TEST_F(ScreenStageTest, TheOutdoorFailedPanelShowsItsConsolationAndPaysIt) {
    Backdrop(Palette::Grass);
    Ref<Object> panel = world.Instantiate("OutDoorPanelFailed", nullptr);
    Settle(3.2f);
    Snapshot("outdoor-failed");
    TapNamed(*panel, "Collect Button");
    RunFor(3.5f);
    EXPECT_EQ(GameData::Cash(world)->GetValue(), 10);
    EXPECT_FALSE(panel);
}

// The coins of a payout over a dimmed screen fly to the cash counter, so it stays bright above the
// dimming and reads the new cash once paid: the shop and both payout panels.
TEST_F(ScreenStageTest, APayingScreenShowsTheCashAboveItsDimmingAndTheNewCashOncePaid) {
    // Later siblings are drawn over earlier ones, so a higher index than the overlay keeps the
    // counter bright. Returns null when either object is missing, which the callers assert on.
    auto counterOver = [](Object& screen) -> Text* {
        Object* overlay = screen.Find("Overlay");
        Object* counter = screen.Find("Cash Counter");
        if (!overlay || !counter) return nullptr;
        EXPECT_GT(counter->SiblingIndex(), overlay->SiblingIndex()) << "drawn under the dimming";
        EXPECT_TRUE(counter->ActiveInHierarchy());
        return counter->GetInChildren<Text>();
    };
    auto cash = [&] { return GameData::Cash(world)->GetValue(); };
    auto paidWhileShown = [&](Object& screen, Text& counter) {
        const int before = cash();
        EXPECT_EQ(counter.text, std::to_string(before));
        // Stops at the first change of cash, while the screen is still up, and gives up after 400
        // frames so a payout that never comes fails instead of hanging.
        for (int frame = 0; frame < 400 && cash() == before; ++frame) Frame();
        ASSERT_GT(cash(), before);
        // One more frame lets the counter's text follow the new value.
        Frame();
        ASSERT_TRUE(screen.ActiveInHierarchy());
        EXPECT_EQ(counter.text, std::to_string(cash()));
    };

    for (const char* panel : {"Completion", "OutDoorPanelFailed"}) {
        SCOPED_TRACE(panel);
        // The name is a C string, so comparing it directly with a literal would compare addresses;
        // the std::string makes it compare the text.
        Ref<Object> root = panel == std::string("Completion") ? OpenPanel(2, false, false).object()
                                                              : Ref<Object>(world.Instantiate(panel, nullptr));
        Settle(3.2f);
        Text* counter = counterOver(*root);
        ASSERT_NE(counter, nullptr);
        TapNamed(*root, "Collect Button");
        paidWhileShown(*root, *counter);
        // Lets the paid panel finish and close before the next screen is staged.
        RunFor(4);
    }

    StagedHud hud = StageHud(canvas);
    Frame();
    hud.hud->Get<UiManager>()->OnShopButtonPressed();
    // The shop lies beside the display rather than under it, so the search starts from the parent.
    Object* shop = hud.hud->Parent()->FindDeep("Shop");
    ASSERT_NE(shop, nullptr);
    Frame();
    Text* counter = counterOver(*shop);
    ASSERT_NE(counter, nullptr);
    shop->Get<ShopHandler>()->RewardReceived();
    paidWhileShown(*shop, *counter);
}

// The toast drops in over the display's top row; it only tells, so the settings under it still open.
TEST_F(ScreenStageTest, TheNoVideoToastLetsATouchThroughToTheButtonUnderIt) {
    // Built whole before it wakes, as the scene builds it: no popup pauses the game on the way.
    Object& scene = canvas.AddChild("Scene");
    scene.Add<UiRect>().Stretch();
    scene.Hide();
    StageHud(scene);
    scene.Show();
    GameEvent::InvokeOnGameplayStart();
    Frame();
    GameEvent::InvokeOnAdToast();
    // A little longer than the slide, so the toast has come to rest over the top row.
    RunFor(UiManager::ToastSlideSeconds + 0.1f);
    ui.Refresh();
    const Vec2 settings = scene.FindDeep("SettingsButton")->Get<UiRect>()->ScreenCenter();
    // Without this overlap the tap below would prove nothing about touches passing through the
    // toast.
    ASSERT_TRUE(UiSpace::Contains(*scene.FindDeep("Toast")->Get<UiRect>(), settings)) << "the toast lies elsewhere";
    Tap(settings);
    Frame();
    EXPECT_TRUE(scene.FindDeep("SettingsPopup")->ActiveSelf());
}

TEST_F(ScreenStageTest, TheClassQuitButtonShowsOnlyInAnActivityAndTheExitSchoolButtonComesBack) {
    StagedHud hud = StageHud(canvas);
    Frame();
    Object& root = *hud.hud;
    ui.Refresh();
    Object* classQuit = root.FindDeep("ClassQuitButton");
    Object* exitSchool = root.FindDeep("ExitSchoolButton");
    EXPECT_FALSE(classQuit->ActiveInHierarchy());

    UiManager::OnClassTrigger.Raise();
    GameEvent::OnEnterClassInvoke();
    EXPECT_TRUE(classQuit->ActiveInHierarchy());
    EXPECT_FALSE(exitSchool->ActiveSelf());
    Snapshot("hud-in-class");

    // The quit popup pauses the game until it is answered.
    TapNamed(root, "ClassQuitButton");
    Frame();
    EXPECT_FLOAT_EQ(world.Time().timeScale, 0);
    Object* popup = world.FindObject("ClassQuit");
    ASSERT_NE(popup, nullptr);
    Snapshot("class-quit");
    TapNamed(*popup, "ClassQuitNo");
    // Frames still run while time stands still, so the popup can take its answer and bring the
    // time scale back to 1.
    Frame();
    EXPECT_FLOAT_EQ(world.Time().timeScale, 1);
    EXPECT_EQ(world.FindObject("ClassQuit"), nullptr);

    GameEvent::OnClassExit();
    EXPECT_FALSE(classQuit->ActiveInHierarchy());
    EXPECT_TRUE(exitSchool->ActiveSelf());
}

} // namespace
} // namespace hr

// The staged shared screens: the completion panel and the heads-up display, touched as a player
// would, and drawn for a person to look at when HOMEROOM_SNAPSHOTS names a folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "art/ui/KitFixture.h"
#include "art/ui/UiPictures.h"
#include "core/GameEvent.h"
#include "core/screens/CompletionPanelController.h"
#include "core/screens/UiManager.h"
#include "scenes/GameData.h"
#include "scenes/screens/ScreenStage.h"
#include "support/BoundPreferences.h"

namespace hr {
namespace {

class ScreenStageTest : public testing::KitTest {
protected:
    testing::BoundPreferences preferences{"screens"};

    void SetUp() override {
        GameData::Register(world);
        Widgets::RegisterPictures(world);
        RegisterScreenTemplates(world);
    }
    void TearDown() override { world.Clear(); }

    void TapNamed(Object& root, std::string_view name) {
        ui.Refresh();
        Object* target = root.FindDeep(name);
        ASSERT_NE(target, nullptr) << name;
        Tap(target->Get<UiRect>()->ScreenCenter());
    }
    void Snapshot(const std::string& name) {
        if (!testing::SnapshotFolder() || !testing::SharedWindow()) return;
        Render().SavePng((std::filesystem::path(testing::SnapshotFolder()) / (name + ".png")).string());
    }

    CompletionPanelController& OpenPanel(int score, bool indoor, bool failed) {
        GameData::ResultScore(world)->SetValue(score);
        Backdrop(Palette::Grass);
        Object* panel = world.Instantiate("Completion", nullptr);
        auto* controller = panel->Get<CompletionPanelController>();
        StudentResults results;
        for (int i = 0; i < 7; ++i) results.push_back({nullptr, i % 3 != 0});
        controller->SetReferences(indoor, results, failed);
        return *controller;
    }
};

TEST_F(ScreenStageTest, ACompletionPanelTakesOneCollectAndThenNoOtherTouchUntilItHasPaid) {
    CompletionPanelController& panel = OpenPanel(2, true, false);
    Ref<Object> root = panel.object();
    Settle(3.2f);
    Snapshot("completion-good-indoor");
    EXPECT_EQ(root->FindDeep("Students")->Children().size(), 7u);

    static int clicks = 0;
    clicks = 0;
    for (const Ref<Object>& button : {panel.singleRewardButton, panel.doubleRewardButton})
        button->GetInChildren<Button>()->onClick.Add(+[] { ++clicks; });

    Ref<Object> collect = panel.singleRewardButton;
    Tap(collect->Get<UiRect>()->ScreenCenter());
    ASSERT_TRUE(panel.PayoutStarted());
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
    Frame();
    EXPECT_FLOAT_EQ(world.Time().timeScale, 1);
    EXPECT_EQ(world.FindObject("ClassQuit"), nullptr);

    GameEvent::OnClassExit();
    EXPECT_FALSE(classQuit->ActiveInHierarchy());
    EXPECT_TRUE(exitSchool->ActiveSelf());
}

} // namespace
} // namespace hr

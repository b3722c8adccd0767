// The staged shared screens: the completion panel and the heads-up display, touched as a player
// would, and drawn for a person to look at when HOMEROOM_SNAPSHOTS names a folder.

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "art/ui/KitFixture.h"
#include "art/ui/UiPictures.h"
#include "core/DBVariables.h"
#include "core/GameEvent.h"
#include "core/Preferences.h"
#include "core/screens/CompletionPanelController.h"
#include "core/screens/UiManager.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/PosixFileSystem.h"
#include "scenes/GameData.h"
#include "scenes/screens/ScreenStage.h"

namespace hr {
namespace {

class ScreenStageTest : public testing::KitTest {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("homeroom-screens-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<PreferenceStore> store;

    void SetUp() override {
        std::filesystem::remove_all(folder);
        store = std::make_unique<PreferenceStore>(std::make_shared<PosixFileSystem>(), folder);
        Preferences::Bind(store.get());
        GameData::Register(world);
        Widgets::RegisterPictures(world);
        RegisterScreenTemplates(world);
    }
    void TearDown() override {
        world.Clear();
        Preferences::Bind(nullptr);
        DBManager::Reset();
        std::filesystem::remove_all(folder);
    }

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

} // namespace
} // namespace hr

#include "world/ClassUnlockPanel.h"

#include <gtest/gtest.h>

#include "core/PreferenceHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "world/ClassLockManager.h"
#include "world/LockGameEvent.h"
#include "world/WorldRulesFixture.h"

namespace hr {
namespace {

constexpr int Price = 150;

class ClassUnlockPanelTest : public testing::WorldRulesTest {
protected:
    std::shared_ptr<CurrencyManager> cash = std::make_shared<CurrencyManager>();
    std::shared_ptr<DBBool> lessonDone;
    std::vector<std::string> unlocks;
    int closes = 0;
    static inline ClassUnlockPanelTest* current = nullptr;

    void SetUp() override {
        WorldRulesTest::SetUp();
        cash->currentCurrency.Key = "Cash";
        cash->currentCurrency.Configure(200, 200, false);
        cash->currentCurrency.Load();
        cash->currentCurrency.SetValue(200);
        lessonDone = Flag("IsLockTutorialComplete", true);
        world->RegisterTemplate("ClassUnlockPanel", [this](Object& root) {
            root.Add<UiRect>();
            Object& popup = root.AddChild("Popup");
            auto& panel = root.Add<ClassUnlockPanel>();
            panel.Popup = popup.Add<UiRect>();
            auto button = [&popup](const char* name, Ref<Image>& background) -> Button& {
                Object& o = popup.AddChild(name);
                o.Add<UiRect>();
                background = o.Add<Image>();
                return o.Add<Button>();
            };
            panel.UnlockCoinButton = button("Cash", panel.CoinButtonImage);
            panel.UnlockRadButton = button("Ad", panel.RadButtonImage);
            Ref<Image> unused;
            panel.CloseButton = button("Close", unused);
            Object& title = popup.AddChild("Title");
            title.Add<UiRect>();
            panel.ClassName = title.Add<Text>();
            Object& hand = root.AddChild("Hand");
            panel.HandTutorial = hand.Add<UiRect>();
            hand.Hide();
            panel.particleObject = popup.AddChild("Coins");
            panel.particleObject->Hide();
            panel.overlayPanel = root.AddChild("Overlay");
            panel.overlayPanel->Hide();
            panel.UnlockAmount = Price;
            panel.CurrencyManager = cash;
            panel.IsLockTutorialComplete = lessonDone;
        });
        world->CreateObject("Locks").Add<ClassLockManager>();
        current = this;
        LockGameEvent::OnClassUnlock.Add(&ClassUnlockPanelTest::Unlocked);
        LockGameEvent::OnCloseLockPanel.Add(&ClassUnlockPanelTest::Closed);
    }
    void TearDown() override {
        LockGameEvent::OnClassUnlock.Remove(&ClassUnlockPanelTest::Unlocked);
        LockGameEvent::OnCloseLockPanel.Remove(&ClassUnlockPanelTest::Closed);
        current = nullptr;
        WorldRulesTest::TearDown();
    }
    static void Unlocked(bool session) { current->unlocks.push_back(session ? "visit" : "for good"); }
    static void Closed() { ++current->closes; }

    ClassUnlockPanel* Panel() const { return world->FindComponent<ClassUnlockPanel>(true); }
    ClassUnlockPanel& Open(const std::string& name = "Math") {
        LockGameEvent::ShowUnlockPanel(name);
        ClassUnlockPanel* panel = Panel();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // What a new run would read from the disk.
    int OnDisk(const std::string& key) {
        PreferenceStore reread(std::make_shared<PosixFileSystem>(), folder);
        return reread.GetInt(key, -1);
    }
};

TEST_F(ClassUnlockPanelTest, TheTitleNamesTheClassInCurlyQuotes) {
    ClassUnlockPanel& panel = Open("Math");
    EXPECT_EQ(panel.ClassName->text, "\u201CMath Class\u201D");
    EXPECT_EQ(panel.className, "Math");
}

TEST_F(ClassUnlockPanelTest, TheLockLessonCannotBeClosedOrPassedWithAnAdFromItsFirstFrame) {
    lessonDone->SetValue(false);
    primary->rewardedReady = true;
    ClassUnlockPanel& panel = Open();
    EXPECT_FALSE(panel.CloseButton->object().ActiveSelf());
    EXPECT_FALSE(panel.UnlockRadButton->interactable);
    panel.OnCloseButonPressed();
    panel.OnUnlockRadButtonPressed();
    Frame();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(primary->shows.empty());

    RunFor(0.6f);
    EXPECT_TRUE(panel.HandTutorial->object().ActiveInHierarchy());
    EXPECT_EQ(panel.HandTutorial->object().Parent(), &panel.UnlockCoinButton->object()) << "the hand is on cash";
    EXPECT_FALSE(panel.UnlockRadButton->interactable) << "still after the check";
}

TEST_F(ClassUnlockPanelTest, ACashUnlockPaysOnceWritesEverythingAtOnceAndOpensTheClass) {
    lessonDone->SetValue(false);
    ClassUnlockPanel& panel = Open();
    RunFor(0.6f);
    panel.OnUnlockCoinButtonPressed();
    EXPECT_TRUE(panel.particleObject->ActiveSelf());
    EXPECT_TRUE(panel.overlayPanel->ActiveSelf());
    panel.OnUnlockCoinButtonPressed();
    panel.OnCloseButonPressed();
    RunFor(1.9f);
    EXPECT_EQ(cash->GetValue(), 200);

    RunFor(0.2f);
    EXPECT_EQ(cash->GetValue(), 200 - Price) << "deducted once, at 2 s";
    EXPECT_EQ(OnDisk("Cash"), 200 - Price);
    EXPECT_EQ(OnDisk("Math"), 1);
    EXPECT_EQ(OnDisk("IsLockTutorialComplete"), 1);
    EXPECT_EQ(analytics->Count("design Tutorial:UnlockClass:Complete"), 0);

    RunFor(1.0f);
    EXPECT_EQ(analytics->Count("design Class:Math:UnlockByCurrency"), 1);
    EXPECT_TRUE(unlocks.empty()) << "the panel scales away first";
    RunFor(0.5f);
    EXPECT_EQ(unlocks, std::vector<std::string>{"for good"});
    EXPECT_EQ(analytics->Count("design Tutorial:UnlockClass:Complete"), 1);
    RunFor(0.2f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(closes, 0);

    // The next unlock of the game is no lesson.
    Open("GK").OnUnlockCoinButtonPressed();
    RunFor(4);
    EXPECT_EQ(analytics->Count("design Tutorial:UnlockClass:Complete"), 1);
    EXPECT_EQ(cash->GetValue(), 200 - Price) << "too little left for a second class";
}

TEST_F(ClassUnlockPanelTest, TooLittleCashGreysTheCashButtonAndAPressOnlyClicks) {
    cash->currentCurrency.SetValue(Price - 1);
    ClassUnlockPanel& panel = Open();
    RunFor(0.6f);
    EXPECT_FALSE(panel.isCurrencyAvailable);
    EXPECT_FALSE(panel.UnlockCoinButton->Enabled());
    panel.OnUnlockCoinButtonPressed();
    RunFor(4);
    EXPECT_TRUE(unlocks.empty());
    EXPECT_EQ(cash->GetValue(), Price - 1);
}

TEST_F(ClassUnlockPanelTest, ARewardedUnlockOpensTheClassForThisVisit) {
    primary->rewardedReady = true;
    ClassUnlockPanel& panel = Open("Math");
    RunFor(0.6f);
    EXPECT_TRUE(panel.UnlockRadButton->Enabled());
    panel.OnUnlockRadButtonPressed();
    ASSERT_EQ(primary->shows, std::vector<std::string>{"rewarded UnlockClassRoom"});
    primary->Report(AdStep::Rewarded);
    primary->Report(AdStep::Closed);
    RunFor(0.7f);
    EXPECT_EQ(analytics->Count("design Class:Math:UnlockByRad"), 1);
    EXPECT_EQ(unlocks, std::vector<std::string>{"visit"});
    EXPECT_EQ(cash->GetValue(), 200);
}

TEST_F(ClassUnlockPanelTest, WithNoAdReadyTheAdButtonRaisesTheToastAndThePanelStays) {
    ClassUnlockPanel& panel = Open();
    RunFor(0.6f);
    EXPECT_FALSE(panel.UnlockRadButton->Enabled());
    panel.OnUnlockRadButtonPressed();
    RunFor(1);
    EXPECT_EQ(hub->Count("toast"), 1);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_TRUE(unlocks.empty());
}

TEST_F(ClassUnlockPanelTest, ClosingGivesWalkingBack) {
    ClassUnlockPanel& panel = Open();
    RunFor(0.6f);
    panel.OnCloseButonPressed();
    EXPECT_EQ(closes, 1);
    RunFor(0.7f);
    EXPECT_EQ(hub->Count("gameplay on"), 1);
    EXPECT_EQ(hub->Count("freeze off"), 1);
    EXPECT_EQ(Panel(), nullptr);
}

} // namespace
} // namespace hr

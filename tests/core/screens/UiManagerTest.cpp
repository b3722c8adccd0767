/*
 * Raises the game's static events and checks how the HUD answers: class progress bar, exit button,
 * cash counter and ad toast. The fixture builds the widgets by hand, assigns them to the manager
 * and runs one frame before any event is raised. A class runs in a fixed order: enter, announce
 * the number of tasks, mark each one, then complete or exit. Several tests loop over the different
 * events that should have the same effect, re-entering the starting state on each pass.
 */
#include "core/screens/UiManager.h"

#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "support/GameServicesFixture.h"
#include "world/LockGameEvent.h"

namespace hr {
namespace {

// Counts class exits through a static function, since the event is handed a plain function
// pointer. SetUp clears the count for each test.
struct Exits {
    static inline int count = 0;
    static void Count() { ++count; }
};

class HudTest : public testing::GameServicesTest {
protected:
    UiManager* hud = nullptr;
    Object* bar = nullptr;
    Object* exitSchool = nullptr;
    Button* cashButton = nullptr;
    Object* cashCounter = nullptr;
    Object* playerPanel = nullptr;
    UiRect* toast = nullptr;

    void SetUp() override {
        GameServicesTest::SetUp();
        Exits::count = 0;
        GameEvent::OnExitClass.Add(&Exits::Count);
        Object& root = world->CreateObject("Hud");
        root.Add<UiRect>();
        hud = &root.Add<UiManager>();
        bar = &root.AddChild("ProgressBg");
        bar->Add<UiRect>();
        hud->progressBg = &bar->Add<Image>();
        Object& fill = bar->AddChild("Fill");
        fill.Add<UiRect>();
        hud->progressBar = &fill.Add<Image>();
        hud->progressBar->SetFillAmount(0);
        hud->percentageText = &bar->AddChild("Percent").Add<Text>();
        // The bar starts hidden and empty, as it is outside a class, so a test can see that
        // entering one shows it.
        bar->Hide();
        exitSchool = &root.AddChild("ExitSchool");
        hud->exitSchoolBtn = exitSchool;
        cashButton = &root.AddChild("Cash").Add<Button>();
        hud->CashButton = cashButton;
        cashCounter = &root.AddChild("CashCounter");
        hud->CashUI = cashCounter;
        playerPanel = &root.AddChild("PlayerPanel");
        hud->PlayerPanel = playerPanel;
        Object& toastObject = root.AddChild("Toast");
        toast = &toastObject.Add<UiRect>();
        // The toast waits at ToastHiddenY, which lies above 0; at 0 it is fully in view.
        toast->SetAnchoredY(UiManager::ToastHiddenY);
        toastObject.Hide();
        hud->AdToast = toast;
        Frame();
    }
    void TearDown() override {
        // The handler must come off the static event, or it would still be registered when the
        // next test adds it.
        GameEvent::OnExitClass.Remove(&Exits::Count);
        GameServicesTest::TearDown();
    }
    std::string Percent() const { return hud->percentageText->text; }
};

TEST_F(HudTest, EachMarkingMovesTheBarByItsShareOfTheClass) {
    struct Case {
        int tasks;
        std::vector<std::string> labels;
    };
    // Percentages are cut, not rounded: two of three tasks is 66.67 and reads 66%, one of six is
    // 16.67 and reads 16%. A class with no tasks must avoid dividing by zero, so its first marking
    // already fills the bar and a second one leaves it at 100%.
    const Case cases[] = {
        {3, {"33%", "66%", "100%"}},
        {6, {"16%", "33%", "50%", "66%", "83%", "100%"}},
        {0, {"100%", "100%"}},
    };
    for (const Case& c : cases) {
        GameEvent::OnEnterClassInvoke();
        EXPECT_TRUE(bar->ActiveSelf());
        GameEvent::totalTasksInvoke(c.tasks);
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            GameEvent::OnTeacherMarkingInvoke();
            seen.push_back(Percent());
        }
        EXPECT_EQ(seen, c.labels) << c.tasks << " tasks";
        // Leaving resets the bar, so the next case counts from nothing again.
        GameEvent::OnClassExit();
    }
}

TEST_F(HudTest, ThePanelTheEndAndTheActivityEachHideTheBarAtNothing) {
    void (*hides[])() = {&GameEvent::OnCompletionPanelActiveInvoke, &GameEvent::InvokeOnDisableProgressBar,
                         &GameEvent::OnClassExit};
    for (auto hide : hides) {
        GameEvent::OnEnterClassInvoke();
        // With four tasks a single marking stands at a quarter, so the 0% read below shows a real
        // reset and not a bar that never moved.
        GameEvent::totalTasksInvoke(4);
        GameEvent::OnTeacherMarkingInvoke();
        hide();
        EXPECT_FALSE(bar->ActiveSelf());
        EXPECT_EQ(Percent(), "0%");
        EXPECT_FLOAT_EQ(hud->progressBar->FillAmount(), 0);
    }
}

TEST_F(HudTest, LeavingAClassRaisesTheClassExitOnce) {
    GameEvent::OnEnterClassInvoke();
    // Only the leave is raised here; the exit that is counted has to follow from it.
    GameEvent::OnClassLeaveInvoke();
    EXPECT_EQ(Exits::count, 1);
}

TEST_F(HudTest, TheExitSchoolButtonHidesAtAnEntranceAndReturnsWhenThePlayerIsBackInTheSchool) {
    void (*backs[])() = {&GameEvent::OnClassExit, &GameEvent::InvokeOnSkipActivityPanel,
                         &LockGameEvent::InvokeOnCloseLockPanel};
    for (auto back : backs) {
        // Each pass hides the button again, so each of the three ways back is tested on its own.
        UiManager::OnClassTrigger.Raise();
        EXPECT_FALSE(exitSchool->ActiveSelf());
        back();
        EXPECT_TRUE(exitSchool->ActiveSelf());
    }
}

TEST_F(HudTest, TheCashCounterStepsAsideForTheClassProgressAndIsBackForThePayout) {
    // The order matters to the last check: completion brings the counter back but leaves the
    // button disabled, and the class exit is what enables it.
    void (*ends[])() = {&GameEvent::OnCompletionPanelActiveInvoke, &GameEvent::OnClassExit};
    for (auto end : ends) {
        GameEvent::OnEnterClassInvoke();
        EXPECT_FALSE(cashButton->Enabled());
        EXPECT_FALSE(cashCounter->ActiveSelf());
        // Whether the button is enabled and whether its object is active are separate: the first
        // decides if it can be pressed, the second if it is seen.
        EXPECT_FALSE(cashButton->object().ActiveSelf());
        end();
        EXPECT_TRUE(cashCounter->ActiveSelf());
        EXPECT_TRUE(cashButton->object().ActiveSelf());
    }
    EXPECT_TRUE(cashButton->Enabled());
}

// An outdoor activity hides the whole player panel; its payout's coins still need a counter to land on.
TEST_F(HudTest, TheCashCounterIsShownForAnOutdoorPayout) {
    GameEvent::OnEnterClassInvoke();
    GameEvent::InvokeOnPlayerPanelHandler(false);
    // Completion has to bring the hidden player panel back as well as the counter.
    GameEvent::OnCompletionPanelActiveInvoke();
    EXPECT_TRUE(playerPanel->ActiveSelf());
    EXPECT_TRUE(cashCounter->ActiveSelf());
    EXPECT_FALSE(cashButton->Enabled()) << "the shop stays shut until the activity is left";
}

TEST_F(HudTest, ASecondToastStopsTheFirstWhereItIsAndSlidesInFromThere) {
    GameEvent::InvokeOnAdToast();
    EXPECT_TRUE(toast->object().ActiveSelf());
    RunFor(1.9f); // on its way out again
    const float outbound = toast->AnchoredPosition().y;
    EXPECT_GT(outbound, 0);
    EXPECT_LT(outbound, UiManager::ToastHiddenY);
    GameEvent::InvokeOnAdToast();
    Frame();
    // A toast restarted from its hidden place would be above this height, so the check catches a
    // jump back to the start.
    EXPECT_LE(toast->AnchoredPosition().y, outbound) << "the second toast starts where the first stopped";
    RunFor(0.5f);
    EXPECT_NEAR(toast->AnchoredPosition().y, 0, 1);
    RunFor(2);
    EXPECT_NEAR(toast->AnchoredPosition().y, UiManager::ToastHiddenY, 1);
    // Once it has slid out the toast's object stays active; it is only moved out of view.
    EXPECT_TRUE(toast->object().ActiveSelf());
}

} // namespace
} // namespace hr

/*
 * Exercises the settings, class-quit and shop popups, each built on a bare object with just the
 * parts its test needs. Tests call the popup's handlers as a button would and read the outcome
 * from preferences, the time scale, the cash balance and the analytics log. Activity name and
 * event handlers are static and outlive a test, so the quit test puts them back itself.
 */
#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "core/PreferenceHandler.h"
#include "core/screens/QuitPanels.h"
#include "core/screens/SettingsPopup.h"
#include "core/screens/ShopHandler.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "support/GameServicesFixture.h"

namespace hr {
namespace {

class PopupsTest : public testing::GameServicesTest {
protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
    }
    // Returns the design events in the order they were sent, without their prefix: "design
    // Quit:Show" becomes "Quit:Show". Calling rfind from position 0 matches only at the start, and
    // 7 is the length of "design ".
    std::vector<std::string> Designs() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events())
            if (e.rfind("design ", 0) == 0) out.push_back(e.substr(7));
        return out;
    }
};

TEST_F(PopupsTest, TheMusicSwitchStoresOffOrFullAndShowsWhichItIs) {
    Object& popup = world->CreateObject("Settings");
    auto& settings = popup.Add<SettingsPopup>();
    settings.musicOn = &popup.AddChild("On").Add<Image>();
    settings.musicOff = &popup.AddChild("Off").Add<Image>();
    Frame();
    EXPECT_TRUE(settings.musicOn->Enabled());
    EXPECT_FALSE(settings.musicOff->Enabled());

    settings.OnMusicChange();
    EXPECT_EQ(PreferenceHandler::MusicVolume(), 0);
    EXPECT_FALSE(settings.musicOn->Enabled());
    EXPECT_TRUE(settings.musicOff->Enabled());
    settings.OnMusicChange();
    EXPECT_EQ(PreferenceHandler::MusicVolume(), 1);

    // The level is changed without the popup's knowledge, so UpdateUI has to be called before the
    // images are checked. The next press must go from 0.5 to 0, not up to 1.
    PreferenceHandler::MusicVolume(0.5f);
    settings.UpdateUI();
    EXPECT_TRUE(settings.musicOn->Enabled()) << "any level but 0 is on";
    settings.OnMusicChange();
    EXPECT_EQ(PreferenceHandler::MusicVolume(), 0);
    EXPECT_EQ(PreferenceHandler::SoundVolume(), 1) << "the sound switch is its own";
}

TEST_F(PopupsTest, QuittingAClassInTheTutorialReportsBothAndLeavesThroughTheClassLeave) {
    static int leaves = 0;
    leaves = 0;
    // The plus sign turns the lambda into a plain function pointer, so the same value can be given
    // to Add and later to Remove. It needs no capture because the counter is static.
    auto countLeave = +[] { ++leaves; };
    GameEvent::OnClassLeave.Add(countLeave);
    GameManager::currentActivityName = Activities::ColorMixingActivity;
    Object& popup = world->CreateObject("ClassQuit");
    auto& quit = popup.Add<ClassQuitPanel>();
    EXPECT_FLOAT_EQ(Time::Scale(), 0) << "the popup pauses the game";
    quit.OnPress_Yes();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_EQ(leaves, 1);
    // Order matters here: the popup reports itself on opening, then the answer, then the abandoned
    // tutorial.
    const std::vector<std::string> expected = {"Quit:Show", "Quit:ColorMixingActivity:Yes",
                                               "Tutorial:ColorMixingActivity:Quit"};
    EXPECT_EQ(Designs(), expected);
    Frame();
    EXPECT_EQ(world->FindObject("ClassQuit"), nullptr);
    GameEvent::OnClassLeave.Remove(countLeave);
    GameManager::currentActivityName = Activities::QuestionAnswer;
}

TEST_F(PopupsTest, FreeCashArrivesThreeRealSecondsAfterTheRewardEvenWhilePaused) {
    auto cash = std::make_shared<CurrencyManager>();
    Object& shop = world->CreateObject("Shop");
    auto& handler = shop.Add<ShopHandler>();
    handler.currencyManager = cash;
    handler.rewards = std::make_shared<CurrencyRewards>(CurrencyRewards{250});
    Frame();
    // With the scale at 0 game time stands still, so only a wait on real time can end. The checks
    // fall at 2.9 and 3.1 seconds, either side of the three-second delay.
    world->Time().timeScale = 0;
    handler.RewardReceived();
    RunFor(2.9f);
    EXPECT_EQ(cash->GetValue(), 0);
    RunFor(0.2f);
    EXPECT_EQ(cash->GetValue(), 250);
    world->Time().timeScale = 1;
}

TEST_F(PopupsTest, FreeCashWithNoAdReadyPaysNothingAndSaysSo) {
    auto cash = std::make_shared<CurrencyManager>();
    Object& shop = world->CreateObject("Shop");
    auto& handler = shop.Add<ShopHandler>();
    handler.currencyManager = cash;
    handler.rewards = std::make_shared<CurrencyRewards>();
    handler.FreeCash();
    // Four seconds outlasts the three-second payout delay, so a payment made by mistake would have
    // arrived by now.
    RunFor(4);
    EXPECT_EQ(cash->GetValue(), 0);
    EXPECT_EQ(analytics->Count("design Store:Buy:FreeCash:NoAds"), 1);
}

} // namespace
} // namespace hr

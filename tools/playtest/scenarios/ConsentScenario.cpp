// Consent before the game loads: a first run puts the consent form before the player and the splash
// waits for the answer; a later run remembers it and goes straight on; and the settings popup's consent
// button shows the question again and keeps the new answer.

#include <fstream>

#include <nlohmann/json.hpp>

#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "engine/scene/World.h"

namespace hr::playtest {
namespace {

void Answered(PlayerSetup& setup) {
    AnswerConsent(setup, false);
}

// A teacher back in the school who once said no to personalised ads.
void AnsweredNoInSchool(PlayerSetup& setup) {
    Answered(setup);
    WriteSave(setup, {{"IsTutorialFinish", 1}, {"IsIntroFTUE", 1}, {"IsTeacherSelectionShown", 1}});
}

} // namespace

PLAYTEST(ConsentFirstRun, "consent", "The first run asks for consent by a form, then loads the school") {
    player.WaitUntil([&] { return player.Find("ConsentForm") != nullptr; }, 10, "the consent form");
    player.Wait(0.5f);
    player.Shot("01-consent-form");
    if (player.Need("SplashLoader").ActiveSelf()) throw Failure("the splash loaded before consent was answered");
    player.TapWidget("Consent Allow");
    player.WaitUntil([&] { return player.Find("ConsentForm") == nullptr; }, 2, "the form to close");
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    player.Wait(1.0f);
    player.Shot("02-school");
}

PLAYTEST_PREPARED(ConsentSecondRun, "consent-remembered", "A later run remembers the answer and asks nothing",
                  Answered) {
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    if (player.Find("ConsentForm")) throw Failure("the consent form was shown again");
}

PLAYTEST_PREPARED(ConsentWithdraw, "consent-withdraw",
                  "The settings popup's consent button asks again and keeps the answer", AnsweredNoInSchool) {
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    player.Wait(1.0f);
    player.TapWidget("SettingsButton");
    player.Wait(0.5f);
    player.TapWidget("ConsentButton");
    player.WaitUntil([&] { return player.Find("ConsentForm") != nullptr; }, 5, "the privacy options");
    player.Wait(0.5f);
    player.Shot("01-privacy-options");
    player.TapWidget("Consent Allow");
    player.WaitUntil([&] { return player.Find("ConsentForm") == nullptr; }, 5, "the form to close");
    player.Wait(0.5f);
    // The service keeps the answer from its own thread once the form is closed.
    player.WaitUntilReal(
        [&] {
            std::ifstream kept(player.setup().data / StandInConsent::FileName);
            auto saved = nlohmann::json::parse(kept, nullptr, false);
            return saved.is_object() && saved.value("personalisedAds", false);
        },
        5, "the new answer to be kept");
    if (!player.CanTap("SettingsClose")) throw Failure("the settings popup was lost behind the form");
    player.Shot("02-back-in-settings");
    player.TapWidget("SettingsClose");
}

} // namespace hr::playtest

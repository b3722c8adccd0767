// Consent before the game loads: a first run puts the consent form before the player and the splash
// waits for the answer; a later run remembers it and goes straight on.

#include <fstream>

#include "Player.h"
#include "Scenario.h"
#include "engine/scene/World.h"

namespace hr::playtest {
namespace {

void Answered(PlayerSetup& setup) {
    std::ofstream(setup.data / "consent.json") << R"({"personalisedAds": false})"
                                               << "\n";
}

} // namespace

PLAYTEST(ConsentFirstRun, "consent", "The first run asks for consent by a form, then loads the school") {
    player.WaitUntil([&] { return player.Find("ConsentForm") != nullptr; }, 10, "the consent form");
    player.Wait(0.5f);
    player.Shot("01-consent-form");
    if (player.Need("SplashLoader").ActiveSelf()) throw Failure("the splash loaded before consent was answered");
    player.TapWidget("Consent Allow");
    player.WaitUntil([&] { return player.Find("ConsentForm") == nullptr; }, 2, "the form to close");
    player.WaitUntil([&] { return player.world().ActiveScene() == "Gameplay"; }, 15, "the gameplay scene");
    player.Wait(1.0f);
    player.Shot("02-school");
}

PLAYTEST_PREPARED(ConsentSecondRun, "consent-remembered", "A later run remembers the answer and asks nothing",
                  Answered) {
    player.WaitUntil([&] { return player.world().ActiveScene() == "Gameplay"; }, 15, "the gameplay scene");
    if (player.Find("ConsentForm")) throw Failure("the consent form was shown again");
}

} // namespace hr::playtest

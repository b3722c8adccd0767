// From the splash into the school: the logo and the loading bar, each splash picture in turn, then
// the school with nothing of the splash left on screen. The player answered the consent form on an
// earlier run, so the splash goes straight on.

#include <fstream>

#include "Player.h"
#include "Scenario.h"
#include "core/GameManager.h"
#include "engine/scene/World.h"

namespace hr::playtest {
namespace {

void ConsentAnswered(PlayerSetup& setup) {
    std::ofstream(setup.data / "consent.json") << R"({"personalisedAds": true})"
                                               << "\n";
}

} // namespace

PLAYTEST_PREPARED(Startup, "startup", "From the splash through its pictures and loading bar into the school",
                  ConsentAnswered) {
    player.Need("SplashCanvas");
    player.Wait(0.5f);
    player.Shot("01-splash-logo");
    // The pictures follow one another after the first second, one a second.
    for (int i = 0; i < 3; ++i) {
        player.Wait(1.0f);
        player.Shot("02-splash-picture-" + std::to_string(i + 1));
    }
    player.WaitUntil([&] { return player.world().ActiveScene() == "Gameplay"; }, 10, "the gameplay scene");
    player.WaitUntil([&] { return GameManager::instance.Get() != nullptr; }, 2, "the flow controller");
    player.Frame();
    if (player.Find("SplashCanvas")) throw Failure("the splash pictures outlived the splash");
    player.Wait(1.0f);
    player.Shot("03-school");
}

} // namespace hr::playtest

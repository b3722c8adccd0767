// The sample ads the desktop ad networks show, answered by touch: an interstitial that can be closed
// once its ring runs out, and a rewarded ad that pays when its count reaches 0. The cards tell their
// network each step the player takes.

#include <string>
#include <vector>

#include "Player.h"
#include "Scenario.h"
#include "art/ui/UiPictures.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/Scenes.h"
#include "scenes/services/ServiceStage.h"

namespace hr::playtest {
namespace {

// What the cards reported, in order ("Displayed", "Clicked", ...), as their network hears it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

const char* NameOf(AdStep step) {
    switch (step) {
    case AdStep::Displayed: return "Displayed";
    case AdStep::FailedToDisplay: return "FailedToDisplay";
    case AdStep::Clicked: return "Clicked";
    case AdStep::Rewarded: return "Rewarded";
    case AdStep::Closed: return "Closed";
    }
    return "";
}

void Show(World& world, AdFormat format) {
    ShowHouseAd(world, format, [](AdStep step) { Heard().push_back(NameOf(step)); });
}

void UseCardScene(PlayerSetup& setup) {
    setup.firstScene = "HouseAds";
    setup.registerExtra = [](World& world) {
        world.RegisterScene("HouseAds", 93, [](Object& root) {
            root.AddChild("Camera").Add<Camera>();
            Widgets::RegisterPictures(root.world());
        });
    };
}

void Expect(const std::vector<std::string>& steps, const std::string& when) {
    if (Heard() != steps) throw Failure("the card reported the wrong steps " + when);
}

} // namespace

PLAYTEST_PREPARED(HouseAds, "house-ads", "The sample interstitial and rewarded cards, closed and paid by touch",
                  UseCardScene) {
    Heard().clear();
    player.Need("Camera");
    Show(player.world(), AdFormat::Interstitial);
    player.Need("HouseAd");
    player.Wait(0.5f);
    player.Shot("01-interstitial-locked");
    player.TapWidget("HouseAd Close");
    player.Wait(0.2f);
    if (!player.Find("HouseAd")) throw Failure("the interstitial closed before its 2 s");
    player.Wait(2.0f);
    player.Shot("02-interstitial-closable");
    player.TapWidget("HouseAd LearnMore");
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return !player.Find("HouseAd"); }, 1, "the interstitial to close");
    Expect({"Displayed", "Clicked", "Closed"}, "for the interstitial");

    // A rewarded ad closed early pays nothing.
    Heard().clear();
    Show(player.world(), AdFormat::Rewarded);
    player.Need("HouseAd");
    player.Wait(1.5f);
    player.Shot("03-rewarded-counting");
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return !player.Find("HouseAd"); }, 1, "the rewarded ad to close");
    Expect({"Displayed", "Closed"}, "for a rewarded ad closed early");

    Heard().clear();
    Show(player.world(), AdFormat::Rewarded);
    player.Need("HouseAd");
    player.Wait(5.2f);
    player.Shot("04-rewarded-earned");
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return !player.Find("HouseAd"); }, 1, "the rewarded ad to close");
    Expect({"Displayed", "Rewarded", "Closed"}, "for a rewarded ad watched to the end");
}

} // namespace hr::playtest

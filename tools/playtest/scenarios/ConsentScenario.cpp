// Consent before the game loads: a first run puts the consent form before the player and the splash
// waits for the answer; a later run remembers it and goes straight on; and the privacy options, asked
// for as the settings popup's consent button does, show the question again and answer the popup.

#include <fstream>

#include <nlohmann/json.hpp>

#include "Player.h"
#include "Scenario.h"
#include "art/Palette.h"
#include "art/ui/Buttons.h"
#include "art/ui/UiPictures.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "scenes/services/ServiceStage.h"
#include "services/consent/AdMobConsent.h"

namespace hr::playtest {
namespace {

void Answered(PlayerSetup& setup) {
    std::ofstream(setup.data / "consent.json") << "{\"personalisedAds\": false}\n";
}

// A stand-in for the settings popup's consent button, with what the consent flow answered it.
class PrivacyButton : public Component {
public:
    std::vector<int> answers;
    void Press() { AdMobConsent::Instance->WihtdrawConsent(this, &PrivacyButton::Answered); }

private:
    void Answered(int value) { answers.push_back(value); }
};

void BuildPrivacyScene(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    Widgets::RegisterPictures(root.world());
    Object& loader = root.AddChild("Loader");
    StageConsent(root, loader);
    Object& canvas = AddScreenCanvas(root.world(), "SettingsSheet", 0, &root);
    auto& button = canvas.Add<PrivacyButton>();
    auto privacy = Widgets::PillButton(canvas, "Privacy", Palette::Secondary);
    privacy.button->onClick.Add(&button, &PrivacyButton::Press);
}

void UsePrivacyScene(PlayerSetup& setup) {
    Answered(setup);
    setup.firstScene = "Privacy";
    setup.registerExtra = [](World& world) { world.RegisterScene("Privacy", 91, BuildPrivacyScene); };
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

PLAYTEST_PREPARED(ConsentWithdraw, "consent-withdraw", "The privacy options ask again and answer the settings",
                  UsePrivacyScene) {
    auto& button = *player.Need("SettingsSheet").Get<PrivacyButton>();
    player.WaitUntil([&] { return player.Need("Loader").ActiveSelf(); }, 5, "the loader to start");
    player.TapWidget("Privacy Button");
    player.WaitUntil([&] { return player.Find("ConsentForm") != nullptr; }, 5, "the privacy options");
    player.Wait(0.5f);
    player.Shot("01-privacy-options");
    player.TapWidget("Consent Allow");
    player.WaitUntil([&] { return !button.answers.empty(); }, 5, "the settings to be answered");
    player.Wait(0.5f);
    if (button.answers != std::vector<int>{3}) throw Failure("the settings were answered wrongly");
    std::ifstream kept(player.setup().data / "consent.json");
    if (!nlohmann::json::parse(kept, nullptr, false).value("personalisedAds", false))
        throw Failure("the new answer was not kept");
}

} // namespace hr::playtest

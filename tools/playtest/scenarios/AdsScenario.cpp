// Ads end to end by touch, through the real facade, managers and desktop networks: a rewarded ad for
// free cash pays once watched to the end and not when closed early, an interstitial shows after its
// ad break and the next one within "AdsDelay" is held back by the time cap. With the primary network
// out of fill, the fallback serves the ad. The journal holds each step.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Player.h"
#include "Scenario.h"
#include "art/Palette.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/UiPictures.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "scenes/services/ServiceStage.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"
#include "services/consent/AdMobConsent.h"

namespace hr::playtest {
namespace {

constexpr int CashPerAd = 100;

// A stand-in for the shop and the completion panel: free cash for a rewarded ad, and a "Next"
// that asks for an interstitial, as the flow does between activities.
class AdSheet : public Component {
public:
    Ref<Text> cash;
    int earned = 0;

    void Watch() {
        if (!AdsCalling::Instance->ShowRewardedAd(RewardedPlacement::FreeCurrency, this, &AdSheet::Paid))
            AdsCalling::Instance->ShowAdToast();
    }
    void Next() { AdsCalling::Instance->ShowInterstitialAd(); }

private:
    void OnStarted() override {
        AdsCalling::Instance->LoadRewardedAd();
        AdsCalling::Instance->LoadInterstitialAd();
    }
    void Paid() {
        earned += CashPerAd;
        cash->text = "Cash: " + std::to_string(earned);
    }
};

void BuildSheet(Object& root) {
    root.AddChild("Camera").Add<Camera>();
    Widgets::RegisterPictures(root.world());
    Object& services = root.AddChild("Services");
    services.Add<GAHandler>();
    services.Add<AdsCalling>();
    StageAdServices(services);
    services.Add<MaxConsent>();

    Object& canvas = AddScreenCanvas(root.world(), "FreeCashSheet", 0, &root);
    auto& sheet = canvas.Add<AdSheet>();
    UiRect& label = Widgets::PlacedChild(canvas, "Cash", {0.5f, 0.7f}, {800, 140});
    sheet.cash = &Widgets::Label(label, "Cash: 0", 80);
    auto watch = Widgets::AdButton(canvas, "Free cash");
    watch.root->Place({0.5f, 0.5f}, {0, 0}, watch.root->Size());
    watch.button->onClick.Add(&sheet, &AdSheet::Watch);
    auto next = Widgets::PillButton(canvas, "Next", Palette::Go);
    next.root->Place({0.5f, 0.3f}, {0, 0}, next.root->Size());
    next.button->onClick.Add(&sheet, &AdSheet::Next);
}

void UseSheet(PlayerSetup& setup) {
    setup.firstScene = "AdSheet";
    setup.registerExtra = [](World& world) { world.RegisterScene("AdSheet", 92, BuildSheet); };
}

void UseSheetWithoutPrimaryFill(PlayerSetup& setup) {
    UseSheet(setup);
    setup.settings["ads"]["primary"]["fills"] = false;
}

int Count(Player& player, const std::string& name) {
    return player.CountDesignEvent(name);
}

void Expect(bool holds, const std::string& what) {
    if (!holds) throw Failure(what);
}

// Watches a rewarded ad by touch, closing it after `seconds`.
void WatchFor(Player& player, float seconds) {
    player.TapWidget("Free cash Button");
    player.Need("HouseAd", 2);
    player.Wait(seconds);
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return !player.Find("HouseAd"); }, 1, "the ad to close");
}

} // namespace

PLAYTEST_PREPARED(Ads, "ads", "Free cash and interstitials through the ad networks' sample cards, by touch", UseSheet) {
    auto& sheet = *player.Need("FreeCashSheet").Get<AdSheet>();
    player.Wait(7); // the rewarded loads go out 4 s and 6 s after the first ask

    WatchFor(player, 5.3f);
    player.WaitUntil([&] { return sheet.earned > 0; }, 5, "the rewarded ad watched to the end to pay");
    player.Wait(0.5f);
    player.Shot("01-free-cash-paid");
    Expect(sheet.earned == CashPerAd, "a rewarded ad watched to the end did not pay once");

    player.Wait(2.5f); // the primary reloads 2 s after a close
    WatchFor(player, 1.0f);
    player.Wait(0.5f);
    Expect(sheet.earned == CashPerAd, "a rewarded ad closed early paid");

    player.TapWidget("Next Button");
    player.WaitUntil([&] { return player.Find("AdBreak") && player.Find("AdBreak")->ActiveSelf(); }, 1, "the ad break");
    player.Shot("02-ad-break");
    player.Need("HouseAd", 3);
    player.Wait(2.2f);
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return !player.Find("HouseAd"); }, 1, "the interstitial to close");
    Expect(!player.Find("AdBreak")->ActiveSelf(), "the ad break outlived its ad");

    player.TapWidget("Next Button");
    player.Wait(2);
    Expect(!player.Find("HouseAd"), "an interstitial within the time cap was shown");
    Expect(Count(player, "iAd:ShowCallFailed:TimeCap") == 1, "the time cap was not reported");
    // The networks report from their own threads, settled frame by frame.
    player.WaitUntil(
        [&] { return Count(player, "Applovin Max:rAd:Reward") == 1 && Count(player, "Applovin Max:rAd:Closed") == 2; },
        5, "the rewarded steps in the journal");
    // The primary had not started when the sheet first asked, so the fallback's interstitial served.
    auto shown = [&](const char* step) {
        return Count(player, std::string("Applovin Max:iAd:") + step) + Count(player, std::string("AdMob:iAd:") + step);
    };
    player.WaitUntil([&] { return shown("Displayed") == 1 && shown("Closed") == 1; }, 5,
                     "the interstitial steps in the journal");
}

PLAYTEST_PREPARED(AdsFallback, "ads-fallback", "With no fill on the primary network, the fallback pays the free cash",
                  UseSheetWithoutPrimaryFill) {
    auto& sheet = *player.Need("FreeCashSheet").Get<AdSheet>();
    player.Wait(7);
    WatchFor(player, 5.3f);
    player.Wait(0.5f);
    player.WaitUntil([&] { return sheet.earned == CashPerAd; }, 5, "the fallback's rewarded ad to pay");
    player.WaitUntil([&] { return Count(player, "AdMob:rAd:Reward") == 1; }, 5, "the fallback's reward in the journal");
    Expect(Count(player, "Applovin Max:rAd:NoInventory") >= 1, "the primary's empty load is missing");
}

} // namespace hr::playtest

#include "OutdoorPlays.h"

#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"
#include "activities/outdoor/corridor/SelectOptionBtn.h"
#include "activities/outdoor/gym/GymActivityManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"
#include "scenes/services/HouseAdCard.h"

namespace hr::playtest {
namespace {

// Where a punching finger lands: the middle of the screen, clear of every button.
const Vec2 PunchSpot{540, 1060};

} // namespace

void Punch(Player& player, float perSecond, const std::function<bool()>& done, float deadline) {
    const float gap = 1.0f / perSecond;
    float waited = 0;
    while (!done()) {
        if (waited > deadline) throw Failure("the bout did not end in time");
        player.Tap(PunchSpot);
        player.Wait(gap - 2.0f / 60.0f);
        waited += gap;
    }
}

void WinTheBout(Player& player) {
    player.WaitUntil([&] { return player.CanTap("TapToPunchButton"); }, 6, "the tap-to-punch button");
    player.Wait(0.4f);
    player.TapWidget("TapToPunchButton");
    auto* bout = player.world().FindComponent<GymActivityManager>();
    if (!bout) throw Failure("no gym bout is running");
    Punch(
        player, 6, [&] { return !bout->isActive; }, 25);
}

SelectOptionBtn* Option(NaughtyStudentInteractionController& options, const std::string& name) {
    for (SelectOptionBtn* b : {options.btn1.Get(), options.btn2.Get(), options.btn3.Get()})
        if (b && b->object().name == name) return b;
    return nullptr;
}

bool CanTapHere(Player& player, SelectOptionBtn& button) {
    auto* ui = player.world().Module<UiModule>();
    auto* rect = button.object().Get<UiRect>();
    if (!ui || !rect || !button.object().ActiveInHierarchy()) return false;
    ui->Refresh();
    Graphic* hit = ui->Raycast(rect->ScreenCenter());
    for (Object* at = hit ? &hit->object() : nullptr; at; at = at->Parent())
        if (at == &button.object()) return true;
    return false;
}

void CloseAnyAd(Player& player, bool rewarded) {
    if (!player.Find("HouseAd")) return;
    if (rewarded) player.Wait(HouseAdCard::RewardSeconds + 0.3f);
    player.WaitUntil(
        [&] {
            Object* close = player.Find("HouseAd Close");
            auto* button = close ? close->Get<Button>() : nullptr;
            return button && button->IsInteractable() && player.CanTap("HouseAd Close");
        },
        10, "the ad's close button");
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return !player.Find("HouseAd"); }, 2, "the ad to close");
}

void CollectOutdoorPay(Player& player, const std::string& shot) {
    player.WaitUntil(
        [&] {
            CloseAnyAd(player);
            return player.CanTap("Collect Button");
        },
        15, "the completion panel's collect button");
    player.Wait(0.3f);
    player.Shot(shot);
    player.TapWidget("Collect Button");
}

} // namespace hr::playtest

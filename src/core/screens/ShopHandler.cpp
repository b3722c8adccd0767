/*
 * Offers a rewarded ad for free cash and, once the reward arrives, runs two separate timers: one
 * clears the coins and the overlay, the other pays. The back button undoes what
 * UiManager::OnShopButtonPressed did to open the shop, so the two have to change together.
 */
#include "core/screens/ShopHandler.h"

#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"

namespace hr {

void ShopHandler::OnStarted() {
    if (freeCash) freeCash->onClick.Add(this, &ShopHandler::FreeCash);
}

void ShopHandler::FreeCash() {
    Time::SetScale(1);
    SoundManager::InvokePlaySound("ButtonClick1");
    AdsCalling* ads = AdsCalling::Instance.Get();
    // On true the payout is left to RewardReceived; otherwise the toast shows and an ad is
    // requested for a later press.
    if (ads && ads->ShowRewardedAd(RewardedPlacement::FreeCurrency, this, &ShopHandler::RewardReceived)) {
        GAHandler::LogDesignEvent("Store:Buy:FreeCash:AdPlay");
        return;
    }
    GameEvent::InvokeOnAdToast();
    if (ads) ads->LoadRewardedAd();
    GAHandler::LogDesignEvent("Store:Buy:FreeCash:NoAds");
}

void ShopHandler::RewardReceived() {
    // Moved before it is shown, so the coins start out at the button.
    if (particleObject && freeCash) particleObject->transform().SetPosition(freeCash->transform().Position());
    SoundManager::InvokePlaySound("Cash");
    if (particleObject) particleObject->Show();
    if (overlayPanel) overlayPanel->Show();
    // Independent of the payout: with a delay of 2 the coins go after two seconds, while the cash
    // still comes at three.
    Invoke(&ShopHandler::StopAllParticleAnimations, static_cast<float>(delay));
    // Paid on the real clock, so a paused game still receives it.
    Tween::Delay(this, PayoutRealSeconds, [this] { PayFreeCash(); }).SetRealTime();
}

void ShopHandler::PayFreeCash() {
    // The amount is read when the payout falls due, not when the reward arrives.
    if (currencyManager && rewards)
        currencyManager->AddCash(rewards->WatchAdsFreeReward, CurrencyPlacement::FreeCurrency);
}

void ShopHandler::StopAllParticleAnimations() {
    if (particleObject) particleObject->Hide();
    if (overlayPanel) overlayPanel->Hide();
}

void ShopHandler::OnBackShopButtonPressed() {
    GameEvent::InvokeOnPauseCooldownDoorSequence(false);
    Time::SetScale(1);
    GameEvent::InvokeOnPlayerPanelHandler(true);
    GameEvent::InvokeOnGameplayPanelHandler(true);
    object().Hide();
}

} // namespace hr

/*
 * Pays the reward of a failed activity and closes the panel. The labels are filled on start; a
 * press or an ad reward then reads the amount back from the salary label and hands it to
 * StartPayout. That sets payoutStarted_, which turns later presses and rewards away, and starts
 * the routine that shows the coins, adds the cash and ends in DestroyPanel.
 */
#include "core/screens/OutDoorPanelFailed.h"

#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "core/screens/CompletionPanelController.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"

namespace hr {

void OutDoorPanelFailed::OnStarted() {
    Invoke(&OutDoorPanelFailed::EnableCollectButton, CollectButtonDelay);
    SetSalaryEarned();
}

// With the default of 10 the labels read "10" and "20". Both payouts parse the first one, so the
// double label is for display only.
void OutDoorPanelFailed::SetSalaryEarned() {
    if (salaryEarned) salaryEarned->text = std::to_string(defaultSalaryEarned);
    if (doubleRewardedText) doubleRewardedText->text = std::to_string(defaultSalaryEarned * 2);
    GameEvent::OnCompletionPanelActiveInvoke();
    GameEvent::InvokePostProcessingPanel(false);
    GAHandler::LogDesignEvent("RewardScreen:Show");
}

void OutDoorPanelFailed::EnableCollectButton() {
    if (singleRewardButton) singleRewardButton->transform().localScale = Vec3(1);
}

void OutDoorPanelFailed::CollectCash() {
    SoundManager::InvokePlaySound("ButtonClick1");
    if (payoutStarted_) return;
    auto amount = ParseRewardText(salaryEarned ? std::string_view(salaryEarned->text) : std::string_view());
    // Without a parsed amount payoutStarted_ stays false, so a later press can still pay.
    if (!amount) return;
    StartPayout(*amount, CurrencyPlacement::CompleteReward);
    GAHandler::LogDesignEvent("RewardScreen:NextClicked");
}

void OutDoorPanelFailed::CollectDoubleCash() {
    GAHandler::LogDesignEvent("RewardScreen:DoubleReward:Clicked");
    SoundManager::InvokePlaySound("ButtonClick1");
    if (payoutStarted_) return;
    AdsCalling* ads = AdsCalling::Instance.Get();
    // On true the payout is left to RewardReceived; otherwise the toast shows and an ad is
    // requested for a later press.
    if (ads && ads->ShowRewardedAd(RewardedPlacement::DoubleReward, this, &OutDoorPanelFailed::RewardReceived)) return;
    GameEvent::InvokeOnAdToast();
    if (ads) ads->LoadRewardedAd();
    GAHandler::LogDesignEvent("RewardScreen:DoubleReward:AdNotLoaded");
}

void OutDoorPanelFailed::RewardReceived() {
    if (payoutStarted_) return;
    auto amount = ParseRewardText(salaryEarned ? std::string_view(salaryEarned->text) : std::string_view());
    if (!amount) return;
    StartPayout(*amount * 2, CurrencyPlacement::DoubleReward);
    if (singleRewardButton) {
        singleRewardButton->transform().localScale = Vec3(0);
        // Hidden as well as scaled to zero, because the delayed EnableCollectButton may still set
        // the scale back to 1.
        singleRewardButton->Hide();
    }
    GAHandler::LogDesignEvent("RewardScreen:DoubleReward:RewardReceived");
}

void OutDoorPanelFailed::StartPayout(int cashToAdd, CurrencyPlacement placement) {
    payoutStarted_ = true;
    Run(ActivateParticles(cashToAdd, placement));
}

Routine OutDoorPanelFailed::ActivateParticles(int cashToAdd, CurrencyPlacement placement) {
    if (particleObject) particleObject->Show();
    SoundManager::InvokePlaySound("Cash");
    if (overlayPanel) overlayPanel->Show();
    co_await Seconds(CompletionPanelController::ShowerSeconds);
    if (currencyManager) currencyManager->AddCash(cashToAdd, placement);
    co_await Seconds(CompletionPanelController::CountSeconds);
    if (particleObject) particleObject->Hide();
    // A doubled payout skips the interstitial, its player having just had a rewarded ad.
    if (placement == CurrencyPlacement::CompleteReward && AdsCalling::Instance)
        AdsCalling::Instance->ShowInterstitialAd();
    co_await Seconds(CompletionPanelController::CloseSeconds);
    DestroyPanel();
}

void OutDoorPanelFailed::DestroyPanel() {
    // Keeps the leave events from being raised again when the object is already being destroyed.
    if (object().IsDestroying()) return;
    GameEvent::InvokePostProcessingPanel(true);
    GameEvent::OnClassLeaveInvoke();
    object().Destroy();
}

} // namespace hr

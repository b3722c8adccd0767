/*
 * Stops game time when a popup is enabled and sets the scale back to 1 on either answer, before
 * the activity is left, the scene reloaded or the popup closed. The class popup destroys itself
 * after an answer, while the school popup only hides on No and so pauses again the next time it is
 * shown.
 */
#include "core/screens/QuitPanels.h"

#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Button.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"

namespace hr {

void ClassQuitPanel::OnEnabled() {
    Time::SetScale(0);
    GAHandler::LogDesignEvent("Quit:Show");
}

void ClassQuitPanel::OnPress_No() {
    Time::SetScale(1);
    GAHandler::LogDesignEvent("Quit:No");
    object().Destroy();
}

void ClassQuitPanel::OnPress_Yes() {
    const std::string activity = GameManager::GetCurrentActivityName();
    GAHandler::LogDesignEvent("Quit:" + activity + ":Yes");
    // A missing flag counts as false, so the tutorial quit is logged then too.
    if (!IsIntroFTUE || !IsIntroFTUE->GetValue()) GAHandler::LogDesignEvent("Tutorial:" + activity + ":Quit");
    Time::SetScale(1);
    GameEvent::OnClassLeaveInvoke();
    if (AdsCalling::Instance) AdsCalling::Instance->ShowInterstitialAd();
    object().Destroy();
}

void SchoolQuitPanel::OnEnabled() {
    Time::SetScale(0);
}

void SchoolQuitPanel::OnStarted() {
    // Added at start rather than on enable, so showing the popup again does not add the handlers
    // twice.
    if (yesBtn) yesBtn->onClick.Add(this, &SchoolQuitPanel::OnPress_Yes);
    if (noBtn) noBtn->onClick.Add(this, &SchoolQuitPanel::OnPress_No);
}

void SchoolQuitPanel::OnPress_Yes() {
    Time::SetScale(1);
    world().ReloadScene();
}

void SchoolQuitPanel::OnPress_No() {
    Time::SetScale(1);
    object().Hide();
}

} // namespace hr

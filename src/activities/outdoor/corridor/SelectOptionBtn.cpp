/*
 * Turns a click on a corridor button into its option's event, at once or behind a rewarded ad.
 * Clicked picks the path by isRadBtn, and both paths run the option through SelectOption.
 */
#include "activities/outdoor/corridor/SelectOptionBtn.h"

#include "core/GameEvent.h"
#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/DesignEvents.h"
#include "services/analytics/GAHandler.h"

namespace hr {

void SelectOptionBtn::OnEnabled() {
    if (button) button->onClick.Add(this, &SelectOptionBtn::Clicked);
}

void SelectOptionBtn::OnDisabled() {
    if (button) button->onClick.Remove(this, &SelectOptionBtn::Clicked);
}

void SelectOptionBtn::Clicked() {
    if (isRadBtn)
        SelectOptionOnRad();
    else
        SelectOption();
}

void SelectOptionBtn::SelectOption() {
    if (OnSelectOption.HasHandlers()) OnSelectOption.Raise();
}

void SelectOptionBtn::SelectOptionOnRad() {
    const std::string activity = GameManager::GetCurrentActivityName();
    AdsCalling* ads = AdsCalling::Instance.Get();
    // SelectOption is passed as the reward callback, so a true result does not run the option
    // here. A false result or a missing ads object falls through to the toast, and an ad is
    // requested for a later press.
    if (ads && ads->ShowRewardedAd(RewardedPlacement::CorridorInteractions, this, &SelectOptionBtn::SelectOption)) {
        GAHandler::LogDesignEvent(DesignEvents::GamePlayRadOptionSuccess(activity));
        return;
    }
    GAHandler::LogDesignEvent(DesignEvents::GamePlayRadOptionNotAvailable(activity));
    GameEvent::InvokeOnAdToast();
    if (ads) ads->LoadRewardedAd();
}

void SelectOptionBtn::SetText(const std::string& text) {
    if (txt) txt->text = text;
}

} // namespace hr

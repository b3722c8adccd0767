/*
 * Turns a click into a pick on the owning selector, straight away for a free choice or after the
 * ad's reward for one behind an ad. SetActivityData must come first, as the pick and its log
 * events use the activity and selector it stores.
 */
#include "world/ActivitySelectorButton.h"

#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"
#include "world/ActivitySelector.h"

namespace hr {

namespace {
std::string SelectedEvent(Activities activity, const char* how) {
    return "ActivitySelected:" + std::string(NameOf(activity)) + ":" + how;
}
} // namespace

void ActivitySelectorButton::OnEnabled() {
    if (ActivityButton) ActivityButton->onClick.Add(this, &ActivitySelectorButton::Clicked);
}

void ActivitySelectorButton::OnDisabled() {
    if (ActivityButton) ActivityButton->onClick.Remove(this, &ActivitySelectorButton::Clicked);
}

void ActivitySelectorButton::Clicked() {
    if (behindAd)
        SelectAcativityOnRad();
    else
        SelectActivity();
}

void ActivitySelectorButton::SetActivityData(Activities activity, ActivitySelector& selector, std::string title) {
    Activitiy = activity;
    activitySelector = selector;
    activityTitle = std::move(title);
    // Reads the member, since title has been moved from.
    if (ActivityName) ActivityName->text = activityTitle;
}

void ActivitySelectorButton::SelectActivity() {
    SoundManager::InvokePlaySound("ButtonClick1");
    if (activitySelector) activitySelector->SpawnActivity(Activitiy);
    GAHandler::LogDesignEvent(SelectedEvent(Activitiy, "Free"));
}

void ActivitySelectorButton::SelectAcativityOnRad() {
    SoundManager::InvokePlaySound("ButtonClick1");
    AdsCalling* ads = AdsCalling::Instance.Get();
    // If no ad can be shown, the player gets a toast, a new ad is requested for a later click and
    // nothing is picked. Otherwise the pick waits for Reward, so showing the ad alone spawns
    // nothing.
    if (!ads || !ads->ShowRewardedAd(RewardedPlacement::UnlockActivity, this, &ActivitySelectorButton::Reward)) {
        GameEvent::InvokeOnAdToast();
        if (ads) ads->LoadRewardedAd();
        GAHandler::LogDesignEvent(SelectedEvent(Activitiy, "NoAdsAvailable"));
        return;
    }
    GAHandler::LogDesignEvent(SelectedEvent(Activitiy, "UnlockOnRad"));
}

void ActivitySelectorButton::Reward() {
    if (activitySelector) activitySelector->SpawnActivity(Activitiy);
}

} // namespace hr

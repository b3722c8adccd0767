/*
 * Reports prompt choices as design events and carries out the two that need more than a report:
 * backing out and failing to get an ad.
 */
#include "activities/outdoor/common/ActivityOnRad.h"

#include "core/GameEvent.h"
#include "services/analytics/DesignEvents.h"
#include "services/analytics/GAHandler.h"

namespace hr {

void ActivityOnRad::ClickedLater(std::string_view activityName) {
    GAHandler::LogDesignEvent(DesignEvents::ActivitiesOnRadLater(activityName));
}

void ActivityOnRad::UnlockOnRad(std::string_view activityName) {
    GAHandler::LogDesignEvent(DesignEvents::ActivitiesOnRadUnlock(activityName));
}

void ActivityOnRad::UnlockOnRadNotLoaded(std::string_view activityName) {
    GAHandler::LogDesignEvent(DesignEvents::ActivitiesOnRadNotLoaded(activityName));
}

void ActivityOnRad::LeaveActivity(std::string_view activityName) {
    ClickedLater(activityName);
    GameEvent::OnClassLeaveInvoke();
}

void ActivityOnRad::NoRewardedAd(std::string_view activityName) {
    UnlockOnRadNotLoaded(activityName);
    GameEvent::InvokeOnAdToast();
    // The instance is tested again because PlayWithRad also comes here when there is none; the
    // report and the toast then still go out.
    if (AdsCalling* ads = AdsCalling::Instance.Get()) ads->LoadRewardedAd();
}

} // namespace hr

/*
 * Brackets an activity with analytics events, both numbered by the stored activity count, which is
 * written only on completion.
 */
#include "core/ActivityManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PreferenceHandler.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/DesignEvents.h"
#include "services/analytics/GAHandler.h"

namespace hr {

void ActivityManager::ActivityStarted() {
    if (AdsCalling::Instance) AdsCalling::Instance->LoadInterstitialAd();
    GAHandler::LogDesignEvent(DesignEvents::ActivityStarted(GameManager::GetCurrentActivityName()));
    GAHandler::LogProgressionEvent(ProgressionStatus::Start, PreferenceHandler::ActivityCount());
}

void ActivityManager::ActivityCompleted() {
    GAHandler::LogDesignEvent(DesignEvents::ActivityCompleted(GameManager::GetCurrentActivityName()));
    GAHandler::LogProgressionEvent(ProgressionStatus::Complete, PreferenceHandler::ActivityCount());
    // Has to follow the progression event, so that the completion carries the number its start
    // did. With 50 stored, this writes 51 and the next line brings it back to 50.
    PreferenceHandler::ActivityCount(PreferenceHandler::ActivityCount() + 1);
    PreferenceHandler::ActivityCount(std::clamp(PreferenceHandler::ActivityCount(), 0, MaxActivityCount));
}

} // namespace hr

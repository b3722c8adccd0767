/*
 * Schedules the reminders once the component has started and the permission is there. OnStarted
 * clears old reminders, and both it and a return from the background lead through Initialise into
 * ScheduleOnce, which waits, checks the permission and then lets the hourly and daily loops call
 * CreateNotification. These passes share the flag initialNotificationSent, so only the first
 * permitted one schedules anything.
 */
#include "core/NotificationManager.h"

#include <spdlog/spdlog.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "platform/Services.h"

namespace hr {

namespace {
constexpr std::int64_t SecondsPerHour = 3600;
constexpr std::int64_t SecondsPerDay = 24 * SecondsPerHour;
constexpr int HighImportance = 4;
} // namespace

std::string NotificationManager::NotificationData::DescriptionOfNotification() const {
    if (descriptionOfNotification.empty()) return {};
    int pick = Random::Range(0, static_cast<int>(descriptionOfNotification.size()));
    return descriptionOfNotification[static_cast<std::size_t>(pick)];
}

NotificationService* NotificationManager::Service() const {
    auto* services = Services::Of(world());
    return services ? services->notifications.get() : nullptr;
}

void NotificationManager::OnStarted() {
    if (!object().Parent()) object().KeepAcrossLoads();
    NotificationService* service = Service();
    if (!service) {
        spdlog::warn("Notifications: no notification service in this run; no reminders are scheduled");
        return;
    }
    service->CancelAllShown();
    service->CancelAllScheduled();
    channel = {ChannelId, "Default Channel", "Generic notifications", HighImportance};
    service->RegisterChannel(channel);
    Initialise();
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (!paused && Service()) Initialise();
}

// Both callers have checked that Service() is not null. The routine starts even while the
// permission is being asked for, since an answer given during the delay still counts.
void NotificationManager::Initialise() {
    if (!Service()->IsPermitted()) Service()->RequestPermission();
    Run(ScheduleOnce());
}

Routine NotificationManager::ScheduleOnce() {
    co_await Seconds(ScheduleDelaySeconds);
    // Several routines can be waiting at once. Nothing suspends between this test and the setting
    // of the flag, so the reminders are scheduled once.
    if (initialNotificationSent || !Service()->IsPermitted()) co_return;
    ScheduleHourly();
    ScheduleDaily();
    initialNotificationSent = true;
}

void NotificationManager::ScheduleHourly() {
    // Starts at 1 and stops short of the count: a count of 4 with a step of 3 hours gives 3, 6 and
    // 9 hours, or 10800, 21600 and 32400 seconds.
    for (int i = 1; i < noOfHourlyNotifications; ++i) CreateNotification(SecondsPerHour * i * notificationAfterHours);
}

void NotificationManager::ScheduleDaily() {
    // Includes the last day: a noOfDays of 2 gives 86400 and 172800 seconds.
    for (int i = 1; i <= noOfDays; ++i) CreateNotification(i * SecondsPerDay);
}

void NotificationManager::CreateNotification(std::int64_t secondsFromNow) {
    if (allNotifications.empty()) {
        spdlog::warn("Notifications: no reminder texts are configured; a reminder is skipped");
        return;
    }
    int pick = Random::Range(0, static_cast<int>(allNotifications.size()));
    const NotificationData& data = allNotifications[static_cast<std::size_t>(pick)];
    std::string text = data.DescriptionOfNotification();
    if (text.empty()) {
        spdlog::warn("Notifications: reminder \"{}\" has no text; it is skipped", data.TitleOfNotification);
        return;
    }
    CreateNotificationAndroid(data.TitleOfNotification, text, world().GetClock().WallSeconds() + secondsFromNow);
}

void NotificationManager::CreateNotificationAndroid(const std::string& Title, const std::string& Description,
                                                    std::int64_t fireTime) {
    NotificationService* service = Service();
    if (!service) return;
    service->RegisterChannel(channel);
    service->Schedule({Title, Description, "icon_small", "icon_large", fireTime}, ChannelId);
}

} // namespace hr

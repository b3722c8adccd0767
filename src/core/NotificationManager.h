#pragma once

// Reminders that bring the player back. Once a run, two seconds after the start, the game schedules a
// few reminders some hours apart and one a day for some days, each with a title and text drawn at
// random from the configured list. Every run first clears what the previous one scheduled; without the
// player's permission nothing is scheduled, and the permission is asked for at start and on every
// return from the background until it is given.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/Notifications.h"

namespace hr {

class NotificationManager : public Component {
public:
    struct NotificationData {
        std::string TitleOfNotification;
        std::vector<std::string> descriptionOfNotification;
        // One of the texts, drawn at random; empty when there is none.
        std::string DescriptionOfNotification() const;
    };

    static constexpr float ScheduleDelaySeconds = 2;
    static constexpr const char* ChannelId = "default_channelId";

    std::vector<NotificationData> allNotifications;
    int noOfHourlyNotifications = 0; // one more than the reminders on the hour schedule
    int notificationAfterHours = 0;
    int noOfDays = 0;
    NotificationChannel channel;
    bool initialNotificationSent = false;

    // Registers the channel again and schedules one reminder at `fireTime` (seconds since the epoch).
    void CreateNotificationAndroid(const std::string& Title, const std::string& Description, std::int64_t fireTime);

protected:
    void OnStarted() override;
    void OnApplicationPause(bool paused) override;

private:
    void Initialise();
    Routine ScheduleOnce();
    void ScheduleHourly();
    void ScheduleDaily();
    // A random entry and text, fired `secondsFromNow` from now; skipped (logged) with no text to show.
    void CreateNotification(std::int64_t secondsFromNow);
    NotificationService* Service() const;
};

} // namespace hr

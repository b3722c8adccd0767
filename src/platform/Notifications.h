#pragma once

// The device's local notifications: reminders scheduled for a wall-clock time, shown by the system
// while the game is not running. The permission is asked for once and answered later; until then
// IsPermitted reads false.

#include <cstdint>
#include <string>

namespace hr {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4; // the system's "high"
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTime = 0; // seconds since the Unix epoch, universal time
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void CancelAllShown() = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;

    virtual bool IsPermitted() const = 0;
    // Does not wait for the player's answer.
    virtual void RequestPermission() = 0;
};

} // namespace hr

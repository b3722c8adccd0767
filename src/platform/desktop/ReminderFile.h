#pragma once

// Local notifications on the desktop: nothing pops up, but the schedule is kept as a real device keeps
// it, in `reminders.json` in the data folder, so it survives the run and the next run can cancel it.
// The permission is remembered in the same file; whether a request grants it is the settings' choice
// ("notifications": {"grantOnRequest": true}).

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/FileSystem.h"
#include "platform/Notifications.h"

namespace hr {

class ReminderFile final : public NotificationService {
public:
    static constexpr const char* FileName = "reminders.json";

    ReminderFile(std::shared_ptr<FileSystem> files, std::filesystem::path folder, bool grantOnRequest);

    void CancelAllShown() override {}
    void CancelAllScheduled() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, const std::string& channelId) override;
    bool IsPermitted() const override;
    void RequestPermission() override;

    struct Scheduled {
        Notification notification;
        std::string channelId;
    };
    std::vector<Scheduled> Pending() const;

private:
    void Save();

    std::shared_ptr<FileSystem> files_;
    std::filesystem::path file_;
    bool grantOnRequest_;
    mutable std::mutex mutex_;
    nlohmann::json state_; // {"permitted": bool, "channels": {...}, "scheduled": [...]}
};

} // namespace hr

/*
 * Keeps the whole schedule as one JSON object in memory, read once by the constructor and written
 * back in full after each change. The constructor also repairs the object's shape, so the other
 * methods can use its keys without checking them. One mutex guards the object, and Save expects
 * its caller to hold it.
 */
#include "platform/desktop/ReminderFile.h"

#include <spdlog/spdlog.h>

namespace hr {

ReminderFile::ReminderFile(std::shared_ptr<FileSystem> files, std::filesystem::path folder, bool grantOnRequest)
    : files_(std::move(files)), file_(folder / FileName), grantOnRequest_(grantOnRequest) {
    std::string text;
    // With exceptions off, bad text parses to a discarded value, which is no object and so is
    // replaced below, as is the null left by a failed read.
    if (!files_->Read(file_, text)) state_ = nlohmann::json::parse(text, nullptr, false);
    if (!state_.is_object()) {
        if (!text.empty())
            spdlog::warn("Notifications: {} could not be read; starting an empty schedule", file_.string());
        state_ = nlohmann::json::object();
    }
    // Indexing adds a missing key as null, so one test covers both missing and wrongly typed. Each
    // key is repaired alone: a broken "scheduled" does not cost the channels.
    if (!state_["scheduled"].is_array()) state_["scheduled"] = nlohmann::json::array();
    if (!state_["channels"].is_object()) state_["channels"] = nlohmann::json::object();
    if (!state_["permitted"].is_boolean()) state_["permitted"] = false;
}

void ReminderFile::CancelAllScheduled() {
    std::lock_guard lock(mutex_);
    state_["scheduled"] = nlohmann::json::array();
    Save();
}

void ReminderFile::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(mutex_);
    // Keyed by id, so registering a channel again replaces its entry.
    state_["channels"][channel.id] = {
        {"name", channel.name}, {"description", channel.description}, {"importance", channel.importance}};
    Save();
}

void ReminderFile::Schedule(const Notification& notification, const std::string& channelId) {
    std::lock_guard lock(mutex_);
    state_["scheduled"].push_back({{"title", notification.title},
                                   {"text", notification.text},
                                   {"smallIcon", notification.smallIcon},
                                   {"largeIcon", notification.largeIcon},
                                   {"fireTime", notification.fireTime},
                                   {"channel", channelId}});
    Save();
}

bool ReminderFile::IsPermitted() const {
    std::lock_guard lock(mutex_);
    // Indexing a const object needs the key to exist; the constructor made sure of that, and of
    // the type.
    return state_["permitted"].get<bool>();
}

void ReminderFile::RequestPermission() {
    std::lock_guard lock(mutex_);
    // Without the setting a request changes nothing, and a permission already in the file stays.
    if (!grantOnRequest_) return;
    state_["permitted"] = true;
    Save();
}

std::vector<ReminderFile::Scheduled> ReminderFile::Pending() const {
    std::lock_guard lock(mutex_);
    std::vector<Scheduled> pending;
    // An entry that lacks a key gets empty text, or 0 for its time.
    for (const auto& entry : state_["scheduled"])
        pending.push_back({{entry.value("title", ""), entry.value("text", ""), entry.value("smallIcon", ""),
                            entry.value("largeIcon", ""), entry.value("fireTime", std::int64_t{0})},
                           entry.value("channel", "")});
    return pending;
}

void ReminderFile::Save() {
    // A failed write is only logged. The change stays in memory, and the next Save writes the full
    // state again.
    if (auto error = ReplaceFile(*files_, file_, state_.dump(2) + "\n"))
        spdlog::error("Notifications: could not write {}: {}", file_.string(), error.message());
}

} // namespace hr

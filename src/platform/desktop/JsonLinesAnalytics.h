#pragma once

// Analytics that stay on the machine: every event is appended as one JSON line, in plain words, to
// `analytics.jsonl` in the data folder. When the file reaches its size limit it becomes
// `analytics.jsonl.old` (replacing the previous one) and a new file starts, so the two never hold
// more than twice the limit. The remote configuration is the settings' own, delivered through the main
// thread's queue once the service is initialised, as a real service answers a moment after start.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Analytics.h"

namespace hr {

class JsonLinesAnalytics final : public AnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    using PostToMain = std::function<void(std::function<void()>)>;

    struct Config {
        std::map<std::string, std::string, std::less<>> remoteValues;
        std::uintmax_t fileLimitBytes = 1 << 20;
    };
    // From the settings' "analytics" section: "remoteConfig" (values as text or numbers) and
    // "fileLimitBytes".
    static Config ConfigFrom(const nlohmann::json& section);

    JsonLinesAnalytics(std::filesystem::path folder, Config config, PostToMain post);

    void Initialize() override;
    void DesignEvent(std::string_view name) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view firstLevel, std::string_view secondLevel) override;
    void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override;
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                 AdError error) override;
    std::optional<std::string> RemoteValue(std::string_view key) const override;

    const std::filesystem::path& File() const { return file_; }
    // One line of the journal, from any thread; the other stand-ins that report write theirs here too.
    void Append(const nlohmann::json& line);

private:
    void Deliver();

    std::filesystem::path file_;
    Config config_;
    PostToMain post_;
    std::mutex fileMutex_;
    bool endChecked_ = false; // whether the file's last line was looked at; under the mutex
    bool delivered_ = false;  // main thread only
};

} // namespace hr

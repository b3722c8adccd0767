/*
 * The event methods each build a JSON object and pass it to Append, which turns it into one line,
 * sets a full file aside and writes, all file work under one mutex. Remote values take another
 * path: ConfigFrom reads them from the settings, Initialize posts Deliver, and RemoteValue answers
 * nothing until Deliver has run.
 */
#include "platform/desktop/JsonLinesAnalytics.h"

#include <fstream>
#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace hr {

// Entries of the wrong type are skipped and the defaults stay. A remote value that is not a string
// is kept as its JSON text, so 3 becomes "3" and true becomes "true".
JsonLinesAnalytics::Config JsonLinesAnalytics::ConfigFrom(const nlohmann::json& section) {
    Config config;
    if (!section.is_object()) return config;
    if (auto remote = section.find("remoteConfig"); remote != section.end() && remote->is_object())
        for (const auto& [key, value] : remote->items())
            config.remoteValues[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // A negative or fractional limit is not an unsigned number, so it is ignored.
    if (auto limit = section.find("fileLimitBytes"); limit != section.end() && limit->is_number_unsigned())
        config.fileLimitBytes = limit->get<std::uintmax_t>();
    return config;
}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path folder, Config config, PostToMain post)
    : file_(folder / FileName), config_(std::move(config)), post_(std::move(post)) {}

void JsonLinesAnalytics::Initialize() {
    // The service outlives the frames that run posted work, so the posted delivery may hold it.
    post_([this] { Deliver(); });
}

void JsonLinesAnalytics::Deliver() {
    // Set before the event is raised, so a listener that calls RemoteValue already gets its
    // answer.
    delivered_ = true;
    RemoteConfigUpdated.Raise();
}

std::optional<std::string> JsonLinesAnalytics::RemoteValue(std::string_view key) const {
    if (!delivered_) return std::nullopt;
    auto it = config_.remoteValues.find(key);
    if (it == config_.remoteValues.end()) return std::nullopt;
    return it->second;
}

void JsonLinesAnalytics::DesignEvent(std::string_view name) {
    Append({{"event", "design"}, {"name", name}});
}

void JsonLinesAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view firstLevel,
                                          std::string_view secondLevel) {
    Append({{"event", "progression"}, {"status", NameOf(status)}, {"first", firstLevel}, {"second", secondLevel}});
}

void JsonLinesAnalytics::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                       std::string_view itemType, std::string_view itemId) {
    Append({{"event", "resource"},
            {"flow", NameOf(flow)},
            {"currency", currency},
            {"amount", amount},
            {"itemType", itemType},
            {"itemId", itemId}});
}

void JsonLinesAnalytics::AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                                 AdError error) {
    nlohmann::json line = {{"event", "ad"},
                           {"action", NameOf(action)},
                           {"type", NameOf(type)},
                           {"network", network},
                           {"placement", placement}};
    // The key is left out, not written as a "none" value, when nothing went wrong.
    if (error != AdError::None) line["error"] = NameOf(error);
    Append(line);
}

void JsonLinesAnalytics::Append(const nlohmann::json& line) {
    // Names come from the game; a stray byte is replaced rather than failing the whole line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Held through the size check, the rename and the write, so lines from several threads do not
    // mix and two threads cannot both set the file aside.
    std::lock_guard lock(fileMutex_);
    std::error_code error;
    // A missing file sets `error`, which skips both the look at its last byte and the renaming
    // below.
    auto size = std::filesystem::file_size(file_, error);
    // A game killed while appending leaves its last line cut short; this run's lines start on a new one.
    if (!endChecked_) {
        endChecked_ = true;
        std::ifstream previous(file_, std::ios::binary);
        if (!error && size > 0 && previous.seekg(-1, std::ios::end) && previous.get() != '\n') text = "\n" + text;
    }
    // With a limit of 1000 and a file of 950 bytes, a line of 50 still fits exactly, while one of
    // 60 would make 1010 and so goes to a new file. If the rename fails, the line is still added
    // to the current file.
    if (!error && size + text.size() > config_.fileLimitBytes) {
        auto old = file_;
        old += ".old";
        std::filesystem::rename(file_, old, error);
        if (error) spdlog::warn("Analytics: could not set {} aside: {}", file_.string(), error.message());
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text;
    if (!out) spdlog::warn("Analytics: could not append to {}", file_.string());
}

} // namespace hr

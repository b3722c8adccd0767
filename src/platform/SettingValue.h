#pragma once

// Reading the settings as the game wants them. The settings file can be edited by hand: a value of
// another kind than its reader wants (text where a number belongs, a number where a section belongs)
// is reported, naming the setting, and the reader's own default is used, so the game still starts.

#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace hr {

namespace detail {

template <typename T>
bool HoldsKind(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value.is_boolean();
    else if constexpr (std::is_arithmetic_v<T>)
        return value.is_number();
    else if constexpr (std::is_same_v<T, std::string>)
        return value.is_string();
    else
        return true;
}

inline void ReportWrongKind(std::string_view key, const nlohmann::json& value, std::string_view wanted) {
    std::string shown = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    spdlog::warn("The setting \"{}\" holds {}, which is not {}; its default is used.", key, shown, wanted);
}

} // namespace detail

// `key` of `section`, or `fallback` when the section or the key is missing or holds another kind.
template <typename T>
T SettingOr(const nlohmann::json& section, std::string_view key, T fallback) {
    if (!section.is_object()) return fallback;
    auto it = section.find(std::string(key));
    if (it == section.end()) return fallback;
    if (!detail::HoldsKind<T>(*it)) {
        detail::ReportWrongKind(key, *it,
                                std::is_same_v<T, bool>          ? "true or false"
                                : std::is_arithmetic_v<T>        ? "a number"
                                : std::is_same_v<T, std::string> ? "text"
                                                                 : "a value");
        return fallback;
    }
    return it->template get<T>();
}

// The section `key` of `settings`, or an empty one when it is missing or not a section.
inline nlohmann::json SettingSection(const nlohmann::json& settings, std::string_view key) {
    if (!settings.is_object()) return nlohmann::json::object();
    auto it = settings.find(std::string(key));
    if (it == settings.end()) return nlohmann::json::object();
    if (!it->is_object()) {
        detail::ReportWrongKind(key, *it, "a section");
        return nlohmann::json::object();
    }
    return *it;
}

} // namespace hr

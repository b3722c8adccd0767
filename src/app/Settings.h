#pragma once

// The shipped settings (assets/settings.json: addresses, keys, remote values and the stand-ins'
// behaviour) with single entries overridden by --settings FILE.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace hr {

struct LoadedSettings {
    nlohmann::json values;
    std::string error; // one line, empty on success
};

// Overrides merge key by key into nested objects; a value of another type than the shipped one is
// refused, so a typo cannot turn a number into text.
LoadedSettings LoadSettings(const std::string& shippedPath, const std::string& overridePath);

} // namespace hr

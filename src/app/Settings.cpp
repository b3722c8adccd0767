/*
 * Loads the shipped settings and lays an optional override file over them, checking each entry
 * against the shipped one. Errors travel back as text, and values is filled only when every step
 * succeeds.
 */
#include "app/Settings.h"

#include <fstream>

namespace hr {
namespace {

std::optional<nlohmann::json> ReadJson(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        // A syntax fault, or a number too large for any number the game reads.
        error = path + " is not valid JSON: " + e.what();
        return std::nullopt;
    }
}

// Whole and fractional numbers count as one kind, so 0.5 may replace 1.
bool SameKind(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.is_number() && b.is_number()) return true;
    return a.type() == b.type();
}

// Objects are merged key by key and anything else, arrays included, is replaced whole. The dotted
// path is for messages: key "units" under "ads.primary" is reported as 'ads.primary.units'. A
// failure can leave earlier entries already changed in into.
bool Merge(nlohmann::json& into, const nlohmann::json& from, const std::string& at, std::string& error) {
    for (auto& [key, value] : from.items()) {
        std::string path = at;
        if (!path.empty()) path += '.';
        path += key;
        if (!into.contains(key)) {
            error = "unknown setting '" + path + "'";
            return false;
        }
        nlohmann::json& target = into[key];
        if (target.is_object() && value.is_object()) {
            if (!Merge(target, value, path, error)) return false;
        } else if (!SameKind(target, value)) {
            error = "setting '" + path + "' must be a " + std::string(target.type_name());
            return false;
        } else {
            target = value;
        }
    }
    return true;
}

} // namespace

LoadedSettings LoadSettings(const std::string& shippedPath, const std::string& overridePath) {
    LoadedSettings result;
    auto shipped = ReadJson(shippedPath, result.error);
    if (!shipped) return result;
    if (!shipped->is_object()) {
        result.error = shippedPath + " must hold an object";
        return result;
    }
    if (!overridePath.empty()) {
        auto overrides = ReadJson(overridePath, result.error);
        if (!overrides) return result;
        if (!overrides->is_object()) {
            result.error = overridePath + " must hold an object";
            return result;
        }
        // A half-merged document never gets out, because this return comes before values is set.
        if (!Merge(*shipped, *overrides, "", result.error)) {
            result.error = overridePath + ": " + result.error;
            return result;
        }
    }
    result.values = std::move(*shipped);
    return result;
}

} // namespace hr

/*
 * Holds the preferences in a map and mirrors them to one JSON file. Load fills the map from the
 * main file or its backup, setters and deletions change the map and raise dirty_, and Save turns
 * the whole map into text for ReplaceFile. onDisk_ remembers the last good text of the main file,
 * which the next save hands over as the backup. An open Batch turns Save into a no-op until the
 * last batch ends.
 */
#include "platform/PreferenceStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/scene/World.h"

namespace hr {

namespace {

using Json = nlohmann::json;

// The float's shortest decimal form, held as the double it reads as. That prints as "0.1" rather than
// "0.10000000149011612" and still reads back as exactly the same float.
double ShortestDouble(float value) {
    // to_chars writes no terminator, so one byte is kept back for the one strtod needs. A float's
    // shortest form is far below 31 characters.
    char text[32];
    auto end = std::to_chars(text, text + sizeof(text) - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// The largest float in its short form reads back a hair above the float itself.
constexpr double LargestFloatText = 3.4028235e38;

} // namespace

PreferenceStore::PreferenceStore(std::shared_ptr<FileSystem> files, std::filesystem::path folder)
    : files_(std::move(files)), file_(folder / FileName) {
    // With an error code, create_directories reports failure without throwing; the store still
    // opens and Load runs.
    std::error_code made;
    std::filesystem::create_directories(file_.parent_path(), made);
    if (made) spdlog::error("Cannot create the data folder {}: {}", file_.parent_path().string(), made.message());
    Load();
}

void PreferenceStore::Load() {
    std::string text;
    std::error_code error = files_->Read(file_, text);
    // onDisk_ stays empty here, so the first save writes no backup.
    if (error == std::errc::no_such_file_or_directory) return; // a first run; a stray backup is not revived
    if (!error && ParseInto(text, values_)) {
        // The exact bytes are kept, so the next backup also holds entries that ParseInto skipped.
        onDisk_ = std::move(text);
        return;
    }

    const std::filesystem::path backup = WithSuffix(file_, ".bak");
    if (error) {
        spdlog::error("Cannot read the preferences {}: {}. Trying the last good copy {}.", file_.string(),
                      error.message(), backup.string());
    } else {
        const std::filesystem::path damaged = WithSuffix(file_, ".damaged");
        // Moving the damaged file away keeps its content from being overwritten by the next save.
        // After a mere read error the file stays where it is.
        std::error_code moved = files_->Rename(file_, damaged);
        spdlog::error("The preferences {} are damaged; set aside as {}{}. Using the last good copy {}.", file_.string(),
                      damaged.string(), moved ? " failed: " + moved.message() : "", backup.string());
    }
    values_.clear();
    std::string saved;
    // Read returns an error code, which is true on failure, so the parse runs only after a
    // successful read. When both copies fail, dirty_ stays false and Save writes nothing until a
    // value changes.
    if (files_->Read(backup, saved) || !ParseInto(saved, values_)) {
        values_.clear();
        spdlog::error("No good copy of the preferences at {}; starting from none.", backup.string());
        return;
    }
    // The main file is not a good copy: the next save rewrites it and leaves the backup as it is.
    dirty_ = true;
}

// Fails only when the text as a whole is not a JSON object, before `values` is touched. A single
// unusable entry is logged and skipped, and the rest still load.
bool PreferenceStore::ParseInto(const std::string& text, std::map<std::string, Value, std::less<>>& values) const {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    for (auto& [key, item] : json.items()) {
        if (item.is_number_integer()) {
            auto number = item.get<std::int64_t>();
            // Unsigned numbers are tested as unsigned because 18446744073709551615 would become -1
            // as a signed 64-bit value and seem to fit.
            bool fits = item.is_number_unsigned()
                            ? item.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                            : number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
            if (fits) {
                values[key] = static_cast<int>(number);
                continue;
            }
        } else if (item.is_number_float()) {
            auto number = item.get<double>();
            if (std::isfinite(number) && std::abs(number) <= LargestFloatText) {
                const double largest = std::numeric_limits<float>::max();
                // The clamp brings the saved text of the largest float back into range before the
                // cast.
                values[key] = static_cast<float>(std::clamp(number, -largest, largest));
                continue;
            }
        } else if (item.is_string()) {
            values[key] = item.get<std::string>();
            continue;
        }
        spdlog::warn("Preference \"{}\" in {} holds {}, which is not an int, float or text it can keep; ignored.", key,
                     file_.string(), item.dump());
    }
    return true;
}

// A whole float keeps its kind through the file: 2.0f is written as 2.0, not 2, so it loads as a
// float again.
std::string PreferenceStore::Serialize() const {
    Json json = Json::object();
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value))
            json[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            json[key] = ShortestDouble(*f);
        else
            json[key] = std::get<std::string>(value);
    }
    return json.dump(2) + "\n";
}

bool PreferenceStore::HasKey(std::string_view key) const {
    // The map's transparent comparison lets find take the view without building a string.
    return values_.find(key) != values_.end();
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* value = std::get_if<float>(&it->second)) return *value;
    // Ints beyond 24 bits may round: 16777217 reads as 16777216.
    if (auto* value = std::get_if<int>(&it->second)) return static_cast<float>(*value);
    return fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

// All setters end here. Storing an equal value leaves dirty_ alone and so causes no write.
// Variants compare by kind first, so replacing int 1 with float 1.0 counts as a change.
void PreferenceStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity. NaN also differs from itself, so Set would see a
    // change each time.
    if (!std::isfinite(value)) {
        spdlog::error("Preference \"{}\" cannot keep the value {}; it keeps its old value.", key, value);
        return;
    }
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PreferenceStore::Save() {
    // True here means the save was put off, not that the file is written.
    if (openBatches_ > 0) {
        saveHeld_ = true;
        return true;
    }
    if (!dirty_) return true;
    std::string text = Serialize();
    std::optional<std::string_view> backup;
    // The view points into onDisk_, which must not change until ReplaceFile has returned; the new
    // text is moved in only afterwards.
    if (onDisk_) backup = *onDisk_;
    if (std::error_code error = ReplaceFile(*files_, file_, text, backup)) {
        spdlog::error("Could not save the preferences to {}: {}. The file keeps the previous save; the changes "
                      "stay in memory and are written at the next save. Free some disk space or check the data "
                      "folder's permissions.",
                      file_.string(), error.message());
        // dirty_ and onDisk_ are left as they were, so a later Save tries again with the same
        // backup.
        return false;
    }
    onDisk_ = std::move(text);
    dirty_ = false;
    return true;
}

void PreferenceStore::SaveOnPauseAndQuit(World& world) {
    world.Paused.Add(this, &PreferenceStore::OnPaused);
    world.Quitting.Add(this, &PreferenceStore::OnQuitting);
}

void PreferenceStore::OnPaused(bool paused) {
    if (paused) Save();
}

void PreferenceStore::OnQuitting() {
    Save();
}

// The batch keeps a plain pointer, so the store must outlive it.
PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(&store) {
    ++store.openBatches_;
}

bool PreferenceStore::Batch::Commit() {
    if (!store_) return true;
    // Clearing store_ makes a second Commit, such as the destructor's, return true without
    // lowering the count again.
    PreferenceStore& store = *std::exchange(store_, nullptr);
    // With two nested batches the inner commit takes the count from 2 to 1 and returns; the outer
    // one reaches 0 and saves.
    if (--store.openBatches_ > 0) return true;
    store.saveHeld_ = false;
    return store.Save();
}

} // namespace hr

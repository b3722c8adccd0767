#pragma once

// The player's saved settings and progress: int, float and text values by key, kept in
// `preferences.json` in the data folder. Changes live in memory until Save writes them all at once.
//
// A save never leaves a broken file: it goes through ReplaceFile, and the file it replaces is kept as
// `preferences.json.bak`. On opening, a main file that cannot be read is set aside as
// `preferences.json.damaged` (and logged) and the last good copy is used. A save that fails is logged
// as an error, leaves the file on disk as it was, and keeps the changes for the next save.
//
// A key holds one kind of value at a time; setting another kind replaces it. Reading a key that is
// missing or of another kind gives the fallback, except that an int key reads as a float.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/Ref.h"
#include "platform/FileSystem.h"

namespace hr {

class World;

class PreferenceStore : public Referable {
public:
    static constexpr const char* FileName = "preferences.json";

    // Reads the store from `folder` at once (an absent file is an empty store).
    PreferenceStore(std::shared_ptr<FileSystem> files, std::filesystem::path folder);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    // A value that is not finite cannot be written to the file; it is refused with an error.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change to disk; true when the file now holds them. Nothing is written when nothing
    // changed. Inside a Batch the write waits for the batch's end.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }

    // Saves when the game is paused and when it quits.
    void SaveOnPauseAndQuit(World& world);

    // Several changes as one write: Save calls made while a batch is open are held, and the changes are
    // saved once when the last open batch commits (or goes out of scope).
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch() { Commit(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch; true unless the write it made failed.
        bool Commit();

    private:
        PreferenceStore* store_;
    };

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    bool ParseInto(const std::string& text, std::map<std::string, Value, std::less<>>& values) const;
    std::string Serialize() const;
    void Set(std::string_view key, Value value);
    void OnPaused(bool paused);
    void OnQuitting();

    std::shared_ptr<FileSystem> files_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::string> onDisk_; // what the main file holds, when it is a good copy
    bool dirty_ = false;
    int openBatches_ = 0;
    bool saveHeld_ = false;
};

} // namespace hr

#pragma once

// The desktop's file calls with faults on demand: one call can fail as on a full disk, or the game can
// be "killed" at a call, after which nothing more reaches the disk.

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/PosixFileSystem.h"

namespace hr::testing {

class FaultyFileSystem final : public FileSystem {
public:
    // Calls that change the disk, counted from 0 in the order they are made.
    int changes = 0;
    std::vector<std::string> log; // "Write preferences.json.tmp", ...

    // This change fails with `failure` and does nothing.
    std::optional<int> failAt;
    std::error_code failure = std::make_error_code(std::errc::no_space_on_device);
    // The process dies during this change: a write gets half its bytes out, anything else does not
    // happen, and no later change happens either.
    std::optional<int> killAt;

    std::error_code Read(const Path& file, std::string& out) override { return disk_.Read(file, out); }
    std::error_code Write(const Path& file, std::string_view data) override {
        if (auto stop = Intercept("Write", file)) {
            if (*stop == Stop::Killed) disk_.Write(file, data.substr(0, data.size() / 2));
            return Dead();
        }
        return disk_.Write(file, data);
    }
    std::error_code Sync(const Path& file) override { return Intercept("Sync", file) ? Dead() : disk_.Sync(file); }
    std::error_code Rename(const Path& from, const Path& to) override {
        return Intercept("Rename", from) ? Dead() : disk_.Rename(from, to);
    }
    std::error_code Remove(const Path& file) override {
        return Intercept("Remove", file) ? Dead() : disk_.Remove(file);
    }
    std::error_code SyncFolder(const Path& folder) override {
        return Intercept("SyncFolder", folder) ? Dead() : disk_.SyncFolder(folder);
    }

private:
    enum class Stop { Failed, Killed, AlreadyDead };

    std::optional<Stop> Intercept(const char* call, const Path& file) {
        if (dead_) return Stop::AlreadyDead;
        int index = changes++;
        log.push_back(std::string(call) + " " + file.filename().string());
        if (killAt && index == *killAt) {
            dead_ = true;
            return Stop::Killed;
        }
        if (failAt && index == *failAt) return Stop::Failed;
        return std::nullopt;
    }
    std::error_code Dead() const { return dead_ ? std::make_error_code(std::errc::io_error) : failure; }

    PosixFileSystem disk_;
    bool dead_ = false;
};

} // namespace hr::testing

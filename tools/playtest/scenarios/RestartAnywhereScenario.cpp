// restart-anywhere: the game killed at any moment of a first run comes back with its progress.
//
// The first run is played once, from an empty data folder to a class in the open school, on file calls
// that keep a copy of everything the data folder holds after each change to the disk, and half way
// through each write (a kill during it), and at a few moments between chosen by the seed. Each copy is
// what a game killed at that point leaves behind. For each chosen copy the game starts again on those
// files alone, in a folder of its own, and plays the tutorial on by touch from wherever it resumes to a
// class in the open school. The reopened save must hold every key the killed game had saved, with its
// value; at the end every class it had unlocked is still open, the tutorial is done, and the cash is
// the saved cash plus the journal's gains less its spending since the restart.
//
// Every distinct copy is replayed with HOMEROOM_RESTART_SWEEP=all; a number there replays that many,
// spread over the run, and "at:5,46" replays the kills of those numbers. By default a spread of six whose
// offset the seed chooses, and two moments (two and one under the sanitizers).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Player.h"
#include "Scenario.h"
#include "TutorialPlays.h"
#include "engine/scene/World.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/JsonLinesAnalytics.h"
#include "platform/desktop/PosixFileSystem.h"
#include "scenes/GameData.h"

namespace hr::playtest {
namespace {

// What the data folder holds at one moment: each file's bytes by name.
struct FolderState {
    std::string moment; // "after Rename preferences.json.tmp", "half way through Write ...", "at 73.2 s"
    std::map<std::string, std::string> files;
};

FolderState ReadFolder(const std::filesystem::path& folder, std::string moment) {
    FolderState state{std::move(moment), {}};
    PosixFileSystem disk;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        std::string bytes;
        if (!disk.Read(entry.path(), bytes)) state.files[entry.path().filename().string()] = std::move(bytes);
    }
    return state;
}

// The desktop's file calls, keeping what the folder holds after each change. A write is also kept half
// done: a kill during it leaves the first part of its bytes. Calls come from the game's other threads
// too (the consent answer), so each call and its copy happen as one.
class KeepingFileSystem final : public FileSystem {
public:
    explicit KeepingFileSystem(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Keeps what the folder holds now; its index among the states.
    std::size_t KeepNow(std::string moment) {
        std::lock_guard lock(mutex_);
        states_.push_back(ReadFolder(folder_, std::move(moment)));
        return states_.size() - 1;
    }
    // Every state kept so far, with how many saves were made and how many changes the disk saw.
    std::vector<FolderState> Take(int& saves, int& changes) {
        std::lock_guard lock(mutex_);
        saves = saves_;
        changes = changes_;
        return std::move(states_);
    }

    std::error_code Read(const Path& file, std::string& out) override { return disk_.Read(file, out); }
    std::error_code Write(const Path& file, std::string_view data) override {
        std::lock_guard lock(mutex_);
        if (InFolder(file)) {
            disk_.Write(file, data.substr(0, data.size() / 2));
            Keep("half way through Write", file);
        }
        return Kept("Write", file, disk_.Write(file, data));
    }
    std::error_code Sync(const Path& file) override {
        std::lock_guard lock(mutex_);
        return Kept("Sync", file, disk_.Sync(file));
    }
    std::error_code Rename(const Path& from, const Path& to) override {
        std::lock_guard lock(mutex_);
        // A file put in place of a saved one, not its last good copy: one save.
        if (InFolder(to) && !to.filename().string().ends_with(".bak")) ++saves_;
        return Kept("Rename", from, disk_.Rename(from, to));
    }
    std::error_code Remove(const Path& file) override {
        std::lock_guard lock(mutex_);
        return Kept("Remove", file, disk_.Remove(file));
    }
    std::error_code SyncFolder(const Path& folder) override {
        std::lock_guard lock(mutex_);
        return Kept("SyncFolder", folder, disk_.SyncFolder(folder));
    }

private:
    bool InFolder(const Path& file) const { return file.parent_path() == folder_; }
    void Keep(const char* when, const Path& file) {
        states_.push_back(ReadFolder(folder_, fmt::format("{} {}", when, file.filename().string())));
    }
    std::error_code Kept(const char* call, const Path& file, std::error_code result) {
        if (!InFolder(file) && file != folder_) return result;
        ++changes_;
        Keep(fmt::format("after {}", call).c_str(), file);
        return result;
    }

    std::filesystem::path folder_;
    PosixFileSystem disk_;
    std::mutex mutex_;
    std::vector<FolderState> states_;
    int saves_ = 0, changes_ = 0;
};

// Two states that differ only in the journal leave the game the same start.
std::string Key(const FolderState& state) {
    std::string key;
    for (const auto& [name, bytes] : state.files) {
        if (name == JsonLinesAnalytics::FileName) continue;
        key += name;
        key += '\0';
        key += bytes;
        key += '\0';
    }
    return key;
}

// The values the killed game had saved: what the store itself reopens, its main file or, when that is
// not whole, the last good copy beside it.
nlohmann::json SavedValues(const FolderState& state) {
    for (const char* suffix : {"", ".bak"}) {
        auto it = state.files.find(std::string(PreferenceStore::FileName) + suffix);
        if (it == state.files.end()) {
            if (*suffix == '\0') return nlohmann::json::object();
            continue;
        }
        auto json = nlohmann::json::parse(it->second, nullptr, false);
        if (json.is_object()) return json;
    }
    return nlohmann::json::object();
}

// The journal's cash gained less spent, from byte `from` on.
long CashFlowSince(const std::filesystem::path& journal, std::size_t from) {
    std::string text;
    PosixFileSystem().Read(journal, text);
    long flow = 0;
    std::size_t at = std::min(from, text.size());
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        auto line = nlohmann::json::parse(text.substr(at, end - at), nullptr, false);
        at = end + 1;
        if (!line.is_object() || line.value("event", "") != "resource" || line.value("currency", "") != "Cash")
            continue;
        const long amount = static_cast<long>(line.value("amount", 0.0));
        flow += line.value("flow", "") == "Source" ? amount : -amount;
    }
    return flow;
}

// The classes a save holds open.
std::set<std::string> Unlocked(const nlohmann::json& saved) {
    std::set<std::string> open;
    for (const char* name : {"Science", "Art", "Math", "Physics", "History", "GK"})
        if (saved.contains(name) && saved[name].is_number_integer() && saved[name].get<int>() == 1) open.insert(name);
    return open;
}

// Which states to replay: every one, a number of them spread over the run, or by default six spread
// with an offset the seed picks, and the moments.
std::vector<std::size_t> Chosen(const std::vector<std::size_t>& distinct, const std::vector<std::size_t>& moments,
                                std::uint64_t seed) {
    const char* wanted = std::getenv("HOMEROOM_RESTART_SWEEP");
    std::string sweep = wanted ? wanted : "";
    if (sweep == "all") {
        std::vector<std::size_t> all = distinct;
        all.insert(all.end(), moments.begin(), moments.end());
        return all;
    }
    if (sweep.starts_with("at:")) { // "at:3,17": those states, as a failure named them
        std::vector<std::size_t> listed;
        for (std::size_t at = 3; at < sweep.size(); at = sweep.find(',', at) + 1) {
            listed.push_back(static_cast<std::size_t>(std::atoi(sweep.c_str() + at)));
            if (sweep.find(',', at) == std::string::npos) break;
        }
        return listed;
    }
    std::size_t count = UnderSanitizers ? 2 : 6;
    if (!sweep.empty()) count = static_cast<std::size_t>(std::max(1, std::atoi(sweep.c_str())));
    std::vector<std::size_t> chosen;
    const double stride = static_cast<double>(distinct.size()) / static_cast<double>(count);
    const double offset = stride * static_cast<double>(seed % 7) / 7.0;
    for (std::size_t i = 0; i < count && i < distinct.size(); ++i)
        chosen.push_back(distinct[std::min(distinct.size() - 1, static_cast<std::size_t>(offset + stride * i))]);
    chosen.insert(chosen.end(), moments.begin(), moments.end());
    return chosen;
}

void Restore(const FolderState& state, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : state.files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

void Expect(bool holds, const std::string& what) {
    if (!holds) throw Failure(what);
}

// A new start on the files `state` left, played to the end of the tutorial.
void ReplayFrom(Player& player, const PlayerSetup& first, const FolderState& state, std::size_t index) {
    const std::string at = fmt::format("the kill {} ({})", index, state.moment);
    PlayerSetup setup = first;
    setup.data = first.data / fmt::format("restart-{}", index);
    setup.files = nullptr;
    setup.shots.clear();
    Restore(state, setup.data);
    const nlohmann::json saved = SavedValues(state);
    const auto journal = setup.data / JsonLinesAnalytics::FileName;
    const std::size_t journalBefore =
        state.files.contains(JsonLinesAnalytics::FileName) ? state.files.at(JsonLinesAnalytics::FileName).size() : 0;
    fmt::print("restart-anywhere: a new start after {}\n", at);
    std::fflush(stdout);
    player.Restart(setup);

    // The reopened save holds what was saved, each key with its value.
    PreferenceStore& store = player.game().preferences();
    for (const auto& [key, value] : saved.items()) {
        Expect(store.HasKey(key), fmt::format("after {} the saved key {} is gone", at, key));
        if (value.is_number_integer())
            Expect(store.GetInt(key) == value.get<int>(),
                   fmt::format("after {} {} reads {}, saved {}", at, key, store.GetInt(key), value.get<int>()));
    }
    const int savedCash = saved.value("Cash", 0);

    FinishTheTutorial(player);

    Expect(GameData::Flag(player.world(), GameData::IsIntroFTUE)->GetValue(),
           fmt::format("after {} the tutorial did not finish", at));
    const nlohmann::json now = SavedValues(ReadFolder(setup.data, "the end"));
    for (const std::string& name : Unlocked(saved))
        Expect(Unlocked(now).contains(name), fmt::format("after {} the unlocked {} class is locked again", at, name));
    const long expected = savedCash + CashFlowSince(journal, journalBefore);
    const int cash = GameData::Cash(player.world())->GetValue();
    Expect(cash == expected, fmt::format("after {} the cash is {}, but the saved {} and the journal since make {}", at,
                                         cash, savedCash, expected));
}

} // namespace

PLAYTEST(RestartAnywhere, "restart-anywhere",
         "The first run killed after each write to the disk and at random moments, restarted to the tutorial's end") {
    const PlayerSetup first = player.setup();
    const auto folder = first.data / "first-run";
    std::filesystem::create_directories(folder);
    auto keeping = std::make_shared<KeepingFileSystem>(folder);
    PlayerSetup recorded = first;
    recorded.data = folder;
    recorded.files = keeping;
    player.Restart(recorded);

    // A few moments between the writes, by the seed, in game seconds of the first run.
    std::mt19937_64 random(first.seed);
    std::vector<float> moments;
    const int momentCount = UnderSanitizers ? 1 : 2;
    moments.reserve(momentCount);
    for (int i = 0; i < momentCount; ++i) moments.push_back(std::uniform_real_distribution<float>(5, 330)(random));
    std::sort(moments.begin(), moments.end());
    float played = 0;
    std::vector<std::size_t> momentStates;
    player.SetEachFrame([&] {
        played += 1.0f / 30.0f;
        if (momentStates.size() < moments.size() && played >= moments[momentStates.size()])
            momentStates.push_back(keeping->KeepNow(fmt::format("at {:.1f} s", played)));
    });
    PlayTheFirstRun(player);
    player.SetEachFrame({});
    int saves = 0, changes = 0;
    const std::vector<FolderState> states = keeping->Take(saves, changes);

    // One replay for each distinct start the run could have left.
    std::vector<std::size_t> distinct;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (std::find(momentStates.begin(), momentStates.end(), i) != momentStates.end()) continue;
        if (seen.insert(Key(states[i])).second) distinct.push_back(i);
    }
    fmt::print(
        "restart-anywhere: the first run saved {} times in {} changes to the disk, leaving {} states of its data "
        "folder, {} of them distinct\n",
        saves, changes, states.size(), distinct.size());
    for (std::size_t index : Chosen(distinct, momentStates, first.seed))
        ReplayFrom(player, first, states[index], index);
}

} // namespace hr::playtest

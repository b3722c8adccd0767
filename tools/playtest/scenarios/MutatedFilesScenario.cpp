// mutated-files: the game started on damaged files plays on. Each of six rounds (three under the
// sanitizers) damages, as the seed chooses, the content file the game reads, a save from after the
// tutorial (beside its last good copy or not) and the consent answer, starts the game on them from the
// splash, answers what it asks, walks to the science class and plays whatever it offers with random
// taps. The damage is reported in the log as it goes; the game must neither crash nor stop answering.

#include <fstream>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Player.h"
#include "Scenario.h"
#include "SchoolRoutes.h"
#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/PosixFileSystem.h"
#include "scenes/school/FloorPlan.h"
#include "support/Mutations.h"

namespace hr::playtest {
namespace {

// The desktop's file calls, reading a damaged copy in place of one file.
class DamagedFile final : public FileSystem {
public:
    DamagedFile(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    std::error_code Read(const Path& file, std::string& out) override {
        if (file.filename() != name_) return disk_.Read(file, out);
        out = text_;
        return {};
    }
    std::error_code Write(const Path& file, std::string_view data) override { return disk_.Write(file, data); }
    std::error_code Sync(const Path& file) override { return disk_.Sync(file); }
    std::error_code Rename(const Path& from, const Path& to) override { return disk_.Rename(from, to); }
    std::error_code Remove(const Path& file) override { return disk_.Remove(file); }
    std::error_code SyncFolder(const Path& folder) override { return disk_.SyncFolder(folder); }

private:
    std::string name_, text_;
    PosixFileSystem disk_;
};

std::string Read(const std::filesystem::path& file) {
    std::string text;
    PosixFileSystem().Read(file, text);
    return text;
}

void Put(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Walks to the science class and plays what it offers with random taps, for about `seconds`.
void PlayALittle(Player& player, std::mt19937_64& random, float seconds) {
    const Vec2 thumb{540, 330};
    if (Object* teacher = player.Find("Player"); teacher && player.world().ActiveScene() == "Gameplay") {
        const Vec3 science = FloorPlan::Get().entrances[3].trigger.center;
        try {
            WalkRoute(player, teacher->transform(), science, thumb,
                      [&] { return player.Shown("ActivitySelectorButton"); });
        } catch (const Failure&) {
            // A save that lost its progress keeps the school closed: the walk may not get there.
        }
    }
    for (float played = 0; played < seconds; played += 0.25f) {
        auto buttons = player.TappableButtons();
        if (!buttons.empty() && std::uniform_int_distribution<int>(0, 2)(random) > 0)
            player.Tap(buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)]);
        else
            player.Tap({std::uniform_real_distribution<float>(40, 1040)(random),
                        std::uniform_real_distribution<float>(40, 1880)(random)});
        player.Wait(0.25f);
    }
}

} // namespace

PLAYTEST(MutatedFiles, "mutated-files", "Damaged content, save and consent files: the game says so and plays on") {
    // Every word the game says of the damage is expected here; only a crash or a hang is a fault.
    player.ExpectLog("");
    const PlayerSetup base = player.setup();
    const std::string content = Read(base.assets / "content" / "Content.csv");
    const nlohmann::json played = {{"IsTutorialFinish", 1},
                                   {"IsIntroFTUE", 1},
                                   {"IsLockTutorialComplete", 1},
                                   {"IsTeacherSelectionShown", 1},
                                   {"IsTutorialShown", 1},
                                   {"TutorialCount", 7},
                                   {"Science", 1},
                                   {"Cash", 500},
                                   {"IsInternetOn", 0}};
    const std::string save = played.dump(2) + "\n", consent = R"({"personalisedAds": true})"
                                                              "\n";
    std::mt19937_64 random(base.seed);
    const int rounds = UnderSanitizers ? 3 : 6;
    for (int round = 0; round < rounds; ++round) {
        const std::uint64_t seed = base.seed * 100 + static_cast<std::uint64_t>(round);
        PlayerSetup setup = base;
        setup.shots.clear();
        setup.data = base.data / fmt::format("round-{}", round);
        std::filesystem::create_directories(setup.data);
        Put(setup.data / PreferenceStore::FileName, testing::Mutate(save, seed).text);
        if (round % 2) Put(setup.data / (std::string(PreferenceStore::FileName) + ".bak"), save);
        Put(setup.data / "consent.json", round % 3 == 0 ? testing::Mutate(consent, seed + 1).text : consent);
        setup.files = std::make_shared<DamagedFile>("Content.csv", testing::Mutate(content, seed + 2).text);
        player.Restart(setup);

        // The forms a damaged save brings back are answered; then the school, or whatever the save left.
        for (float waited = 0; waited < 30 && !(player.world().ActiveScene() == "Gameplay" && GameManager::instance);
             waited += 0.5f) {
            if (player.CanTap("Consent Allow")) player.TapWidget("Consent Allow");
            if (player.CanTap("PickFemale")) player.TapWidget("PickFemale");
            if (player.CanTap("ConfirmTeacher")) player.TapWidget("ConfirmTeacher");
            player.Wait(0.5f);
        }
        PlayALittle(player, random, 15);
    }
}

} // namespace hr::playtest

// The files the game reads, damaged in every way a seed can choose, read through the game's own
// loaders: the content file, the saved preferences and the settings. Each damaged copy either reads,
// or is refused with a log line (or an error) naming the file; none crashes or hangs, and the game
// still starts on what is left.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/Settings.h"
#include "core/MetaData.h"
#include "core/Preferences.h"
#include "engine/scene/World.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/PosixFileSystem.h"
#include "scenes/GameData.h"
#include "services/ads/AdsCalling.h"
#include "services/analytics/GAHandler.h"
#include "support/LogCapture.h"
#include "support/Mutations.h"
#include "support/TempFolder.h"

namespace hr {
namespace {

namespace fs = std::filesystem;

fs::path AssetDir() {
    if (const char* dir = std::getenv("HOMEROOM_ASSETS")) return dir;
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

// Reads in binary so that the bytes arrive unchanged. A file that cannot be opened yields an empty
// string.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Put(const fs::path& file, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before any loader opens it. Truncating removes what the previous seed left.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Only warnings and worse count; an informational line that mentions the file is no refusal.
bool Logged(const testing::LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines())
        if (line.level >= spdlog::level::warn && line.text.find(part) != std::string::npos) return true;
    return false;
}

class MutatedFiles : public ::testing::Test {
protected:
    testing::TempFolder temp{"mutated"};
    // Refers into temp and so must be declared after it, since members are built in order of
    // declaration.
    const fs::path& folder = temp.path;
    // A failed ASSERT leaves a test early, with Preferences still bound to a store from the loop
    // body that no longer exists. Unbinding here keeps that pointer from reaching the next test.
    void TearDown() override {
        Preferences::Bind(nullptr);
        DBManager::Reset();
    }
};

// 30 of each kind of damage.
constexpr std::uint64_t Seeds = 14 * 30;

TEST_F(MutatedFiles, DamagedContentReadsWhatItCanOrIsRefusedNamingTheFile) {
    const std::string shipped = Contents(AssetDir() / "content" / "Content.csv");
    // Without this check a missing content file would pass as an empty text, and the seeds would
    // damage nothing.
    ASSERT_FALSE(shipped.empty());
    const fs::path content = folder / "content";
    fs::create_directories(content);
    for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
        const testing::Mutation mutation = testing::Mutate(shipped, seed);
        // The trace names the seed and the kind of damage, which is enough to repeat one failing
        // case.
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + mutation.kind);
        Put(content / "Content.csv", mutation.text);
        PreferenceStore store(std::make_shared<PosixFileSystem>(), folder / "save");
        Preferences::Bind(&store);
        World world(std::make_shared<ManualClock>(), seed);
        GameData::RegisterContent(world, content, std::make_shared<PosixFileSystem>());
        auto meta = world.Load<MetaData>(GameData::ContentName);
        ASSERT_TRUE(meta);
        // Capture begins after the asset was fetched, so the line looked for must come from Init
        // or LoadData.
        testing::LogCapture log;
        meta->Init();
        if (!meta->LoadData()) {
            EXPECT_TRUE(Logged(log, "Content")) << "refused without naming the file";
        }
        // What was read can be asked for, as the classes and lessons do.
        for (const ClassInfo& c : meta->ClassMeta->ClassMetaData) meta->ClassMeta->GetClassData(c.ClassName);
        // The results are thrown away: what matters is that the calls return. Damage may have left
        // a bank with fewer than the five questions asked for, or with none.
        for (const auto& bank : {meta->ArtClassQuestions, meta->HistoryClassQuestions, meta->MathClassQuestions,
                                 meta->ScienceClassQuestions})
            bank->GetRandomQuestions(5);
        for (const ColorData& c : meta->ColorMixingMeta->ColorDatas) {
            meta->ColorMixingMeta->GetColorToBeMade(c.Result);
            meta->ColorMixingMeta->GetResultColor(c.Color1, c.Color2);
        }
        // The store is local to this pass, so it is unbound before the closing brace destroys it.
        Preferences::Bind(nullptr);
        DBManager::Reset();
    }
}

// A save as a player's game leaves it after the tutorial, with a good copy beside it.
std::string PlayedSave() {
    // Cash is the value the test follows: 1250 read back means that the good copy was used.
    nlohmann::json save = {{"IsTutorialFinish", 1},
                           {"IsLockTutorialComplete", 1},
                           {"IsIntroFTUE", 1},
                           {"IsTeacherSelectionShown", 1},
                           {"TutorialCount", 7},
                           {"Cash", 1250},
                           {"History", 1},
                           {"Science", 1},
                           {"MusicVolume", 0.75},
                           {"MetaFileNameToLoad", "Content"},
                           {"Science_Class_Stars", 2}};
    return save.dump(2) + "\n";
}

TEST_F(MutatedFiles, DamagedPreferencesAreReadOrSetAsideForTheLastGoodCopy) {
    const std::string good = PlayedSave();
    for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
        const testing::Mutation mutation = testing::Mutate(good, seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + mutation.kind);
        // Emptied for every seed; otherwise a backup written by an even seed would still be there
        // for the odd one after it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path file = folder / PreferenceStore::FileName;
        Put(file, mutation.text);
        const bool withBackup = seed % 2 == 0;
        if (withBackup) Put(fs::path(file.string() + ".bak"), good);
        // The capture has to exist before the store, because the store reads its file while being
        // constructed and any complaint is logged then.
        testing::LogCapture log;
        PreferenceStore store(std::make_shared<PosixFileSystem>(), folder);
        // With exceptions off, broken text parses to a discarded value, which is not an object.
        // Text that is valid JSON but holds, say, an array or a number counts as damaged in the
        // same way.
        const auto parsed = nlohmann::json::parse(mutation.text, nullptr, false);
        if (!parsed.is_object()) {
            EXPECT_TRUE(Logged(log, file.string())) << "a damaged save was taken without a word";
            // Even seeds have a backup and must give 1250. Odd seeds have nothing to fall back on,
            // so the key is absent and reads as 0.
            EXPECT_EQ(store.GetInt("Cash"), withBackup ? 1250 : 0) << "the last good copy was not used";
        }
        // The store keeps working: a change reaches the disk and reads back.
        store.SetInt("Cash", 7);
        EXPECT_TRUE(store.Save());
        // A second store over the same folder has to read the disk, so the 7 it returns cannot
        // come from the first store's memory.
        PreferenceStore reopened(std::make_shared<PosixFileSystem>(), folder);
        EXPECT_EQ(reopened.GetInt("Cash"), 7);
    }
}

TEST_F(MutatedFiles, DamagedSettingsAreRefusedNamingTheFileOrTheGameStartsOnThem) {
    const fs::path shippedFile = AssetDir() / "settings.json";
    const std::string shipped = Contents(shippedFile);
    const fs::path file = folder / "settings.json";
    int started = 0;
    for (std::uint64_t seed = 0; seed < 14 * 6; ++seed) {
        const testing::Mutation mutation = testing::Mutate(shipped, seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + mutation.kind);
        // Each damaged text is tried in both roles: alone as the main settings file, and laid over
        // the intact shipped one. That makes 84 seeds and 168 loads.
        for (bool asOverride : {false, true}) {
            Put(file, mutation.text);
            LoadedSettings settings =
                asOverride ? LoadSettings(shippedFile.string(), file.string()) : LoadSettings(file.string(), "");
            if (!settings.error.empty()) {
                EXPECT_NE(settings.error.find(file.string()), std::string::npos) << settings.error;
                // The message must fit on one line, even when the damage puts line breaks into the
                // text being reported.
                EXPECT_EQ(settings.error.find('\n'), std::string::npos) << "not one line: " << settings.error;
                continue;
            }
            // The settings were taken: the game starts on them and runs its services for a moment.
            GameSetup setup;
            setup.assets = AssetDir();
            setup.data = folder / "data";
            setup.settings = settings.values;
            setup.clock = std::make_shared<ManualClock>();
            setup.firstScene = "Services";
            setup.registerExtra = [](World& world) {
                world.RegisterScene("Services", 0, [](Object& root) {
                    root.world().CreateObject("Analytics", &root).Add<GAHandler>();
                    root.world().CreateObject("Ads", &root).Add<AdsCalling>();
                });
            };
            auto game = std::make_unique<Game>(std::move(setup));
            ASSERT_TRUE(game->Start());
            for (int i = 0; i < 10; ++i) game->Frame(1.0f / 30);
            // Started games share one data folder, so this one is closed before the next opens it.
            game.reset();
            ++started;
        }
    }
    // Guards against a loader that refuses everything, which would satisfy the checks above
    // without a single game being started.
    EXPECT_GT(started, 0);
}

// Numbers beyond any type used to escape the reader as an exception, which ended the program.
TEST_F(MutatedFiles, SettingsWithANumberTooLargeForAnyTypeAreRefusedInOneLine) {
    const fs::path file = folder / "settings.json";
    for (const char* number : {"1e999", "-1e400"}) {
        // Both numbers lie outside the range of a double, which ends near 1.8e308, while the JSON
        // around them is well formed. Only the size of the number can therefore cause the refusal.
        Put(file, std::string(R"({"web": {"standIn": false}, "consent": {"answerSeconds": )") + number + "}}");
        LoadedSettings settings = LoadSettings(file.string(), "");
        EXPECT_NE(settings.error.find(file.string()), std::string::npos) << settings.error;
        // The same file again, now as the override: the error must name it and not the intact file
        // beneath.
        settings = LoadSettings((AssetDir() / "settings.json").string(), file.string());
        EXPECT_NE(settings.error.find(file.string()), std::string::npos) << settings.error;
    }
}

} // namespace
} // namespace hr

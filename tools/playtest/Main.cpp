// homeroom-playtest NAME [--seed N] [--data-dir DIR] [--shots DIR], or --list: plays a scenario of the
// real game by touch on a fixed clock and exits 0, or says what it was waiting for.

#include <cstdio>
#include <filesystem>
#include <memory>

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "LogWatch.h"
#include "Player.h"
#include "Scenario.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/Window.h"

namespace hr::playtest {

// The list is a function-local static because registrars in other source files add to it during
// static initialization, whose order across files is not fixed. The first call builds the vector,
// whichever file makes it.
std::vector<Scenario>& Scenarios() {
    static std::vector<Scenario> all;
    return all;
}

// One watch serves the whole process, however many games a scenario starts. The static pointer
// owns it; the logger set up in Run only borrows it.
LogWatch& TheLogWatch() {
    static auto watch = std::make_shared<LogWatch>();
    return *watch;
}

namespace {

// Prepares the setup as the scenario asks, then plays it with pictures drawn at the reference size.
void Play(const Scenario& scenario, PlayerSetup& setup) {
    // The preparation must come first: Player copies the setup and starts the game in its
    // constructor, so later changes to `setup` would not reach that game.
    if (scenario.prepare) scenario.prepare(setup);
    Player player(setup);
    // The renderer is looked up for each picture, since a restart replaces the world it belongs
    // to. Returning false, with no renderer or a failed save, makes Shot throw.
    player.SetCapture([&player](const std::filesystem::path& path) {
        Renderer* renderer = player.world().Module<Renderer>();
        return renderer && renderer->Capture(1080, 1920).SavePng(path.string());
    });
    scenario.play(player);
    // Frame checks the log after each frame; this last check catches what was logged after the
    // final one.
    player.CheckLog();
}

} // namespace

// The scene and extra registrations of the calling scenario are cleared so that the other one
// starts from its own preparation. Data folder, settings, seed and file calls stay as `base` has
// them, so saves already in that folder are seen. If two scenarios share a name, the last
// registered is played.
void PlayScenario(const std::string& name, const PlayerSetup& base, const std::string& shotsFolder) {
    const Scenario* scenario = nullptr;
    for (auto& s : Scenarios())
        if (s.name == name) scenario = &s;
    if (!scenario) throw Failure("no scenario called " + name);
    PlayerSetup setup = base;
    setup.firstScene.clear();
    setup.registerExtra = {};
    setup.shots = shotsFolder;
    Play(*scenario, setup);
}

namespace {

// Returns 0 for a pass or a listing, 1 when the scenario throws Failure, and 2 when something
// needed before play is missing. The final 0 given to setenv keeps a driver already chosen in the
// environment.
int Run(int argc, char** argv) {
    // A playtest needs no display and no sound card; it draws off screen and hears nothing.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    CLI::App app{"Plays a scenario of the game by touch.", "homeroom-playtest"};
    std::string name, dataDir, shots, settingsFile;
    std::uint64_t seed = 1;
    bool list = false;
    app.add_option("name", name, "The scenario to play");
    app.add_option("--seed", seed, "Seed for all chance in the game");
    app.add_option("--data-dir", dataDir, "Folder for saves (default: a fresh temporary one)");
    app.add_option("--shots", shots, "Save pictures of key moments into this folder");
    app.add_option("--settings", settingsFile, "JSON file whose entries override the shipped settings");
    app.add_flag("--list", list, "List the scenarios");
    // This macro returns from Run itself on --help or a bad argument, before any folder is
    // touched.
    CLI11_PARSE(app, argc, argv);

    if (list) {
        for (auto& s : Scenarios()) std::printf("%s\n", s.name.c_str());
        return 0;
    }
    const Scenario* scenario = nullptr;
    for (auto& s : Scenarios())
        if (s.name == name) scenario = &s;
    if (!scenario) {
        std::fprintf(stderr, "homeroom-playtest: no scenario called '%s' (see --list)\n", name.c_str());
        return 2;
    }
    auto assets = FindAssets();
    if (!assets) {
        std::fprintf(stderr, "homeroom-playtest: the asset folder was not found next to the program\n");
        return 2;
    }
    auto settings = LoadSettings((*assets / "settings.json").string(), settingsFile);
    if (!settings.error.empty()) {
        std::fprintf(stderr, "homeroom-playtest: %s\n", settings.error.c_str());
        return 2;
    }

    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(spdlog::level::warn);
    // The logger passes info and above to the watch, while the console shows only warnings and
    // worse. The empty deleter is needed because the static in TheLogWatch already owns the
    // object.
    auto logger = std::make_shared<spdlog::logger>(
        "homeroom", spdlog::sinks_init_list{console, std::shared_ptr<LogWatch>(&TheLogWatch(), [](LogWatch*) {})});
    logger->set_level(spdlog::level::info);
    spdlog::set_default_logger(logger);

    std::filesystem::path data = dataDir;
    bool temporary = data.empty();
    if (temporary) {
        // The process id keeps runs going on at the same time apart. Ids are reused, so whatever
        // an earlier run left under this name is removed first.
        data = std::filesystem::temp_directory_path() / ("homeroom-playtest-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
    }
    std::filesystem::create_directories(data);

    // Deletes the temporary folder on every return below; for a folder given with --data-dir the
    // path is empty and nothing is removed. The error code keeps the destructor from throwing.
    struct Cleanup {
        std::filesystem::path folder;
        ~Cleanup() {
            std::error_code ec;
            if (!folder.empty()) std::filesystem::remove_all(folder, ec);
        }
    } cleanup{temporary ? data : std::filesystem::path()};

    PlayerSetup setup;
    setup.assets = *assets;
    setup.data = data;
    setup.shots = shots;
    setup.settings = settings.values;
    setup.seed = seed;
    // Pictures need a drawing context; without --shots nothing is drawn at all.
    std::unique_ptr<Window> window;
    if (!shots.empty()) {
        WindowOptions options;
        options.size = {1080, 1920};
        options.hidden = true;
        std::string problem;
        // The window is opened before the game starts and stays in scope until Run returns, so it
        // outlives the Player inside Play.
        window = Window::Open(options, &problem);
        if (!window) {
            std::fprintf(stderr, "homeroom-playtest: no drawing context for --shots: %s\n", problem.c_str());
            return 2;
        }
    }
    try {
        Play(*scenario, setup);
    } catch (const Failure& f) {
        std::fprintf(stderr, "%s (seed %llu): %s\n", scenario->name.c_str(), static_cast<unsigned long long>(seed),
                     f.what());
        return 1;
    }
    std::printf("%s (seed %llu): passed\n", scenario->name.c_str(), static_cast<unsigned long long>(seed));
    return 0;
}

} // namespace
} // namespace hr::playtest

int main(int argc, char** argv) {
    return hr::playtest::Run(argc, argv);
}

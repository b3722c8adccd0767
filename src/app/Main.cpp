// homeroom: the game on the desktop. Checks its options, settings, assets and display, then plays
// until the window is closed; any problem before that is one clear line and a non-zero exit.

#include <cstdio>
#include <filesystem>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/DesktopLoop.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "app/Settings.h"
#include "engine/render/Picture.h"
#include "engine/render/View.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/Window.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "homeroom: %s\n", message.c_str());
    return 1;
}

void StartLog(const std::filesystem::path& data) {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(spdlog::level::warn);
    std::vector<spdlog::sink_ptr> sinks{console};
    try {
        sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>((data / "homeroom.log").string(), true));
    } catch (const spdlog::spdlog_ex&) {
        // No log file: the console still shows warnings and errors.
    }
    auto logger = std::make_shared<spdlog::logger>("homeroom", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

} // namespace

int main(int argc, char** argv) {
    hr::ParsedOptions parsed = hr::ParseOptions(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode ? stderr : stdout);
        return parsed.exitCode;
    }
    const hr::Options& options = *parsed.options;

    auto assets = hr::FindAssets();
    if (!assets) return Fail("the game's assets were not found beside the program; build it with ./play");
    auto settings = hr::LoadSettings((*assets / "settings.json").string(), options.settingsFile);
    if (!settings.error.empty()) return Fail(settings.error);

    std::filesystem::path data = hr::DataFolder(options.dataDir);
    std::string problem;
    auto lock = hr::DataFolderLock::Acquire(data, problem);
    if (!lock) return Fail(problem);
    StartLog(data);

    hr::WindowOptions windowOptions;
    windowOptions.size = {options.windowWidth, options.windowHeight};
    auto window = hr::Window::Open(windowOptions, &problem);
    if (!window) return Fail(problem);
    // The school's apple on its books, drawn for the title bar and the task list.
    constexpr int IconPixels = 256;
    if (auto icon = hr::Picture::Load((*assets / "ui" / "window_icon.svg").string(), IconPixels))
        window->SetIcon(*icon);

    hr::GameSetup setup;
    setup.assets = *assets;
    setup.data = data;
    setup.settings = settings.values;
    setup.seed = options.seed ? options.seed : static_cast<std::uint64_t>(std::time(nullptr));
    hr::Game game(std::move(setup));
    if (!game.Start()) return Fail("the game has no scene to start");
    hr::LoopHooks hooks;
    hooks.draw = [&game](const hr::ScreenFit& fit) { game.Draw(fit.surfaceWidth, fit.surfaceHeight); };
    return hr::RunDesktopLoop(game, *window, hooks);
}

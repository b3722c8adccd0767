/*
 * Turns the command line into Options, or into a message and exit code when the program should
 * stop. The result's options are filled only at the very end, so every early return leaves them
 * empty, which is how main knows to print and exit.
 */
#include "app/Options.h"

#include <regex>

#include <CLI/CLI.hpp>

#include "app/Version.h"

namespace hr {

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    CLI::App app{"Homeroom: a school teacher's day, in 3D.", "homeroom"};
    Options o;
    std::string window;
    app.add_option("--data-dir", o.dataDir, "Folder for saves, logs and analytics (default: the user's data folder)");
    app.add_option("--settings", o.settingsFile, "JSON file whose entries override the shipped settings");
    app.add_option("--seed", o.seed, "Seed for all chance in the game");
    app.add_option("--window", window, "Window size as WIDTHxHEIGHT (default: fit the desktop)");
    app.set_version_flag("--version", std::string("homeroom ") + GameVersion);

    ParsedOptions result;
    try {
        // The help and version exceptions derive from ParseError, so their handlers must come
        // first. They leave exitCode at 0, which sends the message to stdout; real errors use 2
        // and go to stderr.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.message = app.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.message = std::string("homeroom ") + GameVersion + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = std::string("homeroom: ") + e.what() + " (see --help)\n";
        return result;
    }
    if (!window.empty()) {
        std::smatch m;
        // At most five digits a side keeps std::stoi within int. "540x960" gives 540 and 960,
        // while "540X960" is refused.
        std::regex pattern("^([0-9]{2,5})x([0-9]{2,5})$");
        if (!std::regex_match(window, m, pattern)) {
            result.exitCode = 2;
            result.message = "homeroom: --window takes WIDTHxHEIGHT, such as 540x960\n";
            return result;
        }
        o.windowWidth = std::stoi(m[1]);
        o.windowHeight = std::stoi(m[2]);
        if (o.windowWidth < 90 || o.windowHeight < 160) {
            result.exitCode = 2;
            result.message = "homeroom: the window must be at least 90x160\n";
            return result;
        }
    }
    result.options = o;
    return result;
}

} // namespace hr

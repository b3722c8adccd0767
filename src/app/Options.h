#pragma once

// The game's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace hr {

struct Options {
    std::string dataDir;      // empty: the user's data folder
    std::string settingsFile; // entries that override assets/settings.json
    std::uint64_t seed = 0;   // 0: from the clock
    int windowWidth = 0;      // 0: fit the desktop
    int windowHeight = 0;
};

struct ParsedOptions {
    std::optional<Options> options; // empty when the program should exit
    int exitCode = 0;
    std::string message; // what to print (help, version or one line of error)
};

ParsedOptions ParseOptions(int argc, const char* const* argv);

} // namespace hr

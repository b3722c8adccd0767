#pragma once

// Where the game finds its assets and keeps its data.

#include <filesystem>
#include <optional>
#include <string>

namespace hr {

// The asset folder beside the executable (build tree) or in ../share/homeroom (installed), or the
// one named by HOMEROOM_ASSETS. Empty when none holds the settings file.
std::optional<std::filesystem::path> FindAssets();

// --data-dir, else $XDG_DATA_HOME/homeroom, else ~/.local/share/homeroom.
std::filesystem::path DataFolder(const std::string& requested);

} // namespace hr

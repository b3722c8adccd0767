/*
 * Finds the asset folder and chooses the data folder by trying places in a fixed order and taking
 * the first that fits. It creates nothing.
 */
#include "app/Paths.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace hr {
namespace fs = std::filesystem;

namespace {

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the working directory stands in for the program's folder.
    return ec ? fs::current_path() : exe.parent_path();
}

bool HoldsAssets(const fs::path& dir) {
    std::error_code ec;
    // The error_code form returns false for a missing or unreadable path instead of throwing.
    return fs::is_regular_file(dir / "settings.json", ec);
}

} // namespace

std::optional<fs::path> FindAssets() {
    // A variable naming a folder without settings.json is passed over, and the search goes on
    // beside the executable.
    if (const char* env = std::getenv("HOMEROOM_ASSETS"); env && *env && HoldsAssets(env)) return fs::path(env);
    fs::path exe = ExecutableFolder();
    for (const fs::path& candidate : {exe / "assets", exe / ".." / "share" / "homeroom" / "assets"})
        if (HoldsAssets(candidate)) return fs::weakly_canonical(candidate);
    return std::nullopt;
}

fs::path DataFolder(const std::string& requested) {
    if (!requested.empty()) return fs::absolute(requested);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "homeroom";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/homeroom";
    return fs::current_path() / "homeroom-data";
}

} // namespace hr

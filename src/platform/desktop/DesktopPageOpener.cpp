/*
 * Hands the address to SDL_OpenURL; true means SDL took the request, not that a page appeared.
 */
#include "platform/desktop/DesktopPageOpener.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace hr {

bool DesktopPageOpener::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    spdlog::error("Opening {} failed: {}", url, SDL_GetError());
    return false;
}

} // namespace hr

/*
 * Opens an SDL window with an OpenGL ES 3.0 context and holds it to a 9:16 portrait shape while
 * the player resizes it. Open builds the window in steps and gives back null with a message if one
 * fails, leaving the destructor to undo whatever was made. Once open, an SDL event watch calls
 * KeepPortrait on each resize, which compares the new size with the last one it settled on.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/GpuContext.h"
#include "engine/render/Picture.h"

namespace hr {

namespace {

constexpr int PortraitWidth = 9;
constexpr int PortraitHeight = 16;
// Share of the desktop's height the window takes, leaving room for bars and title.
constexpr float DesktopShare = 0.9f;
// Also 9:16, so it needs no fitting.
constexpr WindowSize FallbackSize{540, 960};

// Reads SDL's last error, so it must run before any other SDL call, clean-up included, can replace
// that text.
std::string Remedy(const std::string& what) {
    return what + " (" + SDL_GetError() +
           "). Run it on a desktop, under Xvfb (DISPLAY=:N), or with SDL_VIDEODRIVER=offscreen for no display.";
}

} // namespace

std::optional<WindowSize> WindowOptions::ParseSize(std::string_view text) {
    auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    WindowSize size;
    // Each number must fill its whole side: "540x960" gives 540 by 960, while "540x960px", "x960"
    // and "54 0x960" are refused. A minus sign does parse, which is why the range is checked as
    // well.
    auto w = std::from_chars(text.data(), text.data() + x, size.width);
    auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), size.height);
    if (w.ec != std::errc() || w.ptr != text.data() + x) return std::nullopt;
    if (h.ec != std::errc() || h.ptr != text.data() + text.size()) return std::nullopt;
    if (size.width <= 0 || size.height <= 0 || size.width > 16384 || size.height > 16384) return std::nullopt;
    return size;
}

WindowSize Window::FitPortrait(WindowSize bounds) {
    if (bounds.width <= 0 || bounds.height <= 0) return FallbackSize;
    // Height leads. Bounds of 1920 by 1044 give a height of 939 and a width of 939 * 9 / 16 = 528.
    // If that is too wide, as in bounds of 404 by 1044, width leads instead: 363, and a height of
    // 645.
    int height = static_cast<int>(bounds.height * DesktopShare);
    int width = height * PortraitWidth / PortraitHeight;
    if (width > bounds.width) {
        width = static_cast<int>(bounds.width * DesktopShare);
        height = width * PortraitHeight / PortraitWidth;
    }
    return {std::max(width, 90), std::max(height, 160)};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& message) -> std::unique_ptr<Window> {
        if (error) *error = message;
        return nullptr;
    };
    // Done before the Window exists, because its destructor gives back one start of the video
    // subsystem and a failed start must not be given back.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(Remedy("No display: video could not start"));

    std::unique_ptr<Window> window(new Window());
    WindowSize size = options.size;
    // Either side at zero or below asks for a size fitted to the first display.
    if (size.width <= 0 || size.height <= 0) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            size = FitPortrait({usable.w, usable.h});
        else
            size = FallbackSize;
    }

    // SDL takes these into account when the window and context are created, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.width, size.height, flags);
    if (!window->window_) return fail(Remedy("No window could be made"));

    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) return fail(Remedy("No OpenGL ES 3.0 context could be made; install Mesa's drivers"));
    if (SDL_GL_MakeCurrent(window->window_, window->context_) != 0)
        return fail(Remedy("The OpenGL ES context could not be made current"));
    // Vertical sync where the driver offers it; the frame loop caps the rate either way.
    SDL_GL_SetSwapInterval(1);
    GpuContext::Created();

    // Read back rather than taken from `size`, since the window system may grant another size.
    // KeepPortrait measures its first change from here.
    window->portraitSize_ = window->Size();
    // The watch keeps a bare pointer. Handing over the unique_ptr does not move the object, and
    // the destructor removes the watch.
    SDL_AddEventWatch(&Window::WatchEvents, window.get());
    return window;
}

Window::~Window() {
    // Goes first so that no event reaches a window being taken apart. The context then goes before
    // the window it belongs to.
    SDL_DelEventWatch(&Window::WatchEvents, this);
    if (context_) {
        GpuContext::Destroyed();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowSize Window::Size() const {
    WindowSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

// In pixels, which on a high-density display can be more than the units Size() reports.
WindowSize Window::DrawableSize() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void Window::Resize(WindowSize size) {
    if (size.width > 0 && size.height > 0) SDL_SetWindowSize(window_, size.width, size.height);
}

void Window::SetIcon(const Picture& icon) {
    if (icon.Empty()) return;
    // The surface borrows the picture's pixels, four bytes each with no padding between rows, so
    // the picture must outlive it. SDL makes its own copy for the icon, which lets the surface be
    // freed straight after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::KeepPortrait() {
    // Setting the size below can raise another resize event and come back here; the flag stops
    // that. A maximised or fullscreen window keeps the shape the desktop gave it.
    if (adjusting_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))) return;
    WindowSize size = Size();
    // Whichever edge the player moved more leads; the other follows it.
    bool widthLeads = std::abs(size.width - portraitSize_.width) * PortraitHeight >
                      std::abs(size.height - portraitSize_.height) * PortraitWidth;
    // Going from 540x960 to 600x970, the width's 60 * 16 outweighs the height's 10 * 9, so width
    // leads and the height becomes 1067. On a tie the height leads.
    WindowSize wanted = size;
    if (widthLeads)
        wanted.height = static_cast<int>(std::lround(size.width * static_cast<double>(PortraitHeight) / PortraitWidth));
    else
        wanted.width = static_cast<int>(std::lround(size.height * static_cast<double>(PortraitWidth) / PortraitHeight));
    // One pixel of difference is let through, as whole numbers seldom hit the ratio exactly and
    // correcting it could set off needless resizes.
    if (std::abs(wanted.width - size.width) > 1 || std::abs(wanted.height - size.height) > 1) {
        adjusting_ = true;
        SDL_SetWindowSize(window_, wanted.width, wanted.height);
        adjusting_ = false;
    }
    // The size actually granted becomes the base for the next comparison.
    portraitSize_ = Size();
}

int Window::WatchEvents(void* self, SDL_Event* event) {
    auto* window = static_cast<Window*>(self);
    // A watch sees the events of every window, so the id is checked. SDL ignores what a watch
    // returns, and the event still reaches the queue.
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_RESIZED &&
        event->window.windowID == SDL_GetWindowID(window->window_))
        window->KeepPortrait();
    return 0;
}

} // namespace hr

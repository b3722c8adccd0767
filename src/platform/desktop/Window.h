#pragma once

// The game's window on the desktop: a portrait 9:16 frame that stands in for a phone's screen, with a
// GLES 3.0 drawing context. It fits the desktop by default, keeps its shape when the player drags its
// edge, and works with no display at all under the offscreen video driver. Events are pumped by the
// application, not here.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;
union SDL_Event;

namespace hr {

struct Picture;

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

struct WindowOptions {
    std::string title = "Homeroom";
    // Zero fits a 9:16 window to the desktop.
    WindowSize size{};
    bool hidden = false;
    bool resizable = true;

    // Reads "540x960"; empty for anything else.
    static std::optional<WindowSize> ParseSize(std::string_view text);
};

class Window {
public:
    // Null, with `error` saying what is missing and what to do, when there is no display or no GLES 3
    // context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size in window coordinates, and in pixels of the drawing surface (larger on high-density
    // screens).
    WindowSize Size() const;
    WindowSize DrawableSize() const;
    void Resize(WindowSize size);
    void SetIcon(const Picture& icon);
    // Presents the frame just drawn.
    void Swap();
    // Returns to 9:16 after the player resized the window freely. Called from the event stream's watch;
    // public so the application can call it too.
    void KeepPortrait();

    // The 9:16 size that fits inside `bounds` with a margin for the desktop's bars.
    static WindowSize FitPortrait(WindowSize bounds);

    // The SDL handle, for the platform's event and text input code.
    SDL_Window* Handle() const { return window_; }

private:
    Window() = default;
    static int WatchEvents(void* self, SDL_Event* event);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool adjusting_ = false;
    WindowSize portraitSize_{}; // the size after the last adjustment
};

} // namespace hr

#pragma once

// The desktop's frame loop: pumps the window's events into the game (the mouse and touches as
// fingers, through the one window-to-screen mapping the drawing uses), pauses when minimised, stops on
// close, SIGINT or SIGTERM, and caps frames at 60 a second.

#include <functional>

namespace hr {

class Game;
class Window;
struct ScreenFit;

struct LoopHooks {
    // Draws the frame into the window's surface, fitted as given.
    std::function<void(const ScreenFit&)> draw;
};

// Runs until the player closes the game; returns the exit code.
int RunDesktopLoop(Game& game, Window& window, const LoopHooks& hooks);

} // namespace hr

/*
 * Runs the desktop game pass by pass until the player closes the window or a stop signal arrives.
 * Each pass measures the window, lets EventPump turn the waiting SDL events into pointer, key and
 * pause calls, then ticks, draws, swaps and sleeps out the frame budget. Input is mapped with a
 * fit made from the window size, drawing with one made from the drawable size. Both ways out of
 * the loop lead to game.Quit(), so the world is notified before the function returns.
 */
#include "app/DesktopLoop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "platform/desktop/Window.h"

namespace hr {
namespace {

// Written by the signal handler and read at the top of each pass, so a frame under way still
// finishes and Quit runs in ordinary code, not inside the handler.
std::atomic<bool> stopRequested{false};

void OnSignal(int) {
    stopRequested = true;
}

// The mouse is finger 0; touch-screen fingers follow from 1.
constexpr int MouseFinger = 0;

// Both Shift keys become one Key::Shift. A key outside the list is still passed on, as Key::None.
Key KeyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    default: return Key::None;
    }
}

class EventPump {
public:
    EventPump(Game& game, Window& window) : game_(game), window_(window) {}

    // False once the player asked to leave.
    bool Pump(const ScreenFit& fit) {
        InputModule* input = game_.world().Module<InputModule>();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: Window(e.window.event); break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes out of touches are skipped, since Finger already
                // reports those. mouseDown_ lets moves and the release through only after a left
                // press, so finger 0 gets no PointerUp without a PointerDown.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = true;
                    input->PointerDown(MouseFinger, ToReference(fit, e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                    input->PointerMove(MouseFinger, ToReference(fit, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_ && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseDown_ = false;
                    input->PointerUp(MouseFinger, ToReference(fit, e.button.x, e.button.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: Finger(*input, fit, e.tfinger); break;
            case SDL_KEYDOWN:
                // Auto-repeat is dropped, so holding a key down gives a single KeyDown.
                if (!e.key.repeat) input->KeyDown(KeyFor(e.key.keysym.sym));
                break;
            case SDL_KEYUP: input->KeyUp(KeyFor(e.key.keysym.sym)); break;
            default: break;
            }
        }
        return true;
    }

    bool Minimised() const { return minimised_; }

private:
    static Vec2 ToReference(const ScreenFit& fit, int x, int y) {
        return fit.WindowToReference(Vec2(static_cast<float>(x), static_cast<float>(y)));
    }

    // The minimised_ tests make the pause notices alternate: RESTORED and SHOWN can both arrive
    // for one return, and only the first resumes the game.
    void Window(Uint8 event) {
        if (event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
            minimised_ = true;
            game_.Pause(true);
        } else if ((event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_SHOWN) && minimised_) {
            minimised_ = false;
            game_.Pause(false);
        } else if (event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window_.KeepPortrait();
        }
    }

    void Finger(InputModule& input, const ScreenFit& fit, const SDL_TouchFingerEvent& f) {
        // Touch coordinates are 0..1 across the window.
        auto size = window_.Size();
        Vec2 at =
            fit.WindowToReference(Vec2(f.x * static_cast<float>(size.width), f.y * static_cast<float>(size.height)));
        // Keeps touch ids clear of the mouse's 0: fingerId 130 gives 130 % 64 = 2, so id 3.
        int id = 1 + static_cast<int>(f.fingerId % 64);
        if (f.type == SDL_FINGERDOWN)
            input.PointerDown(id, at);
        else if (f.type == SDL_FINGERMOTION)
            input.PointerMove(id, at);
        else
            input.PointerUp(id, at);
    }

    Game& game_;
    // Qualified because the member function Window hides the type's name inside this class.
    hr::Window& window_;
    bool mouseDown_ = false;
    bool minimised_ = false;
};

} // namespace

int RunDesktopLoop(Game& game, Window& window, const LoopHooks& hooks) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    EventPump pump(game, window);
    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::duration<double>(Time::MinFrameSeconds);
    auto nextFrame = Clock::now();

    while (!stopRequested) {
        auto drawable = window.DrawableSize();
        auto size = window.Size();
        // Input is mapped in window coordinates, drawing in drawable pixels; both share the fit's shape.
        ScreenFit inputFit = ScreenFit::For(size.width, size.height);
        if (!pump.Pump(inputFit)) break;
        if (pump.Minimised()) {
            // Paused: keep the window responsive without spending frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Restarts the schedule, so the first frame after the window returns is paced from now
            // and not counted as late.
            nextFrame = Clock::now();
            continue;
        }
        game.Frame();
        if (hooks.draw) hooks.draw(ScreenFit::For(drawable.width, drawable.height));
        window.Swap();

        // The deadline advances from the last deadline, not from now, so small oversleeps do not
        // add up. After a slow frame it is moved to now: with a 16 ms budget, a deadline of 116
        // and a finish at 130, it becomes 130, and later frames do not rush to catch up.
        nextFrame += std::chrono::duration_cast<Clock::duration>(frameBudget);
        auto now = Clock::now();
        if (nextFrame > now)
            std::this_thread::sleep_until(nextFrame);
        else
            nextFrame = now;
    }
    game.Quit();
    spdlog::info("The game was closed; progress is saved.");
    return 0;
}

} // namespace hr

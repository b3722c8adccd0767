#pragma once

// Timed sequences as C++20 coroutines. A routine is a member function returning Routine; its owner's
// Run() starts it at once and it runs to its first wait. Waits:
//   co_await Seconds(0.5f);        scaled game time (stands still at time scale 0)
//   co_await RealSeconds(1.0f);    unscaled time
//   co_await NextFrame();          the next frame
//   co_await NextPhysicsStep();    after the next physics step
//   co_await Until([&] { ... });   the first frame the condition holds
//   co_await OtherRoutine();       another routine, to its end
// It stops when its owner's object is hidden or destroyed, and may hide or destroy that object itself.
//
// g++ 12 destroys a temporary lambda inside a co_await expression twice: give Until a lambda that
// captures by reference, or name the Until first (`Until ready{...}; co_await ready;`) when it holds
// anything with a destructor.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace hr {

using RoutineId = std::uint64_t;

enum class WaitKind { None, ScaledSeconds, RealSeconds, Frame, PhysicsStep, Condition, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double wakeAt = 0; // for timed waits, in the clock the wait names
        std::uint64_t wakeFrame = 0;
        std::uint64_t wakeStep = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;  // a routine awaited by this one
        std::coroutine_handle<promise_type> parent; // the routine awaiting this one
        bool finished = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child: the awaiting routine wakes when the child ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle awaiting);
    void await_resume() noexcept {}

private:
    Handle handle_;
};

// Wait descriptions; the scheduler fills in the wake times from its clocks.
struct Seconds {
    constexpr explicit Seconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct RealSeconds {
    constexpr explicit RealSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct Until {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

} // namespace hr

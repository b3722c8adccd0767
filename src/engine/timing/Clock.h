#pragma once

// Where time comes from. The game runs on the system clock; tests and playtests inject a fixed one,
// so the same seed and touches give the same game.

#include <chrono>
#include <cstdint>

namespace hr {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since some start.
    virtual double RealSeconds() const = 0;
    // The wall clock, in seconds since the Unix epoch.
    virtual std::int64_t WallSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double RealSeconds() const override;
    std::int64_t WallSeconds() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t wallStart = 1798761600) : wallStart_(wallStart) {}
    double RealSeconds() const override { return seconds_; }
    std::int64_t WallSeconds() const override { return wallStart_ + static_cast<std::int64_t>(seconds_); }
    void Advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_ = 0;
    std::int64_t wallStart_;
};

} // namespace hr

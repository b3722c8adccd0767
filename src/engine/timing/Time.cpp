/*
 * Gives rules free functions for time and chance, which read and write the state of the current
 * World, and implements the system clock behind it.
 */
#include "engine/timing/Time.h"

#include <chrono>
#include <random>

#include "engine/scene/World.h"
#include "engine/timing/Clock.h"

namespace hr {

double SystemClock::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::WallSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace Time {
float DeltaTime() {
    // The same rule code can run in a frame or in a physics step and gets the step length that
    // fits.
    const TimeState& t = World::Current().Time();
    return t.inPhysicsStep ? PhysicsStep : t.deltaTime;
}
float UnscaledDeltaTime() {
    return World::Current().Time().unscaledDeltaTime;
}
double Now() {
    return World::Current().Time().time;
}
double RealNow() {
    return World::Current().Time().realtime;
}
std::int64_t WallSeconds() {
    return World::Current().GetClock().WallSeconds();
}
float Scale() {
    return World::Current().Time().timeScale;
}
void SetScale(float scale) {
    World::Current().Time().timeScale = scale < 0 ? 0 : scale;
}
std::uint64_t Frame() {
    return World::Current().Time().frame;
}
} // namespace Time

namespace Random {
void Seed(std::uint64_t seed) {
    World::Current().Rng().seed(seed);
}

int Range(int lo, int hi) {
    // An empty range returns without a draw, so it does not advance the sequence.
    if (hi <= lo) return lo;
    // Our own mapping, so the sequence is the same with every standard library.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // With lo -2 and hi 3 the span is 5, so a draw of 13 gives -2 + 3 = 1.
    return lo + static_cast<int>(World::Current().Rng()() % span);
}

float Value() {
    // Keeps the top 53 bits of a 64-bit draw, which a double holds exactly. The divisor is 2^53 -
    // 1, so the largest draw gives 1.
    return static_cast<float>(static_cast<double>(World::Current().Rng()() >> 11) * (1.0 / 9007199254740991.0));
}

float Range(float lo, float hi) {
    return lo + (hi - lo) * Value();
}
} // namespace Random

} // namespace hr

#pragma once

// The frame's time, read by rules. Frames are capped at 60 a second; a long stall counts as one short
// frame; physics steps are 0.02 s of scaled time.

#include <cstdint>

namespace hr {

struct TimeState {
    float timeScale = 1;
    float deltaTime = 0; // scaled
    float unscaledDeltaTime = 0;
    double time = 0;     // scaled seconds since start
    double realtime = 0; // unscaled seconds since start
    std::uint64_t frame = 0;
    std::uint64_t physicsStep = 0;
    bool inPhysicsStep = false;
};

namespace Time {
inline constexpr float PhysicsStep = 0.02f;
// A frame longer than this is a stall, and counts as one frame of MinFrameSeconds.
inline constexpr float MaxFrameSeconds = 0.25f;
inline constexpr float MinFrameSeconds = 1.0f / 60.0f;

float DeltaTime(); // the physics step inside OnPhysicsStep
float UnscaledDeltaTime();
double Now(); // scaled
double RealNow();
std::int64_t WallSeconds();
float Scale();
void SetScale(float scale);
std::uint64_t Frame();
} // namespace Time

// All chance in the game comes from one seeded generator.
namespace Random {
void Seed(std::uint64_t seed);
// Uniform in [lo, hi); equal bounds give lo.
int Range(int lo, int hi);
// Uniform in [lo, hi].
float Range(float lo, float hi);
float Value(); // [0, 1]
} // namespace Random

} // namespace hr

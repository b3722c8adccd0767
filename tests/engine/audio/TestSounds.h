#pragma once

// Made-up sounds for the audio tests, and simple ways to measure what was heard.

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hr::testing {

inline std::shared_ptr<AudioClip> Tone(float hertz, float seconds, int sampleRate = 48000, float level = 0.5f) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            std::lround(32767 * level * std::sin(2 * std::numbers::pi * hertz * i / sampleRate)));
    return std::make_shared<AudioClip>("tone", std::move(samples), 1, sampleRate);
}

// The root mean square of the left channel of interleaved stereo.
inline float Loudness(std::span<const float> stereo) {
    double sum = 0;
    std::size_t frames = stereo.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) sum += stereo[2 * i] * stereo[2 * i];
    return frames ? static_cast<float>(std::sqrt(sum / frames)) : 0.0f;
}

// The pitch of the left channel, from how often it crosses zero upward.
inline float Frequency(std::span<const float> stereo, int sampleRate) {
    int crossings = 0;
    std::size_t frames = stereo.size() / 2;
    for (std::size_t i = 1; i < frames; ++i) crossings += stereo[2 * (i - 1)] < 0 && stereo[2 * i] >= 0 ? 1 : 0;
    return static_cast<float>(crossings) * sampleRate / static_cast<float>(frames);
}

} // namespace hr::testing

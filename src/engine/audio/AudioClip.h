#pragma once

// A sound held in memory as 16-bit samples, mono or stereo (interleaved), ready to be played by any
// number of sources. Clips are shared: whoever plays one keeps it alive.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hr {

class AudioClip {
public:
    // A clip from samples; `channels` is 1 or 2.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    // Reads a 16-bit PCM WAV file; null (with an error logged) for a file it cannot read.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
    // The same from the file's bytes; `name` is for the log.
    static std::shared_ptr<AudioClip> ParseWav(std::span<const std::uint8_t> bytes, const std::string& name);

    const std::string& Name() const { return name_; }
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
    // Distinct for every clip ever made, so a device can cache its copy of the samples safely.
    std::uint64_t Serial() const { return serial_; }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_;
    int sampleRate_;
    std::uint64_t serial_;
};

} // namespace hr

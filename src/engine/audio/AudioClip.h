#pragma once

// A sound as 16-bit samples, mono or stereo (interleaved), ready to be played by any number of sources.
// Clips are shared: whoever plays one keeps it alive. A clip is held in memory, or, when it was opened
// from a file, left in its file and read from there as the sound output takes it in: a short one whole,
// a long one (a piece of music) a stretch at a time while it plays.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hr {

class AudioClip {
public:
    // From this many samples on, a clip is long: the sound output streams it, holding only the next
    // second or two of it at a time (five seconds of stereo).
    static constexpr std::size_t LongSamples = std::size_t{44100} * 2 * 5;

    // A clip from samples; `channels` is 1 or 2.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    // Reads a 16-bit PCM WAV file into memory; null (with an error logged) for a file it cannot read.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
    // The same, except that the samples are left in the file (see ReadSamples).
    static std::shared_ptr<AudioClip> OpenWav(const std::filesystem::path& file);
    // A clip from a WAV file's bytes; `name` is for the log.
    static std::shared_ptr<AudioClip> ParseWav(std::span<const std::uint8_t> bytes, const std::string& name);

    const std::string& Name() const { return name_; }
    // The samples held in memory: none for a clip left in its file.
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    bool InFile() const { return !file_.empty(); }
    // The samples wherever they are, read from the file for a clip left there; silence (with an error
    // logged) when the file can no longer be read.
    std::vector<std::int16_t> ReadSamples() const;
    // `into.size()` samples from sample `first` on (whole frames, interleaved), wherever they are; false,
    // with `into` silent and an error logged, when the file can no longer be read. Past the end reads
    // as silence.
    bool ReadSamples(std::size_t first, std::span<std::int16_t> into) const;
    // The same for a voice that streams the clip, a stretch every half second: the file stays open
    // from the first read on (and so plays on should it be removed), and no read allocates.
    bool StreamSamples(std::size_t first, std::span<std::int16_t> into) const;
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t SampleCount() const { return InFile() ? fileSamples_ : samples_.size(); }
    std::size_t Frames() const { return SampleCount() / static_cast<std::size_t>(channels_); }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
    // Distinct for every clip ever made, so a device can cache its copy of the samples safely.
    std::uint64_t Serial() const { return serial_; }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    // A clip left in its file: where its samples start there, and how many there are.
    std::filesystem::path file_;
    std::size_t fileOffset_ = 0;
    // The file kept open for streaming; a copy of the clip opens its own.
    struct OpenFile {
        int descriptor = -1;
        OpenFile() = default;
        OpenFile(const OpenFile&) {}
        OpenFile& operator=(const OpenFile& other);
        ~OpenFile();
    };
    mutable OpenFile streamed_;
    std::size_t fileSamples_ = 0;
    int channels_;
    int sampleRate_;
    std::uint64_t serial_;
};

} // namespace hr

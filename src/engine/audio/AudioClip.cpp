/*
 * Turns 16-bit WAV data into clips and hands out their samples, from memory or straight from the
 * file. Loading whole and opening in place both rely on one chunk walk that finds where the
 * samples start; the first then decodes them, the second only records their offset and count.
 * Later reads pad past the clip's end with silence, and those that go to the file finish in a
 * shared step that fixes byte order or silences a failed read. Whole reads open the file afresh,
 * while streaming keeps one descriptor per clip object.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include <spdlog/spdlog.h>

namespace hr {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
// The upper bound also keeps the rate, read as an unsigned 32-bit value, within int when it is
// narrowed.
constexpr int MaxSampleRate = 384000;

// Atomic, so clips made on different threads still draw different serials.
std::atomic<std::uint64_t> nextSerial{1};

// Little-endian reads that never step past the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Left() const { return bytes_.size() - at_; }
    bool Skip(std::size_t count) {
        if (count > Left()) return false;
        at_ += count;
        return true;
    }
    std::optional<std::uint32_t> U32() { return Take(4); }
    std::optional<std::uint16_t> U16() {
        auto v = Take(2);
        return v ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(*v)) : std::nullopt;
    }
    // Moves on only when the four letters match, so a caller can try one tag after another at the
    // same place. The array has five elements because the literal brings its terminator, which is
    // not compared.
    bool Tag(const char (&tag)[5]) {
        if (Left() < 4 || std::memcmp(&bytes_[at_], tag, 4) != 0) return false;
        at_ += 4;
        return true;
    }
    // Clamps to what is left and does not advance; the caller has to skip the bytes itself.
    std::span<const std::uint8_t> Rest(std::size_t count) const { return bytes_.subspan(at_, std::min(count, Left())); }
    std::size_t At() const { return at_; }

private:
    std::optional<std::uint32_t> Take(int count) {
        if (Left() < static_cast<std::size_t>(count)) return std::nullopt;
        std::uint32_t value = 0;
        // Byte i lands at bit 8 * i whatever the machine's own order: 0x44 0xAC gives 0xAC44,
        // which is 44100.
        for (int i = 0; i < count; ++i) value |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
        at_ += count;
        return value;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Where a WAV file's samples are, as its chunks say.
struct Layout {
    int channels = 0;
    int sampleRate = 0;
    std::size_t dataOffset = 0;
    std::size_t dataBytes = 0; // as written, which may claim more than the file holds
};

// Walks a WAV file's chunks up to its samples; null, with the reason, for a file the game cannot play.
std::optional<Layout> ReadLayout(std::span<const std::uint8_t> bytes, const char*& why) {
    // Callers keep `why` after this returns, which works because each reason is a string literal.
    auto fail = [&](const char* reason) {
        why = reason;
        return std::nullopt;
    };
    Reader reader(bytes);
    if (!reader.Tag("RIFF") || !reader.U32() || !reader.Tag("WAVE")) return fail("no RIFF WAVE header");

    std::optional<int> channels, sampleRate;
    while (reader.Left() >= 8) {
        bool isFormat = reader.Tag("fmt ");
        bool isData = !isFormat && reader.Tag("data");
        if (!isFormat && !isData) reader.Skip(4);
        // The loop's check for 8 bytes covers the tag and this size, so the value is there to
        // dereference.
        std::uint32_t size = *reader.U32();
        if (isFormat) {
            // The fields read below take 2 + 2 + 4 + 6 + 2 = 16 bytes, so this minimum is what
            // makes their unchecked dereferences valid.
            if (size < 16 || size > reader.Left()) return fail("a broken format chunk");
            Reader format(reader.Rest(size));
            std::uint16_t tag = *format.U16(), count = *format.U16();
            std::uint32_t rate = *format.U32();
            format.Skip(6);
            std::uint16_t bits = *format.U16();
            if (tag != FormatPcm && tag != FormatExtensible) return fail("compressed samples");
            if (bits != 16) return fail("samples that are not 16-bit");
            if (count != 1 && count != 2) return fail("neither mono nor stereo");
            if (rate == 0 || rate > MaxSampleRate) return fail("an impossible sample rate");
            channels = count;
            sampleRate = static_cast<int>(rate);
        } else if (isData) {
            if (!channels) return fail("samples before their format");
            // The walk ends at the first data chunk. With a 16-byte format chunk directly before
            // it, the offset is 12 + 8 + 16 + 8 = 44.
            return Layout{*channels, *sampleRate, reader.At(), size};
        }
        // Chunks start on even offsets: one of 5 bytes is followed by a pad byte, so 6 are
        // skipped. The format chunk is skipped here too, as it was read through a separate reader.
        if (!reader.Skip(size + (size & 1u))) break;
    }
    return fail("no samples");
}

// Enough of a file's start to hold its chunks up to the samples.
constexpr std::size_t HeaderBytes = std::size_t{64} * 1024;

// The end of a read of `count` samples from a clip's file into `into`: the file's little-endian samples
// in this machine's order, or silence and a word in the log when the read fell short.
bool Arrived(bool read, const std::string& name, std::span<std::int16_t> into, std::size_t count) {
    if (!read) {
        spdlog::error("The sound {} can no longer be read; it plays as silence.", name);
        // Clears the whole span, including whatever part of the read did arrive.
        std::fill(into.begin(), into.end(), std::int16_t{0});
        return false;
    }
    if constexpr (std::endian::native == std::endian::big)
        for (std::int16_t& sample : into.first(count)) {
            const auto bits = static_cast<std::uint16_t>(sample);
            sample = static_cast<std::int16_t>(static_cast<std::uint16_t>((bits >> 8) | (bits << 8)));
        }
    return true;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels == 2 ? 2 : 1),
      sampleRate_(sampleRate > 0 ? sampleRate : 44100), serial_(nextSerial++) {
    // Drops a trailing partial frame, so 501 stereo samples become 500 and the count always
    // divides by the channels.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        spdlog::error("Cannot open the sound {}.", file.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseWav(bytes, file.string());
}

std::shared_ptr<AudioClip> AudioClip::OpenWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return LoadWav(file);
    const auto size = static_cast<std::size_t>(in.tellg());
    std::vector<std::uint8_t> head(std::min(size, HeaderBytes));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) return LoadWav(file);
    const char* why = nullptr;
    // Only the head is examined, so a valid file whose samples start beyond it is refused here as
    // well; the full load below then succeeds and the clip is held in memory instead.
    auto layout = ReadLayout(head, why);
    // A file the reader refuses is read whole, to say why.
    if (!layout) return LoadWav(file);
    const auto channels = static_cast<std::size_t>(layout->channels);
    std::size_t samples = std::min(layout->dataBytes, size - layout->dataOffset) / 2;
    samples -= samples % channels;
    auto clip =
        std::make_shared<AudioClip>(file.string(), std::vector<std::int16_t>{}, layout->channels, layout->sampleRate);
    // A non-empty path is what makes InFile() true, and from then on SampleCount() answers from
    // `fileSamples_` rather than the empty vector.
    clip->file_ = file;
    clip->fileOffset_ = layout->dataOffset;
    clip->fileSamples_ = samples;
    return clip;
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    if (!InFile()) return samples_;
    std::vector<std::int16_t> samples(fileSamples_);
    // The result can be ignored: on failure the vector has already been silenced and the error
    // logged.
    ReadSamples(0, samples);
    return samples;
}

bool AudioClip::ReadSamples(std::size_t first, std::span<std::int16_t> into) const {
    // Reading 4 samples from sample 8 of a 10-sample clip gives a count of 2, and the last two are
    // zeroed. A start at or past the end gives 0, which also avoids the subtraction wrapping.
    const std::size_t count = first < SampleCount() ? std::min(into.size(), SampleCount() - first) : 0;
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(count), into.end(), std::int16_t{0});
    if (!InFile()) {
        // The start is clamped because an iterator beyond the end would be invalid even when
        // nothing is copied.
        std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(std::min(first, samples_.size())), count,
                    into.begin());
        return true;
    }
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(fileOffset_ + first * 2));
    const bool read =
        static_cast<bool>(in.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(count * 2)));
    return Arrived(read, name_, into, count);
}

AudioClip::OpenFile& AudioClip::OpenFile::operator=(const OpenFile& other) {
    // The other's descriptor is never taken over, since both destructors would then close it. This
    // one's is closed because the clip may now name a different file; the next streamed read opens
    // that one.
    if (this != &other && descriptor >= 0) ::close(descriptor);
    if (this != &other) descriptor = -1;
    return *this;
}

AudioClip::OpenFile::~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
}

bool AudioClip::StreamSamples(std::size_t first, std::span<std::int16_t> into) const {
    if (!InFile()) return ReadSamples(first, into);
    const std::size_t count = first < SampleCount() ? std::min(into.size(), SampleCount() - first) : 0;
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(count), into.end(), std::int16_t{0});
    // Opened on the first streamed read. A failed open leaves the descriptor negative, so the next
    // call tries again.
    if (streamed_.descriptor < 0) streamed_.descriptor = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    auto* bytes = reinterpret_cast<char*>(into.data());
    std::size_t done = 0;
    while (streamed_.descriptor >= 0 && done < count * 2) {
        // Reads at an explicit offset, leaving no file position to maintain between calls. It may
        // return fewer bytes than asked, hence the loop; zero or an error ends it and the
        // shortfall counts as a failed read.
        const ssize_t got = ::pread(streamed_.descriptor, bytes + done, count * 2 - done,
                                    static_cast<off_t>(fileOffset_ + first * 2 + done));
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return Arrived(done == count * 2, name_, into, count);
}

std::shared_ptr<AudioClip> AudioClip::ParseWav(std::span<const std::uint8_t> bytes, const std::string& name) {
    const char* why = nullptr;
    auto layout = ReadLayout(bytes, why);
    if (!layout) {
        spdlog::error("The sound {} is not a 16-bit PCM WAV file the game can play: {}.", name, why);
        return nullptr;
    }
    // A writer that streamed the file may leave the size too large: take what is there.
    auto data = bytes.subspan(layout->dataOffset, std::min(layout->dataBytes, bytes.size() - layout->dataOffset));
    // An odd last byte is dropped here, and the constructor drops an incomplete frame.
    std::vector<std::int16_t> samples(data.size() / 2);
    // Building each sample from its two bytes gives the right value on any machine, so this path
    // needs no byte swap afterwards.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    return std::make_shared<AudioClip>(name, std::move(samples), layout->channels, layout->sampleRate);
}

} // namespace hr

/*
 * Checks how AudioClip reads 16-bit WAV data from bytes, from a file loaded whole, and from a file
 * left on disk and read when played. WavLayout writes the bytes of a small file whose fields a
 * test can change before handing them over. Refusals are checked twice, by the empty result and by
 * the error a LogCapture picks up, so the capture has to exist before the call. Tests that write
 * files use a temporary path and clear it themselves, while the last one reads the game's own
 * sound table and needs the assets in place.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/TestSounds.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

// WAV bytes as a writer would lay them out; each field can be spoiled.
struct WavLayout {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    // Holds both extremes of 16 bits and values of either sign. The count is even, so the same
    // samples also make three whole stereo frames.
    std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768, 7};
    bool extraChunkFirst = false; // an odd-sized chunk the reader must step over
    bool dataBeforeFormat = false;
    std::uint32_t dataSizeExtra = 0; // claims more samples than the file holds
    std::size_t cutAt = 0;           // truncates the file when non-zero

    // Builds the file in order: header, optional extra chunk, then format and data, or data first
    // when that flag is set. The cut comes last, so it can fall inside any part.
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out;
        // Writes the low n bytes of v, lowest first, as WAV needs, whatever the byte order of the
        // machine: 22050 in four bytes becomes 22 56 00 00 in hex.
        auto put = [&](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        auto tag = [&](const char* t) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
        };
        auto formatChunk = [&] {
            tag("fmt ");
            put(16, 4);
            put(format, 2);
            put(channels, 2);
            put(rate, 4);
            // Bytes per second: 22050 x 1 x 16 / 8 is 44100. The next field is the bytes per
            // frame, here 2.
            put(rate * channels * bits / 8, 4);
            put(channels * bits / 8, 2);
            put(bits, 2);
        };
        auto dataChunk = [&] {
            tag("data");
            // The size counts bytes, so six samples give 12. The extra changes only the claim and
            // writes no more data.
            put(static_cast<std::uint32_t>(samples.size() * 2) + dataSizeExtra, 4);
            // The cast keeps the bit pattern of negative samples: -1000 becomes FC18 in hex and is
            // written as 18 FC.
            for (std::int16_t s : samples) put(static_cast<std::uint16_t>(s), 2);
        };
        tag("RIFF");
        // The overall size is left at 0, so a reader that trusted this field would find nothing to
        // read.
        put(0, 4);
        tag("WAVE");
        if (extraChunkFirst) {
            tag("LIST");
            // The size says 3, as padding is not counted in it. A reader that skips just 3 bytes
            // lands on the pad byte and misreads every chunk after it.
            put(3, 4);
            put(0x414141, 3);
            out.push_back(0); // padding to an even size
        }
        if (dataBeforeFormat) dataChunk();
        formatChunk();
        if (!dataBeforeFormat) dataChunk();
        if (cutAt) out.resize(cutAt);
        return out;
    }
};

TEST(AudioClipTest, SixteenBitWavFilesAreRead) {
    WavLayout mono;
    auto clip = AudioClip::ParseWav(mono.Bytes(), "mono");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), mono.samples);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 22050);
    // Time is counted in frames: six mono samples are six frames. The stereo file below has the
    // same six samples but only three frames.
    EXPECT_FLOAT_EQ(clip->Seconds(), 6.0f / 22050);

    WavLayout stereo;
    stereo.channels = 2;
    stereo.extraChunkFirst = true;
    clip = AudioClip::ParseWav(stereo.Bytes(), "stereo");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), stereo.samples);
    EXPECT_EQ(clip->Frames(), 3u);

    WavLayout overstated;
    overstated.dataSizeExtra = 1000;
    clip = AudioClip::ParseWav(overstated.Bytes(), "streamed");
    ASSERT_TRUE(clip) << "a size left too large takes the samples that are there";
    EXPECT_EQ(clip->Samples(), overstated.samples);
}

TEST(AudioClipTest, FilesItCannotPlayAreRefusedWithAReason) {
    struct Case {
        const char* what;
        WavLayout layout;
    };
    std::vector<Case> cases;
    // Each case starts from a valid layout and spoils one thing, so a refusal can only come from
    // that.
    auto add = [&](const char* what, auto spoil) {
        WavLayout layout;
        spoil(layout);
        cases.push_back({what, layout});
    };
    add("8-bit", [](WavLayout& w) { w.bits = 8; });
    add("float samples", [](WavLayout& w) { w.format = 3; });
    add("three channels", [](WavLayout& w) { w.channels = 3; });
    add("no channels", [](WavLayout& w) { w.channels = 0; });
    add("zero rate", [](WavLayout& w) { w.rate = 0; });
    add("data before format", [](WavLayout& w) { w.dataBeforeFormat = true; });
    // The header takes 12 bytes and the chunk's name and size 8 more, so 24 leaves just 4 of the
    // 16 format bytes.
    add("cut in the format", [](WavLayout& w) { w.cutAt = 24; });
    add("cut in the header", [](WavLayout& w) { w.cutAt = 6; });
    for (const Case& c : cases) {
        // A new capture for each case, so an error from an earlier one cannot satisfy the check.
        // The message must carry the name given to ParseWav.
        testing::LogCapture log;
        EXPECT_FALSE(AudioClip::ParseWav(c.layout.Bytes(), "bell.wav")) << c.what;
        EXPECT_TRUE(log.Contains(spdlog::level::err, "bell.wav")) << c.what;
    }
    testing::LogCapture log;
    // Begins like a WAV file but ends before the header does.
    const std::uint8_t noise[] = {'R', 'I', 'F', 'F', 1, 2, 3};
    EXPECT_FALSE(AudioClip::ParseWav(noise, "noise"));
    EXPECT_FALSE(AudioClip::LoadWav("/nonexistent/bell.wav"));
    // One error for each of the two refusals, no more.
    EXPECT_EQ(log.Count(spdlog::level::err), 2);
}

TEST(AudioClipTest, AClipIsLoadedFromAFile) {
    // The process id keeps test runs going on side by side from writing over each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("homeroom-clip-" + std::to_string(::getpid()) + ".wav");
    WavLayout layout;
    auto bytes = layout.Bytes();
    // The stream is a temporary, closed at the end of this statement, so all bytes are in the file
    // before it is loaded.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto clip = AudioClip::LoadWav(file);
    // Removed before the checks, so a failed one leaves nothing behind. The loaded clip no longer
    // needs the file.
    std::filesystem::remove(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Samples(), layout.samples);
    // Serials tell clips apart, not contents: the same bytes read twice give two different ones.
    EXPECT_NE(clip->Serial(), AudioClip::ParseWav(bytes, "again")->Serial());
}

// A clip opened from its file leaves its samples there and reads them for the sound output, whole or a
// stretch at a time; a file gone since plays as silence of the same length, unless a stream holds it.
TEST(AudioClipTest, AClipStaysInItsFileAndIsReadWhenPlayed) {
    const auto folder = std::filesystem::temp_directory_path() / ("homeroom-clips-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Writes the layout into the folder and returns its path, ready to be passed to OpenWav.
    auto write = [&](const char* name, const WavLayout& layout) {
        auto bytes = layout.Bytes();
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return folder / name;
    };
    WavLayout music;
    music.channels = 2;
    music.rate = 44100;
    music.extraChunkFirst = true;
    const auto tone = testing::Tone(440, 6, 44100);
    // Each tone sample goes in twice, once for each channel. The six default samples stay in front
    // as three frames of their own.
    for (std::int16_t s : tone->Samples()) music.samples.insert(music.samples.end(), {s, s});
    ASSERT_GE(music.samples.size(), AudioClip::LongSamples);

    auto clip = AudioClip::OpenWav(write("music.wav", music));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->InFile());
    // Samples() shows only what is held in memory, which is nothing here. ReadSamples() fetches
    // from the file.
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frames(), music.samples.size() / 2);
    EXPECT_EQ(clip->ReadSamples(), music.samples);

    auto device = AudioDevice::OpenLoopback(44100);
    ASSERT_TRUE(device);
    auto voice = device->CreateVoice();
    device->Play(voice, clip, {});
    // The first 10 ms are thrown away, so the level is measured once the voice is under way.
    device->Render(441);
    EXPECT_GT(testing::Loudness(device->Render(4410)), 0.1f) << "the clip left in its file is heard";
    device->DestroyVoice(voice);
    // A voice stopped as soon as it starts stays silent.
    auto late = device->CreateVoice();
    auto again = AudioClip::OpenWav(folder / "music.wav");
    device->Play(late, again, {});
    EXPECT_TRUE(device->IsPlaying(late));
    device->Stop(late);
    EXPECT_FALSE(device->IsPlaying(late));
    EXPECT_LT(testing::Loudness(device->Render(4410)), 0.01f);
    device->DestroyVoice(late);

    // A stretch from the middle, and one running past the end, which reads as silence.
    std::vector<std::int16_t> stretch(6);
    EXPECT_TRUE(clip->ReadSamples(1000, stretch));
    EXPECT_TRUE(std::equal(stretch.begin(), stretch.end(), music.samples.begin() + 1000));
    // Starts two samples before the end and asks for six. The read still succeeds, and the four
    // that do not exist are filled with zeros.
    EXPECT_TRUE(clip->ReadSamples(music.samples.size() - 2, stretch));
    EXPECT_EQ(stretch, (std::vector<std::int16_t>{music.samples.end()[-2], music.samples.end()[-1], 0, 0, 0, 0}));
    std::vector<std::int16_t> streamed(6);
    // Opens the stream that the final check depends on, so it has to come before the folder is
    // removed.
    EXPECT_TRUE(clip->StreamSamples(1000, streamed));
    EXPECT_TRUE(std::equal(streamed.begin(), streamed.end(), music.samples.begin() + 1000));

    auto bell = AudioClip::OpenWav(write("bell.wav", WavLayout{}));
    ASSERT_TRUE(bell);
    EXPECT_TRUE(bell->InFile()) << "a short clip too is read from its file when first played";
    EXPECT_EQ(bell->ReadSamples(), WavLayout{}.samples);

    // Removing an open file on a POSIX system takes away its name only; a stream that holds it can
    // read on. A read that has to open the file by name now fails.
    std::filesystem::remove_all(folder);
    testing::LogCapture log;
    auto silence = clip->ReadSamples();
    EXPECT_EQ(silence.size(), music.samples.size());
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](std::int16_t s) { return s == 0; }));
    EXPECT_TRUE(log.Contains(spdlog::level::err, "music.wav"));
    // A stream already under way plays on from the file it holds open.
    EXPECT_TRUE(clip->StreamSamples(1000, streamed));
    EXPECT_TRUE(std::equal(streamed.begin(), streamed.end(), music.samples.begin() + 1000));
}

TEST(AudioClipTest, EveryBakedSoundLoadsAsTheGamePlaysIt) {
    // The variable names the asset folder when set. Otherwise it is the assets folder beside the
    // running test program, found through /proc, which exists on Linux.
    const char* env = std::getenv("HOMEROOM_ASSETS");
    const auto assets =
        env ? std::filesystem::path(env) : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    std::ifstream in(assets / "sounds.json");
    ASSERT_TRUE(in) << "no sound table in " << assets;
    auto table = nlohmann::json::parse(in);
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(table["sounds"].empty());
    for (const auto& sound : table["sounds"]) {
        const std::string name = sound["name"];
        auto clip = AudioClip::OpenWav(assets / sound["file"].get<std::string>());
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Seconds(), 0.05f) << name;
        // Music is expected in stereo and every other group in mono.
        EXPECT_EQ(clip->Channels(), sound["group"] == "Music" ? 2 : 1) << name;
    }
}

} // namespace
} // namespace hr

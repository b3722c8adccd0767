// Checks the baked sounds as the game will load them: the sound table names every sound the game plays,
// and each clip is a clean 16-bit file that is heard, does not clip, and (for loops) joins without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace hr {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kFullScale = 32767.0;

// Every name the game plays, by mixer group. Background music loops; so does the pedalling.
const std::map<std::string, std::string> kGameSounds = {
    {"AsktheQuestion", "SFX"},
    {"BadMarking", "SFX"},
    {"BallInHoop", "SFX"},
    {"BallThrow", "SFX"},
    {"BasketballBG", "Music"},
    {"BellSmall", "SFX"},
    {"BgCheating", "Music"},
    {"BgMain", "Music"},
    {"ButtonClick", "UI"},
    {"ButtonClick1", "UI"},
    {"Cash", "SFX"},
    {"Charge", "SFX"},
    {"ColorMixing", "Music"},
    {"cycleHit", "SFX"},
    {"cycling", "SFX"},
    {"DoorOpen", "SFX"},
    {"FailGym", "SFX"},
    {"FootBallBg", "Music"},
    {"FootBallRespawned", "SFX"},
    {"GoodMarking", "SFX"},
    {"GotchaFemale", "SFX"},
    {"GotchaMale", "SFX"},
    {"gymbg", "Music"},
    {"HandRaise", "SFX"},
    {"HitSound", "SFX"},
    {"KidAngry", "SFX"},
    {"KidFear", "SFX"},
    {"KidSad", "SFX"},
    {"LevelPassed", "SFX"},
    {"MarkCorrect1", "SFX"},
    {"MarkInCorrect", "SFX"},
    {"metalHit", "SFX"},
    {"PouringLiquid", "SFX"},
    {"Pow", "SFX"},
    {"Punch1", "SFX"},
    {"Punch2", "SFX"},
    {"Punch3", "SFX"},
    {"Spray", "SFX"},
    {"SuperPunch", "SFX"},
    {"TeacherDisappointed", "SFX"},
    {"TimeAlert", "SFX"},
    {"WhistleSFX", "SFX"},
    {"yuhoo", "SFX"},
    {"yuhooKid", "SFX"},
    {"yuhooMale", "SFX"},
};
const std::set<std::string> kLoops = {"BasketballBG", "BgCheating", "BgMain", "ColorMixing",
                                      "cycling",      "FootBallBg", "gymbg"};

std::filesystem::path AssetDir() {
    if (const char* dir = std::getenv("HOMEROOM_ASSETS")) return dir;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

struct Wav {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int format = 0;
    std::vector<int16_t> samples; // interleaved

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
    int16_t At(size_t frame, int channel) const { return samples[frame * static_cast<size_t>(channels) + channel]; }
};

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b.at(at + i)) << (8 * i);
    return v;
}

Wav ReadWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return wav;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4);
        size_t size = Le(bytes, at + 4, 4);
        if (id == "fmt ") {
            wav.format = static_cast<int>(Le(bytes, at + 8, 2));
            wav.channels = static_cast<int>(Le(bytes, at + 10, 2));
            wav.sampleRate = static_cast<int>(Le(bytes, at + 12, 4));
            wav.bitsPerSample = static_cast<int>(Le(bytes, at + 22, 2));
        } else if (id == "data") {
            size = std::min(size, bytes.size() - at - 8);
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<int16_t>(Le(bytes, at + 8 + 2 * i, 2));
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

double Db(double amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-9));
}

double PeakDb(const Wav& wav) {
    int peak = 0;
    for (int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return Db(peak / kFullScale);
}

// RMS of the loudest stretch of the given length, in dBFS: how loud the sound is at its fullest.
double LoudestDb(const Wav& wav, double windowSeconds) {
    size_t window = std::min(wav.samples.size(), static_cast<size_t>(windowSeconds * kSampleRate) * wav.channels);
    double sum = 0, best = 0;
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        sum += std::pow(wav.samples[i] / kFullScale, 2);
        if (i >= window) sum -= std::pow(wav.samples[i - window] / kFullScale, 2);
        if (i + 1 >= window) best = std::max(best, sum);
    }
    return Db(std::sqrt(best / static_cast<double>(window)));
}

// How much larger the step across a loop's seam (last sample to first) is than the largest step within
// the 10 ms on either side of it. A seamless loop reads about 1 or less; a click reads far above.
double SeamStepRatio(const Wav& wav) {
    const size_t neighbourhood = kSampleRate / 100;
    size_t n = wav.Frames();
    double worst = 0;
    for (int c = 0; c < wav.channels; ++c) {
        auto at = [&](size_t f) { return static_cast<double>(wav.At(f % n, c)); };
        double local = 0;
        for (size_t i = 0; i + 1 < neighbourhood; ++i) {
            local = std::max(local, std::abs(at(i + 1) - at(i)));
            local = std::max(local, std::abs(at(n - 1 - i) - at(n - 2 - i)));
        }
        double seam = std::abs(at(0) - at(n - 1));
        // A few steps of 16-bit noise are never a click.
        worst = std::max(worst, seam / std::max(local, 32.0));
    }
    return worst;
}

class BakedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(AssetDir() / "sounds.json");
        ASSERT_TRUE(in) << "no sounds.json in " << AssetDir() << ": build the homeroom_assets target";
        table = nlohmann::json::parse(in)["sounds"];
    }
    static Wav Load(const nlohmann::json& entry) { return ReadWav(AssetDir() / entry["file"].get<std::string>()); }
    static inline nlohmann::json table;
};

TEST_F(BakedSounds, TableListsEveryGameSoundOnceWithItsGroupAndLooping) {
    std::map<std::string, int> seen;
    for (const auto& entry : table) {
        std::string name = entry["name"];
        ++seen[name];
        auto expected = kGameSounds.find(name);
        ASSERT_NE(expected, kGameSounds.end()) << name << " is not a sound the game plays";
        EXPECT_EQ(entry["group"], expected->second) << name;
        EXPECT_EQ(entry["loop"].get<bool>(), kLoops.contains(name)) << name;
        EXPECT_GT(entry["volume"].get<double>(), 0.0) << name;
        EXPECT_LE(entry["volume"].get<double>(), 1.0) << name;
        EXPECT_TRUE(std::filesystem::exists(AssetDir() / entry["file"].get<std::string>())) << name;
    }
    for (const auto& [name, group] : kGameSounds) EXPECT_EQ(seen[name], 1) << name;
}

TEST_F(BakedSounds, AreHeardAndLevelledAndNeverClip) {
    for (const auto& entry : table) {
        std::string name = entry["name"];
        Wav wav = Load(entry);
        bool music = entry["group"] == "Music";
        ASSERT_EQ(wav.format, 1) << name << " is not PCM";
        EXPECT_EQ(wav.bitsPerSample, 16) << name;
        EXPECT_EQ(wav.sampleRate, kSampleRate) << name;
        EXPECT_EQ(wav.channels, music ? 2 : 1) << name;
        ASSERT_GT(wav.Seconds(), 0.04) << name;
        double peak = PeakDb(wav);
        EXPECT_LT(peak, -0.5) << name << " reaches full scale";
        if (music) {
            EXPECT_GT(peak, -16.0) << name << " is too quiet";
        } else {
            // A cue peaks at -1 dBFS unless it is so dense that the loudness ceiling holds it lower.
            double loudness = LoudestDb(wav, 0.3);
            bool atPeak = std::abs(peak + 1.0) < 0.5, atCeiling = std::abs(loudness + 10.0) < 0.5;
            EXPECT_TRUE(atPeak || atCeiling) << name << " is not levelled: peak " << peak << ", loudness " << loudness;
            EXPECT_LT(loudness, -9.5) << name << " is louder than any cue should be";
        }
    }
}

TEST_F(BakedSounds, MusicSitsAboutTenDecibelsUnderTheEffects) {
    std::vector<double> effects, music;
    for (const auto& entry : table) {
        Wav wav = Load(entry);
        if (entry["group"] == "Music")
            music.push_back(LoudestDb(wav, 3.0));
        else if (!entry["loop"].get<bool>())
            effects.push_back(LoudestDb(wav, 0.3));
    }
    ASSERT_FALSE(effects.empty());
    ASSERT_FALSE(music.empty());
    std::nth_element(effects.begin(), effects.begin() + static_cast<std::ptrdiff_t>(effects.size() / 2), effects.end());
    double typicalEffect = effects[effects.size() / 2];
    for (double m : music) EXPECT_NEAR(typicalEffect - m, 10.0, 4.0) << "music at " << m << " dBFS";
}

TEST_F(BakedSounds, OneShotsStartAtOnceAndEndInSilence) {
    for (const auto& entry : table) {
        if (entry["loop"].get<bool>()) continue;
        std::string name = entry["name"];
        Wav wav = Load(entry);
        double threshold = kFullScale * std::pow(10.0, (PeakDb(wav) - 30.0) / 20.0);
        size_t first = 0;
        while (first < wav.Frames() && std::abs(wav.At(first, 0)) < threshold) ++first;
        EXPECT_LT(first, static_cast<size_t>(0.03 * kSampleRate)) << name << " starts late";
        EXPECT_LT(std::abs(wav.At(wav.Frames() - 1, 0)), 64) << name << " is cut off";
        EXPECT_LT(wav.Seconds(), 6.0) << name << " is not trimmed";
    }
}

TEST_F(BakedSounds, LoopsJoinWithoutAClickAndMusicRunsSixteenBarsOrMore) {
    for (const auto& entry : table) {
        if (!entry["loop"].get<bool>()) continue;
        std::string name = entry["name"];
        Wav wav = Load(entry);
        EXPECT_LT(SeamStepRatio(wav), 1.5) << name << " clicks at its seam";
        // Sixteen bars of four beats at 150 beats a minute, the fastest our tunes go.
        if (entry["group"] == "Music") {
            EXPECT_GT(wav.Seconds(), 16 * 4 * 60.0 / 150) << name;
        }
    }
}

TEST_F(BakedSounds, AreAllDifferent) {
    std::map<size_t, std::string> byContent;
    for (const auto& entry : table) {
        Wav wav = Load(entry);
        std::string bytes(reinterpret_cast<const char*>(wav.samples.data()), wav.samples.size() * 2);
        auto [it, fresh] = byContent.emplace(std::hash<std::string>{}(bytes), entry["name"]);
        EXPECT_TRUE(fresh) << entry["name"] << " is the same clip as " << it->second;
    }
}

// The seam check itself must tell a clean loop from a cut one.
TEST(LoopSeam, PassesWholeCyclesAndCatchesACutMidWave) {
    auto sineLoop = [](double cycles, double seconds) {
        Wav wav;
        wav.channels = 1;
        wav.sampleRate = kSampleRate;
        auto frames = static_cast<size_t>(seconds * kSampleRate);
        for (size_t i = 0; i < frames; ++i)
            wav.samples.push_back(
                static_cast<int16_t>(20000 * std::sin(2 * std::numbers::pi * cycles * static_cast<double>(i) /
                                                      static_cast<double>(frames))));
        return wav;
    };
    EXPECT_LT(SeamStepRatio(sineLoop(220, 1.0)), 1.5);
    EXPECT_GT(SeamStepRatio(sineLoop(220.4, 1.0)), 3.0);
    Wav shifted = sineLoop(220, 1.0);
    for (size_t i = shifted.samples.size() / 2; i < shifted.samples.size(); ++i) shifted.samples[i] += 4000;
    EXPECT_GT(SeamStepRatio(shifted), 3.0) << "a jump in offset across the seam must read as a click";
}

} // namespace
} // namespace hr

// Checks the baked sounds as the game will load them: the sound table names every sound the game plays,
// and each clip is a clean 16-bit file that is heard, does not clip, and (for loops) joins without a click.

#include "engine/audio/AudioClip.h"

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

// A clip's sample at a frame and channel.
int16_t At(const AudioClip& clip, size_t frame, int channel) {
    return clip.Samples()[frame * static_cast<size_t>(clip.Channels()) + static_cast<size_t>(channel)];
}

double Db(double amplitude) {
    return 20.0 * std::log10(std::max(amplitude, 1e-9));
}

double PeakDb(const AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return Db(peak / kFullScale);
}

// RMS of the loudest stretch of the given length, in dBFS: how loud the sound is at its fullest.
double LoudestDb(const AudioClip& clip, double windowSeconds) {
    const auto& samples = clip.Samples();
    size_t window = std::min(samples.size(), static_cast<size_t>(windowSeconds * kSampleRate) * clip.Channels());
    double sum = 0, best = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += std::pow(samples[i] / kFullScale, 2);
        if (i >= window) sum -= std::pow(samples[i - window] / kFullScale, 2);
        if (i + 1 >= window) best = std::max(best, sum);
    }
    return Db(std::sqrt(best / static_cast<double>(window)));
}

// How much larger the step across a loop's seam (last sample to first) is than the largest step in the
// 10 ms that lead up to it. A seamless loop carries on as it was going and reads about 1 or less; a cut
// reads far above. (The head is not compared: a downbeat may start there, and would hide a cut.)
double SeamStepRatio(const AudioClip& clip) {
    const size_t leadUp = kSampleRate / 100;
    size_t n = clip.Frames();
    double worst = 0;
    for (int c = 0; c < clip.Channels(); ++c) {
        auto at = [&](size_t f) { return static_cast<double>(At(clip, f, c)); };
        double local = 0;
        for (size_t i = 1; i < leadUp; ++i) local = std::max(local, std::abs(at(n - i) - at(n - 1 - i)));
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
    // Loads a clip the way the game does; a file it cannot play fails the test that asked for it.
    static AudioClip Load(const nlohmann::json& entry) {
        auto clip = AudioClip::LoadWav(AssetDir() / entry["file"].get<std::string>());
        if (!clip) {
            ADD_FAILURE() << entry["name"] << " does not load";
            return AudioClip(entry["name"].get<std::string>(), {0}, 1, kSampleRate);
        }
        return *clip;
    }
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
        AudioClip clip = Load(entry);
        bool music = entry["group"] == "Music";
        EXPECT_EQ(clip.SampleRate(), kSampleRate) << name;
        EXPECT_EQ(clip.Channels(), music ? 2 : 1) << name;
        ASSERT_GT(clip.Seconds(), 0.04) << name;
        double peak = PeakDb(clip);
        EXPECT_LT(peak, -0.5) << name << " reaches full scale";
        if (music) {
            EXPECT_GT(peak, -16.0) << name << " is too quiet";
        } else {
            // A cue peaks at -1 dBFS unless it is so dense that the loudness ceiling holds it lower.
            double loudness = LoudestDb(clip, 0.3);
            bool atPeak = std::abs(peak + 1.0) < 0.5, atCeiling = std::abs(loudness + 10.0) < 0.5;
            EXPECT_TRUE(atPeak || atCeiling) << name << " is not levelled: peak " << peak << ", loudness " << loudness;
            EXPECT_LT(loudness, -9.5) << name << " is louder than any cue should be";
        }
    }
}

TEST_F(BakedSounds, MusicSitsAboutTenDecibelsUnderTheEffects) {
    std::vector<double> effects, music;
    for (const auto& entry : table) {
        AudioClip clip = Load(entry);
        if (entry["group"] == "Music")
            music.push_back(LoudestDb(clip, 3.0));
        else if (!entry["loop"].get<bool>())
            effects.push_back(LoudestDb(clip, 0.3));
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
        AudioClip clip = Load(entry);
        double threshold = kFullScale * std::pow(10.0, (PeakDb(clip) - 30.0) / 20.0);
        size_t first = 0;
        while (first < clip.Frames() && std::abs(At(clip, first, 0)) < threshold) ++first;
        EXPECT_LT(first, static_cast<size_t>(0.03 * kSampleRate)) << name << " starts late";
        EXPECT_LT(std::abs(At(clip, clip.Frames() - 1, 0)), 64) << name << " is cut off";
        EXPECT_LT(clip.Seconds(), 6.0) << name << " is not trimmed";
    }
}

TEST_F(BakedSounds, LoopsJoinWithoutAClickAndMusicRunsSixteenBarsOrMore) {
    for (const auto& entry : table) {
        if (!entry["loop"].get<bool>()) continue;
        std::string name = entry["name"];
        AudioClip clip = Load(entry);
        EXPECT_LT(SeamStepRatio(clip), 1.5) << name << " clicks at its seam";
        // Sixteen bars of four beats at 150 beats a minute, the fastest our tunes go.
        if (entry["group"] == "Music") {
            EXPECT_GT(clip.Seconds(), 16 * 4 * 60.0 / 150) << name;
        }
    }
}

TEST_F(BakedSounds, AreAllDifferent) {
    std::map<size_t, std::string> byContent;
    for (const auto& entry : table) {
        AudioClip clip = Load(entry);
        std::string bytes(reinterpret_cast<const char*>(clip.Samples().data()), clip.Samples().size() * 2);
        auto [it, fresh] = byContent.emplace(std::hash<std::string>{}(bytes), entry["name"]);
        EXPECT_TRUE(fresh) << entry["name"] << " is the same clip as " << it->second;
    }
}

// The seam check itself must tell a clean loop from a cut one.
TEST(LoopSeam, PassesWholeCyclesAndCatchesACutMidWave) {
    auto sineLoop = [](double cycles, double seconds, int16_t offsetOfSecondHalf) {
        auto frames = static_cast<size_t>(seconds * kSampleRate);
        std::vector<int16_t> samples;
        for (size_t i = 0; i < frames; ++i) {
            double phase = 2 * std::numbers::pi * cycles * static_cast<double>(i) / static_cast<double>(frames);
            samples.push_back(
                static_cast<int16_t>(20000 * std::sin(phase) + (i >= frames / 2 ? offsetOfSecondHalf : 0)));
        }
        return AudioClip("fixture", std::move(samples), 1, kSampleRate);
    };
    EXPECT_LT(SeamStepRatio(sineLoop(220, 1.0, 0)), 1.5);
    EXPECT_GT(SeamStepRatio(sineLoop(220.4, 1.0, 0)), 3.0);
    EXPECT_GT(SeamStepRatio(sineLoop(220, 1.0, 4000)), 3.0) << "a jump in offset across the seam must read as a click";
}

} // namespace
} // namespace hr

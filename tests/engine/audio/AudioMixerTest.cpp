/*
 * Checks the mixer's levels in decibels and the gains worked out from them, with no sound device
 * involved. Levels are set and read through exposed names, while GainOf takes the name of the
 * group itself.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace hr {
namespace {

// The exposed names differ from the group names, so a test that mixes them up fails.
AudioMixer GameMixer() {
    AudioMixer mixer;
    for (const char* group : {"Music", "UI", "SFX"}) mixer.AddGroup(group);
    mixer.Expose("volume", AudioMixer::Master);
    mixer.Expose("music", "Music");
    mixer.Expose("ui", "UI");
    mixer.Expose("sfx", "SFX");
    return mixer;
}

TEST(AudioMixerTest, LevelsAreSetAndReadByTheirExposedNamesWithinRange) {
    AudioMixer mixer = GameMixer();
    int changes = 0;
    mixer.changed = [&] { ++changes; };
    struct Case {
        float set;
        float kept;
    };
    // Levels are kept within -80 to 20, so -200 becomes -80 and 35 becomes 20. Such a set still
    // succeeds and counts as a change.
    for (Case c : {Case{-40, -40}, Case{0, 0}, Case{-200, -80}, Case{35, 20}}) {
        ASSERT_TRUE(mixer.SetDecibels("music", c.set));
        EXPECT_EQ(mixer.GetDecibels("music"), c.kept);
    }
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(mixer.GetDecibels("ui"), 0.0f) << "other groups are untouched";

    testing::LogCapture log;
    EXPECT_FALSE(mixer.SetDecibels("MusicVolume", -10));
    // NaN compares false with both limits, so clamping cannot be relied on to catch it. It must be
    // refused and leave the level at 20.
    EXPECT_FALSE(mixer.SetDecibels("music", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(mixer.GetDecibels("MusicVolume"));
    EXPECT_EQ(mixer.GetDecibels("music"), 20.0f);
    EXPECT_EQ(log.Count(spdlog::level::warn), 2);
    EXPECT_EQ(changes, 4);
}

TEST(AudioMixerTest, AGroupsGainIsItsLevelTimesTheMasters) {
    AudioMixer mixer = GameMixer();
    mixer.SetDecibels("sfx", -20);
    EXPECT_NEAR(mixer.GainOf("SFX"), 0.1f, 1e-6f);
    EXPECT_NEAR(mixer.GainOf("UI"), 1.0f, 1e-6f);
    mixer.SetDecibels("volume", -6);
    // Gain is 10 to the power dB / 20, so -20 gives 0.1 and -6 about 0.501. Group and master
    // multiply to about 0.05.
    EXPECT_NEAR(mixer.GainOf("SFX"), 0.1f * 0.501187f, 1e-5f);
    EXPECT_NEAR(mixer.GainOf(""), 0.501187f, 1e-5f);
    // By the formula -80 would still give 0.0001. The lowest level is treated as exactly zero.
    mixer.SetDecibels("volume", -80);
    EXPECT_EQ(mixer.GainOf("Music"), 0.0f) << "-80 dB is silence, not a whisper";
}

TEST(AudioMixerTest, ExposingAMissingGroupIsAnError) {
    AudioMixer mixer;
    testing::LogCapture log;
    mixer.Expose("music", "Music");
    EXPECT_EQ(log.Count(spdlog::level::err), 1);
    EXPECT_FALSE(mixer.GetDecibels("music"));
}

} // namespace
} // namespace hr

/*
 * Plays sources in a small world and measures what reaches the output. The device is a loopback
 * one that makes sound only when Render is called, so time in the mix moves by the frames a test
 * asks for, apart from the world's own Frame(). Rendered sound comes as interleaved stereo, two
 * floats a frame. Most checks compare one loudness with another and so do not depend on the
 * absolute level of the test tone.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/WorldFixture.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/TestSounds.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

using testing::Frequency;
using testing::Loudness;
using testing::Tone;

constexpr int Rate = 48000;
constexpr int TenthOfASecond = Rate / 10;
// 960 frames, or 20 ms, which leaves room for the mixer's glide to finish.
constexpr int SettleFrames = Rate / 50;

// A world whose sound goes to a loopback device, so the test hears the mix.
class AudioSourceTest : public testing::WorldTest {
protected:
    AudioSourceTest() : device(AudioDevice::OpenLoopback(Rate)) {
        audio = &world.AddModule<AudioModule>(device);
        for (const char* group : {"Music", "UI", "SFX"}) audio->Mixer().AddGroup(group);
        audio->Mixer().Expose("volume", AudioMixer::Master);
        audio->Mixer().Expose("music", "Music");
        audio->Mixer().Expose("sfx", "SFX");
    }
    // Checked here and not in the constructor because a fatal assertion returns from its function,
    // which GoogleTest does not support in constructors.
    void SetUp() override { ASSERT_TRUE(device) << "the sound library has no loopback device"; }

    // Uses the group name for the object as well. The world owns the source, so the reference
    // holds only as long as its object does.
    AudioSource& MakeSource(const char* group, std::shared_ptr<AudioClip> clip) {
        auto& source = world.CreateObject(group).Add<AudioSource>();
        source.group = group;
        source.clip = std::move(clip);
        return source;
    }
    // The level of the mix once a change has settled: the mixer glides to a new gain over a few
    // milliseconds rather than clicking.
    float Listen(int frames = TenthOfASecond) {
        device->Render(SettleFrames);
        return Loudness(device->Render(frames));
    }

    std::shared_ptr<AudioDevice> device;
    AudioModule* audio = nullptr;
};

TEST_F(AudioSourceTest, APlayingSourceIsHeardAndAStoppedOneIsNot) {
    EXPECT_LT(Listen(), 1e-4f) << "nothing plays yet";
    auto& bell = MakeSource("SFX", Tone(440, 1));
    bell.Play();
    EXPECT_TRUE(bell.IsPlaying());
    EXPECT_GT(Listen(), 0.1f);
    bell.Stop();
    EXPECT_FALSE(bell.IsPlaying());
    EXPECT_LT(Listen(), 1e-4f);
}

TEST_F(AudioSourceTest, ALongClipStoppedOnOneSourcePlaysOnAnotherAndAgainOnItsOwn) {
    // Long enough to be held by the device only while a voice holds it.
    auto score = Tone(440, 12);
    auto& menu = MakeSource("Music", score);
    auto& lesson = MakeSource("Music", score);
    menu.Play();
    lesson.Play();
    // Stops one of two sources sharing a clip. The samples must stay available until the last
    // voice has let them go.
    lesson.Stop();
    EXPECT_GT(Listen(), 0.1f) << "the other source still plays the shared clip";
    menu.Stop();
    EXPECT_LT(Listen(), 1e-4f);
    menu.Play();
    EXPECT_GT(Listen(), 0.1f) << "played again after every voice let it go";
}

TEST_F(AudioSourceTest, AGroupsLevelInDecibelsScalesItsSoundsOnly) {
    auto& effect = MakeSource("SFX", Tone(440, 2));
    auto& music = MakeSource("Music", Tone(440, 2));
    effect.Play();
    // The level at 0 dB. Dividing later readings by it leaves just the ratio the mixer applied.
    const float full = Listen();
    struct Case {
        float decibels;
        float ratio;
    };
    // Ends at -80 on purpose: the SFX group is then silent, and the music heard below at full
    // level proves that only its own group was turned down.
    for (Case c : {Case{-20, 0.1f}, Case{-6, 0.501f}, Case{0, 1}, Case{-80, 0}}) {
        ASSERT_TRUE(audio->Mixer().SetDecibels("sfx", c.decibels));
        EXPECT_NEAR(Listen() / full, c.ratio, 0.02f) << c.decibels << " dB";
    }
    effect.Stop();
    music.Play();
    EXPECT_NEAR(Listen() / full, 1, 0.02f) << "the music group keeps its level";
    audio->Mixer().SetDecibels("volume", -20);
    EXPECT_NEAR(Listen() / full, 0.1f, 0.02f) << "the master scales every group";
}

TEST_F(AudioSourceTest, PitchChangesTheFrequencyHeard) {
    auto& source = MakeSource("SFX", Tone(440, 2));
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        source.pitch = pitch;
        // The pitch is set before Play and no Frame() runs, so Play itself must pass it on. Each
        // round starts the same source again. At pitch 0.5 the 440 Hz tone is heard at 220, give
        // or take 2 percent.
        source.Play();
        EXPECT_NEAR(Frequency(device->Render(Rate / 2), Rate), 440 * pitch, 440 * pitch * 0.02f) << pitch;
    }
}

TEST_F(AudioSourceTest, ChangesToAPlayingSourceAreHeardFromTheNextFrame) {
    auto& source = MakeSource("SFX", Tone(440, 2));
    source.Play();
    const float full = Listen();
    source.volume = 0.5f;
    // Fields changed on a playing source reach the device when the world runs a frame. Rendering
    // alone would go on with the old volume.
    Frame();
    EXPECT_NEAR(Listen() / full, 0.5f, 0.02f);
    source.volume = 7; // kept within 0..1
    Frame();
    EXPECT_NEAR(Listen() / full, 1, 0.02f);
}

TEST_F(AudioSourceTest, ALoopingClipRepeatsWithoutAGap) {
    // A tenth of a second holding whole cycles, so any gap or click at the seam would show.
    auto& music = MakeSource("Music", Tone(440, 0.1f));
    music.loop = true;
    music.Play();
    std::vector<float> heard = device->Render(Rate); // ten times round
    EXPECT_TRUE(music.IsPlaying());
    const float whole = Loudness(heard);
    constexpr int Window = Rate / 200; // 5 ms, a little over two cycles
    // Compares each 5 ms stretch with the whole. A gap at a seam would hardly move the level of a
    // full second but shows clearly in so short a window. Each frame holds two floats, hence twice
    // Window.
    for (std::size_t start = 0; start + 2 * Window <= heard.size(); start += 2 * Window)
        ASSERT_NEAR(Loudness(std::span(heard).subspan(start, 2 * Window)), whole, whole * 0.1f)
            << "at " << start / 2 << " frames";
    // A sine never steps further between samples than its amplitude times 2 pi f / rate; a seam does.
    const float steepest = whole * std::numbers::sqrt2_v<float> * 2 * std::numbers::pi_v<float> * 440 / Rate;
    // Looks two floats back to compare the same channel, and begins after the first 20 ms because
    // the sound may still be gliding in.
    for (std::size_t i = 2 * SettleFrames; i < heard.size(); i += 2)
        ASSERT_LE(std::abs(heard[i] - heard[i - 2]), steepest * 1.2f) << "a click at frame " << i / 2;
}

// A long clip reaches the output a stretch at a time: it plays on past what was queued when it started,
// ends with its last sample, and when it loops goes round again without a seam.
TEST_F(AudioSourceTest, ALongClipIsStreamedToItsEndAndRoundAgainWhenItLoops) {
    auto score = Tone(440, 10); // whole cycles, so the seam of a loop is smooth
    ASSERT_GE(score->SampleCount(), AudioClip::LongSamples);
    auto& music = MakeSource("Music", score);
    music.Play();
    // Nine seconds here, a tenth below and one more second make 10.1, just past the end of the
    // ten-second clip.
    device->Render(Rate * 9);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(Loudness(device->Render(TenthOfASecond)), 0.1f) << "heard nine seconds in";
    device->Render(Rate);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_LT(Listen(), 1e-4f) << "silent once the clip is over";

    music.loop = true;
    music.Play();
    device->Render(SettleFrames);
    // 21 seconds pass the seam twice, at 10 and at 20.
    const std::vector<float> heard = device->Render(Rate * 21); // round twice
    EXPECT_TRUE(music.IsPlaying());
    const float whole = Loudness(heard);
    // Needed by the loop below: in complete silence both the limit and every step would be 0, and
    // it would pass.
    EXPECT_GT(whole, 0.1f);
    const float steepest = whole * std::numbers::sqrt2_v<float> * 2 * std::numbers::pi_v<float> * 440 / Rate;
    for (std::size_t i = 2; i < heard.size(); i += 2)
        ASSERT_LE(std::abs(heard[i] - heard[i - 2]), steepest * 1.2f) << "a gap or click at frame " << i / 2;
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAndPlayingAgainRestartsIt) {
    auto& bell = MakeSource("SFX", Tone(440, 0.1f));
    bell.Play();
    // 0.15 s for a clip of 0.1 s, so it has ended.
    device->Render(TenthOfASecond * 3 / 2);
    EXPECT_FALSE(bell.IsPlaying());
    EXPECT_LT(Listen(), 1e-4f);

    bell.Play();
    // 0.08 s into the clip. The next reading covers another 0.07 s, so the bell can still be
    // playing after it only if the second Play started it over.
    device->Render(TenthOfASecond * 4 / 5);
    bell.Play(); // again, near its end: it starts over rather than adding a second copy
    const float restarted = Listen(TenthOfASecond / 2);
    EXPECT_TRUE(bell.IsPlaying());
    auto& single = MakeSource("SFX", Tone(440, 0.1f));
    // Leaves the new source alone in the mix. Its reading covers the same part of the clip as the
    // restarted one, so the two levels can be compared.
    bell.Stop();
    single.Play();
    EXPECT_NEAR(restarted, Listen(TenthOfASecond / 2), restarted * 0.05f) << "one copy, not two";
}

TEST_F(AudioSourceTest, ShowingPlaysASourceSetToAndHidingStopsIt) {
    Object& object = world.CreateObject("Music");
    // Hidden before the source is added, so the clip and the flag are in place when it is first
    // shown.
    object.Hide();
    auto& music = object.Add<AudioSource>();
    music.clip = Tone(440, 2);
    music.playOnEnable = true;
    EXPECT_FALSE(music.IsPlaying());
    object.Show();
    EXPECT_TRUE(music.IsPlaying());
    object.Hide();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_LT(Listen(), 1e-4f);

    testing::LogCapture log;
    // playOnEnable is no help here: an explicit Play on a hidden source is refused, with one
    // warning.
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(log.Count(spdlog::level::warn), 1) << "a hidden source says why it cannot play";
}

TEST_F(AudioSourceTest, StopAllSilencesEverySource) {
    auto& music = MakeSource("Music", Tone(440, 2));
    auto& effect = MakeSource("SFX", Tone(660, 2));
    // A looping source does not end by itself, so only StopAll can have silenced it.
    music.loop = true;
    music.Play();
    effect.Play();
    audio->StopAll();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_LT(Listen(), 1e-4f);
}

TEST_F(AudioSourceTest, ASourceOfAMissingGroupPlaysThroughTheMasterAndSaysSoOnce) {
    testing::LogCapture log;
    auto& odd = MakeSource("Ambience", Tone(440, 2));
    odd.Play();
    EXPECT_GT(Listen(), 0.1f);
    // The two further frames would bring up the warning again if it were given on every update.
    Frame();
    Frame();
    EXPECT_EQ(log.Count(spdlog::level::warn), 1);
}

TEST_F(AudioSourceTest, ADestroyedSourceFallsSilent) {
    auto& bell = MakeSource("SFX", Tone(440, 2));
    bell.Play();
    // The reference must not be used after this. The check goes by what is heard, once a frame has
    // run.
    bell.object().Destroy();
    Frame();
    EXPECT_LT(Listen(), 1e-4f);
}

using SilentAudioTest = testing::WorldTest;

TEST_F(SilentAudioTest, WithNoSoundOutputEverythingWorksAndNothingIsReported) {
    testing::LogCapture log;
    auto& audio = world.AddModule<AudioModule>(AudioDevice::OpenSilent());
    audio.Mixer().AddGroup("SFX");
    auto& source = world.CreateObject("Bell").Add<AudioSource>();
    source.clip = Tone(440, 1);
    source.group = "SFX";
    // Looping rules out that the clip merely came to its end: IsPlaying is false below because
    // there is no output.
    source.loop = true;
    source.Play();
    Frame();
    EXPECT_FALSE(source.IsPlaying());
    // Stopping must be harmless even though nothing was ever playing.
    source.Stop();
    audio.StopAll();
    // A silent device renders nothing at all, not a buffer of zeros.
    EXPECT_TRUE(audio.Device().Render(100).empty());
    EXPECT_EQ(log.Count(spdlog::level::warn), 0);
}

TEST_F(SilentAudioTest, TheDefaultDeviceAlwaysOpens) {
    testing::LogCapture log;
    auto device = AudioDevice::OpenDefault();
    // Has to hold on a machine without sound output too, so OpenDefault may neither return null
    // there nor log a warning.
    ASSERT_TRUE(device);
    EXPECT_EQ(log.Count(spdlog::level::warn), 0);
}

} // namespace
} // namespace hr

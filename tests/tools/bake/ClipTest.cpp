/*
 * Runs the clip operations on made-up sounds and checks the samples that come out. Two tests join
 * the end of a loop to its start: they note the sample just past the loop point before the call,
 * as the call shortens the clip, and then look for it at frame 0. The other two trim and cut
 * single sounds and check length and ends.
 */
#include "bake/Clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace hr::bake {
namespace {

// The step across a loop's seam against the largest step just inside it.
double SeamRatio(const Clip& clip) {
    size_t n = clip.Frames();
    // The small floor keeps the division below from dividing by zero on a silent clip.
    double local = 1e-6;
    // Looks at 400 frames from each end, so the clip needs at least that many; fewer would wrap
    // the unsigned index.
    for (size_t i = 1; i < 400; ++i) {
        local = std::max(local, static_cast<double>(std::abs(clip.At(i, 0) - clip.At(i - 1, 0))));
        local = std::max(local, static_cast<double>(std::abs(clip.At(n - i, 0) - clip.At(n - i - 1, 0))));
    }
    return std::abs(clip.At(0, 0) - clip.At(n - 1, 0)) / local;
}

// `from + count` must stay within the clip, and a count of 0 would divide zero by zero.
double RmsOf(const Clip& clip, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += clip.At(i, 0) * clip.At(i, 0);
    return std::sqrt(sum / static_cast<double>(count));
}

TEST(Clip, FoldingCarriesANoteRingingPastTheLoopEndIntoTheHead) {
    const size_t loop = SecondsToFrames(1.0);
    Clip clip;
    clip.Resize(SecondsToFrames(2.0));
    // A 440 Hz note struck half way through the loop that rings on past its end.
    size_t strike = loop / 2;
    // By the loop's end the note has rung for 0.5 s and its envelope is still about 0.35, so a
    // plain cut would lose an audible tail. Nothing is written before the strike, so frame 0
    // should get the tail alone.
    for (size_t i = strike; i < clip.Frames(); ++i) {
        double t = static_cast<double>(i - strike) / kSampleRate;
        clip.At(i, 0) = static_cast<float>(0.8 * std::exp(-t / 0.6) * std::sin(2 * std::numbers::pi * 440 * t));
    }
    float ringAtEnd = clip.At(loop, 0);
    FoldTailIntoHead(clip, loop);
    ASSERT_EQ(clip.Frames(), loop);
    EXPECT_NEAR(clip.At(0, 0), ringAtEnd, 1e-6) << "the head starts where the ring-out left off";
    EXPECT_LT(SeamRatio(clip), 1.5);
}

TEST(Clip, CrossFadingASteadyBedJoinsItWithoutALevelDip) {
    const size_t loop = SecondsToFrames(1.0), fade = SecondsToFrames(0.25);
    Clip clip;
    clip.Resize(loop + fade);
    std::mt19937 rng(3);
    std::normal_distribution<float> noise(0, 0.2f);
    // Low-passed noise, steady like wind.
    float y = 0;
    // `y` carries over from sample to sample: each keeps 0.95 of the last and adds 0.05 of new
    // noise. Neighbours thus lie close together, which lets a jump at the seam stand out.
    for (float& s : clip.samples) s = y = 0.95f * y + 0.05f * noise(rng);
    float pastEnd = clip.At(loop, 0);
    // Measured before the call and only over the frames after the fade, as the level to hold the
    // faded head against.
    double steady = RmsOf(clip, fade, loop - fade);
    CrossFadeTailIntoHead(clip, loop, fade);
    ASSERT_EQ(clip.Frames(), loop);
    EXPECT_NEAR(clip.At(0, 0), pastEnd, 0.01f) << "the head continues from the end";
    EXPECT_LT(SeamRatio(clip), 1.5);
    // The powers of two unrelated noises add up: gains of 0.71 and 0.71 in mid-fade keep the
    // level, while 0.5 and 0.5 would leave about 0.71 of it.
    EXPECT_NEAR(RmsOf(clip, 0, fade) / steady, 1.0, 0.2) << "equal-power fade keeps the level";
}

TEST(Clip, TrimmingCutsSilenceAroundTheSoundAndFadesItsEnds) {
    Clip clip;
    clip.Resize(SecondsToFrames(1.0));
    size_t start = SecondsToFrames(0.3), end = SecondsToFrames(0.6);
    for (size_t i = start; i < end; ++i) clip.At(i, 0) = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
    TrimSilence(clip, -54.0f);
    double seconds = static_cast<double>(clip.Frames()) / kSampleRate;
    EXPECT_GT(seconds, 0.3);
    // The sound lasts 0.3 s, so trimming may leave up to 0.06 s around it but must not cut into
    // it.
    EXPECT_LT(seconds, 0.36);
    EXPECT_FLOAT_EQ(clip.At(0, 0), 0.0f);
    EXPECT_NEAR(clip.At(clip.Frames() - 1, 0), 0.0f, 1e-3f);
}

TEST(Clip, CuttingAOneShotShortFadesItOut) {
    Clip clip;
    clip.Resize(SecondsToFrames(1.0));
    // A constant level means that a quiet last sample can come only from the fade, while the first
    // shows that the start is left alone.
    for (float& s : clip.samples) s = 0.5f;
    CutAt(clip, SecondsToFrames(0.2));
    EXPECT_EQ(clip.Frames(), SecondsToFrames(0.2));
    EXPECT_FLOAT_EQ(clip.At(0, 0), 0.5f);
    EXPECT_LT(clip.At(clip.Frames() - 1, 0), 0.01f);
}

} // namespace
} // namespace hr::bake

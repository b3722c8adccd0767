/*
 * Renders single layers from score text and measures the samples: pitch by counting zero
 * crossings, loudness by the peak, and length by the sample count. The last two arguments of
 * `RenderLayer` are a length in seconds, with 0 to keep the layer's own, and the seed for its
 * random parts.
 */
#include "bake/Synth.h"

#include "bake/Clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace hr::bake {
namespace {

// Returns a copy, as the parsed score is gone when the call ends; `at` throws if the text gave no
// layer.
LayerParams Layer(const std::string& text) {
    return ParseScore("layer " + text + "\n", "Test").layers.at(0);
}

// A plain tone crosses upwards once a cycle, so the count over one second is its pitch in hertz.
int UpwardCrossings(const std::vector<float>& s, size_t from, size_t to) {
    int count = 0;
    for (size_t i = from + 1; i < to; ++i) count += s[i - 1] < 0 && s[i] >= 0;
    return count;
}

float PeakOf(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST(Synth, ToneSoundsAtItsPitchAndGlidesAlongItsRamp) {
    RenderedLayer steady = RenderLayer(Layer("tone pitch=a4 dur=1"), 0, 1);
    EXPECT_NEAR(UpwardCrossings(steady.samples, 0, steady.samples.size()), 440, 3);

    RenderedLayer glide = RenderLayer(Layer("tone pitch=220>880 dur=1"), 0, 1);
    // A tenth of a second holds 22 cycles at 220 Hz and 88 at 880 Hz.
    size_t tenth = glide.samples.size() / 10;
    int low = UpwardCrossings(glide.samples, 0, tenth), high = UpwardCrossings(glide.samples, 9 * tenth, 10 * tenth);
    EXPECT_NEAR(low, 22, 3);
    EXPECT_NEAR(high, 88, 3);
}

TEST(Synth, LayersPeakAtTheirGainAndStartAtTheirTime) {
    RenderedLayer layer = RenderLayer(Layer("noise filter=bp freq=1000 q=2 dur=0.3 at=0.25 gain=-6"), 0, 1);
    // A gain of -6 dB is a peak of 10^(-6/20), about 0.5, and it has to hold after the filter has
    // changed the level.
    EXPECT_NEAR(PeakOf(layer.samples), std::pow(10.0f, -6.0f / 20.0f), 1e-4f);
    EXPECT_EQ(layer.startFrame, SecondsToFrames(0.25));
    EXPECT_EQ(layer.samples.size(), SecondsToFrames(0.3));
}

TEST(Synth, RandomLayersRepeatExactlyForTheSameSeedSoBuildsMatch) {
    const char* kinds[] = {"noise dur=0.2", "bubbles dur=0.2 rate=200", "voice dur=0.2 pitch=300 jitter=0.05"};
    for (const char* kind : kinds) {
        auto a = RenderLayer(Layer(kind), 0, 7).samples, b = RenderLayer(Layer(kind), 0, 7).samples;
        auto c = RenderLayer(Layer(kind), 0, 8).samples;
        // Compared sample by sample with no tolerance: the same seed must give identical floats,
        // and the next seed must not.
        EXPECT_EQ(a, b) << kind;
        EXPECT_NE(a, c) << kind;
    }
}

TEST(Synth, AStretchedLengthOverridesTheLayersOwn) {
    // The text sets no `dur`, so the 2.0 passed in decides the length.
    RenderedLayer bed = RenderLayer(Layer("noise filter=lp freq=500"), 2.0, 1);
    EXPECT_EQ(bed.samples.size(), SecondsToFrames(2.0));
}

} // namespace
} // namespace hr::bake

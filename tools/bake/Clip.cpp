/*
 * The sample arithmetic behind the baker: mixing, measuring, trimming, closing loops and writing
 * WAV files. Samples are interleaved, so a frame holds one sample per channel, and lengths are
 * passed as frames. Mixing only adds and may go past full scale; the caller brings the level down
 * afterwards, and the writer clamps what is still too loud. Operations that shorten a clip fade
 * the edge they create or blend the surplus back in, so no step is left to be heard as a click.
 */
#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace hr::bake {
namespace {

constexpr double kLeadInSeconds = 0.004;
constexpr double kEdgeFadeInSeconds = 0.002;
constexpr double kEdgeFadeOutSeconds = 0.03;
// The last part of an overrun is faded before it is folded, so a note still sounding when the render
// stopped does not end in a step inside the head.
constexpr double kOverrunFadeSeconds = 0.4;
constexpr double kCutFadeSeconds = 0.1;

float DbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// A linear ramp that stops at the clip's end. Over 4 frames a fade-in gives 0, 0.25, 0.5, 0.75 and
// a fade-out 1, 0.75, 0.5, 0.25, so the last frame is low but not zero.
void FadeRange(Clip& clip, size_t first, size_t count, bool fadeIn) {
    for (size_t i = 0; i < count && first + i < clip.Frames(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(std::max<size_t>(count, 1));
        float gain = fadeIn ? t : 1.0f - t;
        for (int c = 0; c < clip.channels; ++c) clip.At(first + i, c) *= gain;
    }
}

// Lowest byte first whatever the host's own order: 0x1234 in two bytes is written as 34 12.
void PutLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

// Rounds to the nearest frame, and a negative time becomes 0 instead of a huge unsigned number.
size_t SecondsToFrames(double seconds) {
    return static_cast<size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

// Adds to what is there and lengthens the clip when needed. Pan has no effect on a mono clip.
void MixMono(Clip& clip, const std::vector<float>& mono, size_t startFrame, float pan) {
    if (clip.Frames() < startFrame + mono.size()) clip.Resize(startFrame + mono.size());
    if (clip.channels == 1) {
        for (size_t i = 0; i < mono.size(); ++i) clip.At(startFrame + i, 0) += mono[i];
        return;
    }
    // Constant-power pan law, centred at -3 dB per side.
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    // Pan -1 gives angle 0, all left; 0.5 gives 0.38 left and 0.92 right. The squares always add
    // up to 1, so a sound keeps its power wherever it sits.
    float left = std::cos(angle), right = std::sin(angle);
    for (size_t i = 0; i < mono.size(); ++i) {
        clip.At(startFrame + i, 0) += mono[i] * left;
        clip.At(startFrame + i, 1) += mono[i] * right;
    }
}

// Works on raw samples without looking at frames, which is why the channel counts must agree.
void Mix(Clip& clip, const Clip& source) {
    if (source.channels != clip.channels) throw std::logic_error("mixing clips of different channel counts");
    if (clip.samples.size() < source.samples.size()) clip.samples.resize(source.samples.size(), 0.0f);
    for (size_t i = 0; i < source.samples.size(); ++i) clip.samples[i] += source.samples[i];
}

// Averages instead of summing, so the result is never louder than the louder channel. A sound on
// one side only comes out at half its level.
Clip ToMono(const Clip& clip) {
    if (clip.channels == 1) return clip;
    Clip mono;
    mono.Resize(clip.Frames());
    for (size_t f = 0; f < clip.Frames(); ++f) {
        float sum = 0;
        for (int c = 0; c < clip.channels; ++c) sum += clip.At(f, c);
        mono.At(f, 0) = sum / static_cast<float>(clip.channels);
    }
    return mono;
}

// Zero means an empty or silent clip; callers that divide by the peak test for that first.
float Peak(const Clip& clip) {
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float Rms(const Clip& clip) {
    if (clip.samples.empty()) return 0;
    double sum = 0;
    for (float s : clip.samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples.size())));
}

// Keeps a running sum of squares, so the cost does not grow with the window. With a window of 2
// over 0, 1, 1, 0 the full sums are 1, 2, 1; the best gives a loudness of 1, where the whole clip
// has 0.71. A clip no longer than the window is measured whole.
float LoudestWindowRms(const Clip& clip, double windowSeconds) {
    size_t window = std::max<size_t>(1, SecondsToFrames(windowSeconds)) * static_cast<size_t>(clip.channels);
    if (clip.samples.size() <= window) return Rms(clip);
    double sum = 0, best = 0;
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
        if (i >= window) sum -= static_cast<double>(clip.samples[i - window]) * clip.samples[i - window];
        // Counts only once the window is full.
        if (i + 1 >= window) best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, best) / static_cast<double>(window)));
}

void Scale(Clip& clip, float gain) {
    for (float& s : clip.samples) s *= gain;
}

// Silence is judged relative to the peak: at -54 dB a clip peaking at 0.5 has a threshold of about
// 0.001. The comparison is strict, so an all-zero clip has no loud frame and ends up empty.
void TrimSilence(Clip& clip, float floorDb) {
    float threshold = Peak(clip) * DbToGain(floorDb);
    size_t frames = clip.Frames();
    auto loud = [&](size_t f) {
        for (int c = 0; c < clip.channels; ++c)
            if (std::abs(clip.At(f, c)) > threshold) return true;
        return false;
    };
    size_t first = 0;
    while (first < frames && !loud(first)) ++first;
    // Also true for a clip without frames, which keeps the subtraction below from wrapping round.
    if (first == frames) {
        clip.samples.clear();
        return;
    }
    size_t last = frames - 1;
    while (last > first && !loud(last)) --last;
    // Steps back by the lead-in but not past frame 0. The lead-in is longer than the fade-in, so
    // where it fits in full the fade is over before the sound starts.
    first -= std::min(first, SecondsToFrames(kLeadInSeconds));
    // One past the last frame kept, with room for the fade-out behind the last loud frame if the
    // clip reaches that far.
    size_t end = std::min(frames, last + 1 + SecondsToFrames(kEdgeFadeOutSeconds));
    auto begin = clip.samples.begin();
    clip.samples = std::vector<float>(begin + static_cast<std::ptrdiff_t>(first * clip.channels),
                                      begin + static_cast<std::ptrdiff_t>(end * clip.channels));
    FadeRange(clip, 0, SecondsToFrames(kEdgeFadeInSeconds), true);
    size_t fadeOut = std::min(clip.Frames(), SecondsToFrames(kEdgeFadeOutSeconds));
    FadeRange(clip, clip.Frames() - fadeOut, fadeOut, false);
}

void CutAt(Clip& clip, size_t frames) {
    if (clip.Frames() <= frames) return;
    clip.Resize(frames);
    // The fade takes at most 30% of what is left: a cut at 0.2 s fades over 0.06 s, a cut at 1 s
    // over the full 0.1 s.
    size_t fade = std::min(frames * 3 / 10, SecondsToFrames(kCutFadeSeconds));
    FadeRange(clip, frames - fade, fade, false);
}

// Makes the clip exactly loopFrames long, padding a short one with silence. A tail longer than the
// loop wraps more than once: with a loop of 100 and 250 frames, frames 100 and 200 both land on 0.
// loopFrames must be above zero when there is a tail.
void FoldTailIntoHead(Clip& clip, size_t loopFrames) {
    size_t frames = clip.Frames();
    if (frames <= loopFrames) {
        clip.Resize(loopFrames);
        return;
    }
    size_t overrun = frames - loopFrames;
    size_t fade = std::min(overrun, SecondsToFrames(kOverrunFadeSeconds));
    FadeRange(clip, frames - fade, fade, false);
    for (size_t f = loopFrames; f < frames; ++f)
        for (int c = 0; c < clip.channels; ++c) clip.At(f % loopFrames, c) += clip.At(f, c);
    clip.Resize(loopFrames);
}

// The frame just past the loop's end naturally follows its last one, so the head starts out as
// almost pure tail and the seam disappears. Sine and cosine keep the summed power constant. With 4
// fade frames the first one takes 0.98 of the tail and 0.20 of the head.
void CrossFadeTailIntoHead(Clip& clip, size_t loopFrames, size_t fadeFrames) {
    if (clip.Frames() < loopFrames + fadeFrames) clip.Resize(loopFrames + fadeFrames);
    for (size_t f = 0; f < fadeFrames; ++f) {
        double t = (static_cast<double>(f) + 0.5) / static_cast<double>(fadeFrames);
        auto headGain = static_cast<float>(std::sin(t * std::numbers::pi / 2));
        auto tailGain = static_cast<float>(std::cos(t * std::numbers::pi / 2));
        for (int c = 0; c < clip.channels; ++c)
            clip.At(f, c) = clip.At(f, c) * headGain + clip.At(loopFrames + f, c) * tailGain;
    }
    clip.Resize(loopFrames);
}

void WriteWav(const Clip& clip, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    // Needed up front, because the header states the sizes before any sample is written; two bytes
    // per sample.
    auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    auto channels = static_cast<uint32_t>(clip.channels);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, channels, 2);
    PutLe(out, kSampleRate, 4);
    PutLe(out, kSampleRate * channels * 2, 4);
    PutLe(out, channels * 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (float s : clip.samples) {
        // Clamped before the conversion, since a value past full scale would not fit in 16 bits. 1
        // becomes 32767 and -1 becomes -32767.
        auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLe(out, static_cast<uint16_t>(value), 2);
    }
    if (!out) throw std::runtime_error("failed writing " + path);
}

} // namespace hr::bake

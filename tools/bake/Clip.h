#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace hr::bake {

constexpr int kSampleRate = 44100;

// A sound being baked: float samples at the game's rate, one or two channels, interleaved.
// Everything the baker does between rendering and writing the file happens on one of these.
struct Clip {
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
    float& At(size_t frame, int channel) { return samples[frame * static_cast<size_t>(channels) + channel]; }
    float At(size_t frame, int channel) const { return samples[frame * static_cast<size_t>(channels) + channel]; }
    void Resize(size_t frames) { samples.resize(frames * static_cast<size_t>(channels), 0.0f); }
};

size_t SecondsToFrames(double seconds);

// Adds `mono` into every channel of `clip` from `startFrame`, growing the clip as needed.
void MixMono(Clip& clip, const std::vector<float>& mono, size_t startFrame, float pan = 0.0f);
// Adds `source` (same channel count) into `clip` from the start, growing it as needed.
void Mix(Clip& clip, const Clip& source);
Clip ToMono(const Clip& clip);

float Peak(const Clip& clip);
// Root mean square of the loudest window of the given length: how loud the sound feels at its fullest.
float LoudestWindowRms(const Clip& clip, double windowSeconds);
float Rms(const Clip& clip);
void Scale(Clip& clip, float gain);

// Cuts the silence before the first and after the last sound above `floorDb` (relative to the peak),
// keeping a short lead-in, then fades the very ends so the cut cannot click.
void TrimSilence(Clip& clip, float floorDb);

// Shortens the clip to at most `frames`, fading out over its last stretch.
void CutAt(Clip& clip, size_t frames);

// Makes a loop of exactly `loopFrames` from a render that ran on past the loop's end: what rang on after
// the end (notes, reverb) is added onto the head, as it would ring into the next pass.
void FoldTailIntoHead(Clip& clip, size_t loopFrames);
// Makes a loop of exactly `loopFrames` from a steady sound rendered `loopFrames` plus a little more: the
// overrun is cross-faded with equal power into the head, so the seam joins two continuous stretches.
void CrossFadeTailIntoHead(Clip& clip, size_t loopFrames, size_t fadeFrames);

// Writes 16-bit PCM. The samples must already sit within full scale; anything beyond is clamped.
void WriteWav(const Clip& clip, const std::string& path);

} // namespace hr::bake

/*
 * Turns the settings of one score layer into a mono buffer of samples. The layer's kind picks a
 * renderer, which first reads its settings into ramps, filters and an envelope, then walks the
 * frames upwards from 0, building a raw signal and weighting it by the envelope. That walk has to
 * stay in order, because filters, oscillator phases and random wanders carry state from one sample
 * to the next. Random generators are seeded from the layer's seed, so a render can be repeated.
 * Level is set only after rendering, and the check for unread settings comes last, once the reads
 * are done.
 */
#include "Synth.h"

#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <random>
#include <sstream>

namespace hr::bake {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDt = 1.0 / kSampleRate;
// A refresh costs a sine and a cosine per section, so sweeps move in steps of 16 samples rather
// than on each one.
constexpr int kControlInterval = 16; // samples between filter coefficient updates

// A value over a layer's length: evenly spaced points with eased steps between them; frequencies move
// on a log scale so a sweep sounds even.
struct Ramp {
    std::vector<double> points;
    bool logScale = false;

    // Takes u from 0 to 1 across the layer and clamps it outside. With 400>1200>800 on a log
    // scale, u = 0.25 gives x = 0.5, so halfway from 400 to 1200: 400 * sqrt(3), about 693.
    double At(double u) const {
        // A lone point is a constant, and must return here because size() - 2 below would wrap
        // around.
        if (points.size() == 1) return points[0];
        double x = std::clamp(u, 0.0, 1.0) * static_cast<double>(points.size() - 1);
        // At u = 1, x lands on the last point, which has no successor; the cap keeps i on the last
        // segment with t = 1, so i + 1 stays in range.
        auto i = std::min(static_cast<size_t>(x), points.size() - 2);
        double t = x - static_cast<double>(i);
        t = t * t * (3 - 2 * t);
        double a = points[i], b = points[i + 1];
        // A ratio needs both ends above zero; otherwise the step falls back to a linear one.
        if (logScale && a > 0 && b > 0) return a * std::pow(b / a, t);
        return a + (b - a) * t;
    }
};

Ramp ReadRamp(const LayerParams& p, const std::string& key, double fallback, bool logScale) {
    return {p.Ramp(key, {fallback}), logScale};
}

// Second-order filter (bilinear-transform designs), coefficients refreshed as its frequency moves.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs. Set leaves them alone, so a moving filter carries on from
    // its current state instead of restarting with a click.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void Set(const std::string& type, double hz, double q) {
        // The clamp keeps the angle strictly between 0 and pi, where the sine is positive. With q
        // floored as well, alpha is positive and a0 above 1, so the division at the end is sound.
        double w = kTwoPi * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate;
        double cw = std::cos(w), alpha = std::sin(w) / (2 * std::max(q, 0.05));
        double a0 = 1 + alpha;
        if (type == "lp") {
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        } else if (type == "hp") {
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        } else { // band-pass, 0 dB at the centre
            b0 = alpha, b1 = 0, b2 = -alpha;
        }
        a1 = -2 * cw;
        a2 = 1 - alpha;
        // Run has no a0 term, so every coefficient is scaled by it here, after all of them are
        // set.
        b0 /= a0, b1 /= a0, b2 /= a0, a1 /= a0, a2 /= a0;
    }
    double Run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// A filter of two cascaded sections, for slopes steep enough to shape noise.
struct Filter {
    std::string type;
    Ramp freq;
    double q = 0.7;
    Biquad stages[2];

    // Frame must start at 0 for a fresh filter: that first call replaces the pass-through
    // coefficients the stages begin with.
    double Run(double x, size_t frame, double u) {
        if (frame % kControlInterval == 0)
            for (Biquad& b : stages) b.Set(type, freq.At(u), q);
        return stages[1].Run(stages[0].Run(x));
    }
};

Filter ReadFilter(const LayerParams& p, const std::string& fallbackType, double fallbackHz) {
    std::string type = p.Text("filter", fallbackType);
    if (type != "lp" && type != "hp" && type != "bp" && type != "none")
        throw ScoreError(fmt::format("line {}: filter is one of lp, hp, bp, none", p.Line()));
    return {type, ReadRamp(p, "freq", fallbackHz, true), p.Number("q", 0.7), {}};
}

// Smoothed random values at a given rate, for wobbles and gurgles.
struct Wander {
    std::mt19937 rng;
    double rate;
    // Phase starts at 1 so that the first call to Next draws a target at once and glides to it
    // from 0.
    double from = 0, to = 0, phase = 1;

    Wander(unsigned seed, double rate) : rng(seed), rate(rate) {}
    double Next() {
        phase += rate * kDt;
        if (phase >= 1) {
            // Subtracting 1 rather than resetting to 0 keeps the overshoot, so the average rate
            // holds.
            phase -= 1;
            from = to;
            to = std::uniform_real_distribution<double>(-1, 1)(rng);
        }
        double t = phase * phase * (3 - 2 * phase);
        return from + (to - from) * t;
    }
};

// The loudness shape every layer shares: attack, optional exponential decay, release, amplitude ramp,
// tremolo, gating into bursts and random wobble.
struct Envelope {
    double seconds, attack, release, decay;
    Ramp amp;
    std::pair<double, double> trem, gate, wobble;
    // Declared after wobble because members are initialised in declaration order and its rate is
    // taken from wobble.first.
    Wander wander;

    Envelope(const LayerParams& p, double seconds, unsigned seed)
        : seconds(seconds), attack(p.Number("attack", 0.005)), release(p.Number("release", 0.05)),
          decay(p.Number("decay", 0)), amp(ReadRamp(p, "amp", 1, false)), trem(p.Pair("trem", {0, 0})),
          gate(p.Pair("gate", {0, 1})), wobble(p.Pair("wobble", {0, 0})), wander(seed, std::max(wobble.first, 0.1)) {}

    // Multiplies the separate gains together. The wobble advances by one sample's step per call,
    // so its rate in hertz holds for a caller that asks once per frame.
    double At(double t) {
        double g = amp.At(t / seconds);
        if (attack > 0 && t < attack) g *= t / attack;
        if (release > 0 && t > seconds - release)
            g *= 0.5 + 0.5 * std::cos(std::numbers::pi * (t - (seconds - release)) / release);
        // Decay counts from the end of the attack, so the attack still reaches full level. It is a
        // time constant: 0.2 leaves about 37% after 0.2 s.
        if (decay > 0) g *= std::exp(-std::max(0.0, t - attack) / decay);
        if (trem.second > 0) g *= 1 - trem.second * (0.5 + 0.5 * std::sin(kTwoPi * trem.first * t));
        // The pair is bursts per second and the share of each cycle that sounds. With 10:0.5 the
        // edge is 0.04 of a cycle: the gain rises until 0.04, holds until 0.5, falls until 0.54
        // and is then silent. Above 50 bursts a second the edge stays at 0.2 of a cycle.
        if (gate.first > 0) {
            double phase = std::fmod(t * gate.first, 1.0);
            double edge = std::min(0.2, 0.004 * gate.first); // about 4 ms ramps
            double on = phase < gate.second ? 1.0 : 0.0;
            if (phase < edge)
                on = phase / edge;
            else if (phase > gate.second && phase < gate.second + edge)
                on = 1 - (phase - gate.second) / edge;
            g *= on;
        }
        if (wobble.first > 0) g *= std::max(0.0, 1 + wobble.second * wander.Next());
        return std::max(0.0, g);
    }
};

double Oscillator(const std::string& wave, double phase) {
    double x = phase - std::floor(phase);
    if (wave == "sine") return std::sin(kTwoPi * x);
    if (wave == "tri") return 1 - 4 * std::abs(x - 0.5);
    if (wave == "square") return x < 0.5 ? 0.8 : -0.8;
    if (wave == "saw") return 2 * x - 1;
    // High for 12% of the cycle and slightly negative for the rest, which keeps the average close
    // to zero (0.12 - 0.1232).
    if (wave == "pulse") return x < 0.12 ? 1.0 : -0.14;
    throw std::invalid_argument(wave);
}

std::vector<std::pair<double, double>> ReadPartials(const LayerParams& p) {
    std::vector<std::pair<double, double>> partials;
    std::istringstream in(p.Text("partials", "1:1"));
    for (std::string item; std::getline(in, item, ',');) {
        auto colon = item.find(':');
        if (colon == std::string::npos)
            throw ScoreError(fmt::format("line {}: partials read ratio:amplitude,...", p.Line()));
        partials.emplace_back(std::stod(item.substr(0, colon)), std::stod(item.substr(colon + 1)));
    }
    return partials;
}

std::vector<float> RenderNoise(const LayerParams& p, size_t frames, double seconds, unsigned seed) {
    Filter filter = ReadFilter(p, "bp", 1000);
    // The envelope gets a different seed from the noise, so its wobble does not draw on the same
    // random sequence.
    Envelope env(p, seconds, seed + 1);
    std::mt19937 rng(seed);
    std::normal_distribution<double> white(0, 1);
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) * kDt, u = t / seconds;
        double x = white(rng);
        if (filter.type != "none") x = filter.Run(x, i, u);
        out[i] = static_cast<float>(x * env.At(t));
    }
    return out;
}

std::vector<float> RenderTone(const LayerParams& p, size_t frames, double seconds, unsigned seed) {
    // The name is checked before rendering so a bad one is reported with its score line;
    // Oscillator's own exception carries only the name.
    std::string wave = p.Text("wave", "sine");
    if (wave != "sine" && wave != "tri" && wave != "square" && wave != "saw" && wave != "pulse")
        throw ScoreError(fmt::format("line {}: wave is one of sine, tri, square, saw, pulse", p.Line()));
    Ramp pitch = ReadRamp(p, "pitch", 440, true);
    auto [vibRate, vibDepth] = p.Pair("vibrato", {0, 0});
    auto partials = ReadPartials(p);
    double drive = p.Number("drive", 0);
    // ReadFilter falls back to lp when the key is absent, so its result cannot tell whether a
    // filter was asked for; this flag does, and a tone without the key stays unfiltered.
    bool filtered = p.Has("filter");
    Filter filter = ReadFilter(p, "lp", 4000);
    Envelope env(p, seconds, seed);
    // The envelope already applies this decay to the whole tone, so the fade in the loop adds only
    // the extra part for upper partials. For ratio 4 the two together fall with a time constant of
    // half the decay.
    double decay = p.Number("decay", 0);
    std::vector<double> phases(partials.size(), 0.0);
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) * kDt, u = t / seconds;
        double hz = pitch.At(u) * std::pow(2.0, vibDepth * std::sin(kTwoPi * vibRate * t) / 12.0);
        double x = 0;
        for (size_t k = 0; k < partials.size(); ++k) {
            auto [ratio, amplitude] = partials[k];
            // Phase is accumulated rather than computed from t * hz, so a sweep or vibrato bends
            // the pitch without jumps in the wave.
            phases[k] += hz * ratio * kDt;
            // Higher partials of a struck or plucked tone die away sooner.
            double fade = decay > 0 && ratio > 1 ? std::exp(-t / (decay / std::sqrt(ratio)) + t / decay) : 1.0;
            x += amplitude * fade * Oscillator(wave, phases[k]);
        }
        // Dividing by tanh(1 + drive) maps an input of 1 back to 1. Saturating before the filter
        // lets the filter shape the added harmonics, and doing it before the envelope keeps the
        // tone colour steady as the sound fades.
        if (drive > 0) x = std::tanh(x * (1 + drive)) / std::tanh(1 + drive);
        if (filtered && filter.type != "none") x = filter.Run(x, i, u);
        out[i] = static_cast<float>(x * env.At(t));
    }
    return out;
}

// Formant frequencies (Hz) of the vowels a, e, i, o, u for an adult voice.
struct Vowel {
    double f1, f2, f3;
};

Vowel VowelFormants(char v, int line) {
    switch (v) {
    case 'a': return {730, 1090, 2440};
    case 'e': return {530, 1840, 2480};
    case 'i': return {300, 2290, 3010};
    case 'o': return {570, 840, 2410};
    case 'u': return {320, 870, 2240};
    default: throw ScoreError(fmt::format("line {}: vowels are a, e, i, o, u", line));
    }
}

// A wordless voice: a buzzing source with a wandering pitch, shaped by three formant resonances that glide
// between vowels. Chirps, hums and cheers, never words.
std::vector<float> RenderVoice(const LayerParams& p, size_t frames, double seconds, unsigned seed) {
    Ramp pitch = ReadRamp(p, "pitch", 220, true);
    std::string vowels = p.Text("vowel", "a");
    std::vector<Vowel> shapes;
    // The separators are skipped, so "a>i" and "ai" give the same glide.
    for (char v : vowels)
        if (v != '>') shapes.push_back(VowelFormants(v, p.Line()));
    double scale = p.Number("formant", 1.0);
    auto [vibRate, vibDepth] = p.Pair("vibrato", {5.5, 0.3});
    double breath = p.Number("breath", 0.06);
    double jitter = p.Number("jitter", 0.004);
    Envelope env(p, seconds, seed);
    auto formantAt = [&](double u, int which) {
        Ramp r;
        r.logScale = true;
        for (const Vowel& v : shapes) r.points.push_back(which == 0 ? v.f1 : which == 1 ? v.f2 : v.f3);
        return r.At(u) * scale;
    };
    static const double kFormantGain[] = {1.0, 0.55, 0.28};
    static const double kFormantQ[] = {6, 9, 11};
    Biquad formants[3];
    Biquad tilt;
    tilt.Set("lp", 3200, 0.6);
    std::mt19937 rng(seed);
    std::normal_distribution<double> white(0, 1);
    Wander wander(seed + 7, 18);
    double phase = 0;
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) * kDt, u = t / seconds;
        double hz = pitch.At(u) * std::pow(2.0, vibDepth * std::sin(kTwoPi * vibRate * t) / 12.0) *
                    (1 + jitter * wander.Next());
        phase += hz * kDt;
        double x = phase - std::floor(phase);
        double source = 2 * x - 1;
        // Soften the saw's edge to tame aliasing at high pitches.
        double dt = hz * kDt;
        // The correction covers one sample's width on each side of the wrap. Both sides reach 0
        // there, in place of the jump from 1 to -1.
        if (x < dt)
            source += (x / dt - 1) * (x / dt - 1);
        else if (x > 1 - dt)
            source -= ((x - 1) / dt + 1) * ((x - 1) / dt + 1);
        // Breath joins after the tilt, so it keeps its highs, and before the formants, so it takes
        // on the vowel.
        source = tilt.Run(source) + breath * white(rng);
        if (i % kControlInterval == 0)
            for (int f = 0; f < 3; ++f) formants[f].Set("bp", formantAt(u, f), kFormantQ[f]);
        double y = 0;
        for (int f = 0; f < 3; ++f) y += kFormantGain[f] * formants[f].Run(source);
        out[i] = static_cast<float>(y * env.At(t));
    }
    return out;
}

// Bubbles: short sine blips that rise in pitch as they burst, scattered at a given rate, as in pouring.
std::vector<float> RenderBubbles(const LayerParams& p, size_t frames, double seconds, unsigned seed) {
    Ramp rate = ReadRamp(p, "rate", 30, false);
    Ramp pitch = ReadRamp(p, "pitch", 600, true);
    double spread = p.Number("spread", 0.6);
    double size = p.Number("size", 0.035);
    double rise = p.Number("rise", 0.35);
    Envelope env(p, seconds, seed);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) * kDt, u = t / seconds;
        // Each sample starts a bubble with probability rate / sample rate, so a rate of 30 over
        // half a second gives about 15.
        if (unit(rng) >= rate.At(u) * kDt) continue;
        // Spread is in octaves either way: 0.6 scales the pitch by between about 0.66 and 1.52.
        double f0 = pitch.At(u) * std::pow(2.0, spread * (unit(rng) * 2 - 1));
        double amplitude = (0.3 + 0.7 * unit(rng)) * env.At(t);
        // Higher bubbles are shorter: at 2400 Hz the length is half of that at 600 Hz.
        double length = size * (0.6 + 0.8 * unit(rng)) * std::sqrt(600 / f0);
        double phase = 0;
        // Stops after three time constants, where about 5% of the level is left, or at the end of
        // the buffer.
        for (size_t k = 0; i + k < frames && k < SecondsToFrames(length * 3); ++k) {
            double s = static_cast<double>(k) * kDt;
            phase += f0 * (1 + rise * s / length) * kDt;
            double shape = std::min(1.0, s / 0.002) * std::exp(-s / length);
            // Adds rather than assigns, because bubbles overlap.
            out[i + k] += static_cast<float>(amplitude * shape * std::sin(kTwoPi * phase));
        }
    }
    return out;
}

// Scales to an absolute peak, so -6 dB gives about 0.5 however loud the renderer was. A constant
// "amp" therefore cancels out; only its changes over time are heard. Silence is left as it is,
// since there is no peak to divide by.
void NormalizeTo(std::vector<float>& samples, double gainDb) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    if (peak <= 0) return;
    auto g = static_cast<float>(std::pow(10.0, gainDb / 20.0) / peak);
    for (float& s : samples) s *= g;
}

} // namespace

double LayerSeconds(const LayerParams& layer) {
    return layer.Number("dur", 0.5);
}

RenderedLayer RenderLayer(const LayerParams& layer, double lengthSeconds, unsigned seed) {
    double seconds = lengthSeconds > 0 ? lengthSeconds : LayerSeconds(layer);
    size_t frames = std::max<size_t>(1, SecondsToFrames(seconds));
    // Adds the layer's own "seed" to the caller's, so a score can change one layer's random
    // details alone.
    seed += static_cast<unsigned>(layer.Number("seed", 0));
    RenderedLayer rendered;
    rendered.startFrame = SecondsToFrames(layer.Number("at", 0));
    rendered.pan = static_cast<float>(layer.Number("pan", 0));
    const std::string& kind = layer.Kind();
    if (kind == "noise")
        rendered.samples = RenderNoise(layer, frames, seconds, seed);
    else if (kind == "tone")
        rendered.samples = RenderTone(layer, frames, seconds, seed);
    else if (kind == "voice")
        rendered.samples = RenderVoice(layer, frames, seconds, seed);
    else
        rendered.samples = RenderBubbles(layer, frames, seconds, seed);
    NormalizeTo(rendered.samples, layer.Number("gain", -6));
    // Must follow every read above, the gain included, since reading a key is what marks it used.
    layer.RequireAllUsed();
    return rendered;
}

} // namespace hr::bake

#pragma once

#include "Score.h"

#include <vector>

namespace hr::bake {

// One synthesis layer rendered on its own, in mono, scaled so its peak equals its "gain" (dB).
struct RenderedLayer {
    std::vector<float> samples;
    size_t startFrame = 0;
    float pan = 0;
};

// Renders a layer of a score: filtered noise (pouring, spray, whoosh), tones (beeps, risers, metal),
// a wordless formant voice (chirps), or bubbles. `lengthSeconds` overrides the layer's own "dur" (a loop's
// steady bed is rendered for the whole loop).
RenderedLayer RenderLayer(const LayerParams& layer, double lengthSeconds, unsigned seed);

// How long the layer lasts, from its "dur" setting.
double LayerSeconds(const LayerParams& layer);

} // namespace hr::bake

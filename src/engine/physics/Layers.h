#pragma once

// Layers sort colliders for casts: an object's `layer` (0..31) picks one bit of a mask. The game names
// its own layers; the runtime knows only the two every scene has.

#include <cstdint>

namespace hr {

using LayerMask = std::uint32_t;

namespace Layer {
inline constexpr int Default = 0;
// Colliders on this layer are left out of casts that use the default mask.
inline constexpr int IgnoreCasts = 2;
} // namespace Layer

inline constexpr LayerMask AllLayers = ~LayerMask{0};
inline constexpr LayerMask DefaultCastLayers = AllLayers & ~(LayerMask{1} << Layer::IgnoreCasts);

constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}
constexpr bool InMask(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

} // namespace hr

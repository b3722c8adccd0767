#pragma once

// Chunky rounded capitals, digits and a few signs as solid slabs, for door signs, the number line and
// scoreboards. Strokes have round ends, like the interface's rounded type. Lower case is drawn as
// capitals; a character with no glyph leaves a space.
//
// The text is centred on x = 0 and stands on y = 0, `capHeight` tall; like every flat shape of the kit its face
// lies at z = 0 and looks along -z, and its depth runs towards +z.

#include <string_view>

#include "engine/render/MeshData.h"

namespace hr::kit {

MeshData Lettering(std::string_view text, float capHeight, float depth);
// The same letters as a flat face alone, with blunter ends: chalk on a board, a few triangles a stroke.
MeshData FlatLettering(std::string_view text, float capHeight);
float LetteringWidth(std::string_view text, float capHeight);

} // namespace hr::kit

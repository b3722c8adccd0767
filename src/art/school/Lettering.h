#pragma once

// Chunky capital letters drawn as rounded strokes, for the school's signs. Enough of the alphabet for
// the rooms' names; an unknown character leaves a space.

#include <string_view>

#include "engine/render/MeshData.h"

namespace hr::school {

// The word in the xy plane, centred on the origin and facing -z, letters `height` tall drawn with
// strokes `height * weight` wide.
MeshData Lettering(std::string_view word, float height, float weight = 0.2f);
// How wide Lettering draws the word.
float LetteringWidth(std::string_view word, float height);

} // namespace hr::school

#pragma once

#include "Score.h"

#include <string>

namespace hr::bake {

// Writes a score's parts as a Standard MIDI File (format 1), one channel per part and the drum kit on
// channel 10. The file ends `tailTicks` after the last note so the synthesizer renders the ring-out.
void WriteMidiFile(const Score& score, int tailTicks, const std::string& path);

} // namespace hr::bake

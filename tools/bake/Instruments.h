#pragma once

#include <optional>
#include <string>

namespace hr::bake {

// General MIDI program number (0-based) of an instrument name used in scores ("marimba", "pizzicato"),
// or of a plain number.
std::optional<int> ProgramNumber(const std::string& name);
// General MIDI drum-kit key of a drum name used in scores ("kick", "snare", "clap").
std::optional<int> DrumKey(const std::string& name);

} // namespace hr::bake

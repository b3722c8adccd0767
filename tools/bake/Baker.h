#pragma once

#include "Clip.h"
#include "Score.h"

#include <string>
#include <vector>

namespace hr::bake {

// Where the baker finds the synthesizer and its instruments, and where it may leave working files.
struct BakeTools {
    std::string synthesizer;
    std::string soundFont;
    std::string workDir;
};

// Levels every baked sound lands on. Effects and interface sounds peak just under full scale, unless
// that would make a dense one (a buzzer, a whistle) louder than the ceiling; music sits about 10 dB
// under them in loudness, so it never buries a cue.
constexpr float kEffectPeakDb = -1.0f;
constexpr float kEffectLoudnessCeilingDb = -10.0f;
constexpr float kMusicLoudnessDb = -23.0f;
constexpr float kMusicPeakCeilingDb = -3.0f;
// Loudness is the RMS of the loudest stretch: a short one for a cue, a phrase for music.
constexpr double kEffectWindowSeconds = 0.3;
constexpr double kMusicWindowSeconds = 3.0;
constexpr float kTrimFloorDb = -54.0f;
constexpr double kLoopCrossFadeSeconds = 0.25;

// Renders a score into a finished clip: instrument parts through the synthesizer, synthesis layers here,
// then loops closed (or one-shots trimmed) and the result levelled.
Clip BakeScore(const Score& score, const BakeTools& tools);

// The sound table the game loads: for each score its name, file, mixer group, default volume and looping.
std::string SoundTableJson(const std::vector<Score>& scores);

} // namespace hr::bake

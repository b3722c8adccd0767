/*
 * Turns a score into a finished clip and writes the table that describes the sounds. An outside
 * synthesizer program renders the instrument parts through files in the work directory, and the
 * synthesis layers are mixed on top. The clip is then saturated, closed into a loop or cut and
 * trimmed, and levelled last, because every earlier step changes its peak and loudness. Failures
 * are thrown as exceptions, so a bake yields either a complete clip or none.
 */
#include "Baker.h"

#include "MidiFile.h"
#include "Synth.h"

#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

// POSIX leaves it to the program to declare this; it hands the child our own environment.
extern char** environ;

namespace hr::bake {
namespace {

// The synthesizer's own output gain. Its float output cannot clip, and the result is levelled after.
constexpr const char* kSynthGain = "0.5";

// Amplitude decibels: -20 dB gives 0.1 and 6 dB gives about 2.
float DbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// Runs a program and waits for it. The arguments go over as they are, with no shell, so spaces in
// a path need no quoting. There is no search of PATH either, so args[0] must be a path to the
// program.
void RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // Only pointers into args are stored, so args must stay unchanged until the child is started.
    // The list has to end with a null pointer.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    // A child killed by a signal has no exit code, so it is tested separately and also counts as a
    // failure. The message names the last argument, which for the synthesizer is the MIDI file.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} failed on {}", args[0], args.back()));
}

// Reads headerless interleaved floats, 8 bytes per frame. The file is opened at its end, so the
// first position read is its size.
Clip ReadFloatStereo(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("the synthesizer wrote no " + path);
    auto bytes = static_cast<size_t>(in.tellg());
    in.seekg(0);
    Clip clip;
    clip.channels = 2;
    clip.samples.resize(bytes / sizeof(float));
    in.read(reinterpret_cast<char*>(clip.samples.data()),
            static_cast<std::streamsize>(clip.samples.size() * sizeof(float)));
    return clip;
}

// The instrument parts, rendered by the synthesizer with a ring-out after the last note.
Clip RenderParts(const Score& score, const BakeTools& tools) {
    std::filesystem::create_directories(tools.workDir);
    std::string midi = tools.workDir + "/" + score.name + ".mid";
    std::string raw = tools.workDir + "/" + score.name + ".f32";
    // The tail in whole ticks: 2 seconds at 0.005 seconds per tick make 400.
    auto tailTicks = static_cast<int>(std::lround(score.tailSeconds / score.SecondsPerTick()));
    WriteMidiFile(score, tailTicks, midi);
    RunProgram({tools.synthesizer,
                "-n",
                "-i",
                "-q",
                "-g",
                kSynthGain,
                "-r",
                std::to_string(kSampleRate),
                "-o",
                "synth.dynamic-sample-loading=1",
                "-T",
                "raw",
                "-O",
                "float",
                "-E",
                "little",
                "-F",
                raw,
                tools.soundFont,
                midi});
    Clip clip = ReadFloatStereo(raw);
    std::filesystem::remove(raw);
    // The synthesizer renders past the file's end; keep exactly the notes and the tail asked for.
    clip.Resize(std::min(clip.Frames(), SecondsToFrames((score.EndTick() + tailTicks) * score.SecondsPerTick())));
    // The parts are brought to a peak of 1 so that the layers mix against a known level. Silence
    // is refused first, as it would mean dividing by zero. The mono mix comes after this, so its
    // peak can end up below 1.
    float peak = Peak(clip);
    if (peak <= 0) throw std::runtime_error(score.name + ": the instrument parts rendered silence");
    Scale(clip, 1.0f / peak);
    return score.stereo ? clip : ToMono(clip);
}

// The same score and layer get the same seed on every bake with the same standard library, while
// layers within a score get different ones. Renaming a score changes its seeds.
unsigned SeedOf(const Score& score, size_t layerIndex) {
    return static_cast<unsigned>(std::hash<std::string>{}(score.name) + layerIndex * 7919u);
}

// Soft clipping relative to the clip's own peak, which comes out as exactly 1. With 6 dB the drive
// is about 2, so a sample at half the peak becomes tanh(1) / tanh(2), about 0.79: quiet parts come
// up and peaks stay. Without drive the clip keeps its old scale.
void Saturate(Clip& clip, double driveDb) {
    float peak = Peak(clip);
    if (driveDb <= 0 || peak <= 0) return;
    float drive = DbToGain(static_cast<float>(driveDb));
    float norm = std::tanh(drive);
    for (float& s : clip.samples) s = std::tanh(drive * s / peak) / norm;
}

// Each branch computes two gains and takes the smaller, so neither limit is passed. An effect with
// peak 1 and loudness 0.8 could take 0.89 for its peak but only 0.316 / 0.8 = 0.395 for its
// loudness, and gets 0.395. Sparse music stopped by its peak ceiling stays below the loudness
// target.
void Level(Clip& clip, const Score& score) {
    float peak = Peak(clip);
    if (peak <= 0) throw std::runtime_error(score.name + ": the sound is silent");
    if (score.group != MixerGroup::Music) {
        float gain = DbToGain(kEffectPeakDb) / peak;
        gain = std::min(gain, DbToGain(kEffectLoudnessCeilingDb) / LoudestWindowRms(clip, kEffectWindowSeconds));
        Scale(clip, gain);
        return;
    }
    float gain = DbToGain(kMusicLoudnessDb) / LoudestWindowRms(clip, kMusicWindowSeconds);
    gain = std::min(gain, DbToGain(kMusicPeakCeilingDb) / peak);
    Scale(clip, gain);
}

} // namespace

Clip BakeScore(const Score& score, const BakeTools& tools) {
    Clip clip;
    clip.channels = score.stereo ? 2 : 1;
    if (!score.parts.empty()) clip = RenderParts(score, tools);

    // A loop's steady layers (those without a length) run under the whole loop and close by cross-fade;
    // everything else rings on past the end and is folded back into the head.
    Clip bed;
    // Mix refuses clips whose channel counts differ, so the bed has to match.
    bed.channels = clip.channels;
    size_t loopFrames = score.loop ? SecondsToFrames(score.LoopSeconds()) : 0;
    size_t fadeFrames = SecondsToFrames(kLoopCrossFadeSeconds);
    for (size_t i = 0; i < score.layers.size(); ++i) {
        const LayerParams& layer = score.layers[i];
        bool steady = score.loop && !layer.Has("dur");
        // A steady layer is rendered longer than the loop by the cross-fade; that surplus is what
        // gets blended into the head.
        double seconds = steady ? score.LoopSeconds() + kLoopCrossFadeSeconds : 0;
        RenderedLayer rendered = RenderLayer(layer, seconds, SeedOf(score, i));
        MixMono(steady ? bed : clip, rendered.samples, rendered.startFrame, rendered.pan);
    }

    // Done before the bed is mixed in, so steady layers are never driven.
    Saturate(clip, score.driveDb);
    if (score.loop) {
        FoldTailIntoHead(clip, loopFrames);
        if (!bed.samples.empty()) {
            CrossFadeTailIntoHead(bed, loopFrames, fadeFrames);
            Mix(clip, bed);
        }
    } else {
        // Cut first, so the trim measures silence against the peak of what remains. Loops are not
        // trimmed, because that would change their length.
        if (score.lengthSeconds > 0) CutAt(clip, SecondsToFrames(score.lengthSeconds));
        TrimSilence(clip, kTrimFloorDb);
    }
    Level(clip, score);
    return clip;
}

// The ordered JSON type keeps the keys in the order they are added, so the same scores give the
// same text.
std::string SoundTableJson(const std::vector<Score>& scores) {
    nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
    for (const Score& s : scores) {
        nlohmann::ordered_json entry;
        entry["name"] = s.name;
        entry["file"] = "sounds/" + s.name + ".wav";
        entry["group"] = GroupName(s.group);
        // Rounded as a double, since 0.8f widened would be printed as 0.800000011920929.
        entry["volume"] = std::round(static_cast<double>(s.volume) * 100.0) / 100.0;
        entry["loop"] = s.loop;
        sounds.push_back(entry);
    }
    nlohmann::ordered_json table;
    table["sounds"] = sounds;
    return table.dump(2) + "\n";
}

} // namespace hr::bake

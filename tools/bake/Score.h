#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace hr::bake {

constexpr int kTicksPerBeat = 480;
constexpr int kTicksPerWhole = 4 * kTicksPerBeat;

enum class MixerGroup { Sfx, Ui, Music };
const char* GroupName(MixerGroup group);

// A score that cannot be read, with the line it failed on, so the build names the fix.
struct ScoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Note {
    int tick = 0;
    int length = 0;
    int pitch = 60;
    int velocity = 96;
};

struct ControlChange {
    int tick = 0;
    int controller = 0;
    int value = 0;
};

// One instrument part: a General MIDI program (or the drum kit) and what it plays, in ticks.
struct Part {
    std::string name;
    bool drums = false;
    int program = 0;
    int volume = 100;
    int pan = 64;
    int reverb = 24;
    int chorus = 0;
    int endTick = 0;
    std::vector<Note> notes;
    std::vector<ControlChange> controls;
};

// The key=value settings of a synthesis layer. Reading a key marks it used, so a misspelt key is
// reported instead of silently ignored.
class LayerParams {
public:
    LayerParams() = default;
    LayerParams(std::string kind, std::map<std::string, std::string> values, int line);

    const std::string& Kind() const { return kind; }
    int Line() const { return line; }
    bool Has(const std::string& key) const { return values.contains(key); }
    double Number(const std::string& key, double fallback) const;
    // A value that moves over the layer's length: points joined by '>' ("400>1200>800"). Pitches may be
    // written as note names ("c5"), which read as hertz.
    std::vector<double> Ramp(const std::string& key, std::vector<double> fallback) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    // Two numbers joined by ':' ("6:0.3"), such as a rate and a depth.
    std::pair<double, double> Pair(const std::string& key, std::pair<double, double> fallback) const;
    void RequireAllUsed() const;

private:
    const std::string& Raw(const std::string& key) const;

    std::string kind;
    std::map<std::string, std::string> values;
    int line = 0;
    mutable std::set<std::string> used;
};

// A sound as written in a score file: how the game files it, its timing, its instrument parts and its
// synthesis layers. The notation is described in tools/bake/README.md.
struct Score {
    std::string name;
    MixerGroup group = MixerGroup::Sfx;
    float volume = 1.0f;
    bool loop = false;
    bool stereo = false;
    double tempo = 120;
    int beatsPerBar = 4;
    int bars = 0;
    double tailSeconds = 1.5;
    // Saturation (dB of gain into a soft clipper) that thickens a sound whose peaks are brief spikes,
    // such as a thump, so it is not levelled down to a whisper.
    double driveDb = 0;
    // "length": the seconds of a loop without bars, or the most a one-shot may last.
    double lengthSeconds = 0;
    std::vector<Part> parts;
    std::vector<LayerParams> layers;

    double SecondsPerTick() const { return 60.0 / (tempo * kTicksPerBeat); }
    int BarTicks() const { return beatsPerBar * kTicksPerBeat; }
    int EndTick() const;
    // A loop's length: its bars, or its "length" when it has no bars (a loop made only of layers).
    double LoopSeconds() const;
};

Score ParseScore(const std::string& text, const std::string& name);
Score LoadScore(const std::string& path);

// Hertz of a MIDI note number.
double NoteHz(double midiNote);

} // namespace hr::bake

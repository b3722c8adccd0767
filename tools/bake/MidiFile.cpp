/*
 * Builds a Standard MIDI File in memory and writes it in one go. Events are collected per track
 * with absolute ticks, then sorted and turned into a chunk with relative times. The first track
 * carries tempo and meter, and one more follows per part, padded to a common end.
 */
#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace hr::bake {
namespace {

constexpr int kDrumChannel = 9;
constexpr int kMaxChannels = 16;

struct Event {
    int tick;
    // Note-offs go before note-ons so that a repeated pitch held for its full length is released
    // first; the other way round, the release would silence the new note.
    int order; // at one tick: controls, then note-offs, then note-ons
    std::vector<uint8_t> bytes;
};

// Most significant byte first: 500000 in 3 bytes becomes 07 A1 20.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

// Seven bits per byte, with the high bit set on all but the last: 480 becomes 83 60. Zero still
// yields one byte, and five groups are enough for 32 bits.
void PutVariableLength(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value > 0);
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(groups[i] | (i > 0 ? 0x80 : 0)));
}

std::vector<uint8_t> TrackChunk(std::vector<Event> events, int endTick) {
    // Sorting must come first, because times are stored as differences that may not be negative.
    // Being stable, it keeps the program change ahead of the controls at tick 0.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> data;
    int now = 0;
    for (const Event& e : events) {
        PutVariableLength(data, static_cast<uint32_t>(e.tick - now));
        data.insert(data.end(), e.bytes.begin(), e.bytes.end());
        now = e.tick;
    }
    // The end marker waits until `endTick`, or follows at once if the last event lies beyond it.
    PutVariableLength(data, static_cast<uint32_t>(std::max(0, endTick - now)));
    data.insert(data.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
    PutBigEndian(chunk, static_cast<uint32_t>(data.size()), 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    return chunk;
}

uint8_t Status(int kind, int channel) {
    return static_cast<uint8_t>(kind | channel);
}

} // namespace

void WriteMidiFile(const Score& score, int tailTicks, const std::string& path) {
    int endTick = score.EndTick() + tailTicks;
    std::vector<std::vector<uint8_t>> chunks;

    std::vector<Event> conductor;
    // Tempo is stored as microseconds per beat: 120 beats per minute gives 500000.
    auto microsPerBeat = static_cast<uint32_t>(std::lround(60'000'000.0 / score.tempo));
    Event tempo{0, 0, {0xFF, 0x51, 0x03}};
    PutBigEndian(tempo.bytes, microsPerBeat, 3);
    conductor.push_back(tempo);
    // The 2 is an exponent, so the beat is a quarter: beatsPerBar 3 writes 3/4.
    conductor.push_back({0, 0, {0xFF, 0x58, 0x04, static_cast<uint8_t>(score.beatsPerBar), 2, 24, 8}});
    chunks.push_back(TrackChunk(conductor, endTick));

    int nextChannel = 0;
    for (const Part& part : score.parts) {
        int channel = kDrumChannel;
        if (!part.drums) {
            // Nine melodic parts take channels 0 to 8 and the tenth gets 10. Drum parts share one
            // channel and use up none of the count.
            if (nextChannel == kDrumChannel) ++nextChannel;
            if (nextChannel >= kMaxChannels) throw std::runtime_error(score.name + ": more parts than MIDI channels");
            channel = nextChannel++;
        }
        std::vector<Event> events;
        auto control = [&](int tick, int controller, int value) {
            events.push_back(
                {tick, 0, {Status(0xB0, channel), static_cast<uint8_t>(controller), static_cast<uint8_t>(value)}});
        };
        if (!part.drums) events.push_back({0, 0, {Status(0xC0, channel), static_cast<uint8_t>(part.program)}});
        control(0, 7, part.volume);
        control(0, 10, part.pan);
        control(0, 91, part.reverb);
        control(0, 93, part.chorus);
        for (const ControlChange& c : part.controls) control(c.tick, c.controller, c.value);
        for (const Note& n : part.notes) {
            auto pitch = static_cast<uint8_t>(n.pitch);
            events.push_back({n.tick, 2, {Status(0x90, channel), pitch, static_cast<uint8_t>(n.velocity)}});
            events.push_back({n.tick + n.length, 1, {Status(0x80, channel), pitch, 0}});
        }
        chunks.push_back(TrackChunk(std::move(events), endTick));
    }

    std::vector<uint8_t> file = {'M', 'T', 'h', 'd'};
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 1, 2);
    PutBigEndian(file, static_cast<uint32_t>(chunks.size()), 2);
    PutBigEndian(file, kTicksPerBeat, 2);
    for (const auto& chunk : chunks) file.insert(file.end(), chunk.begin(), chunk.end());

    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

} // namespace hr::bake

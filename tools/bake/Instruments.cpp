/*
 * Turns the instrument and drum names of a score into MIDI numbers. Both public functions go
 * through one lookup, which tries a constant name table first and then reads the text as a plain
 * decimal number, so a sound without a name here can still be reached. Nothing throws for an
 * unknown name: the result comes back empty and the caller decides how to report it.
 */
#include "Instruments.h"

#include <charconv>
#include <map>

namespace hr::bake {
namespace {

// Keys are lower case and must match exactly, so "Piano" is not found. The numbers go into the
// MIDI file unchanged.
const std::map<std::string, int> kPrograms = {
    {"piano", 0},         {"brightpiano", 1},   {"epiano", 4},       {"harpsichord", 6},  {"clavinet", 7},
    {"celesta", 8},       {"glockenspiel", 9},  {"musicbox", 10},    {"vibraphone", 11},  {"marimba", 12},
    {"xylophone", 13},    {"tubularbells", 14}, {"organ", 16},       {"percorgan", 17},   {"accordion", 21},
    {"harmonica", 22},    {"nylonguitar", 24},  {"steelguitar", 25}, {"cleanguitar", 27}, {"mutedguitar", 28},
    {"acousticbass", 32}, {"fingerbass", 33},   {"pickbass", 34},    {"fretless", 35},    {"slapbass", 36},
    {"synthbass", 38},    {"violin", 40},       {"cello", 42},       {"tremolo", 44},     {"pizzicato", 45},
    {"harp", 46},         {"timpani", 47},      {"strings", 48},     {"slowstrings", 49}, {"choir", 52},
    {"oohs", 53},         {"orchestrahit", 55}, {"trumpet", 56},     {"trombone", 57},    {"tuba", 58},
    {"mutedtrumpet", 59}, {"horn", 60},         {"brass", 61},       {"synthbrass", 62},  {"altosax", 65},
    {"tenorsax", 66},     {"oboe", 68},         {"bassoon", 70},     {"clarinet", 71},    {"piccolo", 72},
    {"flute", 73},        {"recorder", 74},     {"panflute", 75},    {"whistle", 78},     {"ocarina", 79},
    {"squarelead", 80},   {"sawlead", 81},      {"calliope", 82},    {"warmpad", 89},     {"banjo", 105},
    {"kalimba", 108},     {"fiddle", 110},      {"tinklebell", 112}, {"agogo", 113},      {"steeldrums", 114},
    {"woodblock", 115},   {"taiko", 116},       {"melodictom", 117}, {"synthdrum", 118},  {"reversecymbal", 119},
    {"fretnoise", 120},   {"breath", 121},      {"seashore", 122},   {"birds", 123},      {"applause", 126},
};

// A separate table, because one number means different things here and above: 47 is "midtom" as a
// drum and "timpani" as an instrument.
const std::map<std::string, int> kDrums = {
    {"kick2", 35},      {"kick", 36},      {"rim", 37},          {"snare", 38},        {"clap", 39},
    {"snare2", 40},     {"floortom", 41},  {"hat", 42},          {"lowtom", 45},       {"pedalhat", 44},
    {"openhat", 46},    {"midtom", 47},    {"hightom", 50},      {"crash", 49},        {"ride", 51},
    {"china", 52},      {"ridebell", 53},  {"tambourine", 54},   {"splash", 55},       {"cowbell", 56},
    {"crash2", 57},     {"vibraslap", 58}, {"bongohi", 60},      {"bongolo", 61},      {"congamute", 62},
    {"congahi", 63},    {"congalo", 64},   {"timbalehi", 65},    {"timbalelo", 66},    {"agogohi", 67},
    {"agogolo", 68},    {"cabasa", 69},    {"maracas", 70},      {"whistleshort", 71}, {"whistlelong", 72},
    {"guiroshort", 73}, {"guirolong", 74}, {"claves", 75},       {"woodhi", 76},       {"woodlo", 77},
    {"cuicamute", 78},  {"cuicaopen", 79}, {"triangledamp", 80}, {"triangle", 81},
};

// The name wins over the number. `limit` is exclusive and applies to numbers typed in the score,
// not to table entries.
std::optional<int> Lookup(const std::map<std::string, int>& table, const std::string& name, int limit) {
    if (auto found = table.find(name); found != table.end()) return found->second;
    int number = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The parse must consume the whole text: "40" gives 40, while "40a", "-1", "128" (with a limit
    // of 128) and an empty name give no result.
    if (error == std::errc() && end == name.data() + name.size() && number >= 0 && number < limit) return number;
    return std::nullopt;
}

} // namespace

std::optional<int> ProgramNumber(const std::string& name) {
    return Lookup(kPrograms, name, 128);
}
std::optional<int> DrumKey(const std::string& name) {
    return Lookup(kDrums, name, 128);
}

} // namespace hr::bake

/*
 * Parses the text of a score into parts, layers and settings. The text is first split into
 * statements, an unindented head plus its indented body, and these are applied to the score in the
 * order they stand. A part's body is cut into tokens, has its repeats unrolled and is then played
 * by a cursor that moves along in ticks and appends notes. Layers keep their settings as text,
 * converted when they are asked for. Mistakes end in a ScoreError that carries the line, and
 * loading from a file adds the path.
 */
#include "Score.h"

#include "Instruments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace hr::bake {
namespace {

// Added for each "^" on a note, so marks stack: from velocity 96, one gives 114 and two reach the
// cap of 127.
constexpr int kAccent = 18;
constexpr float kStaccatoGate = 0.45f;
constexpr int kDrumAccentVelocity = 112;
constexpr int kDrumNormalVelocity = 86;
constexpr int kDrumGhostVelocity = 50;

// One logical statement of a score: its first line plus the indented lines that continue it.
struct Statement {
    int line = 0;
    // The words of the unindented line; the first one says what kind of statement it is.
    std::vector<std::string> head;
    // Kept as raw text with line numbers, since drum lines, note streams and layers split it
    // differently and errors should name the exact line.
    std::vector<std::pair<int, std::string>> body;
};

// Being noreturn, it can end a function such as ParseDouble without a return value after it.
[[noreturn]] void Fail(int line, const std::string& message) {
    throw ScoreError(fmt::format("line {}: {}", line, message));
}

std::string StripComment(const std::string& line) {
    // A "#" counts as a comment only at the start of the line or after white space, so the sharps
    // in "f#3" and "F#m7" survive.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::vector<Statement> SplitStatements(const std::string& text) {
    std::vector<Statement> statements;
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        std::string line = StripComment(raw);
        // Blank and comment lines count towards line numbers but do not end a statement, so a body
        // may have gaps in it.
        if (IsBlank(line)) continue;
        if (std::isspace(static_cast<unsigned char>(line[0]))) {
            if (statements.empty()) Fail(number, "an indented line must continue a statement above it");
            statements.back().body.emplace_back(number, line);
        } else {
            statements.push_back({number, SplitWords(line), {}});
        }
    }
    return statements;
}

int ParseInt(const std::string& text, int line, const std::string& what) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, empty text, a leading "+" and numbers too large for an int are refused
    // alike.
    if (error != std::errc() || end != text.data() + text.size())
        Fail(line, fmt::format("{} '{}' is not a whole number", what, text));
    return value;
}

double ParseDouble(const std::string& text, int line, const std::string& what) {
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    // Reached both when stod throws and when it stops early, as on "3x". It stands outside the try
    // block so that its own exception is not swallowed by the catch above.
    Fail(line, fmt::format("{} '{}' is not a number", what, text));
}

// "4", "8.", "8t", "2+8": a length in ticks, as fractions of a whole note.
int ParseDuration(const std::string& text, int line) {
    int total = 0;
    std::istringstream in(text);
    for (std::string term; std::getline(in, term, '+');) {
        bool dotted = false, triplet = false;
        // The suffixes may come in either order, and both may apply.
        while (!term.empty() && (term.back() == '.' || term.back() == 't')) {
            (term.back() == '.' ? dotted : triplet) = true;
            term.pop_back();
        }
        int division = ParseInt(term, line, "duration");
        // A power of two shares no bit with the number below it: 8 & 7 is 0, but 6 & 5 is 4.
        // Together with the limit this leaves 1, 2, 4, 8, 16, 32 and 64.
        bool powerOfTwo = division > 0 && (division & (division - 1)) == 0;
        if (!powerOfTwo || division > 64) Fail(line, fmt::format("duration 1/{} is not supported", division));
        int ticks = kTicksPerWhole / division;
        // A dot adds half and a triplet takes two thirds, so "8." is 3/16 of a whole note, "8t" is
        // 1/12, and "2+8" sums to 5/8.
        if (dotted) ticks += ticks / 2;
        if (triplet) ticks = ticks * 2 / 3;
        total += ticks;
    }
    return total;
}

// "c5", "f#3", "bb4": a MIDI note number.
std::optional<int> ParsePitch(const std::string& text) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    if (text.size() < 2) return std::nullopt;
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (letter < 'a' || letter > 'g') return std::nullopt;
    int pitch = kSemitone[letter - 'a'];
    size_t i = 1;
    if (text[i] == '#')
        ++pitch, ++i;
    else if (text[i] == 'b' && i + 1 < text.size() &&
             (std::isdigit(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '-'))
        --pitch, ++i;
    int octave = 0;
    // The rest of the text must be the octave, which may be negative; anything left over means
    // this is not a pitch, and the caller may try another reading.
    auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Octaves start at c, with c4 at 60: "a4" is 9 + 60 = 69 and "bb4" is 11 - 1 + 60 = 70. The
    // result is not range-checked here; Cursor::Play clamps it.
    return pitch + 12 * (octave + 1);
}

// Splits a part's body into tokens: chords in brackets stay whole, "(" opens a repeat and ")*N" closes it.
std::vector<std::pair<int, std::string>> Tokenize(const std::vector<std::pair<int, std::string>>& body) {
    std::vector<std::pair<int, std::string>> tokens;
    for (const auto& [line, text] : body) {
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (c == '(' || c == '|') {
                tokens.emplace_back(line, std::string(1, c));
                ++i;
            } else {
                size_t start = i;
                bool bracket = c == '[';
                while (i < text.size()) {
                    char d = text[i];
                    // Inside brackets, spaces and bars do not split. After the "]" the token goes
                    // on, so "[c4 e4]:2^" keeps its length and accent.
                    if (bracket) {
                        if (d == ']') bracket = false;
                    } else if (std::isspace(static_cast<unsigned char>(d)) || d == '(' || d == '|' ||
                               (d == ')' && i > start)) {
                        break;
                    }
                    ++i;
                }
                // Each body line is scanned by itself, so a chord must close on the line where it
                // opens.
                if (bracket) Fail(line, "a '[' chord is not closed");
                // A ")" ends a token but may also start one, so "c4)*2" yields "c4" and then
                // ")*2".
                tokens.emplace_back(line, text.substr(start, i - start));
            }
        }
    }
    return tokens;
}

// Unrolls "( ... )*N" groups.
std::vector<std::pair<int, std::string>> ExpandRepeats(const std::vector<std::pair<int, std::string>>& tokens,
                                                       size_t& at, bool nested) {
    std::vector<std::pair<int, std::string>> out;
    while (at < tokens.size()) {
        const auto& [line, text] = tokens[at++];
        if (text == "(") {
            // `at` is shared with the inner call, which returns just past the closing token; that
            // is why the close is found at `at - 1`.
            auto inner = ExpandRepeats(tokens, at, true);
            const auto& close = tokens[at - 1];
            // ")*3" has its number from the third character on. A bare ")" plays the group once,
            // and a count of 0 drops it.
            int times = close.second.size() > 2 ? ParseInt(close.second.substr(2), close.first, "repeat count") : 1;
            for (int t = 0; t < times; ++t) out.insert(out.end(), inner.begin(), inner.end());
        } else if (text[0] == ')') {
            if (!nested) Fail(line, "')' without a matching '('");
            if (text != ")" && text.rfind(")*", 0) != 0)
                Fail(line, fmt::format("'{}': a group closes with ')*N'", text));
            return out;
        } else {
            out.emplace_back(line, text);
        }
    }
    // The tokens ran out inside a group. At least the "(" was read, so back() has something to
    // return.
    if (nested) Fail(tokens.back().first, "a '(' group is not closed");
    return out;
}

// Repeats are unrolled before tokens are interpreted, so velocity changes, controllers and bar
// checks inside a group take effect on each pass.
std::vector<std::pair<int, std::string>> BodyTokens(const Statement& s) {
    auto tokens = Tokenize(s.body);
    size_t at = 0;
    return ExpandRepeats(tokens, at, false);
}

// Reads "key=value" words after a statement's fixed words.
std::map<std::string, std::string> ReadSettings(const std::vector<std::string>& words, size_t from, int line) {
    std::map<std::string, std::string> settings;
    for (size_t i = from; i < words.size(); ++i) {
        auto eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0) Fail(line, fmt::format("'{}' should read key=value", words[i]));
        // The split is at the first "=", and a key given twice keeps its last value.
        settings[words[i].substr(0, eq)] = words[i].substr(eq + 1);
    }
    return settings;
}

// The running state of a part while its body is read: where it is and how it plays.
struct Cursor {
    // Both references belong to the caller, so a cursor must not outlive the part it fills.
    const Score& score;
    Part& part;
    int tick = 0;
    int velocity = 96;
    // The share of a note's written length that actually sounds; the rest is a gap before the next
    // note.
    float gate = 0.9f;
    unsigned jitterState = 1;
    int jitter = 0;

    int Humanize(int v) {
        // A small repeatable generator; the unsigned multiplication wraps by design. The state
        // advances even when there is no jitter.
        jitterState = jitterState * 1103515245u + 12345u;
        // With jitter 5 the remainder runs from 0 to 10, giving offsets from -5 to 5. The upper
        // bits are used because the low bits of such a generator repeat quickly.
        int offset = jitter == 0 ? 0 : static_cast<int>((jitterState >> 16) % (2 * jitter + 1)) - jitter;
        // The floor is 1 because MIDI treats a note-on with velocity 0 as a note-off.
        return std::clamp(v + offset, 1, 127);
    }
    // Does not move `tick`, so several calls in a row stack into a chord; the caller advances once
    // afterwards.
    void Play(int pitch, int length, int vel, float noteGate) {
        // Very short notes still sound for one tick, so the note-off never falls on the note-on.
        int sounding = std::max(1, static_cast<int>(std::lround(length * noteGate)));
        part.notes.push_back({tick, sounding, std::clamp(pitch, 0, 127), Humanize(vel)});
    }
    void CheckBar(int line) {
        // Catches a miscounted bar where it happens. Five beats into a four-beat meter, the
        // message says 1 beat past the bar line.
        if (tick % score.BarTicks() != 0)
            Fail(line, fmt::format("bar check in '{}': {} beats past the bar line", part.name,
                                   static_cast<double>(tick % score.BarTicks()) / kTicksPerBeat));
    }
};

// Common note-stream words: bar checks, velocity ("v90") and controllers ("cc1=80"). Returns true when
// the token was one of them.
bool ReadCommonToken(Cursor& cursor, int line, const std::string& token) {
    if (token == "|") {
        cursor.CheckBar(line);
        return true;
    }
    // The digit check keeps other words that begin with "v" from being read as a velocity. The new
    // value holds until the next change.
    if (token.size() > 1 && token[0] == 'v' && std::isdigit(static_cast<unsigned char>(token[1]))) {
        cursor.velocity = std::clamp(ParseInt(token.substr(1), line, "velocity"), 1, 127);
        return true;
    }
    if (token.rfind("cc", 0) == 0 && token.find('=') != std::string::npos) {
        auto eq = token.find('=');
        // Recorded at the current tick without advancing, so a controller takes effect together
        // with the note that follows it.
        cursor.part.controls.push_back({cursor.tick, ParseInt(token.substr(2, eq - 2), line, "controller"),
                                        std::clamp(ParseInt(token.substr(eq + 1), line, "controller value"), 0, 127)});
        return true;
    }
    return false;
}

// Splits "c5:8'^" into the sounding part, its duration (or the last one) and its articulation.
struct Articulated {
    std::string what;
    int length = 0;
    int velocity = 0;
    float gate = 0;
};

// `lastLength` goes in and out: a token without ":" takes the length of the one before, so "c5:8
// d5" gives two eighths. Rests pass their length on as well.
Articulated ReadArticulation(const Cursor& cursor, int line, std::string token, int& lastLength) {
    Articulated a{"", lastLength, cursor.velocity, cursor.gate};
    // Marks stand behind the duration, so they are peeled off from the right before the colon is
    // looked for. If both gate marks are present, the leftmost one is applied last and wins.
    while (!token.empty() && (token.back() == '\'' || token.back() == '^' || token.back() == '_')) {
        if (token.back() == '\'')
            a.gate = kStaccatoGate;
        else if (token.back() == '^')
            a.velocity = std::min(127, a.velocity + kAccent);
        else
            a.gate = 1.0f;
        token.pop_back();
    }
    auto colon = token.rfind(':');
    if (colon != std::string::npos) {
        a.length = ParseDuration(token.substr(colon + 1), line);
        token = token.substr(0, colon);
    }
    lastLength = a.length;
    a.what = token;
    return a;
}

void ReadNotes(Cursor& cursor, const Statement& s) {
    // The first note lasts a beat if it gives no length of its own.
    int lastLength = kTicksPerBeat;
    for (const auto& [line, token] : BodyTokens(s)) {
        if (ReadCommonToken(cursor, line, token)) continue;
        Articulated a = ReadArticulation(cursor, line, token, lastLength);
        // A rest plays nothing and falls through to the advance at the end of the loop.
        if (a.what == "r") {
        } else if (a.what.size() > 2 && a.what.front() == '[' && a.what.back() == ']') {
            for (const auto& word : SplitWords(a.what.substr(1, a.what.size() - 2))) {
                auto pitch = ParsePitch(word);
                if (!pitch) Fail(line, fmt::format("'{}' in a chord is not a note", word));
                cursor.Play(*pitch, a.length, a.velocity, a.gate);
            }
        } else if (auto pitch = ParsePitch(a.what)) {
            cursor.Play(*pitch, a.length, a.velocity, a.gate);
        } else {
            Fail(line, fmt::format("'{}' is not a note, rest, chord or setting", token));
        }
        // Moves by the written length, not the sounding one, so staccato shortens a note without
        // shifting the next.
        cursor.tick += a.length;
    }
}

struct ChordSymbol {
    // Root and bass are semitones above C, from 0 to 11, without an octave.
    int root = 0;
    int bass = 0;
    // Semitones above the root. The entry after the root is the third, or what replaces it in a
    // sus chord; the "walk" style relies on that position.
    std::vector<int> intervals;
};

ChordSymbol ParseChordSymbol(const std::string& text, int line) {
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},    {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"dim", {0, 3, 6}},       {"dim7", {0, 3, 6, 9}},  {"m7b5", {0, 3, 6, 10}},
        {"aug", {0, 4, 8}},    {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},     {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},  {"9", {0, 4, 7, 10, 14}}, {"add9", {0, 4, 7, 14}}, {"7sus4", {0, 5, 7, 10}},
    };
    // Reads a capital letter with an optional "#" or "b" and reports through `used` how many
    // characters it took, so the caller knows where the quality begins.
    auto rootOf = [&](const std::string& name, size_t& used) {
        static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};
        if (name.empty() || name[0] < 'A' || name[0] > 'G') Fail(line, fmt::format("'{}' is not a chord", text));
        int pc = kSemitone[name[0] - 'A'];
        used = 1;
        if (name.size() > 1 && name[1] == '#')
            ++pc, ++used;
        else if (name.size() > 1 && name[1] == 'b')
            --pc, ++used;
        // Wraps the names that cross the octave: "Cb" gives -1 and becomes 11, "B#" gives 12 and
        // becomes 0.
        return (pc + 12) % 12;
    };
    ChordSymbol chord;
    std::string main = text, bassName;
    // The slash is split off before the quality is looked up. "F#m7/C#" yields root 6, the quality
    // "m7" and bass 1.
    if (auto slash = text.find('/'); slash != std::string::npos)
        main = text.substr(0, slash), bassName = text.substr(slash + 1);
    size_t used = 0;
    chord.root = rootOf(main, used);
    // The whole remainder has to match a table entry; an empty remainder means a major triad.
    auto quality = kQualities.find(main.substr(used));
    if (quality == kQualities.end()) Fail(line, fmt::format("chord '{}' has an unknown quality", text));
    chord.intervals = quality->second;
    // Without a slash the bass is the root.
    chord.bass = chord.root;
    if (!bassName.empty()) chord.bass = rootOf(bassName, used);
    return chord;
}

// Chord tones voiced close inside one octave from C of `octave`, so changes move by small steps.
std::vector<int> CloseVoicing(const ChordSymbol& chord, int octave) {
    int low = 12 * (octave + 1);
    std::vector<int> pitches;
    // Tones past the octave fold back down. F major in octave 4 has 5, 9 and 12 above C, which
    // become 65, 69 and 60, sorted to 60, 65, 69.
    for (int interval : chord.intervals) pitches.push_back(low + (chord.root + interval) % 12);
    std::sort(pitches.begin(), pitches.end());
    pitches.erase(std::unique(pitches.begin(), pitches.end()), pitches.end());
    return pitches;
}

void ReadChords(Cursor& cursor, const Statement& s, const std::string& style, int step, int octave) {
    static const std::set<std::string> kStyles = {"block", "pulse", "offpulse", "arp", "root", "rootfifth", "walk"};
    // Checked before the body is read, so the chain of style tests below needs no branch for
    // unknown names.
    if (!kStyles.contains(style))
        Fail(s.line,
             fmt::format("chord style '{}' is not one of block, pulse, offpulse, arp, root, rootfifth, walk", style));
    int lastLength = kTicksPerWhole;
    for (const auto& [line, token] : BodyTokens(s)) {
        if (ReadCommonToken(cursor, line, token)) continue;
        Articulated a = ReadArticulation(cursor, line, token, lastLength);
        if (a.what != "r") {
            ChordSymbol chord = ParseChordSymbol(a.what, line);
            std::vector<int> voiced = CloseVoicing(chord, octave);
            // The bass lies in the same octave range as the voicing, so a bass line is normally
            // written as its own part with a lower octave.
            int bassPitch = 12 * (octave + 1) + chord.bass;
            int start = cursor.tick;
            if (style == "block") {
                for (int p : voiced) cursor.Play(p, a.length, a.velocity, a.gate);
            } else {
                int index = 0;
                // `index` starts over with each chord, so patterns restart on every change.
                for (int t = 0; t < a.length; t += step, ++index) {
                    cursor.tick = start + t;
                    // The last step is cut at the chord's end: with eighth steps, a chord of
                    // "4+16" gets two eighths and then a sixteenth.
                    int length = std::min(step, a.length - t);
                    if (style == "pulse" || (style == "offpulse" && index % 2 == 1)) {
                        for (int p : voiced) cursor.Play(p, length, a.velocity, a.gate);
                    } else if (style == "arp") {
                        std::vector<int> cycle = voiced;
                        // The lowest tone returns an octave up to close the cycle: C major in
                        // octave 4 runs 60, 64, 67, 72.
                        cycle.push_back(voiced.front() + 12);
                        cursor.Play(cycle[static_cast<size_t>(index) % cycle.size()], length, a.velocity, a.gate);
                    } else if (style == "root") {
                        cursor.Play(bassPitch, length, a.velocity, a.gate);
                    } else if (style == "rootfifth") {
                        // The fifth is the chord's, above whatever note the bass stands on.
                        int fifth = bassPitch + (chord.root + 7 - chord.bass + 12) % 12;
                        // For C/E the distance is (0 + 7 - 4 + 12) % 12 = 3, so the line
                        // alternates between E and the G above it.
                        cursor.Play(index % 2 == 0 ? bassPitch : fifth, length, a.velocity, a.gate);
                    } else if (style == "walk") {
                        // Root, third, fifth, then the chord's seventh, or a sixth over a plain major triad.
                        int third = chord.intervals[1];
                        auto seventh = std::find_if(chord.intervals.begin(), chord.intervals.end(),
                                                    [](int i) { return i == 10 || i == 11; });
                        int top = seventh != chord.intervals.end() ? *seventh : third == 3 ? 10 : 9;
                        const int walk[] = {0, third, 7, top};
                        // Am in octave 2 has its bass at 45 and no seventh, so the minor third
                        // picks 10 as the top: 45, 48, 52, 55, then round again.
                        cursor.Play(bassPitch + walk[index % 4], length, a.velocity, a.gate);
                    }
                }
            }
            // The step loop left the cursor on its last step. Going back to the start makes the
            // advance below land on the chord's end for any style.
            cursor.tick = start;
        }
        cursor.tick += a.length;
    }
}

// Drum lines: a drum name, then step patterns ("x" accent, "o" hit, "-" ghost, "." rest), each of which may
// be followed by "*N" to repeat it.
void ReadDrums(Cursor& cursor, const Statement& s, int step) {
    for (const auto& [line, text] : s.body) {
        auto words = SplitWords(text);
        auto key = DrumKey(words[0]);
        if (!key) Fail(line, fmt::format("'{}' is not a drum name", words[0]));
        // Each line starts again at the beginning of the part, so the drums are layered over one
        // another rather than played in turn.
        cursor.tick = 0;
        std::string pattern;
        const int at = line;
        auto lay = [&](const std::string& steps) {
            for (char c : steps) {
                if (c == '|') continue;
                int vel = c == 'x'   ? kDrumAccentVelocity
                          : c == 'o' ? kDrumNormalVelocity
                          : c == '-' ? kDrumGhostVelocity
                                     : 0;
                if (c != '.' && vel == 0) Fail(at, fmt::format("'{}' is not a drum step (x o - .)", c));
                // 96 is the cursor's default velocity and leaves the step values as they are; at
                // 48 an accent of 112 becomes 56.
                if (vel > 0) cursor.Play(*key, step, vel * cursor.velocity / 96, 1.0f);
                cursor.tick += step;
            }
        };
        for (size_t i = 1; i < words.size(); ++i) {
            if (words[i][0] == '*') {
                int times = ParseInt(words[i].substr(1), line, "repeat count");
                // Starts at 1 because the pattern was already laid once when it was read: "x.o.
                // *4" plays four times in all. The "*N" is a word of its own.
                for (int t = 1; t < times; ++t) lay(pattern);
            } else {
                pattern = words[i];
                lay(pattern);
            }
        }
        // The longest line decides the part's length, trailing rests included.
        cursor.part.endTick = std::max(cursor.part.endTick, cursor.tick);
    }
}

void ApplyPartSettings(Part& part, Cursor& cursor, std::map<std::string, std::string>& settings, int line) {
    auto take = [&](const char* key, int& field) {
        if (auto it = settings.find(key); it != settings.end()) {
            field = std::clamp(ParseInt(it->second, line, key), 0, 127);
            // Settings that are understood get erased; what is left over at the end is how
            // ReadPart finds unknown ones.
            settings.erase(it);
        }
    };
    take("vol", part.volume);
    take("pan", part.pan);
    take("reverb", part.reverb);
    take("chorus", part.chorus);
    take("velocity", cursor.velocity);
    int jitter = 0;
    take("humanize", jitter);
    cursor.jitter = jitter;
    // Seeded from the name, so differently named parts do not all drift in step with each other.
    cursor.jitterState = static_cast<unsigned>(std::hash<std::string>{}(part.name));
    if (auto it = settings.find("gate"); it != settings.end()) {
        cursor.gate = static_cast<float>(std::clamp(ParseDouble(it->second, line, "gate"), 0.05, 1.0));
        settings.erase(it);
    }
}

void ReadPart(Score& score, const Statement& s) {
    const std::string& kind = s.head[0];
    // Words before the settings: "track lead piano vol=90" has three, while "drums kit" has two
    // because it names no instrument.
    size_t fixed = kind == "drums" ? 2 : 3;
    if (s.head.size() < fixed)
        Fail(s.line, kind == "drums" ? "drums need a name" : kind + " needs a name and an instrument");
    Part part;
    part.name = s.head[1];
    part.drums = kind == "drums";
    // Depends on the group read so far, so a "group" line has to stand above the parts for its
    // default to apply.
    part.reverb = score.group == MixerGroup::Music ? 40 : 16;
    if (!part.drums) {
        auto program = ProgramNumber(s.head[2]);
        if (!program) Fail(s.line, fmt::format("'{}' is not a known instrument", s.head[2]));
        part.program = *program;
    }
    auto settings = ReadSettings(s.head, fixed, s.line);
    Cursor cursor{score, part};
    ApplyPartSettings(part, cursor, settings, s.line);
    auto takeText = [&](const char* key, const std::string& fallback) {
        auto it = settings.find(key);
        if (it == settings.end()) return fallback;
        std::string value = it->second;
        settings.erase(it);
        return value;
    };
    // Read for all three kinds, though a track makes no use of it.
    int step = ParseDuration(takeText("step", kind == "drums" ? "16" : "8"), s.line);
    if (kind == "track") {
        ReadNotes(cursor, s);
    } else if (kind == "chords") {
        std::string style = takeText("style", "block");
        int octave = ParseInt(takeText("octave", "4"), s.line, "octave");
        ReadChords(cursor, s, style, step, octave);
    } else {
        ReadDrums(cursor, s, step);
    }
    // Must stay below the branches above, since "style" and "octave" are taken out there. On a
    // track or a drum part they are still left over and get reported.
    if (!settings.empty()) Fail(s.line, fmt::format("'{}' is not a setting of {}", settings.begin()->first, kind));
    part.endTick = std::max(part.endTick, cursor.tick);
    // Compares with the bars and meter seen so far, so both belong above the parts. In a loop of 2
    // bars with 4 beats each, a part must last exactly 8 beats.
    if (score.loop && score.bars > 0 && part.endTick != score.bars * score.BarTicks())
        Fail(s.line, fmt::format("'{}' lasts {} beats but the loop is {} bars", part.name,
                                 static_cast<double>(part.endTick) / kTicksPerBeat, score.bars));
    score.parts.push_back(std::move(part));
}

void ReadLayer(Score& score, const Statement& s) {
    if (s.head.size() < 2) Fail(s.line, "a layer needs a kind (noise, tone, voice, bubbles)");
    static const std::set<std::string> kKinds = {"noise", "tone", "voice", "bubbles"};
    if (!kKinds.contains(s.head[1]))
        Fail(s.line, fmt::format("'{}' is not a layer kind (noise, tone, voice, bubbles)", s.head[1]));
    // Indented lines simply continue the list of settings, so a long layer can be spread over
    // several lines.
    std::vector<std::string> words = s.head;
    for (const auto& [line, text] : s.body)
        for (auto& w : SplitWords(text)) words.push_back(w);
    // Only the kind and the key=value form are checked here. Errors in the values are reported
    // later, with the line of the layer's head.
    score.layers.emplace_back(s.head[1], ReadSettings(words, 2, s.line), s.line);
}

void ReadSetting(Score& score, const Statement& s) {
    const std::string& key = s.head[0];
    // Checks the word count when the value is asked for, so "loop" can have its own rule of taking
    // none.
    auto value = [&]() -> const std::string& {
        if (s.head.size() != 2) Fail(s.line, fmt::format("'{}' takes one value", key));
        return s.head[1];
    };
    if (key == "group") {
        const std::string& g = value();
        if (g == "SFX")
            score.group = MixerGroup::Sfx;
        else if (g == "UI")
            score.group = MixerGroup::Ui;
        else if (g == "Music")
            score.group = MixerGroup::Music, score.stereo = true;
        else
            Fail(s.line, "group is one of SFX, UI, Music");
    } else if (key == "volume") {
        score.volume = static_cast<float>(std::clamp(ParseDouble(value(), s.line, "volume"), 0.0, 1.0));
    } else if (key == "loop") {
        if (s.head.size() != 1) Fail(s.line, "'loop' takes no value");
        score.loop = true;
    } else if (key == "tempo") {
        score.tempo = ParseDouble(value(), s.line, "tempo");
        if (score.tempo <= 0) Fail(s.line, "tempo must be above zero");
    } else if (key == "meter") {
        score.beatsPerBar = ParseInt(value(), s.line, "meter");
    } else if (key == "bars") {
        score.bars = ParseInt(value(), s.line, "bars");
    } else if (key == "tail") {
        score.tailSeconds = ParseDouble(value(), s.line, "tail");
    } else if (key == "drive") {
        score.driveDb = std::clamp(ParseDouble(value(), s.line, "drive"), 0.0, 24.0);
    } else if (key == "length") {
        score.lengthSeconds = ParseDouble(value(), s.line, "length");
    } else {
        Fail(s.line, fmt::format("'{}' is not a score statement", key));
    }
}

} // namespace

// The same spellings that a "group" statement accepts.
const char* GroupName(MixerGroup group) {
    switch (group) {
    case MixerGroup::Sfx: return "SFX";
    case MixerGroup::Ui: return "UI";
    case MixerGroup::Music: return "Music";
    }
    return "SFX";
}

// Takes a double so that pitches between two semitones work too: 69 gives 440 and 81 gives 880.
double NoteHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

LayerParams::LayerParams(std::string kind, std::map<std::string, std::string> values, int line)
    : kind(std::move(kind)), values(std::move(values)), line(line) {}

const std::string& LayerParams::Raw(const std::string& key) const {
    // Noted even though the method is const, because RequireAllUsed depends on it. A missing key
    // makes at() throw, so callers test Has first.
    used.insert(key);
    return values.at(key);
}

double LayerParams::Number(const std::string& key, double fallback) const {
    return Has(key) ? ParseDouble(Raw(key), line, key) : fallback;
}

std::vector<double> LayerParams::Ramp(const std::string& key, std::vector<double> fallback) const {
    if (!Has(key)) return fallback;
    std::vector<double> points;
    std::istringstream in(Raw(key));
    for (std::string point; std::getline(in, point, '>');) {
        // Note names are tried first and turned into hertz, other points are taken as plain
        // numbers: "c4>g4>800" gives about 261.6, 392 and 800.
        if (auto pitch = ParsePitch(point))
            points.push_back(NoteHz(*pitch));
        else
            points.push_back(ParseDouble(point, line, key));
    }
    if (points.empty()) Fail(line, fmt::format("'{}' has no value", key));
    return points;
}

std::string LayerParams::Text(const std::string& key, const std::string& fallback) const {
    return Has(key) ? Raw(key) : fallback;
}

std::pair<double, double> LayerParams::Pair(const std::string& key, std::pair<double, double> fallback) const {
    if (!Has(key)) return fallback;
    const std::string& raw = Raw(key);
    auto colon = raw.find(':');
    // Both halves are required: "5:0.3" gives {5, 0.3}.
    if (colon == std::string::npos) Fail(line, fmt::format("'{}' should read rate:depth", key));
    return {ParseDouble(raw.substr(0, colon), line, key), ParseDouble(raw.substr(colon + 1), line, key)};
}

// Call this after the layer has read its settings; a key not asked for by then is reported as
// unknown.
void LayerParams::RequireAllUsed() const {
    for (const auto& [key, value] : values)
        if (!used.contains(key)) Fail(line, fmt::format("'{}' is not a setting of a {} layer", key, kind));
}

int Score::EndTick() const {
    // Starts from the declared bars, so a score whose parts stop early still runs to its full
    // length.
    int end = bars * BarTicks();
    for (const Part& p : parts) {
        end = std::max(end, p.endTick);
        for (const Note& n : p.notes) end = std::max(end, n.tick + n.length);
    }
    return end;
}

double Score::LoopSeconds() const {
    // Bars take precedence, and a length in seconds counts only without them.
    return bars > 0 ? bars * BarTicks() * SecondsPerTick() : lengthSeconds;
}

Score ParseScore(const std::string& text, const std::string& name) {
    Score score;
    score.name = name;
    for (const Statement& s : SplitStatements(text)) {
        const std::string& key = s.head[0];
        if (key == "track" || key == "chords" || key == "drums")
            ReadPart(score, s);
        else if (key == "layer")
            ReadLayer(score, s);
        else if (!s.body.empty())
            Fail(s.body.front().first, fmt::format("'{}' takes no indented lines", key));
        else
            ReadSetting(score, s);
    }
    // Checked once the whole text is read, because "loop", "bars" and "length" may come in any
    // order.
    if (score.loop && score.LoopSeconds() <= 0)
        Fail(1, "a loop needs 'bars' (or 'length' in seconds when it has no parts)");
    if (score.parts.empty() && score.layers.empty()) Fail(1, "the score has no parts and no layers");
    return score;
}

Score LoadScore(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ScoreError("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept. "scores/bell.txt" becomes
    // "bell" after the next line.
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.rfind('.'));
    try {
        return ParseScore(text.str(), name);
    } catch (const ScoreError& e) {
        throw ScoreError(path + ":" + e.what());
    }
}

} // namespace hr::bake

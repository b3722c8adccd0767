/*
 * Parses short score texts and compares the notes with ticks and pitches worked out by hand. A
 * quarter note is 480 ticks, a 4/4 bar 1920, and c4 is pitch 60. Most checks go through
 * `TicksAndPitches`, which keeps the order of the part's notes, so that order is tested too.
 * Mistakes in the text are expected as a ScoreError from the parser, but a misspelt layer setting
 * only shows when the layer is rendered.
 */
#include "bake/Score.h"

#include "bake/Synth.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hr::bake {
namespace {

Score Parse(const std::string& text) {
    return ParseScore(text, "Test");
}

std::vector<std::pair<int, int>> TicksAndPitches(const Part& part) {
    std::vector<std::pair<int, int>> out;
    for (const Note& n : part.notes) out.emplace_back(n.tick, n.pitch);
    return out;
}

// Catches ScoreError only; any other exception gets out and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        Parse(text);
    } catch (const ScoreError& e) {
        return e.what();
    }
    return "";
}

TEST(Score, PlacesNotesWithCarriedDottedTripletAndTiedLengthsRestsAndChords) {
    // A note without a length takes the last one given. In ticks: c4 and d4 480 each, e4 dotted
    // 360, f4 120, three triplet eighths of 160, which fill one bar at 1920. Then c5 lasts 960 +
    // 240 and the rest 240, so the chord starts at 3360.
    Score s = Parse("track t marimba\n"
                    "    v80 c4:4 d4 e4:8. f4:16 g4:8t a4 b4 c5:2+8 r:8 [c4 e4]:4\n");
    ASSERT_EQ(s.parts.size(), 1u);
    std::vector<std::pair<int, int>> expected = {{0, 60},    {480, 62},  {960, 64},  {1320, 65}, {1440, 67},
                                                 {1600, 69}, {1760, 71}, {1920, 72}, {3360, 60}, {3360, 64}};
    EXPECT_EQ(TicksAndPitches(s.parts[0]), expected);
    EXPECT_EQ(s.parts[0].program, 12);
    EXPECT_EQ(s.parts[0].notes[0].velocity, 80);
    // The closing chord runs from 3360 to 3840, the end of the second bar.
    EXPECT_EQ(s.EndTick(), 2 * s.BarTicks());
}

TEST(Score, ArticulationsShortenAccentAndHoldNotes) {
    // The gate halves a plain quarter from 480 to 240, as f4 shows. The apostrophe makes c4
    // shorter still, the caret lifts velocity 90 to 108, and the underscore holds e4 for its full
    // 480 despite the gate.
    Score s = Parse("track t piano gate=0.5\n    v90 c4:4' d4^ e4_ f4\n");
    const auto& n = s.parts[0].notes;
    ASSERT_EQ(n.size(), 4u);
    EXPECT_LT(n[0].length, 240);
    EXPECT_EQ(n[1].velocity, 108);
    EXPECT_EQ(n[2].length, 480);
    EXPECT_EQ(n[3].length, 240);
}

TEST(Score, UnrollsRepeatGroups) {
    // The inner group unrolls first: c4 d4 e4 d4 e4, and the outer one plays that twice, which
    // makes ten notes.
    Score s = Parse("track t piano\n    ( c4:4 (d4 e4)*2 )*2\n");
    std::vector<int> pitches;
    for (const Note& n : s.parts[0].notes) pitches.push_back(n.pitch);
    EXPECT_EQ(pitches, (std::vector<int>{60, 62, 64, 62, 64, 60, 62, 64, 62, 64}));
}

TEST(Score, VoicesChordSymbolsCloseAndPlaysThemInStyles) {
    // Each chord is folded into the octave from 60 to 71 and listed from the lowest note up,
    // whatever its root: F comes out as C F A (60, 65, 69) and G7 as D F G B.
    Score block = Parse("chords c piano style=block octave=4\n    C:1 F G7 Am\n");
    std::vector<std::pair<int, int>> expected = {{0, 60},    {0, 64},    {0, 67},    {1920, 60}, {1920, 65},
                                                 {1920, 69}, {3840, 62}, {3840, 65}, {3840, 67}, {3840, 71},
                                                 {5760, 60}, {5760, 64}, {5760, 69}};
    EXPECT_EQ(TicksAndPitches(block.parts[0]), expected);

    Score bass = Parse("chords b acousticbass style=rootfifth step=4 octave=2\n    C:2 G/B:2\n");
    // 47 is the B in the bass and 50 is D, the fifth of G; a fifth counted from the bass note
    // would be 54.
    expected = {{0, 36}, {480, 43}, {960, 47}, {1440, 50}};
    EXPECT_EQ(TicksAndPitches(bass.parts[0]), expected) << "a slash chord keeps its own fifth over the bass";

    Score walk = Parse("chords w pizzicato style=walk step=4 octave=2\n    C:1 Am G7\n");
    std::vector<int> pitches;
    for (const Note& n : walk.parts[0].notes) pitches.push_back(n.pitch);
    EXPECT_EQ(pitches, (std::vector<int>{36, 40, 43, 45, 45, 48, 52, 55, 43, 47, 50, 53}))
        << "a major triad walks up to its sixth, a minor or seventh chord to its seventh";

    Score arp = Parse("chords a marimba style=arp step=8 octave=4\n    C:2\n");
    // Four eighths fit in the half note but the triad has three notes, so the fourth is the root
    // an octave up.
    expected = {{0, 60}, {240, 64}, {480, 67}, {720, 72}};
    EXPECT_EQ(TicksAndPitches(arp.parts[0]), expected);
}

TEST(Score, LaysDrumPatternsStepByStep) {
    // A step is a sixteenth, 120 ticks. "x.o." hits at 0 and 240, and "*2" adds 480 and 720.
    Score s = Parse("drums kit\n    kick x.o. *2\n    snare ..x\n");
    const Part& kit = s.parts[0];
    EXPECT_TRUE(kit.drums);
    // Notes follow the lines of the text, not time: the snare at 240 comes after the last kick.
    std::vector<std::pair<int, int>> expected = {{0, 36}, {240, 36}, {480, 36}, {720, 36}, {240, 38}};
    EXPECT_EQ(TicksAndPitches(kit), expected);
    EXPECT_GT(kit.notes[0].velocity, kit.notes[1].velocity) << "x accents, o plays";
    // The longest line sets the end: eight kick steps make 960 ticks, while the snare's three make
    // only 360.
    EXPECT_EQ(kit.endTick, 960);
}

TEST(Score, ReportsMistakesWithTheirLine) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each text has one mistake, and the message must name it. In the first, three quarters fill
    // 1440 of the bar's 1920 ticks before the bar line, and the line number counts from the start
    // of the text. In the second, one whole note lasts 4 beats where two bars need 8.
    const Case cases[] = {
        {"tempo 100\ntrack t marimba\n    | c4:4 d4 e4 | f4:1 |\n", "line 3: bar check in 't'"},
        {"loop\nbars 2\ntrack t marimba\n    c4:1\n", "lasts 4 beats but the loop is 2 bars"},
        {"track t kazoo\n    c4\n", "'kazoo' is not a known instrument"},
        {"track t piano\n    c4:5\n", "duration 1/5"},
        {"track t piano\n    c4 h4\n", "'h4' is not a note"},
        {"chords c piano style=strum\n    C:1\n", "chord style 'strum'"},
        {"chords c piano\n    Cmaj13:1\n", "unknown quality"},
        {"drums kit\n    cowbel x\n", "'cowbel' is not a drum name"},
        {"track t piano vol=90 loud=1\n    c4\n", "'loud' is not a setting"},
        {"group Effects\n", "group is one of SFX, UI, Music"},
        {"loop\nlayer noise gain=-3\n", "a loop needs 'bars'"},
        {"tempo 100\n", "no parts and no layers"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.text);
        // EXPECT rather than ASSERT, so one wrong message does not hide the cases after it.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << "\ngave: " << error;
    }
}

TEST(Score, ComplainsOfAMisspeltLayerSettingWhenRendering) {
    // Parsing accepts the unknown key and keeps the layer; the complaint comes from `RenderLayer`.
    Score s = Parse("layer noise freq=1000 gian=-3 dur=0.1\n");
    ASSERT_EQ(s.layers.size(), 1u);
    try {
        RenderLayer(s.layers[0], 0, 1);
        FAIL() << "a misspelt key must not be ignored";
    } catch (const ScoreError& e) {
        EXPECT_NE(std::string(e.what()).find("'gian'"), std::string::npos) << e.what();
    }
}

TEST(Score, ReadsLayerRampsInHertzOrNoteNames) {
    Score s = Parse("layer tone pitch=a4>880>c5 dur=0.2\n");
    std::vector<double> ramp = s.layers[0].Ramp("pitch", {});
    ASSERT_EQ(ramp.size(), 3u);
    // The three points mix both notations: a4 is 440 Hz, 880 is taken as it stands, and c5 lies
    // three semitones above a4, 440 * 2^(3/12), or about 523.25.
    EXPECT_NEAR(ramp[0], 440.0, 1e-9);
    EXPECT_NEAR(ramp[1], 880.0, 1e-9);
    EXPECT_NEAR(ramp[2], 523.25, 0.01);
}

} // namespace
} // namespace hr::bake

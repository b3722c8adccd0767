/*
 * Checks how text is broken into lines, sized, placed and turned into quads. Most tests change
 * fields of one shared label and read the layout straight back, with no frame in between, so the
 * answers must follow the fields as they stand; one calls LayoutText directly and compares two
 * ways of reaching a size. Expectations lean on the real font's measures, which is why the tests
 * are skipped without it.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace hr {
namespace {

using testing::UiTest;

class Texts : public UiTest {
protected:
    Object& canvas = ScreenCanvas();
    // Initialised after canvas, which MakeText reads, so the two declarations must keep this
    // order.
    Text& label = MakeText({400, 300});

    Text& MakeText(Vec2 size) {
        UiRect& r = Box(canvas, "Label", {100, 100}, size);
        return r.object().Add<Text>();
    }
    void SetUp() override {
        FontMetrics m;
        if (!Fonts::Shared().Metrics(FontNames::Rounded, 48, m))
            GTEST_SKIP() << "the fonts are not in the asset folder";
    }
    // Lines as the layout broke them.
    std::vector<std::string> Lines(const Text& t) {
        std::vector<std::string> lines(t.LineCount());
        // Keeps plain ASCII: emoji and other characters are left out and the newline is dropped,
        // so a text of One, newline, Two reads as One and Two.
        for (const LaidCharacter& ch : t.Layout().characters)
            for (char32_t c : ch.cluster)
                if (c < 0x80 && c != '\n') lines[ch.line] += static_cast<char>(c);
        return lines;
    }
};

TEST_F(Texts, WrappingBreaksAtSpacesAndKeepsEveryLineInsideTheBox) {
    label.text = "Mark every paper before the bell rings for lunch";
    ASSERT_GT(label.LineCount(), 1);
    for (const std::string& line : Lines(label)) EXPECT_NE(line.front(), ' ') << line;
    for (int i = 0; i < label.CharacterCount(); ++i) {
        if (!label.CharacterVisible(i)) continue;
        Rect r = label.CharacterRect(i);
        EXPECT_GE(r.min.x, label.Rectangle()->LocalRect().min.x - 0.5f);
        EXPECT_LE(r.max.x, label.Rectangle()->LocalRect().max.x + 0.5f);
    }
    // Words stay whole.
    std::string joined;
    for (const std::string& line : Lines(label)) joined += line;
    // The space at each break stays at the end of its line, so the lines joined give the text
    // back, and a line ends in a space or in the h of lunch.
    EXPECT_EQ(joined, label.text);
    for (const std::string& line : Lines(label)) EXPECT_TRUE(line.back() == ' ' || line.back() == 'h') << line;
}

TEST_F(Texts, AWordWiderThanTheBoxBreaksInsideItAndUnwrappedTextStaysOnOneLine) {
    label.Rectangle()->sizeDelta = {120, 300};
    label.text = "Photosynthesis";
    EXPECT_GT(label.LineCount(), 1);
    // Turning wrap off stops breaks for width, while a newline in the text still starts a line.
    label.wrap = false;
    EXPECT_EQ(label.LineCount(), 1);
    label.text = "One\nTwo";
    EXPECT_EQ(Lines(label), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(Texts, BestFitPicksTheLargestSizeThatFitsWithinTheLimits) {
    label.bestFit = true;
    label.minSize = 40;
    label.maxSize = 96;
    label.text = "Hi";
    EXPECT_EQ(label.FontSizeUsed(), 96);
    label.text = "Which planet is known as the red planet of our solar system?";
    int size = label.FontSizeUsed();
    EXPECT_LT(size, 96);
    EXPECT_GE(size, 40);
    EXPECT_TRUE(label.Layout().fits);
    // With both limits one above the size found, that size is the one candidate left. It must
    // overflow, which proves the size found was the largest.
    label.maxSize = static_cast<float>(size + 1);
    label.minSize = static_cast<float>(size + 1);
    EXPECT_FALSE(label.Layout().fits);
    // Far too much text: the smallest size, overflowing.
    label.minSize = 40;
    label.maxSize = 96;
    label.text = std::string(400, 'W');
    EXPECT_EQ(label.FontSizeUsed(), 40);
}

TEST_F(Texts, BestFitFindsWhatTryingEverySizeFindsAndLaysItOutTheSame) {
    struct Case {
        const char* text;
        Vec2 box;
        bool wrap;
    };
    const Case cases[] = {
        {"Hi", {400, 300}, true},
        {"United Kingdom", {300, 120}, false},
        {"United Kingdom", {300, 200}, true},
        {"Which planet is known as the red planet of our solar system?", {700, 260}, true},
        {"Which planet is known as the red planet of our solar system?", {700, 90}, false},
        {"AVATAR WAVE", {150, 60}, false},
        {"Line one\nLine two\nLine three", {500, 200}, true},
        {"Far too much text for so small a box, whatever the size", {120, 40}, true},
        {"", {200, 100}, true},
    };
    for (const Case& c : cases) {
        TextSettings settings;
        settings.wrap = c.wrap;
        settings.minSize = 24;
        settings.maxSize = 96;
        const Rect area{{0, 0}, c.box};
        // The largest size that fits, tried one by one; the smallest when none does.
        int expected = 24;
        for (int size = 96; size >= 24; --size) {
            TextSettings fixed = settings;
            fixed.fontSize = static_cast<float>(size);
            if (LayoutText(c.text, fixed, area).fits) {
                expected = size;
                break;
            }
        }
        // Turned on after the search, whose copies of settings had to lay out at their own fixed
        // size; the copy below switches it off again.
        settings.bestFit = true;
        const TextLayout fitted = LayoutText(c.text, settings, area);
        SCOPED_TRACE(std::string(c.text) + (c.wrap ? " wrapped" : " on one line"));
        EXPECT_EQ(fitted.size, expected);
        TextSettings fixed = settings;
        fixed.bestFit = false;
        fixed.fontSize = static_cast<float>(expected);
        const TextLayout plain = LayoutText(c.text, fixed, area);
        EXPECT_EQ(fitted.fits, plain.fits);
        EXPECT_EQ(fitted.lineCount, plain.lineCount);
        // Stops here on a mismatch, because the loop reads both lists by one index. The pens are
        // compared exactly: the same size must give the same layout.
        ASSERT_EQ(fitted.characters.size(), plain.characters.size());
        for (std::size_t i = 0; i < plain.characters.size(); ++i)
            EXPECT_EQ(fitted.characters[i].pen, plain.characters[i].pen);
    }
}

TEST_F(Texts, EachCharacterHasItsPlaceAndTheBlankCanBeFound) {
    label.alignment = Alignment::UpperLeft;
    label.text = "Water boils at _ degrees";
    // find gives a byte offset, which serves as a character index because the text is all ASCII.
    int blank = static_cast<int>(label.text.find('_'));
    ASSERT_LT(blank, label.CharacterCount());
    EXPECT_TRUE(label.CharacterVisible(blank));
    Rect first = label.CharacterRect(0), blankRect = label.CharacterRect(blank);
    EXPECT_NEAR(first.min.x, label.Rectangle()->LocalRect().min.x, 1);
    EXPECT_NEAR(first.max.y, label.Rectangle()->LocalRect().max.y, 1);
    EXPECT_GT(blankRect.min.x, first.max.x);
    for (int i = 1; i < label.CharacterCount(); ++i) {
        if (label.Layout().characters[i].line != label.Layout().characters[i - 1].line) continue;
        EXPECT_FLOAT_EQ(label.CharacterRect(i).min.x, label.CharacterRect(i - 1).max.x);
    }
    // In the world: the transform of the text's rectangle carries the corner.
    ui.Refresh();
    Vec3 corner = label.CharacterWorldCorner(blank);
    EXPECT_NEAR(corner.x, label.transform().Position().x + blankRect.min.x, 1e-3f);
    // An index off either end gives an empty rectangle rather than reading outside the list.
    EXPECT_EQ(label.CharacterRect(-1), Rect{});
    EXPECT_EQ(label.CharacterRect(label.CharacterCount()), Rect{});
}

TEST_F(Texts, LetterPairsCloseUpAsTheFontAsks) {
    label.wrap = false;
    label.text = "T";
    float alone = label.CharacterRect(0).Width();
    label.text = "To";
    // The closer fit is taken from the width of the left letter of the pair, so T narrows when o
    // follows it.
    EXPECT_LT(label.CharacterRect(0).Width(), alone - 2);
    label.text = "T\xF0\x9F\x98\x80"; // an emoji keeps its distance
    EXPECT_FLOAT_EQ(label.CharacterRect(0).Width(), alone);
}

TEST_F(Texts, TypedTextShowsOnlyItsFirstCharactersWithoutMovingThem) {
    label.text = "Good morning class";
    UiMesh full;
    label.Build(full);
    Rect before = label.CharacterRect(5);
    label.maxVisibleCharacters = 4;
    UiMesh typed;
    label.Build(typed);
    // The four letters of Good, two triangles each: 24 indices. The layout still holds the whole
    // text, so character 5 keeps its rectangle though it is not drawn.
    EXPECT_EQ(typed.indices.size(), 4u * 6);
    EXPECT_GT(full.indices.size(), typed.indices.size());
    EXPECT_EQ(label.CharacterRect(5), before);
    EXPECT_FALSE(label.CharacterVisible(4));
    label.maxVisibleCharacters = 0;
    UiMesh none;
    label.Build(none);
    EXPECT_TRUE(none.indices.empty());
}

TEST_F(Texts, OutlinesDrawBehindTheLettersAndEmojiComeInColour) {
    label.text = "Hi \xF0\x9F\x98\x80 \xF0\x9F\x87\xAE\xF0\x9F\x87\xB3";
    EXPECT_EQ(label.CharacterCount(), 6); // H, i, space, smile, space, one flag
    label.outlineWidth = 4;
    UiMesh mesh;
    label.Build(mesh);
    // Two outlined letters, then two letters and two emoji.
    ASSERT_EQ(mesh.vertices.size(), (2u + 4u) * 4);
    // First in the mesh means painted first, so the outline lies under the letters. The last quad
    // is the flag, which stays white.
    EXPECT_EQ(mesh.vertices[0].color, label.outlineColor);
    EXPECT_EQ(mesh.vertices.back().color, Color(1, 1, 1, 1));
    const GlyphImage* smile =
        Fonts::Shared().Image(label.font, label.FontSizeUsed(), 0, label.Layout().characters[3].cluster);
    ASSERT_NE(smile, nullptr);
    EXPECT_TRUE(smile->colour);
    EXPECT_NEAR(label.CharacterRect(3).Width(), 48 * 136.0f / 109, 1);
}

TEST_F(Texts, BrokenTextReadsAsReplacementMarksRatherThanFailing) {
    label.text = std::string("ok\xC3") + "\xFF" + "\xE2\x82";
    // o and k, then one mark for each byte that decodes to nothing: a lead byte with no tail,
    // 0xFF, and the two bytes of a cut-off sequence, so 2 + 4.
    EXPECT_EQ(label.CharacterCount(), 6);
    EXPECT_EQ(label.Layout().characters[2].cluster, Cluster(1, 0xFFFD));
    UiMesh mesh;
    label.Build(mesh);
    label.text.clear();
    EXPECT_EQ(label.CharacterCount(), 0);
    // Empty text has no characters but still counts as one line.
    EXPECT_EQ(label.LineCount(), 1);
}

} // namespace
} // namespace hr

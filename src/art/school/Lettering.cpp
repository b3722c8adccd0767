/*
 * Turns a word into a flat mesh by looking up each character in a table of unit-height polylines
 * and laying a band along their segments. A running x carries the pen from letter to letter, moved
 * by the same Advance that measured the word beforehand, so the starting offset and the steps
 * agree and the word comes out centred. Table sizes are in letter heights and are multiplied by
 * the height only when drawn or totalled.
 */
#include "art/school/Lettering.h"

#include <vector>

#include "art/kit/Outline.h"
#include "art/kit/Shapes.h"

namespace hr::school {
namespace {

struct Glyph {
    char letter;
    float width; // of the letter's box, heights being 1
    // Open polylines with y = 0 at the foot and y = 1 at the top. Nothing joins the last point to
    // the first, so a closed letter such as O repeats its starting point.
    std::vector<std::vector<Vec2>> strokes;
};

// Runs from the upper tip round to the lower one. G continues from the last point, so the order
// matters.
const std::vector<Vec2> RoundC = {{0.66f, 0.84f}, {0.5f, 1.0f},   {0.22f, 0.97f}, {0.03f, 0.72f},
                                  {0.03f, 0.28f}, {0.22f, 0.03f}, {0.5f, 0.0f},   {0.66f, 0.16f}};

std::vector<Vec2> WithTail(std::vector<Vec2> points, std::initializer_list<Vec2> tail) {
    points.insert(points.end(), tail);
    return points;
}

const std::vector<Glyph>& Glyphs() {
    // Built on the first call, which must come after RoundC is initialised, because C and G copy
    // it.
    static const std::vector<Glyph> glyphs = {
        {'A', 0.72f, {{{0, 0}, {0.36f, 1}, {0.72f, 0}}, {{0.16f, 0.38f}, {0.56f, 0.38f}}}},
        {'C', 0.68f, {RoundC}},
        {'E', 0.62f, {{{0.62f, 1}, {0, 1}, {0, 0}, {0.62f, 0}}, {{0, 0.5f}, {0.48f, 0.5f}}}},
        {'G', 0.7f, {WithTail(RoundC, {{0.68f, 0.44f}, {0.4f, 0.44f}})}},
        {'H', 0.68f, {{{0, 0}, {0, 1}}, {{0.68f, 0}, {0.68f, 1}}, {{0, 0.5f}, {0.68f, 0.5f}}}},
        {'I', 0.0f, {{{0, 0}, {0, 1}}}},
        {'K', 0.66f, {{{0, 0}, {0, 1}}, {{0.64f, 1}, {0, 0.38f}}, {{0.2f, 0.56f}, {0.66f, 0}}}},
        {'L', 0.6f, {{{0, 1}, {0, 0}, {0.6f, 0}}}},
        {'M', 0.84f, {{{0, 0}, {0, 1}, {0.42f, 0.38f}, {0.84f, 1}, {0.84f, 0}}}},
        {'N', 0.7f, {{{0, 0}, {0, 1}, {0.7f, 0}, {0.7f, 1}}}},
        {'O',
         0.76f,
         {{{0.38f, 0},
           {0.1f, 0.1f},
           {0, 0.5f},
           {0.1f, 0.9f},
           {0.38f, 1},
           {0.66f, 0.9f},
           {0.76f, 0.5f},
           {0.66f, 0.1f},
           {0.38f, 0}}}},
        {'P', 0.64f, {{{0, 0}, {0, 1}, {0.42f, 1}, {0.64f, 0.87f}, {0.64f, 0.63f}, {0.42f, 0.5f}, {0, 0.5f}}}},
        {'R',
         0.66f,
         {{{0, 0}, {0, 1}, {0.42f, 1}, {0.64f, 0.87f}, {0.64f, 0.63f}, {0.42f, 0.5f}, {0, 0.5f}},
          {{0.32f, 0.5f}, {0.66f, 0}}}},
        {'S',
         0.66f,
         {{{0.64f, 0.86f},
           {0.48f, 1},
           {0.18f, 1},
           {0.02f, 0.84f},
           {0.06f, 0.62f},
           {0.34f, 0.5f},
           {0.62f, 0.38f},
           {0.66f, 0.16f},
           {0.5f, 0},
           {0.18f, 0},
           {0.02f, 0.14f}}}},
        {'T', 0.7f, {{{0, 1}, {0.7f, 1}}, {{0.35f, 1}, {0.35f, 0}}}},
        {'Y', 0.72f, {{{0, 1}, {0.36f, 0.5f}, {0.72f, 1}}, {{0.36f, 0.5f}, {0.36f, 0}}}},
    };
    return glyphs;
}

// The match is exact, so a lower-case letter gives null.
const Glyph* Find(char c) {
    for (const Glyph& g : Glyphs())
        if (g.letter == c) return &g;
    return nullptr;
}

constexpr float Gap = 0.32f;       // between letters, in heights
constexpr float SpaceWidth = 0.5f; // an unknown character

float Advance(char c) {
    const Glyph* g = Find(c);
    return (g ? g->width : SpaceWidth) + Gap;
}

} // namespace

float LetteringWidth(std::string_view word, float height) {
    float w = 0;
    for (char c : word) w += Advance(c);
    // Takes back the gap after the last letter: HI is (0.68 + 0.32) + (0 + 0.32) - 0.32 = 1
    // height. The stroke weight is not counted.
    return (w - Gap) * height;
}

MeshData Lettering(std::string_view word, float height, float weight) {
    MeshData mesh;
    float x = -LetteringWidth(word, height) * 0.5f;
    for (char c : word) {
        if (const Glyph* g = Find(c))
            for (const auto& stroke : g->strokes)
                // One band per segment: each stays a simple shape however sharp the turn.
                for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
                    Vec2 a = stroke[i] * height + Vec2(x, -height * 0.5f);
                    Vec2 b = stroke[i + 1] * height + Vec2(x, -height * 0.5f);
                    std::vector<Vec2> points = {a, b};
                    mesh.Append(kit::FlatShape(kit::Stroke(points, height * weight, 2)));
                }
        // Runs for an unknown character too, which draws nothing but moves the pen 0.5 + 0.32 =
        // 0.82 heights.
        x += Advance(c) * height;
    }
    return mesh;
}

} // namespace hr::school

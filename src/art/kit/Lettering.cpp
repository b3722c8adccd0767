/*
 * Turns text into a mesh by way of pen strokes. GlyphFor gives each character a width and centre
 * lines on a grid, Pieces cuts those lines into gentle runs, and LayOut scales and places each run
 * and hands it to a callback that makes the mesh. LayOut centres the text by LetteringWidth, so
 * the two must keep the same unit and the same advance per letter.
 */
#include "art/kit/Lettering.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "art/kit/Outline.h"
#include "art/kit/Shapes.h"

namespace hr::kit {
namespace {

// Glyphs are drawn on a grid six units tall; most are four wide.
constexpr float GridHeight = 6;
constexpr float StrokeWidth = 0.95f;
constexpr float Spacing = 1.9f;

using Polyline = std::vector<Vec2>;

struct Glyph {
    float width = 4;
    std::vector<Polyline> strokes;
};

Polyline Line(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y1}};
}

// An elliptical arc from `from` to `to` degrees (counter-clockwise when to > from).
Polyline Arc(float cx, float cy, float rx, float ry, float from, float to) {
    // One step for each 15 degrees, rounded down, and at least two: the 250 degrees of a C give 16
    // steps and 17 points.
    int steps = std::max(2, int(std::abs(to - from) / 15));
    Polyline p;
    for (int i = 0; i <= steps; ++i) {
        float a = Lerp(from, to, float(i) / steps) * DegToRad;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

Polyline Join(Polyline a, const Polyline& b) {
    // Drops a point that repeats the last one, as where a bowl begins at the end of a bar. Ends
    // that do not meet are bridged by a straight segment.
    for (Vec2 q : b)
        if (a.empty() || glm::distance(a.back(), q) > 1e-4f) a.push_back(q);
    return a;
}

Polyline Dot(float x, float y) {
    // The tiny length gives Stroke a direction to work with; the round ends make the visible dot.
    return Line(x, y, x, y + 0.01f);
}

Glyph GlyphFor(char c) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'A': return {4, {Line(0, 0, 2, 6), Line(2, 6, 4, 0), Line(0.8f, 2.2f, 3.2f, 2.2f)}};
    case 'B':
        return {4,
                {Line(0, 0, 0, 6), Join(Join(Line(0, 6, 2, 6), Arc(2, 4.5f, 1.6f, 1.5f, 90, -90)), Line(2, 3, 0, 3)),
                 Join(Join(Line(0, 3, 2.2f, 3), Arc(2.2f, 1.5f, 1.8f, 1.5f, 90, -90)), Line(2.2f, 0, 0, 0))}};
    case 'C': return {4, {Arc(2.3f, 3, 2.3f, 3, 55, 305)}};
    case 'D':
        return {
            4,
            {Line(0, 0, 0, 6), Join(Join(Line(0, 6, 1.4f, 6), Arc(1.4f, 3, 2.6f, 3, 90, -90)), Line(1.4f, 0, 0, 0))}};
    case 'E': return {3.6f, {Line(0, 0, 0, 6), Line(0, 6, 3.6f, 6), Line(0, 3, 3, 3), Line(0, 0, 3.6f, 0)}};
    case 'F': return {3.6f, {Line(0, 0, 0, 6), Line(0, 6, 3.6f, 6), Line(0, 3, 3, 3)}};
    case 'G': return {4.4f, {Arc(2.3f, 3, 2.3f, 3, 50, 360), Line(4.6f, 3, 2.6f, 3)}};
    case 'H': return {4, {Line(0, 0, 0, 6), Line(4, 0, 4, 6), Line(0, 3, 4, 3)}};
    case 'I': return {0, {Line(0, 0, 0, 6)}};
    case 'J': return {3.4f, {Join(Line(3.4f, 6, 3.4f, 1.7f), Arc(1.7f, 1.7f, 1.7f, 1.7f, 0, -180))}};
    case 'K': return {3.8f, {Line(0, 0, 0, 6), Line(3.6f, 6, 0, 2.2f), Line(1.3f, 3.4f, 3.8f, 0)}};
    case 'L': return {3.4f, {Line(0, 6, 0, 0), Line(0, 0, 3.4f, 0)}};
    case 'M':
        return {4.6f, {Line(0, 0, 0, 6), Line(0, 6, 2.3f, 2.4f), Line(2.3f, 2.4f, 4.6f, 6), Line(4.6f, 6, 4.6f, 0)}};
    case 'N': return {4, {Line(0, 0, 0, 6), Line(0, 6, 4, 0), Line(4, 0, 4, 6)}};
    case 'O': return {4.6f, {Arc(2.3f, 3, 2.3f, 3, 0, 360)}};
    case 'P':
        return {4,
                {Line(0, 0, 0, 6),
                 Join(Join(Line(0, 6, 2, 6), Arc(2, 4.4f, 1.8f, 1.6f, 90, -90)), Line(2, 2.8f, 0, 2.8f))}};
    case 'Q': return {4.6f, {Arc(2.3f, 3, 2.3f, 3, 0, 360), Line(2.8f, 1.4f, 4.6f, -0.2f)}};
    case 'R':
        return {4,
                {Line(0, 0, 0, 6),
                 Join(Join(Line(0, 6, 2, 6), Arc(2, 4.4f, 1.8f, 1.6f, 90, -90)), Line(2, 2.8f, 0, 2.8f)),
                 Line(1.8f, 2.8f, 3.9f, 0)}};
    case 'S': return {4, {Join(Arc(2, 4.5f, 1.8f, 1.5f, 25, 270), Arc(2, 1.5f, 1.95f, 1.5f, 90, -155))}};
    case 'T': return {4, {Line(0, 6, 4, 6), Line(2, 6, 2, 0)}};
    case 'U': return {4, {Join(Join(Line(0, 6, 0, 2), Arc(2, 2, 2, 2, 180, 360)), Line(4, 2, 4, 6))}};
    case 'V': return {4.2f, {Line(0, 6, 2.1f, 0), Line(2.1f, 0, 4.2f, 6)}};
    case 'W':
        return {5.4f,
                {Line(0, 6, 1.2f, 0), Line(1.2f, 0, 2.7f, 4.2f), Line(2.7f, 4.2f, 4.2f, 0), Line(4.2f, 0, 5.4f, 6)}};
    case 'X': return {4, {Line(0, 0, 4, 6), Line(0, 6, 4, 0)}};
    case 'Y': return {4, {Line(0, 6, 2, 3), Line(4, 6, 2, 3), Line(2, 3, 2, 0)}};
    case 'Z': return {4, {Line(0, 6, 4, 6), Line(4, 6, 0, 0), Line(0, 0, 4, 0)}};
    case '0': return {4, {Arc(2, 3, 2, 3, 0, 360)}};
    case '1': return {2, {Line(1.6f, 0, 1.6f, 6), Line(1.6f, 6, 0, 4.6f)}};
    case '2': return {4, {Join(Arc(2, 4.2f, 1.9f, 1.8f, 165, -35), Line(3.55f, 3.17f, 0, 0)), Line(0, 0, 4, 0)}};
    case '3': return {4, {Join(Arc(2, 4.5f, 1.7f, 1.5f, 155, -90), Arc(2, 1.5f, 1.95f, 1.5f, 90, -155))}};
    case '4': return {4, {Line(3, 0, 3, 6), Line(3, 6, 0, 1.8f), Line(0, 1.8f, 4, 1.8f)}};
    case '5':
        return {4,
                {Line(3.8f, 6, 0.5f, 6), Line(0.5f, 6, 0.3f, 3.3f),
                 Join(Line(0.3f, 3.3f, 0.9f, 3.6f), Arc(2, 2, 2, 2, 125, -140))}};
    case '6': return {4, {Arc(2, 2, 2, 2, 0, 360), Arc(4.2f, 2, 4.2f, 4, 180, 112)}};
    case '7': return {4, {Line(0, 6, 4, 6), Line(4, 6, 1.3f, 0)}};
    case '8': return {4, {Arc(2, 4.6f, 1.6f, 1.4f, 0, 360), Arc(2, 1.6f, 1.95f, 1.6f, 0, 360)}};
    // The 6 turned half round: each (x, y) becomes (4 - x, 6 - y), so the tail joins the ring at
    // (4, 4) instead of (0, 2).
    case '9': return {4, {Arc(2, 4, 2, 2, 0, 360), Arc(-0.2f, 4, 4.2f, 4, 0, -68)}};
    case '+': return {4, {Line(0.4f, 3, 3.6f, 3), Line(2, 1.4f, 2, 4.6f)}};
    case '-': return {3, {Line(0.3f, 3, 2.7f, 3)}};
    case '=': return {4, {Line(0.4f, 3.9f, 3.6f, 3.9f), Line(0.4f, 2.1f, 3.6f, 2.1f)}};
    case '*': return {4, {Line(0.8f, 1.8f, 3.2f, 4.2f), Line(0.8f, 4.2f, 3.2f, 1.8f)}};
    case '/': return {3.4f, {Line(0, -0.4f, 3.4f, 6.4f)}};
    case '.': return {0, {Dot(0, 0.2f)}};
    case ':': return {0, {Dot(0, 0.6f), Dot(0, 3.6f)}};
    case '!': return {0, {Line(0, 6, 0, 2.2f), Dot(0, 0.2f)}};
    case '?':
        return {3.6f, {Join(Arc(1.8f, 4.3f, 1.8f, 1.7f, 160, -60), Line(2.7f, 2.83f, 1.8f, 1.9f)), Dot(1.8f, 0.2f)}};
    case '\'': return {0, {Line(0, 6, 0, 4.6f)}};
    // No strokes, just an advance of 2.4 plus the spacing. Text is read byte by byte, so a
    // two-byte UTF-8 character leaves two such gaps.
    default: return {2.4f, {}};
    }
}

// Splits a stroke where it turns sharply or has turned too far for its band to stay a simple shape.
std::vector<Polyline> Pieces(const Polyline& line) {
    std::vector<Polyline> out{{line.front()}};
    float turned = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        out.back().push_back(line[i]);
        if (i + 1 >= line.size()) break;
        Vec2 a = line[i] - line[i - 1], b = line[i + 1] - line[i];
        if (glm::length(a) < 1e-6f || glm::length(b) < 1e-6f) continue;
        // Rounding can push the dot product just past 1, where acos would give NaN.
        float turn = std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)) * RadToDeg;
        turned += turn;
        // The ring of a 6 turns 15 degrees at each point, so the sum first passes 110 at the
        // eighth (120), and the ring falls into three pieces of eight segments.
        if (turn > 35 || turned > 110) {
            // Both pieces keep the point of the cut, so their round ends overlap there and leave
            // no gap.
            out.push_back({line[i]});
            turned = 0;
        }
    }
    return out;
}

} // namespace

float LetteringWidth(std::string_view text, float capHeight) {
    float unit = capHeight / (GridHeight + StrokeWidth), width = 0;
    for (char c : text) width += GlyphFor(c).width + Spacing;
    // The last letter's spacing comes off and half a stroke is added at each side: HI gives 4 +
    // 1.9 + 0 + 0.95 = 6.85 units.
    return text.empty() ? 0 : (width - Spacing + StrokeWidth) * unit;
}

namespace {

// Every stroke piece of the text, laid out and scaled, handed to `shape` to be made into a mesh.
template <typename Shape>
MeshData LayOut(std::string_view text, float capHeight, Shape&& shape) {
    // The letters' round ends stand half a stroke past the grid: the whole letter is capHeight tall.
    float unit = capHeight / (GridHeight + StrokeWidth);
    float x = -0.5f * LetteringWidth(text, capHeight) / unit + 0.5f * StrokeWidth;
    MeshData mesh;
    for (char c : text) {
        Glyph g = GlyphFor(c);
        for (const Polyline& stroke : g.strokes)
            for (Polyline piece : Pieces(stroke)) {
                // Raised by half a stroke, a bar at grid height 0 covers 0 to 0.95 and one at 6
                // tops out at 6.95 units, which is capHeight.
                for (Vec2& p : piece) p = (p + Vec2(x, 0.5f * StrokeWidth)) * unit;
                mesh.Append(shape(piece, StrokeWidth * unit));
            }
        x += g.width + Spacing;
    }
    mesh.name = std::string(text);
    return mesh;
}

} // namespace

MeshData Lettering(std::string_view text, float capHeight, float depth) {
    return LayOut(text, capHeight,
                  [depth](const Polyline& piece, float width) { return Extrude(Stroke(piece, width, 4), depth); });
}

MeshData FlatLettering(std::string_view text, float capHeight) {
    // Two end segments add one tip point per end instead of three, so a straight stroke's outline
    // has 6 points, not 10.
    return LayOut(text, capHeight,
                  [](const Polyline& piece, float width) { return FlatShape(Stroke(piece, width, 2)); });
}

} // namespace hr::kit

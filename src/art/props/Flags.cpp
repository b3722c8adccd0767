/*
 * Draws country flags from code and turns them into pictures. A country's draw function stacks
 * layers on a FlagDrawing, each a test for "is this point inside" with a colour; the shape methods
 * all end up in Where, and At finds a point's colour by asking the newest layer first. Drawing
 * order is therefore stacking order. FlagPicture runs the draw function, samples At several times
 * per pixel, adds an ink rim and keeps the result by country name and width.
 */
#include "art/props/Flags.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "art/Palette.h"
#include "engine/render/RunCaches.h"

namespace hr {
namespace {

// Shapes are given in units of the flag's height: y runs from 0 at the top to 1 at the bottom, x
// from 0 to W, so a disc stays round whatever the picture's size.
constexpr float W = FlagDrawing::Width;
constexpr Vec2 Middle{W / 2, 0.5f};
// Nothing is pure black: the darkest band of a flag is the ink.
constexpr Color Dark = Color::Hex(0x26263A);
constexpr Color White = Color::Hex(0xFFFFFF);

// Even-odd test: counts the outline's edges crossed by a ray from p towards +x, and an odd count
// means inside. For the unit square and p = (0.5, 0.5), only the edge at x = 1 lies to the right,
// so the answer is true. An empty outline never enters the loop and contains nothing.
bool InPolygon(const std::vector<Vec2>& poly, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // Comparing both ends with the same strict test counts a corner shared by two edges once.
        // It also skips level edges, which would otherwise divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Projects p on the line and clamps to the ends, so a stroke made from this distance has round
// caps. For a segment from (0, 0) to (1, 0) and p = (2, 0), t is clamped from 2 to 1 and the
// distance is 1. The tiny floor keeps a segment of no length from dividing by zero; it then
// measures the distance to a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-8f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// Outer tips have even indices and inner corners odd ones, 180 / points degrees apart: 36 for a
// five-pointed star with its ten corners. With y pointing down, (sin, -cos) makes 0 degrees point
// up and larger angles turn clockwise, so 90 points right and -90 left.
std::vector<Vec2> StarOutline(Vec2 centre, float radius, float degrees, int points, float inner) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 ? radius * inner : radius;
        float a = (degrees + 180.0f * float(i) / float(points)) * DegToRad;
        outline.push_back(centre + Vec2(std::sin(a), -std::cos(a)) * r);
    }
    return outline;
}

// Turns band weights into running shares of the whole, one more edge than there are bands: {1, 2,
// 1} gives 0, 0.25, 0.75, 1. A list of the wrong length, including one left out, falls back to
// equal bands. The weights must add up to more than zero.
std::vector<float> Edges(std::size_t count, std::initializer_list<float> weights) {
    std::vector<float> w(weights);
    if (w.size() != count) w.assign(count, 1.0f);
    float total = 0;
    for (float x : w) total += x;
    std::vector<float> edges{0};
    for (float x : w) edges.push_back(edges.back() + x / total);
    return edges;
}

// The union flag, in the box from `min` to `max`: used whole and as a canton.
void UnionFlag(FlagDrawing& f, Vec2 min, Vec2 max) {
    const Color blue = Color::Hex(0x012169), red = Color::Hex(0xC8102E);
    Vec2 size = max - min;
    // The diagonals are thick lines that end on the box's corners, so their caps would spill
    // outside it. This test clips them, which matters when the flag is only a canton; it is also
    // why they use Where and not Stroke.
    auto in = [min, max](Vec2 p) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; };
    f.Box(min, max, blue);
    float h = size.y;
    // White goes down before red so that it remains as a border, and both diagonals are laid
    // before the upright cross, which must cover them where they meet.
    for (Color c : {White, red}) {
        // Widths scale with the box's height: in a canton 0.5 high, the white diagonal's half
        // width is 0.05 and the red one's 0.0175.
        float half = (c == White ? 0.1f : 0.035f) * h;
        f.Where([=](Vec2 p) { return in(p) && SegmentDistance(p, min, max) < half; }, c);
        f.Where([=](Vec2 p) { return in(p) && SegmentDistance(p, {min.x, max.y}, {max.x, min.y}) < half; }, c);
    }
    Vec2 mid = (min + max) * 0.5f;
    for (Color c : {White, red}) {
        float half = (c == White ? 0.17f : 0.1f) * h;
        f.Box({min.x, mid.y - half}, {max.x, mid.y + half}, c);
        f.Box({mid.x - half, min.y}, {mid.x + half, max.y}, c);
    }
}

void NordicCross(FlagDrawing& f, Color field, Color cross, float half = 0.1f) {
    f.Fill(field);
    // The upright sits towards the left. With the default half width it covers x from 0.45 to
    // 0.65, and the crossbar y from 0.4 to 0.6.
    const float x = 0.55f;
    f.Box({x - half, 0}, {x + half, 1}, cross);
    f.Box({0, 0.5f - half}, {W, 0.5f + half}, cross);
}

// Every flag, as a few shapes.
const CountryFlag Countries[] = {
    {"France", 46.6f, 2.4f,
     [](FlagDrawing& f) {
         f.VerticalBands({Color::Hex(0x0055A4), White, Color::Hex(0xEF4135)});
     }},
    {"Italy", 42.8f, 12.6f,
     [](FlagDrawing& f) {
         f.VerticalBands({Color::Hex(0x009246), White, Color::Hex(0xCE2B37)});
     }},
    {"Germany", 51.2f, 10.4f,
     [](FlagDrawing& f) {
         f.HorizontalBands({Dark, Color::Hex(0xDD0000), Color::Hex(0xFFCE00)});
     }},
    {"United Kingdom", 54.0f, -2.5f,
     [](FlagDrawing& f) {
         UnionFlag(f, {0, 0}, {W, 1});
     }},
    {"Spain", 40.2f, -3.7f,
     [](FlagDrawing& f) {
         f.HorizontalBands({Color::Hex(0xAA151B), Color::Hex(0xF1BF00), Color::Hex(0xAA151B)}, {1, 2, 1});
     }},
    {"Sweden", 62.0f, 15.5f, [](FlagDrawing& f) { NordicCross(f, Color::Hex(0x006AA7), Color::Hex(0xFECC00)); }},
    {"Greece", 39.3f, 22.0f,
     [](FlagDrawing& f) {
         const Color blue = Color::Hex(0x0D5EAF);
         f.HorizontalBands({blue, White, blue, White, blue, White, blue, White, blue});
         // The canton is as high as five of the nine stripes, and its cross fills the third ninth
         // each way, from 2/9 to 3/9, with two ninths of blue on either side. It has to come after
         // the bands to cover them.
         const float s = 5.0f / 9.0f, band = 1.0f / 9.0f;
         f.Box({0, 0}, {s, s}, blue);
         f.Box({0, 2 * band}, {s, 3 * band}, White);
         f.Box({2 * band, 0}, {3 * band, s}, White);
     }},
    {"Ukraine", 49.0f, 31.3f,
     [](FlagDrawing& f) {
         f.HorizontalBands({Color::Hex(0x0057B7), Color::Hex(0xFFD700)});
     }},
    {"Ireland", 53.2f, -8.0f,
     [](FlagDrawing& f) {
         f.VerticalBands({Color::Hex(0x169B62), White, Color::Hex(0xFF883E)});
     }},
    {"Russia", 61.5f, 96.0f,
     [](FlagDrawing& f) {
         f.HorizontalBands({White, Color::Hex(0x0039A6), Color::Hex(0xD52B1E)});
     }},
    {"Japan", 36.5f, 138.5f,
     [](FlagDrawing& f) {
         f.Fill(White);
         f.Disc(Middle, 0.3f, Color::Hex(0xBC002D));
     }},
    {"China", 35.0f, 103.5f,
     [](FlagDrawing& f) {
         const Color gold = Color::Hex(0xFFDE00);
         f.Fill(Color::Hex(0xEE1C25));
         f.Star({0.25f, 0.25f}, 0.15f, gold);
         f.Star({0.5f, 0.1f}, 0.05f, gold, 20);
         f.Star({0.6f, 0.2f}, 0.05f, gold, 45);
         f.Star({0.6f, 0.35f}, 0.05f, gold, 0);
         f.Star({0.5f, 0.45f}, 0.05f, gold, 20);
     }},
    {"India", 22.5f, 79.0f,
     [](FlagDrawing& f) {
         const Color navy = Color::Hex(0x000080);
         f.HorizontalBands({Color::Hex(0xFF9933), White, Color::Hex(0x138808)});
         f.Ring(Middle, 0.13f, 0.022f, navy);
         f.Disc(Middle, 0.03f, navy);
         // Each stroke is a full diameter, so 12 of them, 15 degrees apart, make 24 spokes. They
         // end at 0.12, within the ring's band from 0.108 to 0.152, so no gap is left.
         for (int i = 0; i < 12; ++i) {
             float a = float(i) * Pi / 12;
             Vec2 d{std::cos(a), std::sin(a)};
             f.Stroke(Middle - d * 0.12f, Middle + d * 0.12f, 0.008f, navy);
         }
     }},
    {"South Korea", 36.4f, 127.9f,
     [](FlagDrawing& f) {
         const Color red = Color::Hex(0xCD2E3A), blue = Color::Hex(0x0047A0);
         f.Fill(White);
         // The curved halves come from stacking: a blue disc, red over its upper half, then two
         // discs of half the radius that carry red below the middle line on the left and blue
         // above it on the right. Any other order would straighten the curve or hide a lobe.
         f.Disc(Middle, 0.25f, blue);
         f.Where([](Vec2 p) { return p.y < 0.5f && glm::distance(p, Middle) < 0.25f; }, red);
         f.Disc(Middle - Vec2(0.125f, 0), 0.125f, red);
         f.Disc(Middle + Vec2(0.125f, 0), 0.125f, blue);
         // The four trigrams, three short bars each across the diagonals.
         for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
             // The direction from the middle to a corner. The bars lie across it at 0.36, 0.415
             // and 0.47 from the middle, clear of the disc's 0.25; each is 0.036 thick, which
             // leaves gaps of 0.019.
             Vec2 d = glm::normalize(corner * Vec2(0.75f, 0.5f));
             Vec2 across{-d.y, d.x};
             for (int bar = 0; bar < 3; ++bar) {
                 Vec2 c = Middle + d * (0.36f + 0.055f * float(bar));
                 f.Stroke(c - across * 0.09f, c + across * 0.09f, 0.018f, Dark);
             }
         }
     }},
    {"Indonesia", -2.5f, 117.5f,
     [](FlagDrawing& f) {
         f.HorizontalBands({Color::Hex(0xCE1126), White});
     }},
    {"Thailand", 15.5f, 101.0f,
     [](FlagDrawing& f) {
         const Color red = Color::Hex(0xA51931);
         f.HorizontalBands({red, White, Color::Hex(0x2D2A4A), White, red}, {1, 1, 2, 1, 1});
     }},
    {"Vietnam", 16.0f, 107.0f,
     [](FlagDrawing& f) {
         f.Fill(Color::Hex(0xDA251D));
         f.Star(Middle, 0.3f, Color::Hex(0xFFCD00));
     }},
    {"Bangladesh", 23.8f, 90.3f,
     [](FlagDrawing& f) {
         f.Fill(Color::Hex(0x006A4E));
         f.Disc({0.675f, 0.5f}, 0.3f, Color::Hex(0xF42A41));
     }},
    {"Turkey", 39.0f, 35.0f,
     [](FlagDrawing& f) {
         f.Fill(Color::Hex(0xE30A17));
         // The bite reaches x = 0.7625, just past the disc's right edge at 0.75, so the crescent
         // opens on the right; on the left it is 0.1125 thick. The star is turned by -90 so that
         // one tip points back at the crescent.
         f.Crescent({0.5f, 0.5f}, 0.25f, {0.5625f, 0.5f}, 0.2f, White);
         f.Star({0.83f, 0.5f}, 0.125f, White, -90);
     }},
    {"United States", 39.5f, -98.5f,
     [](FlagDrawing& f) {
         const Color red = Color::Hex(0xB22234);
         f.HorizontalBands({red, White, red, White, red, White, red, White, red, White, red, White, red});
         // Seven thirteenths high, so the canton's lower edge falls exactly between the seventh
         // and eighth stripes.
         const Vec2 canton{0.6f, 7.0f / 13.0f};
         f.Box({0, 0}, canton, Color::Hex(0x3C3B6E));
         // Rows are shifted by an eighth of a cell, alternately left and right, to stagger the
         // stars. A cell is 0.12 wide, so the first star is at x = 0.045 in even rows and 0.075 in
         // odd ones; with a radius of 0.04 they stay inside the canton.
         for (int row = 0; row < 4; ++row)
             for (int column = 0; column < 5; ++column)
                 f.Star({canton.x * (float(column) + 0.5f + (row % 2) * 0.25f - 0.125f) / 5,
                         canton.y * (float(row) + 0.5f) / 4},
                        0.04f, White);
     }},
    {"Canada", 57.0f, -102.0f,
     [](FlagDrawing& f) {
         const Color red = Color::Hex(0xD52B1E);
         f.VerticalBands({red, White, red}, {1, 2, 1});
         const Vec2 leaf[] = {{0, -1.0f},       {0.12f, -0.72f},  {0.35f, -0.8f},   {0.28f, -0.35f},  {0.62f, -0.55f},
                              {0.55f, -0.35f},  {0.9f, -0.28f},   {0.72f, -0.05f},  {0.8f, 0.1f},     {0.35f, 0.12f},
                              {0.42f, 0.38f},   {0.06f, 0.3f},    {0.06f, 0.75f},   {-0.06f, 0.75f},  {-0.06f, 0.3f},
                              {-0.42f, 0.38f},  {-0.35f, 0.12f},  {-0.8f, 0.1f},    {-0.72f, -0.05f}, {-0.9f, -0.28f},
                              {-0.55f, -0.35f}, {-0.62f, -0.55f}, {-0.28f, -0.35f}, {-0.35f, -0.8f},  {-0.12f, -0.72f}};
         // The leaf is listed around its own origin with its top tip at y = -1. Scaled by 0.33 and
         // raised by 0.03, the tip lands at y = 0.14 and the foot of the stem at about 0.72.
         std::vector<Vec2> outline;
         for (Vec2 p : leaf) outline.push_back(Middle + p * 0.33f + Vec2(0, -0.03f));
         f.Polygon(outline, red);
     }},
    {"Mexico", 23.5f, -102.5f,
     [](FlagDrawing& f) {
         const Color green = Color::Hex(0x006847);
         f.VerticalBands({green, White, Color::Hex(0xCE1126)});
         f.Ring(Middle + Vec2(0, 0.03f), 0.11f, 0.018f, green);
         f.Disc(Middle, 0.08f, Color::Hex(0x8C5A2B));
     }},
    {"Brazil", -10.5f, -52.5f,
     [](FlagDrawing& f) {
         f.Fill(Color::Hex(0x009C3B));
         f.Polygon({{0.14f, 0.5f}, {W / 2, 0.1f}, {W - 0.14f, 0.5f}, {W / 2, 0.9f}}, Color::Hex(0xFFDF00));
         f.Disc(Middle, 0.26f, Color::Hex(0x002776));
         // The white arc is a slice of a ring centred below the flag, kept only where it crosses
         // the blue disc. At x = 0.62 it covers y from 0.43 to 0.49. Ring could not be used
         // because it has no such clipping.
         f.Where(
             [](Vec2 p) {
                 float d = glm::distance(p, Vec2(0.62f, 1.15f));
                 return d > 0.66f && d < 0.72f && glm::distance(p, Middle) < 0.26f;
             },
             White);
     }},
    {"Argentina", -35.0f, -65.0f,
     [](FlagDrawing& f) {
         const Color sky = Color::Hex(0x74ACDF), sun = Color::Hex(0xF6B40E);
         f.HorizontalBands({sky, White, sky});
         f.Star(Middle, 0.13f, sun, 0, 16, 0.6f);
         f.Disc(Middle, 0.07f, sun);
     }},
    {"Chile", -31.0f, -71.0f,
     [](FlagDrawing& f) {
         f.HorizontalBands({White, Color::Hex(0xD52B1E)});
         f.Box({0, 0}, {0.5f, 0.5f}, Color::Hex(0x0039A6));
         f.Star({0.25f, 0.25f}, 0.12f, White);
     }},
    {"Peru", -9.5f, -75.0f,
     [](FlagDrawing& f) {
         f.VerticalBands({Color::Hex(0xD91023), White, Color::Hex(0xD91023)});
     }},
    {"Colombia", 4.0f, -73.0f,
     [](FlagDrawing& f) {
         f.HorizontalBands({Color::Hex(0xFCD116), Color::Hex(0x003893), Color::Hex(0xCE1126)}, {2, 1, 1});
     }},
    {"Jamaica", 18.1f, -77.3f,
     [](FlagDrawing& f) {
         f.Fill(Color::Hex(0x009B3A));
         f.Where(
             [](Vec2 p) {
                 // Measured as shares of the half width and half height, so the two sides are
                 // equal along the flag's diagonals. Points nearer the left or right edge turn
                 // dark, and the gold strokes that follow cover the seams.
                 Vec2 d = glm::abs(p - Middle);
                 return d.x / (W / 2) > d.y / 0.5f;
             },
             Dark);
         const Color gold = Color::Hex(0xFED100);
         f.Stroke({0, 0}, {W, 1}, 0.09f, gold);
         f.Stroke({0, 1}, {W, 0}, 0.09f, gold);
     }},
    {"Nigeria", 9.5f, 8.0f,
     [](FlagDrawing& f) {
         f.VerticalBands({Color::Hex(0x008751), White, Color::Hex(0x008751)});
     }},
    {"Egypt", 26.8f, 30.0f,
     [](FlagDrawing& f) {
         f.HorizontalBands({Color::Hex(0xCE1126), White, Dark});
         const Color gold = Color::Hex(0xC09300);
         f.Polygon({{0.66f, 0.4f}, {0.84f, 0.4f}, {0.8f, 0.6f}, {0.75f, 0.64f}, {0.7f, 0.6f}}, gold);
         f.Disc({0.75f, 0.38f}, 0.04f, gold);
     }},
    {"Ghana", 7.9f, -1.0f,
     [](FlagDrawing& f) {
         f.HorizontalBands({Color::Hex(0xCE1126), Color::Hex(0xFCD116), Color::Hex(0x006B3F)});
         f.Star(Middle, 0.16f, Dark);
     }},
    {"Morocco", 31.8f, -7.0f,
     [](FlagDrawing& f) {
         f.Fill(Color::Hex(0xC1272D));
         // An inner share of 1 puts all ten corners on one circle, and only the even ones, the
         // five tips, are used. Joining each tip to the second one after it, 0-2, 1-3, 2-4, 3-0
         // and 4-1, draws the interlaced star as outline strokes.
         std::vector<Vec2> tips = StarOutline(Middle + Vec2(0, 0.03f), 0.27f, 0, 5, 1.0f);
         for (int i = 0; i < 5; ++i)
             f.Stroke(tips[std::size_t(i) * 2], tips[std::size_t((i + 2) % 5) * 2], 0.025f, Color::Hex(0x006233));
     }},
    {"Australia", -25.0f, 134.0f,
     [](FlagDrawing& f) {
         f.Fill(Color::Hex(0x012169));
         UnionFlag(f, {0, 0}, {0.75f, 0.5f});
         f.Star({0.375f, 0.75f}, 0.13f, White, 0, 7, 0.45f);
         for (Vec2 s : {Vec2(1.125f, 0.82f), Vec2(1.125f, 0.2f), Vec2(0.93f, 0.45f), Vec2(1.3f, 0.38f)})
             f.Star(s, 0.07f, White, 0, 7, 0.45f);
         f.Star({1.2f, 0.56f}, 0.04f, White);
     }},
};

constexpr int Supersample = 3;
constexpr float RimFraction = 0.03f; // of the picture's height

} // namespace

// Drops whatever was drawn before, so it belongs first in a draw function; shapes added earlier
// would be lost.
void FlagDrawing::Fill(Color c) {
    layers_.clear();
    Where([](Vec2) { return true; }, c);
}

// Adds one box per band and, unlike Fill, leaves earlier layers in place beneath them.
void FlagDrawing::HorizontalBands(std::initializer_list<Color> colours, std::initializer_list<float> weights) {
    std::vector<float> edges = Edges(colours.size(), weights);
    std::size_t i = 0;
    for (Color c : colours) {
        Box({0, edges[i]}, {W, edges[i + 1]}, c);
        ++i;
    }
}

void FlagDrawing::VerticalBands(std::initializer_list<Color> colours, std::initializer_list<float> weights) {
    std::vector<float> edges = Edges(colours.size(), weights);
    std::size_t i = 0;
    for (Color c : colours) {
        Box({edges[i] * W, 0}, {edges[i + 1] * W, 1}, c);
        ++i;
    }
}

// The lower edges are included and the upper ones not, so bands that share an edge neither overlap
// nor leave a line between them.
void FlagDrawing::Box(Vec2 min, Vec2 max, Color c) {
    Where([=](Vec2 p) { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }, c);
}

void FlagDrawing::Disc(Vec2 centre, float radius, Color c) {
    Where([=](Vec2 p) { return glm::distance(p, centre) < radius; }, c);
}

// `radius` runs along the middle of the line, so the ring covers radius - halfWidth to radius +
// halfWidth.
void FlagDrawing::Ring(Vec2 centre, float radius, float halfWidth, Color c) {
    Where([=](Vec2 p) { return std::abs(glm::distance(p, centre) - radius) < halfWidth; }, c);
}

void FlagDrawing::Crescent(Vec2 centre, float radius, Vec2 biteCentre, float biteRadius, Color c) {
    Where([=](Vec2 p) { return glm::distance(p, centre) < radius && glm::distance(p, biteCentre) >= biteRadius; }, c);
}

void FlagDrawing::Star(Vec2 centre, float radius, Color c, float degrees, int points, float inner) {
    Polygon(StarOutline(centre, radius, degrees, points, inner), c);
}

void FlagDrawing::Stroke(Vec2 a, Vec2 b, float halfWidth, Color c) {
    Where([=](Vec2 p) { return SegmentDistance(p, a, b) < halfWidth; }, c);
}

// The outline is moved into the test itself, so the layer owns its points after the caller's list
// is gone.
void FlagDrawing::Polygon(std::vector<Vec2> outline, Color c) {
    Where([outline = std::move(outline)](Vec2 p) { return InPolygon(outline, p); }, c);
}

// The test is kept and runs later, after the draw function has returned, so a lambda passed here
// must capture by value; a reference to a local would dangle.
void FlagDrawing::Where(std::function<bool(Vec2)> inside, Color c) {
    layers_.push_back({std::move(inside), c});
}

// Searches backwards, so the last shape drawn over a point wins and the search stops there. A
// point that no layer covers is white.
Color FlagDrawing::At(Vec2 p) const {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if (it->inside(p)) return it->colour;
    return White;
}

std::span<const CountryFlag> CountryFlags() {
    return Countries;
}

namespace {

std::map<std::pair<std::string, int>, std::shared_ptr<const Picture>>& DrawnFlags() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const Picture>> drawn;
    return drawn;
}

} // namespace

// The first request for a name and width does the drawing; later ones return the same shared
// picture. The key holds the name and not the draw function, so two countries of one name would
// share a picture.
std::shared_ptr<const Picture> FlagPicture(const CountryFlag& country, int width) {
    auto& drawn = DrawnFlags();
    auto key = std::make_pair(std::string(country.name), width);
    if (auto it = drawn.find(key); it != drawn.end()) return it->second;

    FlagDrawing flag;
    // A country without a draw function comes out as a plain white flag with its rim.
    if (country.draw) country.draw(flag);
    // The height follows from the width and is rounded to whole pixels: if W is 1.5, a width of
    // 100 gives 67. It is kept at 2 or more so that very narrow pictures still have rows.
    const int height = std::max(2, int(std::lround(float(width) / W)));
    auto picture = std::make_shared<Picture>(width, height);
    picture->name = "flag/" + std::string(country.name);
    // At 200 pixels high the rim is 6 wide; below about 67 the share would drop under 2 pixels, so
    // the minimum takes over and keeps it visible.
    const float rim = std::max(2.0f, RimFraction * float(height));
    const Color ink = Palette::Ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Vec4 sum{0};
            for (int sy = 0; sy < Supersample; ++sy)
                for (int sx = 0; sx < Supersample; ++sx) {
                    // Samples sit in the middle of a 3 x 3 grid within the pixel, at 1/6, 1/2 and
                    // 5/6 of its width and height.
                    Vec2 px{float(x) + (float(sx) + 0.5f) / Supersample, float(y) + (float(sy) + 0.5f) / Supersample};
                    bool onRim = px.x < rim || px.y < rim || px.x > float(width) - rim || px.y > float(height) - rim;
                    // Both coordinates are divided by the height because that is the unit the
                    // shapes use; dividing x by the width would squash them.
                    Color c = onRim ? ink : flag.At({px.x / float(height), px.y / float(height)});
                    sum += c.ToVec4();
                }
            // Averaging the nine samples smooths the edges: a pixel with three samples in red and
            // six in white comes out one third red. Alpha is set to 1, so the picture is opaque
            // right to its corners.
            sum /= float(Supersample * Supersample);
            picture->Set(x, y, {sum.r, sum.g, sum.b, 1});
        }
    drawn[key] = picture;
    RunCaches::NotePicture(picture);
    return picture;
}

} // namespace hr

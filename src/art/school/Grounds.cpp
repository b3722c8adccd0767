// The grounds: grass, paths, the yard's beds and flag, the court, the pitch, the cycle track, trees,
// benches, and the fence and gate that close it all in.

#include <array>
#include <cmath>

#include "art/Palette.h"
#include "art/kit/Outline.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "art/school/Lettering.h"
#include "art/school/Props.h"
#include "art/school/Rooms.h"

namespace hr::school {
namespace {

// Fills an Assembly with coloured shapes and collision boxes placed from a SchoolPlan.
// BuildGrounds works on one patch at a time: the grass and the fence runs are cut to the patch,
// while a whole feature, such as a tree or the pitch, is drawn by the patch that holds its test
// point. Patches that tile the site without overlap therefore draw each feature once. The court
// and the outskirts have entry points of their own and take no patch. Flat layers are kept apart
// by small steps in height, with fills below and painted lines on top, so a new layer needs a
// height of its own.
constexpr Color GrassDeep = Color::Hex(0x6CC456);
constexpr Color Path = Color::Hex(0xF3D9A8);
constexpr Color Paver = Color::Hex(0xF7A476);
constexpr Color CourtBlue = Color::Hex(0x3D8BE0);
constexpr Color CourtOrange = Color::Hex(0xFF9F43);
constexpr Color TrackRed = Color::Hex(0xE2725B);
constexpr Color Line = Color::Hex(0xFFF8E7);
constexpr Color FenceWhite = Color::Hex(0xFFF8E7);
constexpr Color Metal = Color::Hex(0xB8C4DE);
// A target rather than an exact gap: FenceRun rounds to a whole number of gaps and spreads the
// posts evenly.
constexpr float FencePostSpacing = 3.0f;
constexpr float FenceHeight = 1.2f;

// Half-open on both axes: the min edge counts as inside and the max edge does not, so a point on
// the border of two neighbouring patches belongs to just one. Height is ignored.
bool InsideXZ(const Bounds& b, Vec3 p) {
    return p.x >= b.min.x && p.x < b.max.x && p.z >= b.min.z && p.z < b.max.z;
}

// Drops height. In the Vec2 floor points used from here on, y holds world z.
Vec2 XZ(Vec3 p) {
    return {p.x, p.z};
}

// Chalked squares on the path, numbered by colour.
void Hopscotch(const Assembly& world, Vec3 at) {
    const Color squares[] = {Palette::Reward, Palette::Go, Palette::Secondary, Palette::ClothPink,
                             Palette::ClothPurple};
    // Offsets from `at` in x and z. Rows are 0.7 apart and the squares 0.62 wide, which leaves a
    // 0.08 gap; the side-by-side pair stands 0.72 apart.
    const Vec2 layout[] = {{0, 0}, {0, 0.7f}, {-0.36f, 1.4f}, {0.36f, 1.4f}, {0, 2.1f}};
    for (int i = 0; i < 5; ++i)
        world.Add(kit::FlatShape(kit::RoundedRect({0.62f, 0.62f}, 0.08f, 2)), squares[i],
                  at + Vec3(layout[i].x, 0, layout[i].y), Turn(90, 0, 0));
}

// A round pot of flowers lining the path; `seed` varies the flowers.
void FlowerPot(const Assembly& at, float seed) {
    at.SolidBox({0, 0.25f, 0}, {0.7f, 0.5f, 0.7f}, Palette::Paper, 0.1f);
    at.Add(kit::Sphere(0.34f, 8, 5), Color::Hex(0x5DBB4C), {0, 0.62f, 0});
    const Color petals[] = {Palette::Danger, Palette::Reward, Palette::ClothPink, Palette::ClothPurple};
    // The absolute value keeps the index from going negative, as seeds may be below zero. A seed
    // of 2.5 gives int(17.5) % 4 = 1, so the two blooms take petals 1 and 2.
    int k = int(std::abs(seed) * 7) % 4;
    for (int i = 0; i < 2; ++i) {
        // 3.1 radians is nearly half a turn, so the two blooms sit on opposite sides of the pot
        // whatever the seed.
        float a = float(i) * 3.1f + seed;
        at.Add(kit::Sphere(0.12f, 6, 4), petals[(k + i) % 4], {std::cos(a) * 0.2f, 0.85f, std::sin(a) * 0.2f});
    }
}

// A half court: the hoop at the -x end, its key, the free-throw circle and the three-point arc.
// A slide and a pair of swings on a soft blue mat.
void Playground(const Assembly& at) {
    at.Add(kit::FlatShape(kit::RoundedRect({7.0f, 5.0f}, 0.8f, 3)), Color::Hex(0x8ECDF2), {0, 0.015f, 0},
           Turn(90, 0, 0));
    Assembly slide = at.At({-1.8f, 0, 0});
    slide.SolidBox({0, 0.9f, -1.0f}, {0.9f, 1.8f, 0.9f}, Palette::Reward, 0.08f);
    for (int i = 0; i < 4; ++i)
        slide.Box({0, 0.3f + i * 0.42f, -1.6f - i * 0.05f}, {0.7f, 0.08f, 0.3f}, Palette::Danger, 0.03f);
    // Tilted by 38 degrees, the 2.6 long chute has its ends roughly 0.15 and 1.75 above the
    // ground, the upper one near the tower's 1.8 top.
    slide.Add(ChamferBox({0.8f, 0.1f, 2.6f}, 0.04f), Palette::Secondary, {0, 0.95f, 0.55f}, Turn(38, 0, 0));
    // The chute's collision is an upright box rather than a slope. It starts at z -0.55, flush
    // with the front of the tower, so no gap is left between the two.
    slide.Solid({0, 0.8f, 0.55f}, {0.8f, 1.6f, 2.2f});
    Assembly swings = at.At({1.8f, 0, 0});
    for (float x : {-1.2f, 1.2f}) {
        swings.Box({x, 1.1f, -0.5f}, {0.12f, 2.3f, 0.12f}, Palette::ClothPurple, 0.04f);
        swings.Box({x, 1.1f, 0.5f}, {0.12f, 2.3f, 0.12f}, Palette::ClothPurple, 0.04f);
        // One box spans both posts of an end frame, so nobody can slip between them, while the
        // space under the bar stays open.
        swings.Solid({x, 1.1f, 0}, {0.2f, 2.2f, 1.2f});
    }
    swings.Box({0, 2.25f, 0}, {2.6f, 0.12f, 0.12f}, Palette::ClothPurple, 0.04f);
    for (float x : {-0.5f, 0.5f}) {
        // Two ropes to each seat, reaching from 0.55, the height of the seat, up to 2.25, the
        // height of the bar.
        for (float e : {-0.18f, 0.18f}) swings.Box({x + e, 1.4f, 0}, {0.02f, 1.7f, 0.02f}, Palette::Ink, 0.005f);
        swings.Box({x, 0.55f, 0}, {0.46f, 0.06f, 0.2f}, x < 0 ? Palette::Go : Palette::Danger, 0.02f);
    }
}

void Court(const Assembly& world, const Bounds& c) {
    Vec2 min = XZ(c.min), max = XZ(c.max), mid = (min + max) * 0.5f;
    // BuildCourt hangs the hoop with the same 1.6 offset from the baseline. Change both together,
    // or the three-point arc will no longer be centred under the ring.
    Vec2 hoop{min.x + 1.6f, mid.y};
    const float keyLength = 5.8f, keyHalf = 2.45f, arc = 6.2f;
    // The cells run 0.8 past the court on every side, and those whose point falls outside the
    // lines form the orange surround.
    FloorCells(world, min - Vec2(0.8f), max + Vec2(0.8f), 0.8f, 0.02f, [&](int, int, Vec2 m) {
        bool inside = m.x > min.x && m.x < max.x && m.y > min.y && m.y < max.y;
        return inside ? CourtBlue : CourtOrange;
    });
    world.Add(kit::FlatShape(kit::RoundedRect({keyLength, keyHalf * 2}, 0.05f, 1)), CourtOrange,
              {min.x + keyLength * 0.5f, 0.028f, mid.y}, Turn(90, 0, 0));
    // The lines lie above the key at 0.028, which lies above the floor cells at 0.02, so none of
    // them share a plane.
    const float y = 0.035f, w = 0.12f;
    FloorStripe(world, min, {max.x, min.y}, w, y, Line);
    FloorStripe(world, {min.x, max.y}, max, w, y, Line);
    FloorStripe(world, min, {min.x, max.y}, w, y, Line);
    FloorStripe(world, {max.x, min.y}, max, w, y, Line);
    FloorStripe(world, {min.x, mid.y - keyHalf}, {min.x + keyLength, mid.y - keyHalf}, w, y, Line);
    FloorStripe(world, {min.x, mid.y + keyHalf}, {min.x + keyLength, mid.y + keyHalf}, w, y, Line);
    FloorStripe(world, {min.x + keyLength, mid.y - keyHalf}, {min.x + keyLength, mid.y + keyHalf}, w, y, Line);
    FloorRing(world, {min.x + keyLength, mid.y}, 1.8f, w, y, Line);
    // The three-point line: straight from the baseline, then round the hoop.
    const int n = 16;
    // How far the line stands from the middle of the court: the full arc radius, or less on a
    // narrow court, to stay 0.6 inside the sidelines. A court 10 wide gives min(6.2, 5 - 0.6) =
    // 4.4.
    float reach = std::min(arc, mid.y - min.y - 0.6f);
    // The angle at which the arc is exactly `reach` to the side of the hoop; 4.4 / 6.2 gives about
    // 45 degrees. The min above keeps the ratio from passing 1, where asin has no answer.
    float start = std::asin(reach / arc);
    for (int i = 0; i < n; ++i) {
        // Point k of the arc, running from -start at k = 0 to +start at k = n. Each stripe ends at
        // the point where the next begins, so the chords join up.
        auto at = [&](int k) {
            float a = -start + 2 * start * float(k) / n;
            return hoop + arc * Vec2(std::cos(a), std::sin(a));
        };
        FloorStripe(world, at(i), at(i + 1), w, y, Line);
    }
    // Since arc * sin(start) equals reach, both ends of each straight have the same z. The pieces
    // run parallel to the sidelines and meet the arc without a step.
    for (float side : {-1.0f, 1.0f})
        FloorStripe(world, {min.x, hoop.y + side * reach}, hoop + arc * Vec2(std::cos(start), side * std::sin(start)),
                    w, y, Line);
}

void Hoop(const Assembly& world, Vec3 ring) {
    // `ring` is the centre of the rim. The assembly's origin is the foot of the pole, 1.2 back
    // towards the baseline, which is why the rim and net below sit at x 1.2.
    Assembly h = world.At({ring.x - 1.2f, 0, ring.z});
    h.SolidBox({0, 1.7f, 0}, {0.22f, 3.4f, 0.22f}, Color::Hex(0x4B4E6D), 0.06f);
    h.Box({0.3f, 3.3f, 0}, {0.7f, 0.14f, 0.14f}, Color::Hex(0x4B4E6D), 0.05f);
    h.Box({0.7f, 3.4f, 0}, {0.08f, 1.1f, 1.7f}, Palette::White, 0.04f);
    h.Box({0.75f, 3.25f, 0}, {0.02f, 0.5f, 0.6f}, Palette::Danger, 0.01f);
    h.Add(kit::Torus(0.25f, 0.025f, 16, 5), Palette::ClothOrange, {1.2f, ring.y - 0.0f, 0});
    // Radius and height pairs for the turned net: as wide as the 0.25 rim at the top, narrowing to
    // 0.15 at 0.42 below it.
    const Vec2 net[] = {{0.25f, 0.0f}, {0.2f, -0.22f}, {0.15f, -0.42f}};
    MeshData n = kit::Lathe(net, 12);
    h.Add(n, Palette::White, {1.2f, ring.y, 0});
}

// Stepped seats in bright rows, the back row highest, facing +z.
void Bleachers(const Assembly& at, float width) {
    // Each row is a full block standing on the ground, with tops at 0.5, 1.0 and 1.5. Rows step
    // back 0.55 but are 0.6 deep, so they overlap slightly and show no gap.
    const Color rows[] = {Palette::Secondary, Palette::Reward, Palette::Danger};
    for (int i = 0; i < 3; ++i)
        at.SolidBox({0, 0.25f + i * 0.25f, -0.55f * i}, {width, 0.5f + i * 0.5f, 0.6f}, rows[i], 0.06f);
}

void CornerFlag(const Assembly& at, Color color) {
    at.Add(kit::Cylinder(0.03f, 1.3f, 0, 6), Palette::White);
    // A pennant hung by its upright edge from the top of the pole, from 1.3 down to 1.04.
    std::vector<Vec2> flag = {{0, 0}, {0.4f, -0.13f}, {0, -0.26f}};
    at.Add(kit::Extrude(flag, 0.01f), color, {0.02f, 1.3f, 0});
}

void Pitch(const Assembly& world, const Bounds& p) {
    Vec2 min = XZ(p.min), max = XZ(p.max), mid = (min + max) * 0.5f;
    // Turned half round, because the seats face +z and here they stand beyond the pitch's +z side.
    Bleachers(world.At({mid.x, 0, max.y + 2.4f}, 180), 12.0f);
    for (Vec2 corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)})
        CornerFlag(world.At({corner.x, 0, corner.y}), corner.x < mid.x ? Palette::Danger : Palette::Reward);
    // Mown stripes across the pitch.
    FloorCells(world, min, max, 2.0f, 0.015f,
               [](int column, int, Vec2) { return column % 2 ? Palette::Grass : GrassDeep; });
    const float y = 0.03f, w = 0.14f;
    FloorStripe(world, min, {max.x, min.y}, w, y, Line);
    FloorStripe(world, {min.x, max.y}, max, w, y, Line);
    FloorStripe(world, min, {min.x, max.y}, w, y, Line);
    FloorStripe(world, {max.x, min.y}, max, w, y, Line);
    FloorStripe(world, {mid.x, min.y}, {mid.x, max.y}, w, y, Line);
    FloorRing(world, mid, 3.0f, w, y, Line);
    for (float end : {min.x, max.x}) {
        // Points from this goal line into the pitch, so one set of offsets serves both ends. With
        // goal lines at -20 and 20, the boxes reach in to -16 and 16.
        float in = end < mid.x ? 1.0f : -1.0f;
        Vec2 a{end, mid.y - 4.0f}, b{end + in * 4.0f, mid.y - 4.0f}, c{end + in * 4.0f, mid.y + 4.0f},
            d{end, mid.y + 4.0f};
        FloorStripe(world, a, b, w, y, Line);
        FloorStripe(world, b, c, w, y, Line);
        FloorStripe(world, c, d, w, y, Line);
        // The goal: white posts and bar, and a net behind.
        Assembly g = world.At({end, 0, mid.y}, in > 0 ? 90.0f : 270.0f);
        // In the goal's own frame the mouth is at z 0 and the net runs to negative z; the turn
        // above puts the net outside the pitch at either end. Only the posts are solid.
        for (float x : {-1.8f, 1.8f}) {
            g.Add(kit::Cylinder(0.07f, 1.9f, 0, 8), Palette::White, {x, 0, 0});
            g.Solid({x, 0.95f, 0}, {0.16f, 1.9f, 0.16f});
        }
        // The cylinder stands upright from its base, so a quarter turn lays it along x from -1.85
        // to 1.85, just past the centres of both posts.
        g.Add(kit::Cylinder(0.07f, 3.7f, 0, 8), Palette::White, {-1.85f, 1.9f, 0}, Turn(0, 0, -90));
        // The net: a lattice of white cords from the bar back to the ground behind, and down each side.
        const Color cord = Color::Hex(0xD2E4FF);
        constexpr float Mesh = 0.36f, Cord = 0.012f;
        // Maps u across the goal and v up the net to a point on the sloping back. The foot (v = 0)
        // is 0.9 behind the mouth, and the top (v = 1) is 0.3 behind it at height 1.85.
        auto back = [](float u, float v) { return Vec3(-1.8f + 3.6f * u, 1.85f * v, -0.9f + 0.6f * v); };
        // The small tolerance keeps the last cord, at x 1.8, when repeated adding of 0.36 lands a
        // hair over it.
        for (float x = -1.8f; x <= 1.8f + 1e-3f; x += Mesh) {
            const Vec3 line[] = {back((x + 1.8f) / 3.6f, 0), back((x + 1.8f) / 3.6f, 1)};
            g.Add(kit::Tube(line, Cord, Cord, 4, 1), cord);
        }
        for (float y = 0.15f; y <= 1.85f + 1e-3f; y += Mesh) {
            // The side cords below run from the mouth to the sloping back at this height. At v =
            // 0.5 the cord is 0.6 long and centred at -0.3, so it ends at z -0.6, where back()
            // also lies.
            const float v = y / 1.85f;
            g.Box(back(0.5f, v), {3.6f, Cord * 2, Cord * 2}, cord, 0.004f);
            for (float x : {-1.8f, 1.8f})
                g.Box({x, y, -0.45f + 0.3f * v}, {Cord * 2, Cord * 2, 0.9f - 0.6f * v}, cord, 0.004f);
        }
        for (float x : {-1.8f, 1.8f})
            for (float z = -0.3f; z >= -0.9f - 1e-3f; z -= Mesh) {
                const float top = 1.85f * (z + 0.9f) / 0.6f; // where the back net meets this upright
                const Vec3 line[] = {Vec3(x, 0, z), Vec3(x, top, z)};
                // Leaves out a cord with next to no length, as it would be where the back net
                // nears the ground. The uprights drawn are at z -0.3, 1.85 tall, and z -0.66,
                // about 0.74 tall.
                if (top > 0.05f) g.Add(kit::Tube(line, Cord, Cord, 4, 1), cord);
            }
    }
}

// Points round a stadium-shaped loop: two half circles of `radius` joined by straights along z.
std::vector<Vec2> StadiumLoop(Vec2 mid, float straight, float radius, int perHalf) {
    // Only the half circles are sampled; the straights are the jumps between the end of one and
    // the start of the next. The result has 2 * (perHalf + 1) points, 50 for perHalf 24. The first
    // point is not repeated, so the caller has to close the loop.
    std::vector<Vec2> loop;
    for (int half = 0; half < 2; ++half) {
        // `straight` is half the length of a straight side, measured from the middle to the centre
        // of each half circle.
        Vec2 centre = mid + Vec2(0, half ? -straight : straight);
        for (int k = 0; k <= perHalf; ++k) {
            float a = Pi * (float(half) + float(k) / perHalf);
            loop.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
        }
    }
    return loop;
}

// A flat band between two loops of the same length, facing up.
MeshData Band(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, float y) {
    MeshData band;
    const std::size_t n = inner.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Vertices go in as pairs, so inner point i is at index 2i and outer point i at 2i + 1.
        // The triangles below rely on this order, and `outer` must have at least as many points as
        // `inner`.
        for (Vec2 p : {inner[i], outer[i]}) {
            Vertex v;
            v.position = {p.x, y, p.y};
            band.vertices.push_back(v);
        }
        // The remainder wraps the last pair round to the first, which closes the band.
        auto a = std::uint32_t(2 * i), b = std::uint32_t(2 * ((i + 1) % n));
        for (std::array<std::uint32_t, 3> t :
             {std::array<std::uint32_t, 3>{a, a + 1, b}, std::array<std::uint32_t, 3>{b, a + 1, b + 1}}) {
            band.indices.insert(band.indices.end(), t.begin(), t.end());
        }
    }
    // Clockwise seen from above, whichever way the loops run.
    for (std::size_t i = 0; i + 2 < band.indices.size(); i += 3) {
        Vec3 pa = band.vertices[band.indices[i]].position, pb = band.vertices[band.indices[i + 1]].position,
             pc = band.vertices[band.indices[i + 2]].position;
        // A triangle whose normal points down has two corners swapped to turn it over. Edges along
        // +x and then +z, for example, give a cross product with y below zero and are flipped.
        if (glm::cross(pb - pa, pc - pa).y < 0) std::swap(band.indices[i + 1], band.indices[i + 2]);
    }
    return band;
}

void Track(const Assembly& world, const Bounds& t, float lane) {
    Vec2 min = XZ(t.min), max = XZ(t.max), mid = (min + max) * 0.5f;
    // The bends take up the full width, so the track must be at least as long in z as it is wide
    // in x. A 20 by 50 area gives r = 10 and straight = 25 - 10 = 15.
    float r = (max.x - min.x) * 0.5f;
    float straight = (max.y - min.y) * 0.5f - r;
    const int perHalf = 24;
    FloorCells(world, min, max, 1.6f, 0.012f,
               [](int column, int row, Vec2) { return (column + row) % 2 ? Palette::Grass : GrassDeep; });
    // Both loops use the same perHalf, which gives Band the matching point counts it needs. `lane`
    // is the width of the whole band and must stay below r.
    world.Add(Band(StadiumLoop(mid, straight, r - lane, perHalf), StadiumLoop(mid, straight, r, perHalf), 0.025f),
              TrackRed);
    // Draws a closed line centred on `radius`, half its width to each side, and higher than the
    // red band so that it shows on top.
    auto line = [&](float radius, float width) {
        world.Add(Band(StadiumLoop(mid, straight, radius - width * 0.5f, perHalf),
                       StadiumLoop(mid, straight, radius + width * 0.5f, perHalf), 0.035f),
                  Line);
    };
    line(r - 0.12f, 0.12f);
    line(r - lane + 0.12f, 0.12f);
    line(r - lane * 0.5f, 0.06f);
    // A chequered start line across the west straight.
    for (int i = 0; i < 6; ++i)
        world.Box({min.x + 0.2f + i * 0.4f, 0.03f, mid.y}, {0.4f, 0.02f, 0.4f}, i % 2 ? Palette::Ink : Palette::White,
                  0.005f);
    props::FlowerBed(world.At({mid.x, 0, mid.y}, 90));
}

// Draws the part of a straight fence that falls in `patch`. The ends must differ, because the
// direction is found by dividing by the length.
void FenceRun(const Assembly& world, Vec2 from, Vec2 to, Bounds patch) {
    Vec2 d = to - from;
    float length = glm::length(d);
    // The part of the run inside this patch, so neighbouring patches meet without a gap.
    float t0 = 0, t1 = 1;
    // Clips the run to the patch as a range of t, where 0 is `from` and 1 is `to`. Each axis can
    // only narrow the range. For a run from x 0 to 30 and a patch from 10 to 20, t0 becomes 1/3
    // and t1 becomes 2/3.
    for (int axis = 0; axis < 2; ++axis) {
        float lo = axis == 0 ? patch.min.x : patch.min.z, hi = axis == 0 ? patch.max.x : patch.max.z;
        float a = from[axis], delta = d[axis];
        // The run is parallel to this axis's borders, so dividing by delta is not possible: it
        // lies wholly inside the slab or wholly outside. The test is half-open like InsideXZ, so a
        // fence along a shared border is drawn by one patch.
        if (std::abs(delta) < 1e-6f) {
            if (a < lo || a >= hi) return;
            continue;
        }
        float ta = (lo - a) / delta, tb = (hi - a) / delta;
        // A run heading towards negative x or z meets the `hi` border first, hence the min and max
        // instead of a fixed order.
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
    }
    if (t1 <= t0) return;
    // Counted over the whole run, not the clipped part, so each patch works out the same post
    // positions. A run of 20 gives round(6.67) = 7 gaps of about 2.86.
    int posts = std::max(1, int(std::round(length / FencePostSpacing)));
    for (int i = 0; i <= posts; ++i) {
        float t = float(i) / posts;
        // Half-open again, so a post standing on the border between two patches is not drawn
        // twice.
        if (t < t0 || t >= t1) continue;
        Vec2 p = from + d * t;
        world.Box({p.x, (FenceHeight + 0.1f) * 0.5f, p.y}, {0.16f, FenceHeight + 0.1f, 0.16f}, FenceWhite, 0.04f);
    }
    Vec2 a = from + d * t0, b = from + d * t1;
    Vec2 mid = (a + b) * 0.5f;
    float span = glm::length(b - a);
    Vec2 dir = d / length;
    // atan2 gives the heading from +z, and the extra 90 degrees lines up the rail's local x, its
    // long side, with the run. A fence along z has heading 0 and so yaw 90.
    float yaw = std::atan2(dir.x, dir.y) * RadToDeg + 90.0f;
    Assembly rail = world.At({mid.x, 0, mid.y}, yaw);
    for (float y : {0.45f, 0.95f}) rail.Box({0, y, 0}, {span, 0.12f, 0.06f}, FenceWhite, 0.025f);
    rail.Box({0, 0.7f, 0.0f}, {span, 0.5f, 0.02f}, Color::Hex(0xBFE3A0), 0.01f);
    // Solid to walkers all along, taller than anyone can climb.
    rail.Solid({0, 1.0f, 0}, {span + 0.2f, 2.0f, 0.3f});
}

void Gate(const Assembly& world, const GroundsPlan& g) {
    Assembly a = world.At(g.gate);
    float half = g.gateWidth * 0.5f;
    // Pillars low enough to see the teacher over from just inside.
    const float pillar = 1.8f;
    for (float side : {-1.0f, 1.0f}) {
        // Each pillar's inner face is at `half` and its outer face at half + 0.9. BuildGrounds
        // stops the front fence at that outer face, so a change of width here must be made there
        // too.
        a.SolidBox({side * (half + 0.45f), pillar * 0.5f, 0}, {0.9f, pillar, 0.9f}, Palette::Brick, 0.1f);
        a.Box({side * (half + 0.45f), pillar + 0.08f, 0}, {1.05f, 0.16f, 1.05f}, Palette::Paper, 0.06f);
        a.Add(kit::Sphere(0.3f, 8, 5), Palette::Reward, {side * (half + 0.45f), pillar + 0.4f, 0});
    }
    // The closed gate: two frames of bars.
    for (float side : {-1.0f, 1.0f}) {
        // Each leaf fills one half of the opening, so its centre is a quarter of the gate's width
        // from the middle.
        float mid = side * half * 0.5f;
        a.Box({mid, 0.25f, 0}, {half - 0.05f, 0.1f, 0.08f}, Palette::ClothNavy, 0.03f);
        a.Box({mid, 1.7f, 0}, {half - 0.05f, 0.1f, 0.08f}, Palette::ClothNavy, 0.03f);
        // Six bars evenly spaced, the outer two 0.2 in from the ends of the leaf. With half = 2
        // they stand at 0.2, 0.52 and so on to 1.8.
        for (int i = 0; i < 6; ++i)
            a.Box({mid - half * 0.5f + 0.2f + i * (half - 0.4f) / 5, 0.95f, 0}, {0.07f, 1.75f, 0.07f},
                  Palette::ClothNavy, 0.025f);
    }
    // A single box blocks the whole opening from pillar to pillar; the bars are only drawn.
    a.Solid({0, 1.0f, 0}, {g.gateWidth, 2.0f, 0.3f});
    // The school's name on a board across the gate, readable from the yard; nothing arches overhead,
    // where it would stand between the follow camera and the teacher.
    Assembly board = a.At({0, 0.98f, 0}, 180);
    board.Box({0, 0, 0}, {g.gateWidth * 0.8f, 0.6f, 0.14f}, Palette::Secondary, 0.06f);
    // The board is 0.14 thick, so lettering at 0.08 from its middle stands just clear of each
    // face. The second copy is turned half round to read properly from the other side.
    board.Add(Lettering("SCHOOL", 0.36f, 0.22f), Palette::Paper, {0, 0, -0.08f});
    board.Add(Lettering("SCHOOL", 0.36f, 0.22f), Palette::Paper, {0, 0, 0.08f}, AngleAxis(180, Axis::Up));
}

} // namespace

void BuildGrounds(const Assembly& world, const SchoolPlan& plan, Bounds patch) {
    const GroundsPlan& g = plan.grounds;
    Bounds building = plan.building;
    // Grass everywhere the building does not stand, in gently mown squares.
    FloorCells(world, XZ(patch.min), XZ(patch.max), 2.0f, 0, [&](int column, int row, Vec2 m) {
        // The building's bounds are one rectangle that also takes in open ground beside the east
        // wing, and the second test gives that corner its grass back. It indexes classroom 5, so
        // the plan needs at least six.
        if (InsideXZ(building, {m.x, 0, m.y}) &&
            !(m.x > plan.classrooms[5].floor.max.x + 0.2f && m.y < plan.gym.min.z)) // east of the east wing is lawn
            return Color(0, 0, 0, 0);
        return (column + row) % 2 ? Palette::Grass : Lerp(Palette::Grass, GrassDeep, 0.5f);
    });
    const Vec2 entrance{0, plan.corridor.floor.min.z};
    const Vec2 exit{0, plan.corridor.floor.max.z};
    // The patch holding this one point lays the whole front path with its pots, even where they
    // run past the patch's edge.
    if (InsideXZ(patch, {0, 0, -1})) {
        // Terracotta pavers edged in cream from the gate to the door, with a hopscotch on them.
        FloorCells(world, {-1.8f, g.inside.min.z + 0.5f}, {1.8f, entrance.y}, 0.6f, 0.01f,
                   [](int column, int row, Vec2) {
                       // The path is 3.6 wide in cells of 0.6, so its columns are 0 to 5, and the
                       // first and last make the border.
                       if (column == 0 || column == 5) return Path;
                       return (column + row) % 2 ? Paver : Paver.Scaled(0.9f);
                   });
        Hopscotch(world, {0, 0.02f, -6.5f});
        // Pots facing each other get seeds of opposite sign. FlowerPot takes the absolute value
        // for colour, so a pair matches in petals but not in how the blooms are placed.
        for (float side : {-1.0f, 1.0f})
            for (float z = g.inside.min.z + 3.0f; z < entrance.y - 1; z += 4.5f)
                FlowerPot(world.At({side * 2.35f, 0, z}), side * z);
    }
    // Tested half a unit beyond the back door, so the patch on the outer side lays this path when
    // a border runs along the doorway.
    if (InsideXZ(patch, {0, 0, exit.y + 0.5f}))
        FloorCells(world, {-1.8f, exit.y}, {1.8f, g.pitch.min.z - 0.6f}, 0.6f, 0.01f, [](int column, int row, Vec2) {
            if (column == 0 || column == 5) return Path;
            return (column + row) % 2 ? Paver : Paver.Scaled(0.9f);
        });
    for (Vec3 t : g.trees)
        if (InsideXZ(patch, t)) props::Tree(world.At(t), props::TreeScaleAt(t));
    for (const Spot& b : g.benches)
        if (InsideXZ(patch, b.position)) props::Bench(world.At(b), Palette::ClothOrange);
    for (const Spot& f : g.flowerBeds)
        if (InsideXZ(patch, f.position)) props::FlowerBed(world.At(f));
    if (InsideXZ(patch, g.flagPole.position)) props::FlagPole(world.At(g.flagPole));
    if (InsideXZ(patch, g.playground.position)) Playground(world.At(g.playground));
    // Drawn whole by the patch that holds its centre, however far it spreads into others; the
    // track below works the same way.
    if (InsideXZ(patch, {g.pitch.Center().x, 0, g.pitch.Center().z})) Pitch(world, g.pitch);
    if (InsideXZ(patch, {g.track.Center().x, 0, g.track.Center().z})) Track(world, g.track, g.trackLane);
    const Bounds& in = g.inside;
    // Half the opening plus the 0.9 width of a pillar. The front runs are mirrored about x 0, so
    // the gate must be centred there to fill the gap.
    float gateHalf = g.gateWidth * 0.5f + 0.9f;
    FenceRun(world, {in.min.x, in.min.z}, {-gateHalf, in.min.z}, patch);
    FenceRun(world, {gateHalf, in.min.z}, {in.max.x, in.min.z}, patch);
    FenceRun(world, {in.min.x, in.max.z}, {in.max.x, in.max.z}, patch);
    FenceRun(world, {in.min.x, in.min.z}, {in.min.x, in.max.z}, patch);
    FenceRun(world, {in.max.x, in.min.z}, {in.max.x, in.max.z}, patch);
    // The small step in z moves the test point off the fence line to the yard side, so a gate
    // lying on a patch border goes with the yard's patch.
    if (InsideXZ(patch, g.gate.position + Vec3(0, 0, 0.01f))) Gate(world, g);
}

// Adds the hoop to the floor that BuildCourtFloor lays. Call one or the other for a given court,
// since calling both would lay the floor twice.
void BuildCourt(const Assembly& world, const SchoolPlan& plan) {
    const Bounds& court = plan.grounds.court;
    BuildCourtFloor(world, plan);
    Hoop(world, {court.min.x + 1.6f, 3.05f, court.Center().z});
}

void BuildCourtFloor(const Assembly& world, const SchoolPlan& plan) {
    Court(world, plan.grounds.court);
}

MeshData BuildOutskirts(const SchoolPlan& plan) {
    // Fields beyond the fence, so no view runs off the edge of the world, with a ring of trees.
    MeshData mesh;
    // Assembly needs somewhere to put collision boxes. This list is dropped on return, so the
    // outskirts are only for looking at.
    std::vector<Bounds> unused;
    Assembly a(mesh, unused);
    const Bounds& in = plan.grounds.inside;
    const float reach = 120;
    // The fields also run on beneath the grounds, and the drop to -0.04 keeps them under the grass
    // laid at height 0.
    FloorCells(a, {in.min.x - reach, in.min.z - reach}, {in.max.x + reach, in.max.z + reach}, 40.0f, -0.04f,
               [](int column, int row, Vec2) { return (column + row) % 2 ? GrassDeep : Color::Hex(0x78CC5E); });
    // Twelve trees at 30 degree steps round an oval, with sines of the index varying the distance
    // so the ring looks uneven yet is the same on every build. Tree 0 stands 14 beyond the east
    // fence, level with the middle of the grounds.
    for (int i = 0; i < 12; ++i) {
        float t = float(i) / 12 * 2 * Pi;
        Vec3 p{std::cos(t) * (in.max.x + 14 + 6 * std::sin(i * 2.3f)), 0,
               in.Center().z + std::sin(t) * (in.max.z - in.Center().z + 14 + 5 * std::cos(i * 1.3f))};
        // Scales vary between 1.2 and 2.0.
        props::FarTree(a.At(p), 1.6f + 0.4f * std::sin(float(i) * 3.1f));
    }
    return mesh;
}

} // namespace hr::school

// The six classrooms: one inner plan of desks, chairs, board and teacher's desk, and each room's own
// fittings along its walls.

#include <cmath>

#include "art/Palette.h"
#include "art/kit/Outline.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "art/school/Props.h"
#include "art/school/Rooms.h"

namespace hr::school {
namespace {

constexpr Color Gold = Color::Hex(0xFFC93C);
constexpr Color Stone = Color::Hex(0xF4EBDD);
constexpr Color Bone = Color::Hex(0xFFF6E0);
constexpr Color Ocean = Color::Hex(0x3FA7F5);
constexpr Color Land = Color::Hex(0x7ED164);

// A small table along a side wall to stand things on.
void SideTable(const Assembly& at, Color trim) {
    // The top surface lies at 0.72 + 0.04 = 0.76, the height at which the rooms below set things
    // on this table. The body under it ends at 0.7, inside the slab, so no gap shows.
    at.SolidBox({0, 0.72f, 0}, {0.8f, 0.08f, 1.8f}, Palette::Wood, 0.03f);
    at.Box({0, 0.35f, 0}, {0.7f, 0.7f, 1.6f}, trim, 0.04f);
}

void Easel(const Assembly& at, Color canvas, Color blob) {
    const Color wood = Palette::Wood.Scaled(0.9f);
    at.Add(kit::Cylinder(0.03f, 1.7f, 0, 6), wood, {-0.3f, 0, 0.1f}, Turn(-6, 0, 10));
    at.Add(kit::Cylinder(0.03f, 1.7f, 0, 6), wood, {0.3f, 0, 0.1f}, Turn(-6, 0, -10));
    at.Add(kit::Cylinder(0.03f, 1.6f, 0, 6), wood, {0, 0, -0.35f}, Turn(18, 0, 0));
    at.Box({0, 0.75f, 0.14f}, {0.8f, 0.05f, 0.1f}, wood, 0.02f);
    Assembly face = at.At({0, 1.15f, 0.16f}, 180);
    props::Plate(face, {0.75f, 0.6f}, 0.03f, 0.03f, canvas);
    face.Add(kit::FlatShape(kit::Ellipse({0.18f, 0.12f}, 12)), blob, {-0.1f, 0.05f, 0.035f}, AngleAxis(180, Axis::Up));
    // Set a millimetre further out than the first blob, so the two never share a plane and cannot
    // flicker where they meet.
    face.Add(kit::FlatShape(kit::Ellipse({0.1f, 0.1f}, 10)), Palette::Reward, {0.16f, -0.1f, 0.036f},
             AngleAxis(180, Axis::Up));
    // One upright box from the floor to 1.6 stands for the whole easel, legs included.
    at.Solid({0, 0.8f, 0}, {0.8f, 1.6f, 0.7f});
}

void ArtProps(const Assembly& f, Color color) {
    Easel(f.At({3.4f, 0, 1.6f}, -90), Palette::Paper, Palette::ClothPink);
    Easel(f.At({3.4f, 0, -0.6f}, -90), Palette::Paper, Palette::Secondary);
    Easel(f.At({-3.4f, 0, -2.4f}, 90), Palette::Paper, Palette::Go);
    SideTable(f.At({-3.75f, 0, 0.8f}), color);
    const Color paints[] = {Palette::Danger, Palette::Reward, Palette::Secondary, Palette::Go, Palette::ClothPurple};
    // The pots zigzag in two files, x -3.85 for even i and -3.65 for odd, while z steps by 0.32
    // from 0.1 to 1.38, within the table's -0.1 to 1.7.
    for (int i = 0; i < 5; ++i) {
        Vec3 p{-3.75f + (i % 2) * 0.2f - 0.1f, 0.76f, 0.1f + i * 0.32f};
        f.Add(kit::Cylinder(0.11f, 0.18f, 0, 8), Palette::White, p);
        // The paint is a thin disc whose top reaches 0.195, just above the pot's 0.18, so the
        // colour shows from above instead of being buried in the white.
        f.Add(kit::Cylinder(0.09f, 0.02f, 0, 8), paints[i], p + Vec3(0, 0.175f, 0));
    }
    // A jar of brushes at the end of the table.
    f.Add(kit::Frustum(0.08f, 0.09f, 0.2f, 0, 8), Palette::Secondary, {-3.75f, 0.76f, 1.55f});
    // The brushes start at 0.8, inside the jar, and end about 0.19 above its rim. The left one
    // leans right and the right one leans left, so they cross. The colours used are entries 1 to 3
    // of `paints`.
    for (int i = 0; i < 3; ++i)
        f.Add(kit::Cylinder(0.012f, 0.35f, 0, 4), paints[i + 1], {-3.75f + i * 0.03f - 0.03f, 0.8f, 1.55f},
              Turn(0, 0, float(i - 1) * 10));
    props::Rug(f.At({0, 0, -0.8f}), {5.6f, 4.6f}, Color::Hex(0xFFD1E6), Palette::ClothPink);
}

void MathProps(const Assembly& f, Color color) {
    SideTable(f.At({3.75f, 0, 0.5f}), color);
    // Boxes and spheres are placed by their middles, cylinders and frustums by their feet. On the
    // table top at 0.76 the cube therefore sits at 0.76 + 0.17 = 0.93 and the ball at 0.76 + 0.2 =
    // 0.96, while the cone and the cylinder take 0.76 itself.
    f.Add(kit::RoundedBox({0.34f, 0.34f, 0.34f}, 0.04f, 1), Palette::Danger, {3.75f, 0.93f, -0.3f});
    f.Add(kit::Frustum(0.2f, 0, 0.45f, 0, 8), Palette::Reward, {3.75f, 0.76f, 0.3f});
    f.Add(kit::Sphere(0.2f, 8, 5), Palette::Go, {3.75f, 0.96f, 0.85f});
    f.Add(kit::Cylinder(0.16f, 0.36f, 0, 8), Palette::ClothPurple, {3.75f, 0.76f, 1.3f});
    f.Add(kit::Frustum(0.24f, 0, 0.38f, 0, 4), Palette::ClothOrange, {3.75f, 0.76f, -0.8f});
    // The number line above the board: a bar, ticks and coloured counters.
    Assembly line = f.At({0, 2.28f, 4.3f}, 180);
    props::Plate(line, {3.8f, 0.34f}, 0.08f, 0.03f, Palette::Paper);
    // Six ticks run from -1.6 to 1.6 in steps of 0.64. `i % 5` is zero only at the two ends, which
    // get the taller tick, and the four dot colours start over at the fifth tick.
    for (int i = 0; i <= 5; ++i) {
        float x = -1.6f + i * 0.64f;
        line.Box({x, 0, 0.04f}, {0.04f, i % 5 ? 0.16f : 0.24f, 0.02f}, Palette::Ink, 0.01f);
        const Color dots[] = {Palette::Danger, Palette::Reward, Palette::Go, Palette::Secondary};
        line.Add(kit::Sphere(0.05f, 6, 4), dots[i % 4], {x, 0.1f, 0.05f});
    }
    line.Box({0, -0.08f, 0.04f}, {3.4f, 0.03f, 0.02f}, Palette::Ink, 0.01f);
    // An abacus on its feet.
    Assembly abacus = f.At({-3.6f, 0, -1.2f}, 90);
    abacus.Box({-0.55f, 0.6f, 0}, {0.08f, 1.2f, 0.08f}, Palette::Wood, 0.03f);
    abacus.Box({0.55f, 0.6f, 0}, {0.08f, 1.2f, 0.08f}, Palette::Wood, 0.03f);
    abacus.Box({0, 1.18f, 0}, {1.2f, 0.08f, 0.1f}, Palette::Wood, 0.03f);
    abacus.Box({0, 0.3f, 0}, {1.2f, 0.08f, 0.1f}, Palette::Wood, 0.03f);
    const Color beads[] = {Palette::Danger, Palette::Reward, Palette::Go, Palette::Secondary, Palette::ClothPink};
    // The rows lie at 0.5, 0.68, 0.86 and 1.04, between the lower bar at 0.3 and the upper at
    // 1.18; a further row at this spacing would run into the upper bar.
    for (int row = 0; row < 4; ++row) {
        float y = 0.5f + row * 0.18f;
        // A cylinder grows up from its foot, so the turn of -90 about z lays it along +x, from
        // -0.52 to 0.53. Both ends finish inside the posts, which cover 0.51 to 0.59 on each side.
        abacus.Add(kit::Cylinder(0.01f, 1.05f, 0, 4), Palette::Ink, {-0.52f, y, 0}, Turn(0, 0, -90));
        // Beads are 0.13 across and 0.14 apart, so they almost touch. Odd rows are pushed 0.3
        // along the wire, as if they had been slid over.
        for (int b = 0; b < 3; ++b)
            abacus.Add(kit::Sphere(0.065f, 6, 4), beads[row], {-0.4f + b * 0.14f + (row % 2) * 0.3f, y, 0});
    }
    abacus.Solid({0, 0.6f, 0}, {1.2f, 1.2f, 0.3f});
}

void PhysicsProps(const Assembly& f, Color color) {
    SideTable(f.At({3.75f, 0, 0.4f}), color);
    // A model of the sun and planets.
    Vec3 sun{3.75f, 1.25f, 0.4f};
    // The post rises from the table top to 1.26, just past the sun's middle at 1.25, so its end is
    // hidden inside the ball.
    f.Add(kit::Cylinder(0.02f, 0.5f, 0, 6), Palette::Ink, {3.75f, 0.76f, 0.4f});
    f.Add(kit::Sphere(0.26f, 8, 5), Color::Hex(0xFFB52E), sun);
    const Color planets[] = {Palette::ClothOrange, Palette::Secondary, Palette::Danger, Color::Hex(0xE8C58A)};
    // Each planet goes 1.7 radians further round and 0.2 further out. The reach along x is held to
    // 0.38 so that the orbits stay narrow beside the wall, while z keeps the full radius: planet 1
    // has r = 0.65 but moves only about 0.377 in x.
    for (int i = 0; i < 4; ++i) {
        float a = float(i) * 1.7f;
        float r = 0.45f + i * 0.2f;
        Vec3 p = sun + Vec3(std::sin(a) * std::min(r, 0.38f), -0.15f + i * 0.08f, std::cos(a) * r);
        f.Add(kit::Sphere(0.08f + i * 0.015f, 8, 5), planets[i], p);
        // Only the last planet has a ring; its radius of 0.19 clears the ball's 0.08 + 3 * 0.015 =
        // 0.125.
        if (i == 3) f.Add(kit::Torus(0.19f, 0.018f, 12, 3), Color::Hex(0xC9A66B), p, Turn(20, 0, 10));
    }
    // The orbit ring is squashed along x to 0.7 * 0.55 = 0.385, to agree with the 0.38 limit on
    // the planets above; change the two together.
    f.Add(kit::Torus(0.7f, 0.008f, 12, 3), Palette::White, sun + Vec3(0, -0.12f, 0), Quat(1, 0, 0, 0),
          Vec3(0.55f, 1, 1));
    // Big planets standing in the back corner.
    f.Add(kit::Sphere(0.45f, 8, 5), Palette::Secondary, {3.6f, 0.45f, -3.5f});
    // Each floor planet has its middle as high as its radius, so it rests on the ground.
    f.Add(kit::Sphere(0.32f, 8, 5), Color::Hex(0xE8C58A), {2.6f, 0.32f, -3.7f});
    f.Add(kit::Torus(0.55f, 0.04f, 12, 3), Palette::ClothOrange, {2.6f, 0.32f, -3.7f}, Turn(15, 0, 20));
    // A single box stands for both balls, covering x from 2.25 to 4.15; moving either ball means
    // moving this too.
    f.Solid({3.2f, 0.45f, -3.6f}, {1.9f, 0.9f, 1.0f});
    // A pendulum on its frame.
    Assembly p = f.At({-3.5f, 0, -0.6f}, 90);
    p.Box({0, 0.05f, 0}, {1.2f, 0.1f, 0.5f}, color, 0.03f);
    // The posts run from 0.05 to 1.85, so their ends are sunk in the base and in the crossbeam.
    for (float x : {-0.5f, 0.5f}) p.Box({x, 0.95f, 0}, {0.08f, 1.8f, 0.08f}, Palette::Wood, 0.03f);
    p.Box({0, 1.85f, 0}, {1.1f, 0.08f, 0.1f}, Palette::Wood, 0.03f);
    p.Add(kit::Cylinder(0.008f, 1.2f, 0, 4), Palette::Ink, {0, 0.62f, 0}, Turn(0, 0, 14));
    p.Add(kit::Sphere(0.13f, 8, 5), Gold, {0.3f, 0.6f, 0});
    p.Solid({0, 0.95f, 0}, {1.2f, 1.9f, 0.5f});
}

// A flask of coloured liquid: round-bottomed or conical.
void Flask(const Assembly& at, Vec3 where, Color liquid, bool conical) {
    if (conical) {
        at.Add(kit::Frustum(0.13f, 0.04f, 0.26f, 0, 8), Color::Hex(0xDFF3FF), where);
        at.Add(kit::Frustum(0.12f, 0.07f, 0.12f, 0, 8), liquid, where + Vec3(0, 0.005f, 0), Quat(1, 0, 0, 0),
               Vec3(1.04f, 1, 1.04f));
        // The neck begins at 0.25, a little below the cone's top at 0.26, and shares its radius of
        // 0.04 there, so the two join without a seam.
        at.Add(kit::Cylinder(0.04f, 0.14f, 0, 8), Color::Hex(0xDFF3FF), where + Vec3(0, 0.25f, 0));
    } else {
        // Raised by its own radius so the ball rests on `where`. The neck then starts at 0.22,
        // below the ball's top at 0.26, so it grows out of the glass without a gap.
        at.Add(kit::Sphere(0.13f, 8, 5), liquid, where + Vec3(0, 0.13f, 0));
        at.Add(kit::Cylinder(0.04f, 0.2f, 0, 8), Color::Hex(0xDFF3FF), where + Vec3(0, 0.22f, 0));
    }
}

void Skeleton(const Assembly& s) {
    s.Box({0, 0.04f, 0}, {0.5f, 0.08f, 0.5f}, Palette::Ink.Scaled(1.6f), 0.03f);
    s.Add(kit::Cylinder(0.025f, 1.75f, 0, 6), Palette::Ink.Scaled(1.6f));
    s.Add(kit::Ellipsoid({0.13f, 0.15f, 0.14f}, 12, 8), Bone, {0, 1.62f, 0.02f});
    // The eyes put the skeleton's front on +z, which decides the yaw it has to be placed with.
    for (float x : {-0.05f, 0.05f}) s.Add(kit::Sphere(0.035f, 6, 4), Palette::Ink, {x, 1.64f, 0.13f});
    s.Add(kit::Cylinder(0.03f, 0.5f, 0, 6), Bone, {0, 0.95f, 0});
    // The hoops drop by 0.09 and shrink from 0.14 to 0.128 to 0.116, tapering the rib cage
    // downwards; the 0.7 scale flattens it from front to back.
    for (int r = 0; r < 3; ++r)
        s.Add(kit::Torus(0.14f - r * 0.012f, 0.022f, 12, 3), Bone, {0, 1.38f - r * 0.09f, 0.02f}, Quat(1, 0, 0, 0),
              Vec3(1, 1, 0.7f));
    s.Add(kit::Ellipsoid({0.16f, 0.07f, 0.1f}, 10, 6), Bone, {0, 0.93f, 0});
    // Limbs are written once with x multiplied by `side`, so left and right stay mirror images.
    // The ball for the hand covers the open end of the arm at 0.9.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> arm = {{side * 0.16f, 1.42f, 0}, {side * 0.24f, 1.15f, 0.04f}, {side * 0.26f, 0.9f, 0.1f}};
        s.Add(kit::Tube(arm, 0.025f, 0.02f, 6, 3), Bone);
        std::vector<Vec3> leg = {{side * 0.09f, 0.92f, 0}, {side * 0.11f, 0.55f, 0.02f}, {side * 0.11f, 0.15f, 0}};
        s.Add(kit::Tube(leg, 0.03f, 0.025f, 6, 3), Bone);
        s.Add(kit::Sphere(0.04f, 6, 4), Bone, {side * 0.26f, 0.88f, 0.1f});
    }
    s.Solid({0, 0.9f, 0}, {0.6f, 1.8f, 0.5f});
}

void ScienceProps(const Assembly& f, Color color) {
    Assembly bench = f.At({3.7f, 0, 0.5f});
    bench.SolidBox({0, 0.8f, 0}, {0.9f, 0.08f, 2.4f}, Color::Hex(0x4B4E6D), 0.03f);
    bench.Box({0, 0.4f, 0}, {0.8f, 0.8f, 2.2f}, color, 0.04f);
    const Color liquids[] = {Palette::Go, Palette::ClothPink, Palette::Secondary, Palette::Reward,
                             Palette::ClothPurple};
    // Even flasks are conical and odd ones round, in two staggered files along the bench, whose
    // top is at 0.8 + 0.04 = 0.84.
    for (int i = 0; i < 4; ++i) Flask(bench, {-0.1f + (i % 2) * 0.2f, 0.84f, -0.9f + i * 0.5f}, liquids[i], i % 2 == 0);
    // A rack of test tubes.
    bench.Box({0.1f, 0.9f, 0.95f}, {0.2f, 0.12f, 0.5f}, Palette::Wood, 0.02f);
    for (int i = 0; i < 3; ++i)
        bench.Add(kit::Capsule(0.03f, 0.26f, 6, 2), liquids[(i + 2) % 5], {0.1f, 0.86f, 0.8f + i * 0.15f});
    // A yaw of 90 turns local +z to the room's +x, so from a place on the -x side the skeleton
    // looks into the room.
    Skeleton(f.At({-3.5f, 0, -1.2f}, 90));
    // A poster of a leaf cell on the back corner: a big green oval.
    Assembly poster = f.At({-3.4f, 1.6f, 4.3f}, 180);
    props::Plate(poster, {0.9f, 1.1f}, 0.05f, 0.02f, Palette::Paper);
    // A flat shape faces -z as made, which is why floor shapes are tipped by 90 to face up. The
    // half turn brings it round to the poster's +z, the side that looks into the room.
    poster.Add(kit::FlatShape(kit::Ellipse({0.3f, 0.42f}, 16)), Palette::Go, {0, 0, 0.025f}, AngleAxis(180, Axis::Up));
    poster.Add(kit::FlatShape(kit::Ellipse({0.1f, 0.1f}, 10)), Palette::ClothPurple, {0.05f, 0.1f, 0.03f},
               AngleAxis(180, Axis::Up));
}

// `height` is that of the solid, and must be more than 0.4 for the shaft to have any length. At
// 2.5 the shaft runs from 0.16 to 2.26 and the capital starts at 2.25, so they overlap by a
// centimetre.
void Column(const Assembly& c, float height) {
    c.Box({0, 0.08f, 0}, {0.66f, 0.16f, 0.66f}, Stone, 0.03f);
    c.Add(kit::Cylinder(0.22f, height - 0.4f, 0, 8), Stone, {0, 0.16f, 0});
    c.Box({0, height - 0.16f, 0}, {0.62f, 0.18f, 0.62f}, Stone, 0.04f);
    c.Solid({0, height * 0.5f, 0}, {0.66f, height, 0.66f});
}

void HistoryProps(const Assembly& f, Color color) {
    Column(f.At({-3.75f, 0, 3.6f}), 2.5f);
    Column(f.At({3.75f, 0, 3.6f}), 2.5f);
    // The timeline above the board: a ribbon with dated flags.
    Assembly line = f.At({0, 2.28f, 4.3f}, 180);
    props::Plate(line, {3.8f, 0.34f}, 0.08f, 0.03f, Palette::Paper);
    line.Box({0, -0.02f, 0.04f}, {3.5f, 0.05f, 0.02f}, color, 0.015f);
    const Color marks[] = {Palette::Danger, Palette::Reward, Palette::Go, Palette::Secondary, Palette::ClothPurple};
    // The marks run from -1.5 to 1.5, leaving the 3.5 long ribbon 0.25 to spare at each end. Each
    // flag shares the colour of its own mark and sits just beside it.
    for (int i = 0; i < 5; ++i) {
        float x = -1.5f + i * 0.75f;
        line.Add(kit::Sphere(0.06f, 6, 4), marks[i], {x, -0.02f, 0.05f});
        line.Box({x + 0.1f, 0.09f, 0.045f}, {0.16f, 0.1f, 0.01f}, marks[i], 0.01f);
    }
    // An amphora on a plinth, and a shield.
    Assembly plinth = f.At({3.6f, 0, -1.2f});
    plinth.SolidBox({0, 0.45f, 0}, {0.6f, 0.9f, 0.6f}, Stone, 0.04f);
    const Vec2 vase[] = {{0.0f, 0},      {0.12f, 0.0f},  {0.18f, 0.12f}, {0.24f, 0.35f},
                         {0.18f, 0.55f}, {0.09f, 0.66f}, {0.12f, 0.72f}, {0.0f, 0.72f}};
    // The profile lists radius and height from foot to rim, and begins and ends at radius 0 so
    // that the turned shape is closed at both ends.
    plinth.Add(kit::Lathe(vase, 14), Palette::ClothOrange, {0, 0.9f, 0});
    plinth.Add(kit::Torus(0.22f, 0.02f, 12, 3), Palette::Ink, {0, 1.25f, 0});
    Assembly shield = f.At({-3.6f, 0, -1.0f}, 90);
    shield.Box({0, 0.45f, 0}, {0.3f, 0.9f, 0.3f}, Palette::Wood, 0.03f);
    // The turn of 90 about x lays the cylinder's axis along +z, making it a disc that faces
    // forward and fills z from 0 to 0.06. The boss, centred at 0.05, then stands out in front of
    // it.
    shield.Add(kit::Cylinder(0.4f, 0.06f, 0.03f, 8), Palette::Danger, {0, 1.25f, 0}, Turn(90, 0, 0));
    shield.Add(kit::Sphere(0.1f, 8, 5), Gold, {0, 1.25f, 0.05f});
    shield.Solid({0, 0.8f, 0}, {0.8f, 1.6f, 0.4f});
}

// A globe whose land is painted where a few blobs sit on the sphere.
MeshData Globe(float radius) {
    MeshData g = kit::Sphere(radius, 8, 5);
    // The sea has to go on first, over the whole ball, because the land is painted on top of it.
    kit::Paint(g, Ocean);
    const Vec3 lands[] = {
        {0.6f, 0.5f, 0.6f}, {-0.5f, 0.2f, 0.8f}, {0.2f, -0.5f, 0.8f}, {-0.7f, 0.5f, -0.4f}, {0.6f, -0.2f, -0.7f}};
    // Only directions are compared, so the same lands fit a globe of any radius; both sides are
    // normalised since the listed vectors are not of unit length. A dot product above 0.86 means
    // within about 31 degrees of a land's middle.
    kit::PaintWhere(g, Land, [&](Vec3 p) {
        Vec3 d = glm::normalize(p);
        for (Vec3 l : lands)
            if (glm::dot(d, glm::normalize(l)) > 0.86f) return true;
        return false;
    });
    return g;
}

void GkProps(const Assembly& f, Color color) {
    Assembly stand = f.At({3.55f, 0, 0.6f});
    stand.Add(kit::Cylinder(0.3f, 0.08f, 0.03f, 8), Palette::Wood);
    stand.Add(kit::Cylinder(0.04f, 0.9f, 0, 6), Palette::Wood);
    // Added as already painted, since Add would cover the land and sea with one colour.
    stand.AddPainted(Globe(0.42f), {0, 1.35f, 0}, Turn(0, 0, 23));
    stand.Add(kit::Torus(0.47f, 0.025f, 12, 3), Gold, {0, 1.35f, 0}, Turn(90, 90, 23));
    stand.Solid({0, 0.9f, 0}, {0.9f, 1.8f, 0.9f});
    // Maps on the front wall in place of a window, and one on the side.
    for (float x : {-3.15f, 3.15f}) {
        Assembly map = f.At({x, 1.55f, 4.3f}, 180);
        props::Plate(map, {1.3f, 1.0f}, 0.05f, 0.03f, Palette::Wood);
        // The sea is 0.12 smaller than the wood both ways and stands 0.03 in front of it, which
        // leaves a wooden border 0.06 wide all round.
        props::Plate(map.At({0, 0, 0.03f}), {1.18f, 0.88f}, 0.03f, 0.01f, Color::Hex(0x9ED8FF));
        const Vec3 blobs[] = {{-0.3f, 0.1f, 0}, {0.05f, 0.2f, 0}, {0.3f, -0.1f, 0}, {-0.1f, -0.25f, 0}};
        // The blobs grow wider as they grow flatter, from 0.14 by 0.16 at i = 0 to 0.23 by 0.1 at
        // i = 3, so no two have the same shape.
        for (int i = 0; i < 4; ++i)
            map.Add(kit::FlatShape(kit::Ellipse({0.14f + 0.03f * i, 0.1f + 0.02f * (3 - i)}, 10)),
                    i % 2 ? Land : Color::Hex(0xFFD36E), blobs[i] + Vec3(0, 0, 0.045f), AngleAxis(180, Axis::Up));
    }
    // Bunting of little flags across the top of the front wall.
    const Color flags[] = {Palette::Danger, Palette::Reward, Palette::Go, Palette::Secondary, Palette::ClothPurple};
    // Eleven flags, 0.76 apart, span -3.8 to 3.8. Each is 0.36 wide and hangs to 2.2, and the five
    // colours repeat, so the last flag matches the first.
    for (int i = 0; i < 11; ++i) {
        float x = -3.8f + i * 0.76f;
        std::vector<Vec2> tri = {{-0.18f, 0}, {0.18f, 0}, {0, -0.3f}};
        f.Add(kit::Extrude(tri, 0.01f), flags[i % 5], {x, 2.5f, 4.28f}, AngleAxis(180, Axis::Up));
    }
    SideTable(f.At({-3.75f, 0, 0.4f}), color);
    f.AddPainted(Globe(0.16f), {-3.75f, 0.92f, 0.0f});
    // The lower slab fills 0.76 to 0.84 and the next one 0.84 to 0.9, so they lie stacked on the
    // table.
    f.Box({-3.75f, 0.8f, 0.8f}, {0.5f, 0.08f, 0.36f}, Palette::Danger, 0.02f);
    f.Box({-3.75f, 0.87f, 0.8f}, {0.46f, 0.06f, 0.34f}, Palette::Secondary, 0.02f);
}

} // namespace

// There is no default case, so a new theme gets no fittings until it has a case here. The frame
// may be a mirrored one, so the fittings must place everything through it.
void BuildThemeProps(const Assembly& frame, RoomTheme theme, Color color) {
    switch (theme) {
    case RoomTheme::Art: ArtProps(frame, color); break;
    case RoomTheme::Math: MathProps(frame, color); break;
    case RoomTheme::Physics: PhysicsProps(frame, color); break;
    case RoomTheme::Science: ScienceProps(frame, color); break;
    case RoomTheme::History: HistoryProps(frame, color); break;
    case RoomTheme::Gk: GkProps(frame, color); break;
    }
}

// Works in the room's own frame, where the board is towards +z and the door towards -z, so one set
// of numbers serves each room whatever its place and yaw. The floor, wall bands and shared
// furniture come from `inner` and fixed spots; the theme's fittings are added last.
void BuildClassroom(const Assembly& world, const ClassroomPlan& room, const InnerPlan& inner) {
    const Assembly f = world.At(room.frame);
    const Vec2 half = inner.halfSize;
    // Planks run from the door to the board; every other plank a shade warmer.
    FloorCells(f, -half, half, 0.75f, 0, [](int column, int row, Vec2) {
        Color plank = Color::Hex(column % 2 ? 0xEDBE84 : 0xDCA56A);
        // Picks one cell in seven, moved by three rows per column so the picks don't line up: rows
        // 0 and 7 in column 0, row 4 in column 1, row 1 in column 2.
        return (row + column * 3) % 7 == 0 ? plank.Scaled(0.95f) : plank;
    });
    // A band of the room's colour low on the walls, so every room reads as its own from above.
    for (float side : {-1.0f, 1.0f}) {
        f.Box({side * (half.x - 0.04f), 0.5f, 0}, {0.08f, 1.0f, half.y * 2}, room.color.Scaled(0.95f), 0.03f);
    }
    f.Box({0, 0.7f, half.y - 0.04f}, {half.x * 2, 1.4f, 0.08f}, room.color, 0.03f);
    // The band on the door wall comes in two pieces, x from -4.2 to -0.9 and from 0.9 to 4.2,
    // leaving 1.8 free in the middle for the doorway. These x values are fixed, unlike the other
    // bands, and do not follow `half.x`.
    f.Box({-2.55f, 0.7f, -half.y + 0.04f}, {3.3f, 1.4f, 0.08f}, room.color, 0.03f);
    f.Box({2.55f, 0.7f, -half.y + 0.04f}, {3.3f, 1.4f, 0.08f}, room.color, 0.03f);

    props::Chalkboard(f.At(inner.chalkboard.position + Vec3(0, 0, 0.03f), 180), 3.2f);
    // The GK room hangs its maps at these same x positions, so this test and GkProps have to
    // change together.
    if (room.theme != RoomTheme::Gk)
        for (float x : {-3.15f, 3.15f}) props::Window(f.At({x, 1.6f, half.y}, 180), 1.0f, 1.1f, room.color);
    props::TeacherDesk(f.At(inner.teacherDesk), room.color);
    // The 0.75 is along the room's z, not the desk's own, which puts the chair on the board side;
    // the half turn makes it face the class.
    props::StudentChair(f.At(inner.teacherDesk.position + Vec3(0, 0, 0.75f), 180), room.color);
    // Desks for two, each over a pair of seats.
    for (std::size_t i = 0; i < inner.seats.size(); ++i) {
        const Spot& seat = inner.seats[i];
        props::StudentChair(f.At(seat), room.color);
        // Seats come in pairs of neighbours in the list, and an even i reads seat i + 1, so the
        // number of seats must be even.
        if (i % 2 == 0) {
            Vec3 pair = (seat.position + inner.seats[i + 1].position) * 0.5f;
            // The desk stands midway between its two seats, 0.45 nearer the board, and takes the
            // first seat's yaw. Its width is their distance plus 0.8, so seats 1 metre apart would
            // get a desk of 1.8.
            props::StudentDesk(f.At(pair + Vec3(0, 0, 0.45f), seat.yaw), room.color,
                               glm::distance(seat.position, inner.seats[i + 1].position) + 0.8f);
        }
    }
    // The shelf, plant and bin are placed through `f` in both wings and never mirrored, so their
    // position relative to the theme's fittings differs between the wings.
    props::Bookshelf(f.At({-2.8f, 0, -half.y + 0.25f}), room.color);
    props::Plant(f.At({3.8f, 0, -3.8f}), 1.1f);
    props::Bin(f.At({-1.2f, 0, 3.3f}), room.color);
    // A rug in the room's colour under the desks (the art room lays its own).
    if (room.theme != RoomTheme::Art)
        props::Rug(f.At({0, 0, -0.8f}), {5.8f, 4.8f}, Lerp(room.color, Palette::White, 0.55f), room.color);
    // Each room's own things stand on its +x side, which is the far side from the follow camera in the
    // west wing; the east wing's rooms mirror them so they face the camera too.
    const bool eastWing = room.frame.yaw > 0 && room.frame.yaw < 180;
    // Mirroring flips x only: something at x = 3.75 lands at -3.75 with its height and z
    // unchanged, and its solid box moves with it. The yaw is compared as given, without wrapping,
    // so a room at 90 is mirrored and one at 270 or -90 is not.
    BuildThemeProps(eastWing ? f.Mirrored() : f, room.theme, room.color);
}

} // namespace hr::school

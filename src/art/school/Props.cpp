/*
 * Builds furniture, wall fittings and outdoor pieces from a few primitive shapes, each function
 * adding coloured parts to the assembly it is given and keeping nothing between calls. Wall
 * fittings are layered outwards along +z, with Plate as their usual backing, while standing pieces
 * are stacked up from y = 0. Standing pieces also register a solid, except the far tree; the rug
 * and the wall fittings register none. Tree and TreeCrown describe the same crown, one as mesh and
 * one as bounds, and have to be changed together.
 */
#include "art/school/Props.h"

#include <cmath>

#include "art/Palette.h"
#include "art/kit/Outline.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"

namespace hr::school::props {
namespace {

constexpr Color Metal = Color::Hex(0xB8C4DE);
constexpr Color Leaf = Color::Hex(0x5DBB4C);
constexpr Color LeafLight = Color::Hex(0x8EDB5E);
constexpr Color Bark = Color::Hex(0x9A6340);
constexpr Color Soil = Color::Hex(0x8A5A3C);
constexpr Color Pot = Color::Hex(0xE2725B);
constexpr Color Cork = Color::Hex(0xD9A066);
constexpr Color Glass = Color::Hex(0xA9E1FF);

Color Darker(Color c, float k = 0.8f) {
    return c.Scaled(k);
}

} // namespace

// The extrusion runs from z = 0 to `depth`. The half turn takes it to -depth..0 and the shift
// brings it back to 0..depth, with the face now outermost. A second plate placed at the first
// one's depth therefore starts exactly on its face.
void Plate(const Assembly& at, Vec2 size, float radius, float depth, Color color) {
    kit::Outline outline = kit::RoundedRect(size, radius, 3);
    // Extruded shapes face -z; turned about y they face out of the wall.
    at.Add(kit::Extrude(outline, depth), color, Vec3(0, 0, depth), AngleAxis(180, Axis::Up));
}

// Children's furniture, sized for the seated clips: a 0.32 m seat and a desk top at 0.56 m, where a
// seated child's writing hand rests.
constexpr float ChildSeatHeight = 0.32f;
// RoomThings.cpp repeats this height as DeskTop to lay books on the desk, so the two must change
// together.
constexpr float ChildDeskHeight = 0.56f;

void StudentDesk(const Assembly& at, Color trim, float width) {
    at.Box({0, ChildDeskHeight - 0.04f, 0}, {width, 0.08f, 0.58f}, Palette::Wood, 0.035f);
    // One panel in the room's colour carries the top, seen from the front of the room.
    at.Box({0, (ChildDeskHeight - 0.08f) / 2, 0.2f}, {width - 0.1f, ChildDeskHeight - 0.08f, 0.07f}, trim, 0.03f);
    // The paper lies a quarter of the width towards -x, which leaves the +x side free for the book
    // that RoomThings.cpp puts there.
    at.Box({-width * 0.25f, ChildDeskHeight + 0.015f, 0.04f}, {0.26f, 0.04f, 0.2f}, Palette::Paper, 0.015f);
    at.Solid({0, ChildDeskHeight / 2, 0}, {width, ChildDeskHeight, 0.58f});
}

void StudentChair(const Assembly& at, Color trim) {
    // A chunky block seat and a back: two boxes, read as a chair from across the room.
    at.Box({0, ChildSeatHeight / 2, 0}, {0.44f, ChildSeatHeight, 0.42f}, trim, 0.06f);
    // RoomThings.cpp hangs bags from this 0.19 offset, which it keeps as SeatBack.
    at.Box({0, ChildSeatHeight + 0.2f, -0.19f}, {0.44f, 0.36f, 0.07f}, trim.Scaled(1.08f), 0.03f);
    // The solid reaches the top of the back: 0.32 + 0.2 + 0.18 = 0.7.
    at.Solid({0, (ChildSeatHeight + 0.38f) / 2, 0}, {0.44f, ChildSeatHeight + 0.38f, 0.44f});
}

void TeacherDesk(const Assembly& at, Color trim) {
    at.Box({0, 0.76f, 0}, {1.7f, 0.08f, 0.8f}, Palette::Wood, 0.035f);
    at.Box({0, 0.38f, 0.3f}, {1.6f, 0.7f, 0.06f}, trim, 0.03f);
    for (float x : {-0.75f, 0.75f}) at.Box({x, 0.37f, 0}, {0.08f, 0.72f, 0.7f}, trim, 0.03f);
    // The apple's underside is at 0.86 - 0.07 = 0.79, a centimetre inside the desk top at 0.8, so
    // its coarse sphere shows no gap.
    at.Add(kit::Sphere(0.07f, 6, 4), Palette::Danger, {0.55f, 0.86f, -0.1f}); // an apple
    at.Add(kit::Cylinder(0.012f, 0.05f, 0, 4), Bark, {0.55f, 0.92f, -0.1f});
    at.Box({-0.4f, 0.83f, -0.05f}, {0.34f, 0.06f, 0.25f}, Palette::Secondary, 0.015f);
    at.Box({-0.38f, 0.88f, -0.05f}, {0.3f, 0.05f, 0.23f}, Palette::Reward, 0.015f);
    at.Solid({0, 0.4f, 0}, {1.7f, 0.8f, 0.8f});
}

void Chalkboard(const Assembly& at, float width) {
    const float height = 1.35f;
    Plate(at, {width + 0.16f, height + 0.16f}, 0.08f, 0.05f, Palette::Wood);
    Plate(at.At({0, 0, 0.05f}), {width, height}, 0.04f, 0.015f, Palette::Chalkboard);
    // The ledge's top is 0.035 above its middle's lower edge reference of the chalk: both sticks
    // rest where ledge and chalk meet, at 0.71 below the board's middle (0.675 + 0.06 - 0.025).
    // The sticks keep fixed x positions, so a board narrower than about 1.03 would leave one
    // overhanging the ledge.
    at.Box({0, -height * 0.5f - 0.06f, 0.1f}, {width * 0.9f, 0.05f, 0.1f}, Palette::Wood, 0.02f);
    at.Box({-0.4f, -height * 0.5f - 0.02f, 0.1f}, {0.12f, 0.03f, 0.03f}, Palette::White, 0.012f);
    at.Box({-0.2f, -height * 0.5f - 0.02f, 0.1f}, {0.12f, 0.03f, 0.03f}, Palette::Reward, 0.012f);
}

void Window(const Assembly& at, float width, float height, Color trim) {
    Plate(at, {width + 0.14f, height + 0.14f}, 0.07f, 0.05f, trim);
    Plate(at.At({0, 0, 0.05f}), {width, height}, 0.05f, 0.01f, Glass);
    // The bar spans z = 0.055 to 0.085, so it starts inside the glass, whose face is at 0.06, and
    // stands out past the streak at 0.065.
    at.Box({0, 0, 0.07f}, {0.06f, height, 0.03f}, Palette::Paper, 0.012f);
    // A streak of light on the glass.
    at.Add(kit::FlatShape(
               kit::Stroke(std::vector<Vec2>{{-width * 0.3f, -height * 0.1f}, {-width * 0.1f, height * 0.3f}}, 0.06f)),
           Palette::White, {0, 0, 0.065f}, AngleAxis(180, Axis::Up));
    at.Box({0, -height * 0.5f - 0.1f, 0.1f}, {width + 0.2f, 0.06f, 0.16f}, Palette::Paper, 0.025f);
}

void Bookshelf(const Assembly& at, Color trim) {
    const float w = 1.3f, h = 1.3f, d = 0.36f;
    at.SolidBox({0, h * 0.5f, 0}, {w, h, d}, trim, 0.04f);
    const Color books[] = {Palette::Danger, Palette::Secondary,   Palette::Reward,
                           Palette::Go,     Palette::ClothPurple, Palette::ClothOrange};
    // The case is one closed block, and each box stands for a run of books pushed 0.035 out of its
    // front. A shelf's runs take 0.45 + 0.03 + 0.53 = 1.01 of the 1.3 width, and the tallest ends
    // 0.34 above its shelf line, under the 0.4 spacing.
    for (int shelf = 0; shelf < 3; ++shelf) {
        float y = 0.1f + shelf * 0.4f;
        float x = -w * 0.5f + 0.1f;
        for (int b = 0; b < 2; ++b) {
            float bw = 0.45f + 0.08f * float((b * 7 + shelf * 3) % 3);
            float bh = 0.24f + 0.04f * float((b + shelf) % 3);
            at.Box({x + bw * 0.5f, y + bh * 0.5f + 0.02f, d * 0.5f + 0.01f}, {bw, bh, 0.05f},
                   books[(b + shelf * 2) % 6], 0.012f);
            x += bw + 0.03f;
        }
    }
}

void Plant(const Assembly& at, float scale) {
    at.Add(kit::Frustum(0.2f, 0.26f, 0.4f, 0.03f, 8), Pot, {0, 0, 0}, Quat(1, 0, 0, 0), Vec3(scale));
    // Positions are multiplied by the scale separately from the shapes; both are needed to keep
    // the leaves on the pot at other sizes.
    const Vec3 leaves[] = {{0, 0.78f, 0}, {0.14f, 0.58f, 0.05f}};
    for (int i = 0; i < 2; ++i)
        at.Add(kit::Sphere(i == 0 ? 0.26f : 0.2f, 8, 5), i % 2 ? LeafLight : Leaf, leaves[i] * scale, Quat(1, 0, 0, 0),
               Vec3(scale));
    at.Solid({0, 0.5f * scale, 0}, Vec3(0.5f, 1.0f, 0.5f) * scale);
}

void Bin(const Assembly& at, Color color) {
    at.Add(kit::Frustum(0.16f, 0.2f, 0.42f, 0, 12), color);
    at.Solid({0, 0.21f, 0}, {0.4f, 0.42f, 0.4f});
}

void Rug(const Assembly& at, Vec2 size, Color color, Color border) {
    // The quarter turn lays the -z face upwards. The two sheets sit 6 mm apart, and the lower one
    // clear of the floor, so that they do not flicker through one another. The inner sheet is 0.3
    // smaller overall, leaving a 0.15 border, so both sides of `size` must exceed 0.3.
    at.Add(kit::FlatShape(kit::RoundedRect(size, 0.25f, 4)), border, {0, 0.012f, 0}, Turn(90, 0, 0));
    at.Add(kit::FlatShape(kit::RoundedRect(size - Vec2(0.3f), 0.15f, 4)), color, {0, 0.018f, 0}, Turn(90, 0, 0));
}

void LockerBank(const Assembly& at, Color color) {
    const int count = 3;
    const float w = 0.6f, h = 1.9f, d = 0.45f;
    at.Solid({0, h * 0.5f, d * 0.5f}, {w * count, h, d});
    for (int i = 0; i < count; ++i) {
        // Centres the row on the origin: three lockers stand at -0.6, 0 and 0.6. The depth runs
        // forward from z = 0, so the bank's back is on the wall.
        float x = (float(i) - (count - 1) * 0.5f) * w;
        Color body = i % 2 ? color : Darker(color, 0.9f);
        at.Box({x, h * 0.5f, d * 0.5f}, {w - 0.03f, h, d}, body, 0.04f);
        at.Box({x, h - 0.28f, d + 0.005f}, {0.28f, 0.18f, 0.02f}, Darker(color, 0.7f), 0.01f);
        at.Box({x + 0.15f, 1.0f, d + 0.02f}, {0.05f, 0.16f, 0.04f}, Metal, 0.015f);
    }
    at.Box({0, 0.04f, d * 0.5f + 0.02f}, {w * count, 0.08f, d + 0.04f}, Palette::Ink.Scaled(1.6f), 0.02f);
}

void NoticeBoard(const Assembly& at) {
    Plate(at, {1.7f, 1.0f}, 0.06f, 0.04f, Palette::Wood);
    Plate(at.At({0, 0, 0.04f}), {1.56f, 0.86f}, 0.03f, 0.01f, Cork.Scaled(1.12f));
    const Color papers[] = {Palette::Paper,       Color::Hex(0xFFE27A), Color::Hex(0xBFE6FF),
                            Color::Hex(0xFFC4D8), Palette::Paper,       Color::Hex(0xC9F2B8)};
    const Vec3 spots[] = {{-0.5f, 0.14f, 0}, {0.05f, 0.16f, 0}, {0.52f, 0.1f, 0}, {-0.2f, -0.22f, 0}};
    for (int i = 0; i < 4; ++i) {
        Vec2 size = i % 2 ? Vec2(0.3f, 0.36f) : Vec2(0.34f, 0.28f);
        Assembly paper = at.At(spots[i] + Vec3(0, 0, 0.05f));
        // The tilt is applied first, in the sheet's own plane, and then the half turn faces it
        // outwards. The four sheets tilt by -6, 0, 6 and -6 degrees.
        paper.Add(kit::FlatShape(kit::RoundedRect(size, 0.02f, 1)), papers[i], {0, 0, 0.005f},
                  AngleAxis(180, Axis::Up) * AngleAxis(float(i % 3 - 1) * 6.0f, Axis::Forward));
        paper.Add(kit::Sphere(0.03f, 5, 3), i % 2 ? Palette::Danger : Palette::Secondary, {0, size.y * 0.4f, 0.02f});
    }
}

void WallClock(const Assembly& at, float size) {
    const Vec3 s(size);
    // The quarter turn points the cylinder's axis out of the wall. Its front is at 0.08, and the
    // face, marks and hands follow in steps of 0.005 so that each shows over the one before.
    // Shapes take `s` as their scale, while boxes have it multiplied into their position and size.
    at.Add(kit::Cylinder(0.34f, 0.08f, 0, 14), Palette::Danger, {0, 0, 0}, Turn(90, 0, 0), s);
    at.Add(kit::Disc({0.28f, 0.28f}, 14), Palette::Paper, Vec3(0, 0, 0.085f) * s, AngleAxis(180, Axis::Up), s);
    for (int h = 0; h < 12; h += 3) {
        float a = float(h) * 30.0f * DegToRad;
        at.Box(Vec3(std::sin(a) * 0.22f, std::cos(a) * 0.22f, 0.09f) * s, Vec3(0.03f, 0.03f, 0.01f) * s, Palette::Ink,
               0.01f * size);
    }
    at.Box(Vec3(0.06f, 0.04f, 0.095f) * s, Vec3(0.035f, 0.16f, 0.01f) * s, Palette::Ink, 0.012f * size);
    at.Box(Vec3(0, 0.09f, 0.1f) * s, Vec3(0.025f, 0.2f, 0.01f) * s, Palette::Ink, 0.01f * size);
    at.Add(kit::Sphere(0.03f, 6, 4), Palette::Reward, Vec3(0, 0, 0.1f) * s, Quat(1, 0, 0, 0), s);
}

void Bench(const Assembly& at, Color color) {
    const float w = 1.8f;
    for (int i = 0; i < 3; ++i) at.Box({0, 0.45f, -0.16f + i * 0.16f}, {w, 0.05f, 0.13f}, color, 0.02f);
    for (int i = 0; i < 2; ++i) at.Box({0, 0.62f + i * 0.16f, -0.28f}, {w, 0.12f, 0.04f}, color, 0.02f);
    for (float x : {-w * 0.4f, w * 0.4f}) {
        at.Box({x, 0.22f, 0}, {0.06f, 0.44f, 0.46f}, Palette::Ink.Scaled(1.5f), 0.02f);
        at.Box({x, 0.65f, -0.3f}, {0.06f, 0.5f, 0.05f}, Palette::Ink.Scaled(1.5f), 0.02f);
    }
    // The height of 0.9 matches the top of the back posts, 0.65 + 0.25.
    at.Solid({0, 0.45f, 0}, {w, 0.9f, 0.6f});
}

// The crowns start at the same height on every tree, whatever its size, so that none reaches down to
// a walker's head; the size widens the tree and raises its top.
constexpr float CrownBottom = 2.05f;

void Tree(const Assembly& at, float s) {
    // A raised bed round the trunk keeps walkers out from under the crown, where the view from behind
    // could only look down on the leaves.
    const float bed = 2.5f * s;
    at.SolidBox({0, 0.17f, 0}, {bed, 0.34f, bed}, Palette::Brick, 0.07f);
    // The bed is 0.34 high whatever the tree's size, so the soil stays at 0.345, just above the
    // brick.
    at.Add(kit::FlatShape(kit::RoundedRect(Vec2(bed - 0.2f), 0.05f, 1)), Soil, {0, 0.345f, 0}, Turn(90, 0, 0));
    for (int i = 0; i < 3; ++i) {
        // 2.09 radians is about a third of a turn, which spreads the three shrubs evenly round the
        // trunk.
        const float a = 0.8f + float(i) * 2.09f;
        at.Add(kit::Sphere(0.2f + 0.04f * float(i % 2), 6, 3), i % 2 ? Leaf : LeafLight,
               {std::cos(a) * 0.72f * s, 0.36f, std::sin(a) * 0.72f * s});
    }
    // The whole trunk is scaled by `s`, so the fixed crown height is divided by it first; `s` must
    // not be zero. At 1.15 the length is (2.05 / 1.15 + 0.6) * 1.15 = 2.74, which is CrownBottom
    // plus 0.6 tree sizes and ends inside the first crown.
    at.Add(kit::Frustum(0.26f, 0.18f, CrownBottom / s + 0.6f, 0, 8), Bark, {}, Quat(1, 0, 0, 0), Vec3(s));
    // Each crown's offset from the trunk, its lift above the crown line and its radius, in tree sizes.
    const Vec4 crowns[] = {{0, 0.15f, 0, 1.2f}, {0.7f, 0, 0.25f, 0.85f}, {-0.55f, 0.2f, -0.3f, 0.9f}};
    for (int i = 0; i < 3; ++i) {
        const Vec4& c = crowns[i];
        // Adding the radius to the lift makes the lift measure a sphere's underside, so the crown
        // with zero lift just touches CrownBottom.
        at.Add(kit::Sphere(c.w, 8, 5), i % 2 ? Leaf : LeafLight, {c.x * s, CrownBottom + (c.y + c.w) * s, c.z * s},
               Quat(1, 0, 0, 0), Vec3(s));
    }
    at.Solid({0, 1.0f * s, 0}, Vec3(0.6f, 2.0f, 0.6f) * s);
}

// Ranges from 0.85 to 1.15 and depends on the position alone, so a tree's mesh and its sight
// bounds agree without storing a size, provided both pass the same position.
float TreeScaleAt(Vec3 at) {
    return 1.0f + 0.15f * std::sin(at.x * 1.7f + at.z);
}

Bounds TreeCrown(float s) {
    // The top follows from the first crown in Tree: a lift of 0.15 plus twice the radius of 1.2 is
    // 2.55.
    return {{-1.5f * s, CrownBottom, -1.5f * s}, {1.5f * s, CrownBottom + 2.55f * s, 1.5f * s}};
}

void FarTree(const Assembly& at, float s) {
    at.Add(kit::Frustum(0.26f, 0.18f, 1.8f, 0, 6), Bark, {}, Quat(1, 0, 0, 0), Vec3(s));
    // Here the crown's height scales with the tree, unlike in Tree, since its underside is at 1.3
    // * s.
    at.Add(kit::Sphere(1.3f, 8, 6), LeafLight, Vec3(0, 2.6f, 0) * s, Quat(1, 0, 0, 0), Vec3(s));
}

void FlowerBed(const Assembly& at) {
    const Vec3 size{3.2f, 0.35f, 1.4f};
    at.SolidBox({0, size.y * 0.5f, 0}, size, Palette::Brick, 0.08f);
    at.Box({0, size.y - 0.02f, 0}, {size.x - 0.25f, 0.06f, size.z - 0.25f}, Soil, 0.03f);
    const Color petals[] = {Palette::Reward, Palette::ClothPink, Palette::Danger, Palette::White, Palette::ClothPurple};
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3;
        // The second row is shifted by 0.3 so its flowers stand between those in front: the fifth,
        // i = 4, is at x = -1.1 + 1 + 0.3 = 0.2.
        float x = -1.1f + float(i % 3) * 1.0f + float(row) * 0.3f;
        float z = row ? 0.3f : -0.3f;
        at.Add(kit::Sphere(0.16f, 6, 4), Leaf, {x, 0.45f, z});
        at.Add(kit::Sphere(0.11f, 6, 4), petals[i % 5], {x, 0.6f, z});
    }
}

void FlagPole(const Assembly& at) {
    at.Add(kit::Cylinder(0.35f, 0.2f, 0.05f, 12), Palette::Paper);
    at.Add(kit::Cylinder(0.06f, 6.0f, 0, 8), Metal);
    at.Add(kit::Sphere(0.12f, 8, 5), Palette::Reward, {0, 6.05f, 0});
    // The flag, waving in a gentle curve.
    MeshData flag = kit::Surface(
        8, 3, [](float u, float v) { return Vec3(0.06f + u * 1.6f, 5.0f + v * 1.0f, 0.12f * std::sin(u * 5.0f)); });
    kit::Paint(flag, Palette::Secondary);
    // The stripe has to be painted after the base colour, which covers the whole flag.
    kit::PaintWhere(flag, Palette::Reward, [](Vec3 p) { return p.y > 5.33f && p.y < 5.67f; });
    at.AddPainted(flag);
    // The flag is a single sheet, so a copy with reversed winding and normals lets it be seen and
    // lit from behind. Copying after painting carries the colours over.
    MeshData back = flag;
    for (std::size_t i = 0; i + 2 < back.indices.size(); i += 3) std::swap(back.indices[i + 1], back.indices[i + 2]);
    for (Vertex& v : back.vertices) v.normal = -v.normal;
    at.AddPainted(back);
    at.Solid({0, 3, 0}, {0.5f, 6, 0.5f});
}

} // namespace hr::school::props

// The building around the classrooms: walls, the corridor with its fittings and signs, the
// principal's corner, the gym, the doors and the corridor's roof.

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

constexpr Color TileLight = Color::Hex(0xFFF3DC);
constexpr Color TileBlue = Color::Hex(0x8ECDF2);
constexpr Color TileWarm = Color::Hex(0xFFCFA8);
constexpr Color Gold = Color::Hex(0xFFC93C);
constexpr float EntrancePillar = 2.3f; // metres
constexpr float EntranceBall = 0.18f;  // radius
constexpr Color LockerBlue = Color::Hex(0x3FA7F5);
constexpr Color LockerGreen = Color::Hex(0x2EC4B6);
constexpr float SignHeight = DoorSignHeight;

// The sign's word for each room.
std::string_view SignWord(RoomTheme theme) {
    switch (theme) {
    case RoomTheme::Art: return "ART";
    case RoomTheme::Math: return "MATH";
    case RoomTheme::Physics: return "PHYSICS";
    case RoomTheme::Science: return "SCIENCE";
    case RoomTheme::History: return "HISTORY";
    case RoomTheme::Gk: return "GK";
    }
    return "";
}

// How tall a door sign's letters are, and how wide its board is for a word.
constexpr float SignLetter = 0.3f;

float BladeSignWidth(std::string_view word) {
    return std::max(LetteringWidth(word, SignLetter) + 0.4f, 1.0f);
}

// A sign that sticks out from the wall over a door, readable from both ends of the corridor: a
// coloured board with cream letters, hung from a bracket.
void BladeSign(const Assembly& world, Vec3 wallPoint, float outward, std::string_view word, Color color) {
    float width = BladeSignWidth(word);
    Vec3 middle = wallPoint + Vec3(outward * (width * 0.5f + 0.12f), SignHeight, 0);
    world.Box(wallPoint + Vec3(outward * (width * 0.5f + 0.1f), SignHeight + 0.36f, 0), {width + 0.2f, 0.06f, 0.06f},
              Palette::Ink.Scaled(1.5f), 0.02f);
    for (float side : {-1.0f, 1.0f})
        world.Box(middle + Vec3(side * width * 0.35f, 0.3f, 0), {0.03f, 0.12f, 0.03f}, Palette::Ink.Scaled(1.5f),
                  0.01f);
    world.Box(middle, {width, 0.5f, 0.1f}, color, 0.05f);
    world.Box(middle, {width - 0.1f, 0.4f, 0.11f}, color.Scaled(1.1f), 0.04f);
    MeshData letters = Lettering(word, SignLetter, 0.22f);
    world.Add(letters, Palette::Paper, middle + Vec3(0, 0, -0.06f));
    world.Add(letters, Palette::Paper, middle + Vec3(0, 0, 0.06f), AngleAxis(180, Axis::Up));
}

// The trim around a doorway on the corridor side, and the wall above it.
void DoorSurround(const Assembly& world, const DoorPlan& door, Color color, float wallHeight, float thickness) {
    Assembly d = world.At(door.sill);
    float half = door.width * 0.5f;
    d.Box({0, (door.height + wallHeight) * 0.5f, 0}, {door.width + 0.02f, wallHeight - door.height, thickness},
          Palette::Wall, 0.02f);
    for (float side : {-1.0f, 1.0f})
        d.Box({side * (half + 0.06f), door.height * 0.5f, 0.02f}, {0.14f, door.height + 0.1f, thickness + 0.1f}, color,
              0.04f);
    d.Box({0, door.height + 0.08f, 0.02f}, {door.width + 0.26f, 0.16f, thickness + 0.1f}, color, 0.04f);
    // A welcome mat on the corridor side.
    d.Add(kit::FlatShape(kit::RoundedRect({1.6f, 0.7f}, 0.15f, 3)), color.Scaled(0.85f), {0, 0.012f, 0.6f},
          Turn(90, 0, 0));
    // The doorway itself stays shut to walkers: rooms are entered by their entrance, not on foot.
    d.Solid({0, door.height * 0.5f, -0.05f}, {door.width, door.height, thickness + 0.1f});
}

Color Lighter(Color c, float t) {
    return Lerp(c, Palette::White, t);
}

kit::Outline Star(float outer, float inner) {
    kit::Outline star;
    for (int i = 0; i < 10; ++i) {
        float a = Pi * 0.5f + float(i) * Pi / 5;
        float r = i % 2 ? inner : outer;
        star.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return star;
}

// A sign board on two posts, facing -z, for a corner with no door of its own.
void PostSign(const Assembly& at, std::string_view word, Color color) {
    const float letter = 0.32f;
    float width = LetteringWidth(word, letter) + 0.5f;
    for (float x : {-width * 0.4f, width * 0.4f}) at.SolidBox({x, 0.9f, 0}, {0.1f, 1.8f, 0.1f}, Palette::Wood, 0.03f);
    at.Box({0, 1.75f, 0}, {width, 0.55f, 0.12f}, color, 0.06f);
    at.Add(Lettering(word, letter, 0.22f), Palette::Paper, {0, 1.75f, -0.07f});
}

} // namespace

// A flat strip along the ground between two points.
void FloorStripe(const Assembly& at, Vec2 a, Vec2 b, float width, float y, Color color) {
    std::vector<Vec2> points = {a, b}; // the plane turned flat maps its y onto z
    at.Add(kit::FlatShape(kit::Stroke(points, width, 2)), color, {0, y, 0}, Turn(90, 0, 0));
}

void FloorRing(const Assembly& at, Vec2 center, float radius, float width, float y, Color color) {
    const int n = 28;
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * Pi * float(i) / n, a1 = 2 * Pi * float(i + 1) / n;
        FloorStripe(at, center + radius * Vec2(std::cos(a0), std::sin(a0)),
                    center + radius * Vec2(std::cos(a1), std::sin(a1)), width, y, color);
    }
}

void FloorCells(const Assembly& at, Vec2 min, Vec2 max, float cell, float y,
                const std::function<Color(int, int, Vec2)>& color) {
    MeshData cells;
    int columns = std::max(1, int(std::ceil((max.x - min.x) / cell - 1e-3f)));
    int rows = std::max(1, int(std::ceil((max.y - min.y) / cell - 1e-3f)));
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            float x0 = min.x + c * cell, x1 = std::min(max.x, x0 + cell);
            float z0 = min.y + r * cell, z1 = std::min(max.y, z0 + cell);
            Color k = color(c, r, {(x0 + x1) * 0.5f, (z0 + z1) * 0.5f});
            if (k.a <= 0) continue;
            auto base = std::uint32_t(cells.vertices.size());
            for (Vec3 p : {Vec3(x0, y, z0), Vec3(x0, y, z1), Vec3(x1, y, z0), Vec3(x1, y, z1)}) {
                Vertex v;
                v.position = p;
                v.normal = Axis::Up;
                v.color = k;
                cells.vertices.push_back(v);
            }
            cells.indices.insert(cells.indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        }
    at.AddPainted(cells);
}

void BuildWall(const Assembly& world, const WallPlan& whole, float t) {
    // Built in panels no longer than this, so a room cut in pieces for culling cuts cleanly.
    const float panel = 3.0f;
    int panels = std::max(1, int(std::ceil(glm::distance(whole.from, whole.to) / panel)));
    for (int i = 0; i < panels; ++i) {
        WallPlan w = whole;
        w.from = Lerp(whole.from, whole.to, float(i) / panels);
        w.to = Lerp(whole.from, whole.to, float(i + 1) / panels);
        Vec2 mid = (w.from + w.to) * 0.5f;
        Vec2 d = w.to - w.from;
        float length = glm::length(d);
        if (length < 0.01f) continue;
        bool alongX = std::abs(d.x) > std::abs(d.y);
        // Panels meet end to end; only the wall's own ends reach past its line to close the corners.
        float extra = (i == 0 ? t * 0.5f : 0) + (i == panels - 1 ? t * 0.5f : 0);
        Vec2 shift = glm::normalize(d) * ((i == 0 ? -t * 0.25f : 0) + (i == panels - 1 ? t * 0.25f : 0));
        mid += shift;
        Vec3 size = alongX ? Vec3(length + extra, w.height, t) : Vec3(t, w.height, length + extra);
        Vec3 center{mid.x, w.height * 0.5f, mid.y};
        // Warmer at the foot than at the top, with a chunky brick cap.
        MeshData body = ChamferBox(size, 0.05f);
        kit::PaintGradient(body, Lerp(w.color, Palette::Brick, 0.35f), w.color);
        world.AddPainted(body, center);
        world.Solid(center, size);
        Vec3 capSize = size + Vec3(0.08f, 0, 0.08f);
        capSize.y = 0.1f;
        world.Box(center + Vec3(0, w.height * 0.5f, 0), capSize, Palette::Brick, 0.045f);
    }
}

void BuildCorridor(const Assembly& world, const SchoolPlan& plan) {
    const CorridorPlan& c = plan.corridor;
    Vec2 min{c.floor.min.x, c.floor.min.z}, max{c.floor.max.x, c.floor.max.z};
    // Checked tiles, a blue runner down the middle edged in yellow, and a star where the wings meet.
    FloorCells(world, min, max, 1.0f, 0.0f, [](int column, int row, Vec2 m) {
        if (std::abs(m.x) < 1.0f) return row % 2 ? TileBlue : Lighter(TileBlue, 0.3f);
        return (column + row) % 2 ? TileLight : TileWarm;
    });
    for (float x : {-1.0f, 1.0f}) {
        std::vector<Vec2> edge = {{x, min.y + 0.3f}, {x, max.y - 0.3f}};
        world.Add(kit::FlatShape(kit::Stroke(edge, 0.16f, 2)), Color::Hex(0xFFD76A), {0, 0.008f, 0}, Turn(90, 0, 0));
    }
    for (float z : {9.0f, 18.0f}) {
        world.Add(kit::FlatShape(kit::Ellipse({1.3f, 1.3f}, 20)), Palette::Secondary, {0, 0.012f, z}, Turn(90, 0, 0));
        world.Add(kit::FlatShape(Star(0.95f, 0.42f)), Palette::Reward, {0, 0.02f, z}, Turn(90, 0, 0));
    }
    for (std::size_t i = 0; i < c.lockers.size(); ++i)
        props::LockerBank(world.At(c.lockers[i]), i % 2 ? LockerGreen : LockerBlue);
    for (const Spot& s : c.noticeBoards) props::NoticeBoard(world.At(s));
    for (const Spot& s : c.plants) props::Plant(world.At(s), 1.2f);
    for (const Spot& s : c.benches) props::Bench(world.At(s), Palette::Secondary);
    props::WallClock(world.At(c.clock));
    // Pillars and potted plants mark the front entrance. The pillars stand no higher than the walls,
    // so their balls stay small and far below the walking camera as it follows the teacher through.
    for (float x : {c.floor.min.x, c.floor.max.x}) {
        world.SolidBox({x, EntrancePillar * 0.5f, c.floor.min.z}, {0.6f, EntrancePillar, 0.6f}, Palette::Brick, 0.08f);
        world.Add(kit::Sphere(EntranceBall, 8, 5), Gold, {x, EntrancePillar + EntranceBall * 0.8f, c.floor.min.z});
    }
    for (const ClassroomPlan& room : plan.classrooms) {
        DoorSurround(world, room.door, room.color, 2.6f, plan.wallThickness);
        Vec3 wall = room.door.sill.position + SignPastDoor(room.door);
        float outward = wall.x < 0 ? 1.0f : -1.0f;
        BladeSign(world, wall + Vec3(outward * plan.wallThickness * 0.5f, 0, 0), outward, SignWord(room.theme),
                  room.color);
    }
    DoorSurround(world, plan.gymDoor, Palette::Danger, 2.6f, plan.wallThickness);
    BladeSign(world, plan.gymDoor.sill.position + SignPastDoor(plan.gymDoor) + Vec3(-plan.wallThickness * 0.5f, 0, 0),
              -1, "GYM", Palette::Danger);
}

void BuildPrincipalCorner(const Assembly& world, const SchoolPlan& plan) {
    const Bounds& b = plan.principalCorner;
    float t = plan.wallThickness * 0.5f;
    FloorCells(world, {b.min.x + t, b.min.z + t}, {b.max.x, b.max.z - t}, 0.6f, 0, [](int column, int row, Vec2) {
        return (column + row) % 2 ? Color::Hex(0xD98F6A) : Color::Hex(0xE49E76);
    });
    props::Rug(world.At({-7.6f, 0, 33.2f}), {5.0f, 6.4f}, Color::Hex(0x3D4B8F), Gold);
    PostSign(world.At({-8.0f, 0, b.min.z + 0.6f}), "PRINCIPAL", Palette::ClothNavy);
    Assembly desk = world.At(plan.principalDesk);
    props::TeacherDesk(desk.At({0, 0, 0}), Palette::Brick);
    // A tall, buttoned armchair behind the desk.
    Assembly chair = desk.At({0, 0, -0.9f});
    chair.SolidBox({0, 0.3f, 0}, {0.8f, 0.6f, 0.7f}, Palette::Danger, 0.12f);
    chair.Box({0, 0.95f, -0.3f}, {0.8f, 0.9f, 0.2f}, Palette::Danger, 0.1f);
    for (float x : {-0.42f, 0.42f}) chair.Box({x, 0.7f, 0}, {0.16f, 0.25f, 0.7f}, Palette::Danger.Scaled(0.85f), 0.07f);
    desk.Add(kit::Extrude(kit::RoundedRect({0.6f, 0.16f}, 0.03f, 2), 0.08f), Gold, {0, 0.88f, 0.32f});
    // A cabinet of trophies against the west wall.
    Assembly cabinet = world.At({b.min.x + t + 0.25f, 0, 31.0f}, 90);
    cabinet.SolidBox({0, 0.9f, 0}, {2.2f, 1.8f, 0.45f}, Palette::Wood, 0.05f);
    for (int shelf = 0; shelf < 2; ++shelf)
        for (int i = shelf; i < 3; i += 2 - shelf) {
            Vec3 p{-0.7f + i * 0.7f, 0.95f + shelf * 0.5f, 0.3f};
            cabinet.Add(kit::Frustum(0.08f, 0.12f, 0.06f, 0, 10), Gold.Scaled(0.85f), p);
            const Vec2 cup[] = {{0.02f, 0}, {0.03f, 0.1f}, {0.13f, 0.2f}, {0.12f, 0.3f}, {0, 0.3f}};
            cabinet.Add(kit::Lathe(cup, 10), Gold, p + Vec3(0, 0.06f, 0));
        }
    props::Plant(world.At({b.min.x + 0.7f, 0, b.max.z - 0.8f}), 1.3f);
    props::Plant(world.At({-11.2f, 0, 35.6f}), 1.2f);
    props::Bench(world.At({-9.0f, 0, b.max.z - t - 0.4f}, 180), Palette::Danger);
    props::Plant(world.At({-5.0f, 0, b.max.z - 0.7f}), 1.1f);
}

void BuildGym(const Assembly& world, const SchoolPlan& plan) {
    const Bounds& b = plan.gym;
    float t = plan.wallThickness * 0.5f;
    Vec2 min{b.min.x + t, b.min.z + t}, max{b.max.x - t, b.max.z - t};
    Vec2 mid = (min + max) * 0.5f;
    FloorCells(world, min, max, 0.5f, 0, [&](int column, int, Vec2 m) {
        if (m.x < min.x + 0.5f || m.x > max.x - 0.5f || m.y < min.y + 0.5f || m.y > max.y - 0.5f)
            return Palette::Danger.Scaled(0.95f);
        return Color::Hex(column % 2 ? 0xEDB576 : 0xE5A866);
    });
    // Court lines painted on the boards: a centre line and a circle.
    FloorStripe(world, {mid.x, min.y + 0.6f}, {mid.x, max.y - 0.6f}, 0.14f, 0.01f, Palette::Paper);
    FloorRing(world, mid, 2.0f, 0.14f, 0.01f, Palette::Paper);
    // Blue mats, a punching bag on its frame, wall bars and a rack of weights.
    for (int i = 0; i < 3; ++i)
        world.Box({min.x + 2.0f + i * 1.9f, 0.06f, max.y - 1.4f}, {1.7f, 0.12f, 1.8f},
                  i % 2 ? Palette::Secondary : Color::Hex(0x2E86D9), 0.05f);
    Assembly bag = world.At({mid.x + 1.5f, 0, mid.y - 1.6f});
    for (float x : {-0.8f, 0.8f}) bag.Box({x, 1.2f, 0}, {0.12f, 2.4f, 0.12f}, Palette::Ink.Scaled(1.6f), 0.04f);
    bag.Box({0, 2.4f, 0}, {1.8f, 0.12f, 0.14f}, Palette::Ink.Scaled(1.6f), 0.04f);
    bag.Add(kit::Capsule(0.3f, 1.1f, 10, 3), Palette::Danger, {0, 1.0f, 0});
    bag.Add(kit::Cylinder(0.015f, 0.35f, 0, 4), Palette::Ink, {0, 2.05f, 0});
    bag.Solid({0, 1.2f, 0}, {1.8f, 2.4f, 0.7f});
    Assembly bars = world.At({max.x, 0, mid.y}, 270);
    for (int i = 0; i < 4; ++i) bars.Box({-2.0f + i * 1.33f, 1.2f, 0.12f}, {0.1f, 2.3f, 0.1f}, Palette::Wood, 0.03f);
    for (int i = 0; i < 5; ++i) bars.Box({0, 0.35f + i * 0.4f, 0.16f}, {4.1f, 0.06f, 0.06f}, Palette::Wood, 0.025f);
    bars.Solid({0, 1.2f, 0.12f}, {4.2f, 2.4f, 0.3f});
    Assembly rack = world.At({mid.x - 2.5f, 0, min.y + 0.5f});
    rack.SolidBox({0, 0.35f, 0}, {1.8f, 0.1f, 0.5f}, Palette::Ink.Scaled(1.6f), 0.03f);
    for (int i = 0; i < 4; ++i) {
        float x = -0.65f + i * 0.43f;
        rack.Add(kit::Cylinder(0.02f, 0.34f, 0, 6), Palette::Ink, {x - 0.17f, 0.46f, 0}, Turn(0, 0, -90));
        for (float e : {-0.15f, 0.15f})
            rack.Add(kit::Cylinder(0.09f, 0.07f, 0, 10), i % 2 ? Palette::Reward : Palette::Go,
                     {x + e - 0.035f, 0.46f, 0}, Turn(0, 0, -90));
    }
    for (float x : {min.x + 0.4f, max.x - 0.6f})
        for (float z : {min.y + 0.4f}) props::Bin(world.At({x, 0, z}), Palette::Secondary);
}

DoorModel BuildDoor(std::string name, const DoorPlan& door, Color color) {
    DoorModel m;
    m.name = std::move(name);
    m.sill = door.sill;
    float leaf = door.width * 0.5f - 0.02f;
    float h = door.height - 0.03f;
    m.leftHinge = {-door.width * 0.5f, 0, 0};
    m.rightHinge = {door.width * 0.5f, 0, 0};
    auto buildLeaf = [&](float dir) {
        MeshData mesh;
        std::vector<Bounds> unused;
        Assembly a(mesh, unused);
        float mid = dir * leaf * 0.5f;
        a.Box({mid, h * 0.5f + 0.01f, 0}, {leaf, h, 0.07f}, Lighter(color, 0.15f), 0.03f);
        // A window and a panel that show on both faces, and a handle through the leaf.
        a.Box({mid, h * 0.72f, 0}, {leaf * 0.56f, 0.6f, 0.1f}, Color::Hex(0xBFE9FF), 0.02f);
        a.Box({mid, h * 0.28f, 0}, {leaf * 0.7f, 0.6f, 0.09f}, color.Scaled(0.88f), 0.02f);
        a.Box({dir * (leaf - 0.12f), 1.0f, 0}, {0.07f, 0.14f, 0.16f}, Gold, 0.03f);
        return mesh;
    };
    m.leftLeaf = buildLeaf(1);
    m.rightLeaf = buildLeaf(-1);
    // The chain hangs across both leaves on the corridor side, in links turned alternately.
    {
        std::vector<Bounds> unused;
        Assembly a(m.chain, unused);
        const int links = 7;
        for (int i = 0; i < links; ++i) {
            float x = -0.78f + 1.56f * float(i) / float(links - 1);
            float sag = 0.1f * (1 - std::pow(x / 0.78f, 2.0f));
            a.Add(kit::Torus(0.095f, 0.024f, 6, 3), Color::Hex(0xAEB6C8), {x, -sag, 0},
                  i % 2 ? Turn(90, 0, 0) * AngleAxis(90, Axis::Up) : Turn(90, 0, 0), Vec3(1.3f, 1, 1));
        }
    }
    {
        std::vector<Bounds> unused;
        Assembly a(m.padlock, unused);
        a.Box({0, -0.09f, 0}, {0.26f, 0.22f, 0.1f}, Gold, 0.04f);
        a.Add(kit::Torus(0.08f, 0.022f, 12, 5), Color::Hex(0xAEB6C8), {0, 0.04f, 0}, Turn(90, 0, 0));
        a.Add(kit::Sphere(0.025f, 6, 4), Palette::Ink, {0, -0.09f, 0.055f});
    }
    {
        std::vector<Bounds> unused;
        Assembly a(m.key, unused);
        a.Add(kit::Torus(0.07f, 0.025f, 12, 5), Gold, {-0.12f, 0, 0}, Turn(90, 0, 0));
        a.Box({0.06f, 0, 0}, {0.22f, 0.035f, 0.035f}, Gold, 0.015f);
        a.Box({0.15f, -0.045f, 0}, {0.03f, 0.06f, 0.035f}, Gold, 0.01f);
        a.Box({0.11f, -0.04f, 0}, {0.03f, 0.05f, 0.035f}, Gold, 0.01f);
    }
    m.padlockAt = {0, 0.98f, 0.14f};
    m.chainAt = m.padlockAt + Vec3(0, 0.08f, -0.06f);
    m.keyAt = {0.1f, 0.9f, 0.35f};
    Bounds local{{-door.width * 0.5f, 0, -0.06f}, {door.width * 0.5f, door.height, 0.06f}};
    m.closedBox = local.Transformed(door.sill.ToMatrix());
    return m;
}

MeshData BuildCorridorRoof(const SchoolPlan& plan) {
    MeshData mesh;
    std::vector<Bounds> unused;
    Assembly a(mesh, unused);
    const Bounds& c = plan.corridor.floor;
    float length = c.max.z - c.min.z;
    float z0 = c.min.z;
    // Beams across, and a red roof in two sloping halves over them.
    for (int i = 0; i <= 9; ++i)
        a.Box({0, 2.75f, z0 + length * float(i) / 9}, {c.max.x - c.min.x + 0.6f, 0.2f, 0.25f}, Palette::Wood, 0.05f);
    const float eaves = 3.0f, rise = 0.3f; // metres up per metre in from the eaves
    const float halfWidth = (c.max.x - c.min.x) * 0.5f + 0.4f;
    for (float side : {-1.0f, 1.0f})
        a.Box({side * halfWidth * 0.5f, eaves, z0 + length * 0.5f}, {halfWidth + 0.1f, 0.14f, length + 0.6f},
              Palette::Brick, 0.06f);
    for (Vertex& v : mesh.vertices)
        if (v.position.y > eaves - 0.1f) v.position.y += (halfWidth - std::abs(v.position.x)) * rise;
    kit::RecomputeNormals(mesh);
    return mesh;
}

Vec3 SignPastDoor(const DoorPlan& door) {
    return {0, 0, door.width * 0.5f + 0.3f};
}

float DoorSignWidth(RoomTheme theme) {
    return BladeSignWidth(SignWord(theme));
}

} // namespace hr::school

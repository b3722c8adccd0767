// What the children leave in a classroom between lessons: bags hung on the chairs, books on the desks,
// and the last lesson's words in chalk on the board.

#include <array>
#include <string_view>

#include "art/Palette.h"
#include "art/kit/Lettering.h"
#include "art/kit/Shapes.h"
#include "art/school/Rooms.h"

namespace hr::school {
namespace {

constexpr float DeskTop = 0.56f;  // a child's desk, as the props build it
constexpr float SeatBack = 0.19f; // how far behind the seat's middle its back stands
constexpr Color Chalk = Color::Hex(0xF4F1E6);

constexpr std::array<Color, 6> BagColours = {Palette::ClothRed,  Palette::ClothBlue,   Palette::ClothYellow,
                                             Palette::ClothTeal, Palette::ClothPurple, Palette::ClothOrange};
constexpr std::array<Color, 4> CoverColours = {Palette::Secondary, Palette::Danger, Palette::Go, Palette::Reward};

// A few words of chalk for each room: what was on the board last.
std::string_view WordsFor(RoomTheme theme) {
    switch (theme) {
    case RoomTheme::Art: return "DRAW!";
    case RoomTheme::Math: return "2+3=5";
    case RoomTheme::Physics: return "MAGNETS";
    case RoomTheme::Science: return "PLANTS";
    case RoomTheme::History: return "LONG AGO";
    case RoomTheme::Gk: return "QUIZ!";
    }
    return {};
}

// The things are seen from across a room or over its walls, and the follow view shows several rooms
// at once: plain blocks of a dozen triangles each keep a room's things to a few hundred.
MeshData Block(Vec3 size) {
    const Vec2 h{size.x * 0.5f, size.y * 0.5f};
    const std::array<Vec2, 4> outline = {Vec2(-h.x, -h.y), Vec2(h.x, -h.y), Vec2(h.x, h.y), Vec2(-h.x, h.y)};
    MeshData block = kit::Extrude(outline, size.z);
    for (Vertex& v : block.vertices) v.position.z -= size.z * 0.5f;
    return block;
}

// A bag hung by its straps over a chair's back, its flap over the top.
void HungBag(const Assembly& chair, Color colour) {
    const float behind = -SeatBack - 0.1f;
    chair.Add(Block({0.3f, 0.3f, 0.12f}), colour, {0, 0.44f, behind});
    chair.Add(Block({0.31f, 0.05f, 0.15f}), colour.Scaled(1.1f), {0, 0.6f, behind - 0.01f});
}

// A closed book lying on a desk by the paper, a little askew.
void Book(const Assembly& desk, float width, Color cover, float skew) {
    desk.At({width * 0.25f, DeskTop, 0.02f}, skew).Add(Block({0.22f, 0.035f, 0.28f}), cover, {0, 0.018f, 0});
}

} // namespace

void BuildClassroomThings(const Assembly& world, const ClassroomPlan& room, const InnerPlan& inner) {
    const Assembly f = world.At(room.frame);
    // Each room leaves its own few things, so no two rooms look alike.
    const std::size_t turn = std::size_t(room.theme);
    for (std::size_t i = turn % 4; i < inner.seats.size(); i += 4)
        HungBag(f.At(inner.seats[i]), BagColours[(i + turn) % BagColours.size()]);
    for (std::size_t i = (turn % 2) * 2; i + 1 < inner.seats.size(); i += 4) {
        const Spot& seat = inner.seats[i];
        const Vec3 pair = (seat.position + inner.seats[i + 1].position) * 0.5f;
        const float width = glm::distance(seat.position, inner.seats[i + 1].position) + 0.8f;
        const float skew = float(int((i + turn) % 3) - 1) * 12;
        Book(f.At(pair + Vec3(0, 0, 0.45f), seat.yaw), width, CoverColours[(i / 2 + turn) % CoverColours.size()], skew);
    }
    // The board's face stands a few centimetres into the room from its spot; the chalk lies on it, a
    // little above the board's middle.
    f.Add(kit::FlatLettering(WordsFor(room.theme), 0.3f), Chalk, inner.chalkboard.position + Vec3(0, 0.1f, -0.04f));
}

} // namespace hr::school

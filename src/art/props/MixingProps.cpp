/*
 * Turns outlines of radius and height into bottles and bowls, and assembles the table from boxes.
 * Glass and liquid are separate meshes that share one frame, so they line up when placed at the
 * same spot. Bottle parts are shifted down by BottleBase to put the grip at the origin, while the
 * bowl and table keep y = 0 as their base.
 */
#include "art/props/MixingProps.h"

#include "art/Palette.h"
#include "art/kit/Assembly.h"
#include "art/kit/Shapes.h"

namespace hr::props {

namespace {
constexpr int Round = 18;
constexpr float Glass = 0.006f; // wall thickness

// The bottle's outline, base to mouth, with its base at y = 0.
constexpr float NeckRadius = 0.019f;
// Only the outer surface is outlined, starting and ending on the axis. The liquid's outline
// repeats some of these heights and radii by hand, so a change of shape here has to be carried
// over there.
const Vec2 BottleOutline[] = {
    {0, 0},
    {BottleRadius * 0.9f, 0},
    {BottleRadius, 0.012f},
    {BottleRadius, 0.12f},
    {BottleRadius * 0.86f, 0.15f},
    {NeckRadius * 1.25f, 0.18f},
    {NeckRadius, 0.2f},
    {NeckRadius, BottleHeight - 0.008f},
    {NeckRadius * 1.25f, BottleHeight - 0.004f},
    {NeckRadius * 1.2f, BottleHeight},
    {0, BottleHeight},
};

// Takes the mesh by value and returns the moved copy. Normals need no change, because a shift
// doesn't turn them.
MeshData Lifted(MeshData mesh, Vec3 by) {
    for (auto& v : mesh.vertices) v.position += by;
    return mesh;
}
} // namespace

// After the shift the base lies at -0.07 and the mouth at 0.23 - 0.07 = 0.16.
MeshData GlassBottle() {
    MeshData glass = Lifted(kit::Lathe(BottleOutline, Round), {0, -BottleBase, 0});
    kit::RecomputeNormals(glass);
    kit::Paint(glass, Palette::White);
    glass.name = "GlassBottle";
    return glass;
}

// Follows the bottle's outline from inside, one wall thickness in: 0.042 - 0.006 = 0.036 at the
// body. The narrow neck gives up only half of that, leaving a radius of 0.016. The shift must
// equal the glass's, or the liquid would show through the wall.
MeshData BottleLiquid() {
    const Vec2 inside[] = {
        {0, Glass},
        {BottleRadius - Glass, Glass},
        {BottleRadius - Glass, 0.12f},
        {BottleRadius * 0.86f - Glass, 0.15f},
        {NeckRadius - Glass * 0.5f, 0.19f},
        {NeckRadius - Glass * 0.5f, BottleHeight - 0.002f},
        {0, BottleHeight - 0.002f},
    };
    MeshData liquid = Lifted(kit::Lathe(inside, Round), {0, -BottleBase, 0});
    kit::Paint(liquid, Palette::White);
    liquid.name = "BottleLiquid";
    return liquid;
}

// Starts 12 mm below the mouth, at 0.148 from the grip, so 18 mm of its 30 mm stands out.
MeshData BottleStopper() {
    const kit::Part parts[] = {
        {kit::Frustum(NeckRadius * 0.9f, NeckRadius * 1.15f, 0.03f, 0.004f, 12),
         Palette::Wood,
         {0, BottleHeight - BottleBase - 0.012f, 0}},
    };
    MeshData stopper = kit::Assemble(parts, {.floorReach = 0});
    stopper.name = "BottleStopper";
    return stopper;
}

// Unlike the bottle, this outline climbs the outside, crosses the rim and comes back down the
// inside, which gives the wall real thickness. The floor is 0.012 + 0.006 = 0.018 thick at the
// middle.
MeshData GlassBowl() {
    const Vec2 outline[] = {
        {0, 0},
        {BowlRadius * 0.45f, 0},
        {BowlRadius * 0.55f, 0.012f},
        {BowlRadius * 0.85f, BowlHeight * 0.45f},
        {BowlRadius, BowlHeight},
        {BowlRadius - Glass, BowlHeight},
        {BowlRadius * 0.85f - Glass, BowlHeight * 0.45f},
        {BowlRadius * 0.55f - Glass, 0.012f + Glass},
        {0, 0.012f + Glass},
    };
    MeshData bowl = kit::Lathe(outline, 28);
    kit::Paint(bowl, Palette::White);
    bowl.name = "GlassBowl";
    return bowl;
}

// The first three points are the bowl's inner wall, so they must change together with it. The top
// stops 1 cm below the rim.
MeshData BowlLiquid() {
    const Vec2 inside[] = {
        {0, 0.012f + Glass},
        {BowlRadius * 0.55f - Glass, 0.012f + Glass},
        {BowlRadius * 0.85f - Glass, BowlHeight * 0.45f},
        {BowlRadius - Glass * 1.5f, BowlHeight - 0.01f},
        {0, BowlHeight - 0.01f},
    };
    MeshData liquid = kit::Lathe(inside, 28);
    kit::Paint(liquid, Palette::White);
    liquid.name = "BowlLiquid";
    return liquid;
}

MeshData MixingTable(float width, float depth) {
    constexpr float Top = 0.05f, Leg = 0.045f, Lip = 0.025f;
    // Leg centres stand 8 cm in from the edges, and the shelf spans from centre to centre: a width
    // of 1.2 gives legs at ±0.52 and a shelf 1.04 long. Both sizes must exceed 0.16, or the
    // shelf's would reach zero or less.
    const float legX = width * 0.5f - 0.08f, legZ = depth * 0.5f - 0.08f;
    const float legHeight = MixingTableHeight - Top;
    const Color frame = Palette::Wood.Scaled(0.82f);
    const Color top = Color::Hex(0xF4F1EA);
    const kit::Part parts[] = {
        {kit::RoundedBox({width, Top, depth}, 0.015f), top, {0, MixingTableHeight - Top * 0.5f, 0}},
        {kit::RoundedBox({width + 0.02f, Lip, 0.03f}, 0.01f), frame, {0, MixingTableHeight + Lip * 0.3f, depth * 0.5f}},
        {kit::RoundedBox({width + 0.02f, 0.06f, 0.03f}, 0.01f), frame, {0, MixingTableHeight - 0.06f, -depth * 0.5f}},
        {kit::RoundedBox({Leg, legHeight, Leg}, 0.01f), frame, {-legX, legHeight * 0.5f, -legZ}},
        {kit::RoundedBox({Leg, legHeight, Leg}, 0.01f), frame, {legX, legHeight * 0.5f, -legZ}},
        {kit::RoundedBox({Leg, legHeight, Leg}, 0.01f), frame, {-legX, legHeight * 0.5f, legZ}},
        {kit::RoundedBox({Leg, legHeight, Leg}, 0.01f), frame, {legX, legHeight * 0.5f, legZ}},
        {kit::RoundedBox({width - 0.16f, 0.03f, depth - 0.16f}, 0.01f), frame, {0, 0.16f, 0}},
    };
    MeshData table = kit::Assemble(parts);
    table.name = "MixingTable";
    return table;
}

} // namespace hr::props

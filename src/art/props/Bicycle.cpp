/*
 * Builds the bicycle and the course furniture as meshes, each from a list of simple kit shapes
 * that kit::Assemble joins into one. The bicycle's measures come from a RideFit: LayOutBicycle
 * turns it into axle positions and the handlebar's pivot, and the frame and the handlebar both
 * call it, so they agree on where they meet. The frame stays in the fit's own coordinates, while
 * the wheel, crank and handlebar are built around the origin and have to be moved to their axle or
 * pivot. The same fit must therefore be passed to all of them.
 */
#include "art/props/Bicycle.h"

#include <array>

#include "art/Palette.h"
#include "art/kit/Assembly.h"
#include "art/kit/Shapes.h"

namespace hr::props {
namespace {

// The base thickness of the bicycle's tubes; the frame and handlebar scale it per tube, so
// changing it thickens them together.
constexpr float TubeRadius = 0.024f;
const Color Chrome = Color::Hex(0xC9CEDD);
const Color Rubber = Color::Hex(0x3A3C56);

MeshData Rod(Vec3 from, Vec3 to, float radius) {
    const std::array<Vec3, 2> points{from, to};
    return kit::Tube(points, radius, radius, 8, 1);
}

} // namespace

// The axles sit one wheel radius above y = 0, so the tyres rest on the ground. With the crank at z
// = 0 and a wheel base of 1, the rear axle lands at z = -0.42 and the front one at 0.58.
BicycleLayout LayOutBicycle(const RideFit& fit) {
    BicycleLayout l;
    const float r = fit.wheelRadius;
    l.rearAxle = {0, r, fit.crank.z - fit.wheelBase * 0.42f};
    l.frontAxle = {0, r, l.rearAxle.z + fit.wheelBase};
    l.headTop = {0, fit.grip.y - 0.12f, fit.grip.z - 0.1f};
    return l;
}

MeshData BicycleFrame(const RideFit& fit, Color paint) {
    const BicycleLayout l = LayOutBicycle(fit);
    const Vec3 seatTop = fit.saddle + Vec3(0, -0.06f, -0.02f);
    // A point 30% of the way from the head's top to the front axle. The fork blades run on from
    // here along the same line, so head tube and fork look like one straight piece.
    const Vec3 headBottom = l.headTop + (l.frontAxle - l.headTop) * 0.3f;
    // The top tube and the rear stay both start here, a little below the seat tube's end, so the
    // two joints coincide.
    const Vec3 topJoin = seatTop + Vec3(0, -0.04f, 0.02f);
    std::vector<kit::Part> parts = {
        {Rod(fit.crank, seatTop, TubeRadius), paint},
        {Rod(topJoin, l.headTop + Vec3(0, -0.04f, 0), TubeRadius), paint},
        {Rod(fit.crank, headBottom, TubeRadius * 1.15f), paint},
        {Rod(l.headTop, headBottom, TubeRadius * 1.3f), paint},
        {Rod(fit.crank, l.rearAxle, TubeRadius * 0.75f), paint},
        {Rod(topJoin, l.rearAxle, TubeRadius * 0.7f), paint},
        // The fork, both blades.
        {Rod(headBottom + Vec3(-0.045f, 0, 0), l.frontAxle + Vec3(-0.045f, 0, 0), TubeRadius * 0.8f), Chrome},
        {Rod(headBottom + Vec3(0.045f, 0, 0), l.frontAxle + Vec3(0.045f, 0, 0), TubeRadius * 0.8f), Chrome},
        // Seat post and saddle.
        {Rod(seatTop, fit.saddle, TubeRadius * 0.7f), Chrome},
        {kit::RoundedBox({0.14f, 0.05f, 0.26f}, 0.024f), Rubber, fit.saddle + Vec3(0, 0.02f, -0.02f)},
        // Mudguard over the rear wheel and a basket-less rack.
        {Rod(l.rearAxle + Vec3(0, fit.wheelRadius + 0.06f, 0.1f), l.rearAxle + Vec3(0, fit.wheelRadius + 0.04f, -0.22f),
             0.035f),
         paint.Scaled(0.85f)},
        {kit::RoundedBox({0.05f, 0.09f, 0.03f}, 0.01f), Palette::Danger,
         l.rearAxle + Vec3(0, fit.wheelRadius + 0.03f, -0.3f)},
    };
    return kit::Assemble(parts);
}

// The tyre ring reaches r - 0.028 + 0.03, about 2 mm past the wheel radius, and the rim ring
// overlaps the tyre's inner side so no gap shows. The radius has to stay well above 0.07, or the
// spokes would have no length left.
MeshData BicycleWheel(const RideFit& fit, Color rim) {
    const float r = fit.wheelRadius;
    std::vector<kit::Part> parts = {
        {kit::Torus(r - 0.028f, 0.03f, 28, 8), Rubber, {0, 0, 0}, {0, 0, 90}},
        {kit::Torus(r - 0.062f, 0.012f, 28, 6), rim, {0, 0, 0}, {0, 0, 90}},
        {kit::Cylinder(0.035f, 0.1f, 0.01f, 10), Chrome, {-0.05f, 0, 0}, {0, 0, -90}},
    };
    // Eight spokes 45 degrees apart, from 0 to 315, close the circle. Each starts on the axle and
    // ends at r - 0.07, inside the rim ring, which hides its tip.
    for (int i = 0; i < 8; ++i)
        parts.push_back({kit::Cylinder(0.005f, r - 0.07f, 0, 4), Chrome, {0, 0, 0}, {float(i) * 45.0f, 0, 0}});
    return kit::Assemble(parts);
}

// Each arm is a box centred half its length from the axle, so it ends exactly at crankRadius,
// where its pedal is centred. The arms point opposite ways, the one at -x up and the one at +x
// down, half a turn apart.
MeshData BicycleCrank(const RideFit& fit) {
    const float arm = fit.crankRadius;
    const std::vector<kit::Part> parts = {
        {kit::Cylinder(0.07f, 0.02f, 0.005f, 18), Chrome, {0.07f, 0, 0}, {0, 0, -90}},
        {kit::Cylinder(0.015f, 0.2f, 0.004f, 8), Chrome, {-0.1f, 0, 0}, {0, 0, -90}},
        {kit::RoundedBox({0.025f, arm, 0.03f}, 0.008f), Chrome, {-0.1f, arm * 0.5f, 0}},
        {kit::RoundedBox({0.025f, arm, 0.03f}, 0.008f), Chrome, {0.1f, -arm * 0.5f, 0}},
        {kit::RoundedBox({0.1f, 0.025f, 0.07f}, 0.008f), Rubber, {-0.15f, arm, 0}},
        {kit::RoundedBox({0.1f, 0.025f, 0.07f}, 0.008f), Rubber, {0.15f, -arm, 0}},
    };
    return kit::Assemble(parts);
}

MeshData Handlebar(const RideFit& fit, Color grips) {
    const BicycleLayout l = LayOutBicycle(fit);
    // From the pivot to the middle of the bar. LayOutBicycle puts the pivot 0.12 below and 0.1
    // behind the grip, so this stem rises 0.12 and reaches 0.1 forward whatever the rider's size.
    const Vec3 grip = fit.grip - l.headTop;
    const float w = fit.gripHalfWidth;
    // The grips are laid along x from their ends, each centred where the fist closes.
    const Vec3 left = SportClips::BarGrip(fit, -1) - l.headTop, right = SportClips::BarGrip(fit, 1) - l.headTop;
    // Both capsules get the same +0.06 shift, half their 0.12 length, because the same quarter
    // turn lays both of them towards -x. Mirroring the sign for one hand would push that grip off
    // its fist.
    const std::vector<kit::Part> parts = {
        {Rod({0, 0, 0}, grip, TubeRadius * 0.9f), Chrome},
        {Rod(left, right, TubeRadius * 0.8f), Chrome},
        {kit::Capsule(0.028f, 0.12f, 10, 3), grips, left + Vec3(0.06f, 0, 0), {0, 0, 90}},
        {kit::Capsule(0.028f, 0.12f, 10, 3), grips, right + Vec3(0.06f, 0, 0), {0, 0, 90}},
        {kit::Sphere(0.03f, 10, 6), Palette::Reward, grip + Vec3(w - 0.1f, 0.03f, -0.04f)},
    };
    return kit::Assemble(parts);
}

MeshData TrafficCone() {
    const std::vector<kit::Part> parts = {
        {kit::RoundedBox({0.36f, 0.04f, 0.36f}, 0.015f), Palette::Brick, {0, 0.02f, 0}},
        {kit::Frustum(0.15f, 0.03f, 0.46f, 0.01f, 16), Color::Hex(0xFF8A3D), {0, 0.04f, 0}},
        {kit::Frustum(0.112f, 0.092f, 0.07f, 0.004f, 16), Palette::White, {0, 0.17f, 0}},
        {kit::Frustum(0.075f, 0.058f, 0.06f, 0.004f, 16), Palette::White, {0, 0.3f, 0}},
    };
    return kit::Assemble(parts);
}

// The posts are centred on the lane's edges, so the clear opening is 0.16 less than `width`. The
// banner hangs from height + 0.1 down to height - 0.4: an arch 3 high leaves 2.6 to ride under.
MeshData FinishArch(float width, float height) {
    const float half = width * 0.5f;
    const std::vector<kit::Part> parts = {
        {kit::RoundedBox({0.16f, height, 0.16f}, 0.05f), Palette::Secondary, {-half, height * 0.5f, 0}},
        {kit::RoundedBox({0.16f, height, 0.16f}, 0.05f), Palette::Secondary, {half, height * 0.5f, 0}},
        {kit::RoundedBox({width + 0.3f, 0.5f, 0.12f}, 0.06f), Palette::Paper, {0, height - 0.15f, 0}},
        {kit::RoundedBox({width + 0.4f, 0.08f, 0.16f}, 0.03f), Palette::Go, {0, height + 0.14f, 0}},
        {kit::Sphere(0.14f, 12, 8), Palette::Reward, {-half, height + 0.16f, 0}},
        {kit::Sphere(0.14f, 12, 8), Palette::Reward, {half, height + 0.16f, 0}},
    };
    return kit::Assemble(parts);
}

// The block is centred along z, so kerbs laid end to end need their origins `length` apart.
MeshData Kerb(float length, Color colour) {
    const std::vector<kit::Part> parts = {
        {kit::RoundedBox({0.22f, 0.14f, length}, 0.04f), colour, {0, 0.07f, 0}},
    };
    return kit::Assemble(parts);
}

} // namespace hr::props

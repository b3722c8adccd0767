/*
 * Builds balls by painting patterns onto spheres, and a hoop in three separate meshes. The base
 * coat goes on before the patterned one, since it covers the whole mesh. The stand has the ring's
 * height built in, while the rim and net are made round their own origin and need placing at that
 * height.
 */
#include "art/props/SportsProps.h"

#include <cmath>

#include "art/Palette.h"
#include "art/kit/Assembly.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"

namespace hr::props {

MeshData Football() {
    MeshData ball = kit::Sphere(FootballRadius, 20, 14);
    kit::Paint(ball, Palette::White);
    // Dark patches round the twelve corners of an icosahedron, as a ball is stitched.
    const float t = 1.618f;
    const Vec3 patches[] = {{0, 1, t},  {0, -1, t},  {0, 1, -t}, {0, -1, -t}, {1, t, 0},  {-1, t, 0},
                            {1, -t, 0}, {-1, -t, 0}, {t, 0, 1},  {-t, 0, 1},  {t, 0, -1}, {-t, 0, -1}};
    // Both directions are normalised, so only the angle counts: a cosine above 0.965 means within
    // about 15 degrees of a corner. Neighbouring corners are some 63 degrees apart, so patches
    // stay separate.
    kit::PaintWhere(ball, Palette::Ink, [&](Vec3 p) {
        for (Vec3 d : patches)
            if (glm::dot(glm::normalize(p), glm::normalize(d)) > 0.965f) return true;
        return false;
    });
    kit::BakeShade(ball);
    return ball;
}

MeshData Basketball() {
    MeshData ball = kit::Sphere(BasketballRadius, 20, 14);
    kit::Paint(ball, Palette::ClothOrange);
    // The seams: round the middle, across it, and two curves either side.
    kit::PaintWhere(ball, Palette::Ink, [](Vec3 p) {
        const Vec3 n = glm::normalize(p);
        const float seam = 0.07f;
        // On the unit sphere the first two tests give bands round the great circles y = 0 and x =
        // 0. The third gives a pair of smaller circles, where |z| lies between 0.664 and 0.776.
        return std::abs(n.y) < seam || std::abs(n.x) < seam || std::abs(std::abs(n.z) - 0.72f) < seam * 0.8f;
    });
    kit::BakeShade(ball);
    return ball;
}

MeshData HoopStand(float ringHeight) {
    const Color steel = Palette::ClothCharcoal;
    // The stand lies towards -x from the ring, and the backboard's front face is at x = board. The
    // red panel comes 15 mm forward of it and the smaller white one 18.5 mm, so a red frame 5 cm
    // wide shows without the faces coinciding.
    const float pole = -HoopStandBack, board = -HoopBoardBack;
    const kit::Part parts[] = {
        {kit::RoundedBox({0.22f, ringHeight + 0.35f, 0.22f}, 0.06f), steel, {pole, (ringHeight + 0.35f) * 0.5f, 0}},
        {kit::Cylinder(0.34f, 0.12f, 0.03f), steel, {pole, 0, 0}},
        {kit::RoundedBox({0.75f, 0.14f, 0.14f}, 0.05f), steel, {(pole + board) * 0.5f, ringHeight + 0.25f, 0}},
        {kit::RoundedBox({0.08f, 1.1f, 1.7f}, 0.04f), Palette::White, {board - 0.04f, ringHeight + 0.35f, 0}},
        {kit::RoundedBox({0.02f, 0.5f, 0.6f}, 0.01f), Palette::Danger, {board + 0.005f, ringHeight + 0.22f, 0}},
        {kit::RoundedBox({0.021f, 0.4f, 0.5f}, 0.01f), Palette::White, {board + 0.008f, ringHeight + 0.22f, 0}},
        {kit::RoundedBox({0.22f, 0.04f, 0.1f}, 0.01f), Palette::ClothOrange, {board + 0.1f, ringHeight - 0.01f, 0}},
    };
    return kit::Assemble(parts);
}

MeshData HoopRim() {
    const kit::Part parts[] = {{kit::Torus(HoopRingRadius, HoopRimTube, 20, 6), Palette::ClothOrange}};
    return kit::Assemble(parts);
}

MeshData HoopNet() {
    // A tapering sleeve of cords: the lathe's bands alternate white and a faint blue for the mesh.
    const Vec2 profile[] = {{HoopRingRadius, 0.0f}, {0.27f, -0.16f}, {0.22f, -0.32f}, {0.2f, -0.45f}};
    MeshData net = kit::Lathe(profile, 14);
    kit::Paint(net, Palette::White);
    kit::PaintWhere(net, Color::Hex(0xDCE8FF), [](Vec3 p) {
        const float a = std::atan2(p.z, p.x);
        // The angle term spans 14 units a turn, matching the lathe's 14 sides, and the height term
        // slants the stripes. At angle 0, y = 0 gives 0 and is tinted; y = -0.16 gives 0.92 and
        // stays white.
        return std::fmod(std::abs(a * 7 / Pi + p.y * 12), 1.0f) < 0.45f;
    });
    return net;
}

} // namespace hr::props

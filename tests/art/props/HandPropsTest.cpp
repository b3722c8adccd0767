/*
 * Checks that the spray can is modelled around the point where it is held, and that the grip point
 * computed for a hand lies within that hand on built figures.
 */
#include "art/props/HandProps.h"

#include <gtest/gtest.h>

#include "art/MeshChecks.h"
#include "art/cast/Cast.h"
#include "art/cast/CastBones.h"
#include "art/cast/FigureBuilder.h"

namespace hr {
namespace {

TEST(HandProps, SprayCanIsGrippedAtItsOriginAndFitsAChildsHand) {
    MeshData can = props::SprayCan(Palette::Danger);
    EXPECT_EQ(test::WindingFault(can), std::nullopt);
    Bounds b = can.ComputeBounds();
    // The origin has to fall between the can's bottom and top, since that is where the hand closes
    // round it.
    EXPECT_LT(b.min.y, 0);
    EXPECT_GT(b.max.y, 0);
    EXPECT_LT(b.Size().y, 0.2f);
    EXPECT_LT(std::abs(b.Center().x), 1e-3f);
    EXPECT_FALSE(can.IsSkinned());
}

TEST(HandProps, TheGripSitsInsideEachHand) {
    for (const Figure& f : {Cast::Sprayer(), Cast::MaleTeacher()}) {
        CharacterModel m = BuildFigure(f);
        for (float side : {-1.0f, 1.0f}) {
            // The plan stores the wrist of the negative side; the other one is its mirror image.
            Vec3 wrist = side < 0 ? m.plan.wrist : Mirror(m.plan.wrist);
            Vec3 grip = wrist + HandGrip(m.plan, side);
            int hand = 0, near = 0;
            for (const Vertex& v : m.mesh.vertices) {
                // Requiring nearly full weight leaves out vertices shared with another bone, which
                // may lie too far from the grip.
                bool inHand =
                    v.bones[0] == (side < 0 ? CastBone::HandLIndex : CastBone::HandRIndex) && v.weights.x > 0.99f;
                if (!inHand) continue;
                ++hand;
                near += glm::distance(v.position, grip) < 1.2f * m.plan.handSize;
            }
            // Without this, a hand with no matching vertices would pass the next check as 0 == 0.
            EXPECT_GT(hand, 0);
            EXPECT_EQ(near, hand) << f.name << ": every vertex of the hand is around the grip";
        }
    }
}

} // namespace
} // namespace hr

/*
 * Checks the rings and markers drawn on the ground, from bare geometry up to animated objects.
 * GroundRing is tested on its vertices alone, by turning each into a clock angle. DwellRing and
 * EntranceMarker are built in a world, where progress, occupancy and passing time are fed in and
 * the resulting meshes, scales and positions are read back.
 */
#include "art/effects/GroundMarkers.h"

#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "art/Palette.h"
#include "engine/WorldFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {
namespace {

constexpr float Inner = 0.5f, Outer = 0.8f;

// The angle of a point round the ring, clockwise from straight ahead (+z) seen from above, in 0..360.
float ClockAngle(Vec3 p) {
    // Passing x before z measures from +z and turns towards +x: straight ahead gives 0, +x gives
    // 90.
    float degrees = std::atan2(p.x, p.z) * RadToDeg;
    // atan2 gives -180 to 180, so the left half is moved up: -90 becomes 270. The small margin
    // keeps a starting vertex that rounding has put just left of +z at about 0; without it that
    // vertex would read as nearly 360 and become the largest angle.
    return degrees < -1e-3f ? degrees + 360 : degrees;
}

float LargestAngle(const MeshData& ring) {
    // A ring with no vertices gives 0.
    float largest = 0;
    for (const Vertex& v : ring.vertices) largest = std::max(largest, ClockAngle(v.position));
    return largest;
}

TEST(GroundRing, CoversTheShareOfATurnItIsGivenClockwiseFromStraightAhead) {
    struct Case {
        float fraction;
        float degrees; // how far round the arc should reach
    };
    // The expected reach is the fraction of 360 degrees, so 0.7 gives 252.
    for (Case c : {Case{0.25f, 90}, Case{0.5f, 180}, Case{0.7f, 252}}) {
        MeshData ring = effects::GroundRing(Inner, Outer, c.fraction, {});
        ASSERT_GT(ring.TriangleCount(), 0u) << c.fraction;
        EXPECT_NEAR(LargestAngle(ring), c.degrees, 0.5f) << c.fraction;
        // A quarter turn clockwise from +z sweeps to +x: nothing of it lies to the left.
        if (c.fraction <= 0.5f) {
            // Holds only up to half a turn; beyond 180 degrees the arc rightly enters negative x.
            for (const Vertex& v : ring.vertices) EXPECT_GE(v.position.x, -1e-4f) << c.fraction;
        }
    }
}

TEST(GroundRing, LiesFlatBetweenItsRadiiFacingUp) {
    // Vertices come in pairs, one on each radius, so in the closing check the second to last is
    // the partner of the first and must meet it.
    MeshData ring = effects::GroundRing(Inner, Outer, 1, {});
    for (const Vertex& v : ring.vertices) {
        EXPECT_FLOAT_EQ(v.position.y, 0);
        float r = glm::length(Vec2(v.position.x, v.position.z));
        EXPECT_TRUE(std::abs(r - Inner) < 1e-4f || std::abs(r - Outer) < 1e-4f) << r;
        EXPECT_EQ(v.normal, Axis::Up);
    }
    // A full ring closes on itself.
    EXPECT_NEAR(glm::distance(ring.vertices.front().position, ring.vertices[ring.vertices.size() - 2].position), 0,
                1e-4f);
}

TEST(GroundRing, HoldsItsShareInsideZeroToOne) {
    // NaN fails every comparison, so an ordinary clamp would let it through into the vertex
    // positions. It has to count as empty.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float empty : {0.0f, -0.3f, nan}) EXPECT_EQ(effects::GroundRing(Inner, Outer, empty, {}).TriangleCount(), 0u);
    EXPECT_EQ(effects::GroundRing(Inner, Outer, 1.7f, {}).TriangleCount(),
              effects::GroundRing(Inner, Outer, 1, {}).TriangleCount());
}

class DwellRingTest : public testing::WorldTest {};

TEST_F(DwellRingTest, ItsFillFollowsProgressAndStaysInsideZeroToOne) {
    Object& spot = world.CreateObject("Spot");
    effects::DwellRing& ring = effects::AddDwellRing(spot);
    Frame();
    EXPECT_EQ(ring.FillMesh()->TriangleCount(), 0u) << "a new ring starts empty";

    // No frame runs between setting the progress and reading the mesh, so the fill must be up to
    // date at once. The mesh is also fetched anew each time instead of being held across a change.
    ring.SetProgress(0.25f);
    std::size_t quarter = ring.FillMesh()->TriangleCount();
    ring.SetProgress(0.75f);
    std::size_t most = ring.FillMesh()->TriangleCount();
    EXPECT_GT(quarter, 0u);
    EXPECT_GT(most, quarter);
    // Three quarters of 360 degrees.
    EXPECT_NEAR(LargestAngle(ring.FillMesh()->Data()), 270, 0.5f);

    ring.SetProgress(3);
    // Progress itself is held in range, not just the mesh drawn from it, so callers read back 1
    // and not 3.
    EXPECT_EQ(ring.Progress(), 1);
    ring.SetProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(ring.Progress(), 0);
    EXPECT_EQ(ring.FillMesh()->TriangleCount(), 0u);
}

TEST_F(DwellRingTest, AnEntranceMarkerBreathesAndBobsAndSettlesBackEachCycle) {
    Object& corridor = world.CreateObject("Corridor");
    effects::EntranceMarker& marker = effects::AddEntranceMarker(corridor, {2, 0, 3}, nullptr, {1, 0.8f, 0.2f, 1});
    EXPECT_EQ(marker.object().transform().Position(), Vec3(2, 0, 3));
    Frame();
    // A copy, so it keeps the resting height while the marker moves on.
    Vec3 restArrow = marker.arrow->localPosition;
    EXPECT_GT(restArrow.y, 1) << "the arrow floats above a child's head";
    // Half a pulse is the height of the breath, and the second half brings it back. The first
    // Frame has already moved the pulse on slightly, hence the tolerances on the return.
    RunFor(marker.pulseSeconds * 0.5f);
    EXPECT_GT(marker.ring->localScale.x, 1.03f) << "the ring swells mid-breath";
    EXPECT_GT(marker.arrow->localPosition.y, restArrow.y + 0.05f) << "the arrow rises";
    RunFor(marker.pulseSeconds * 0.5f);
    EXPECT_NEAR(marker.ring->localScale.x, 1, 0.01f);
    EXPECT_NEAR(marker.arrow->localPosition.y, restArrow.y, 0.01f);
    EXPECT_EQ(marker.object().Find("Badge"), nullptr) << "no icon, no badge";
}

// Markers showing the same icon in the same colour share one badge; another colour gets its own.
TEST_F(DwellRingTest, MarkersWithTheSameIconAndColourShareOneBadge) {
    Object& yard = world.CreateObject("Yard");
    auto icon = std::make_shared<const Picture>(8, 8, Color{1, 0, 0, 1});
    auto badgeOf = [&](Color rim) {
        effects::EntranceMarker& marker = effects::AddEntranceMarker(yard, {0, 0, 0}, icon, rim);
        Object* badge = marker.object().Find("Badge");
        // Gives null for a missing badge or renderer, so the ASSERT below stops the test before
        // two nulls can pass for a shared picture.
        return badge && badge->Get<SpriteRenderer>() ? badge->Get<SpriteRenderer>()->picture : nullptr;
    };
    const auto first = badgeOf(Palette::Danger);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(badgeOf(Palette::Danger), first);
    EXPECT_NE(badgeOf(Palette::Reward), first);
}

// Standing in a ring must leave the teacher's head clear: the arrow would sit on it and the badge
// just over it. A door's smaller badge comes back at its own size.
TEST_F(DwellRingTest, AnEntranceMarkerShrinksAwayWhileSomeoneStandsInItsRingAndComesBackAfter) {
    Object& corridor = world.CreateObject("Corridor");
    auto icon = std::make_shared<Picture>(8, 8, Color{1, 0, 0, 1});
    for (float scale : {1.0f, 0.75f}) {
        SCOPED_TRACE(scale);
        effects::EntranceMarker& marker = effects::AddEntranceMarker(corridor, Vec3(0), icon);
        // Set after the marker is built, so the scale has to be read each frame and not only on
        // creation.
        marker.badgeScale = scale;
        Frame();
        ASSERT_TRUE(marker.badge);
        // Copied before anything moves, to compare with both the shrunken and the restored badge.
        const Vec3 badgeAt = marker.badge->localPosition;
        EXPECT_FLOAT_EQ(marker.badge->localScale.x, scale);
        EXPECT_FLOAT_EQ(marker.arrow->localScale.x, marker.arrowScale);

        marker.SetOccupied(true);
        // The extra tenth of a second runs past the end of the change, so MadeWay also has to stop
        // at exactly 1, and at 0 on the way back.
        RunFor(marker.makeWaySeconds + 0.1f);
        EXPECT_FLOAT_EQ(marker.MadeWay(), 1);
        EXPECT_LT(marker.arrow->localScale.x, 0.01f);
        EXPECT_LT(marker.badge->localScale.x, 0.01f);
        EXPECT_GT(marker.badge->localPosition.y, badgeAt.y) << "it shrinks upwards, away from the head";

        marker.SetOccupied(false);
        RunFor(marker.makeWaySeconds + 0.1f);
        EXPECT_FLOAT_EQ(marker.MadeWay(), 0);
        // Must return to the marker's own scale: 0.75 in the second round, not 1.
        EXPECT_FLOAT_EQ(marker.badge->localScale.x, scale);
        EXPECT_NEAR(marker.badge->localPosition.y, badgeAt.y, 1e-4f);
        EXPECT_FLOAT_EQ(marker.arrow->localScale.x, marker.arrowScale);
    }
}

} // namespace
} // namespace hr

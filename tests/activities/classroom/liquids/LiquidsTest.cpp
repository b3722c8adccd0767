/*
 * Fills, tilts, moves and pours simple box vessels, then checks the surface height, the wobble and
 * the amounts that change hands. A LiquidContainer holds the fill and places the surface within
 * its liquid's world bounds; a SplitController on the same vessel lets the liquid out, and physics
 * colliders decide where the stream lands. Amounts are mostly fractions of a vessel's volume, so a
 * pour between vessels of different size has to be converted.
 */
#include "activities/classroom/liquids/LiquidContainer.h"

#include <gtest/gtest.h>

#include "activities/classroom/liquids/GeomUtils.h"
#include "activities/classroom/liquids/SplitController.h"
#include "engine/WorldFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"

namespace hr::Brimcask {
namespace {

// Vessels whose liquid is a box `size` tall and wide, standing on the vessel's origin.
class LiquidsTest : public testing::WorldTest {
protected:
    // The stream meets vessels and shelves through their colliders, so physics is in place before
    // a test makes any.
    void SetUp() override { world.AddModule<PhysicsWorld>(world); }

    LiquidContainer& Vessel(const char* name, Vec3 at, Vec3 size, bool pours = true) {
        Object& vessel = world.CreateObject(name);
        vessel.transform().localPosition = at;
        Object& liquid = vessel.AddChild("Liquid");
        MeshData box = Shapes::Box(size);
        // Lifts the box by half its height so that its bottom lies at the origin: a height of 0.5
        // then runs from 0 to 0.5.
        for (auto& v : box.vertices) v.position.y += size.y * 0.5f;
        auto& render = liquid.Add<MeshRenderer>(Mesh::Make(std::move(box)), nullptr);
        auto& container = vessel.Add<LiquidContainer>();
        container.liquidRender = render;
        container.liquidMaterial = Material::WithShader(Shaders::Liquid);
        // Surface and wobble tests leave out the collider and the controller, so nothing can drain
        // while they measure.
        if (pours) {
            auto& body = vessel.Add<BoxCollider>();
            body.size = size;
            body.center = {0, size.y * 0.5f, 0};
            auto& split = vessel.Add<SplitController>();
            split.liquidContainer = container;
        }
        return container;
    }
    static float Step() { return 0.02f; }
};

TEST_F(LiquidsTest, TheSurfaceRisesFromATenthToNearlyTheTopAsTheVesselFills) {
    LiquidContainer& jar = Vessel("Jar", {0, 1, 0}, {0.2f, 0.5f, 0.2f}, false);
    const struct {
        float fill;
        float height; // of the box
        bool shown;
    } cases[] = {{0.5f, 0.1f + 0.5f * 0.89f, true}, {1.0f, 0.99f, true}, {1.2f, 1.168f, true}};
    for (const auto& c : cases) {
        jar.SetFillAmountPercent(c.fill);
        EXPECT_NEAR(jar.SurfaceLevel().y, 1 + 0.5f * c.height, 1e-4f) << "fill " << c.fill;
        EXPECT_TRUE(jar.liquidRender->Enabled());
    }
    const Vec3 before = jar.SurfaceLevel();
    // A negative fill becomes 0. The liquid is hidden and the surface stays at its last level
    // instead of dropping.
    jar.SetFillAmountPercent(-0.3f);
    EXPECT_EQ(jar.FillAmountPercent(), 0);
    EXPECT_FALSE(jar.liquidRender->Enabled()) << "an empty vessel shows no liquid";
    EXPECT_EQ(jar.SurfaceLevel(), before);

    jar.SetCustomVolume(true);
    jar.SetVolume(4);
    // Unlike the fraction set above, an amount is limited: 10 in a volume of 4 counts as full.
    jar.SetFillAmount(10);
    EXPECT_EQ(jar.FillAmountPercent(), 1) << "an amount is held to what the vessel holds";
}

TEST_F(LiquidsTest, AVesselOnItsSideRaisesItsSurfaceByATenthOfWhatIsLeftUpsideDownDoesNot) {
    LiquidContainer& jar = Vessel("Jar", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, false);
    const float m = 0.1f + 0.5f * 0.89f;
    for (float roll : {0.0f, 90.0f, 180.0f}) {
        jar.transform().localRotation = FromEuler({0, 0, roll});
        jar.SetFillAmountPercent(0.5f);
        const Bounds box = jar.liquidRender->WorldBounds();
        // Only lying on its side counts as tilted; upright and upside down both give 0. With m at
        // 0.545, the side adds 0.1 x 0.455, so the surface sits at 0.5905 of the height.
        const float tilt = roll == 90.0f ? 1.0f : 0.0f;
        EXPECT_NEAR(jar.SurfaceLevel().y, box.min.y + box.Size().y * (m + tilt * 0.1f * (1 - m)), 1e-4f) << roll;
    }
}

// Both vessels are pushed along x in the same way, so being full and closed is what keeps the
// second one still.
TEST_F(LiquidsTest, TheWobbleOfAMovedVesselDiesAwayAndAFullClosedOneNeverWobbles) {
    LiquidContainer& open = Vessel("Open", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, false);
    LiquidContainer& closed = Vessel("Closed", {1, 0, 0}, {0.2f, 0.2f, 0.2f}, false);
    closed.SetOpen(false);
    closed.SetFillAmountPercent(1);
    Frame();
    bool wobbled = false;
    for (int i = 0; i < 30; ++i) {
        open.transform().localPosition.x += 0.05f;
        closed.transform().localPosition.x += 0.05f;
        Frame();
        wobbled = wobbled || std::abs(open.GravityDirection().x) > 1e-3f;
        EXPECT_EQ(closed.GravityDirection(), Vec3(0, -1, 0));
        EXPECT_EQ(open.GravityDirection().y, -1) << "the wobble tips the liquid, it never lifts it";
    }
    EXPECT_TRUE(wobbled);
    // Left at rest for long enough that the sideways part of the pull must have faded to nearly
    // nothing.
    RunFor(8);
    EXPECT_NEAR(open.GravityDirection().x, 0, 1e-3f);
    EXPECT_NEAR(open.GravityDirection().z, 0, 1e-3f);
}

// Each vessel has one reason not to pour: the first is not tipped, the second is upside down but
// closed, the third is open and upside down but has nothing in it.
TEST_F(LiquidsTest, AnUprightOrClosedOrEmptyVesselKeepsItsLiquid) {
    LiquidContainer& upright = Vessel("Upright", {0, 1, 0}, {0.1f, 0.2f, 0.1f});
    LiquidContainer& closed = Vessel("Closed", {1, 1, 0}, {0.1f, 0.2f, 0.1f});
    LiquidContainer& empty = Vessel("Empty", {2, 1, 0}, {0.1f, 0.2f, 0.1f});
    upright.SetFillAmountPercent(0.6f);
    closed.SetFillAmountPercent(0.6f);
    closed.SetOpen(false);
    closed.transform().localRotation = FromEuler({180, 0, 0});
    empty.SetFillAmountPercent(0);
    empty.transform().localRotation = FromEuler({180, 0, 0});
    RunFor(1);
    EXPECT_FLOAT_EQ(upright.FillAmountPercent(), 0.6f);
    EXPECT_FLOAT_EQ(closed.FillAmountPercent(), 0.6f);
    EXPECT_FALSE(empty.GetSplitController()->IsSpliting());
}

TEST_F(LiquidsTest, AnUpturnedBottlePoursIntoTheBowlBelowItsStreamAndNotIntoOneBeside) {
    LiquidContainer& bottle = Vessel("Bottle", {0, 1.5f, 0}, {0.1f, 0.2f, 0.1f});
    LiquidContainer& bowl = Vessel("Bowl", {0, 0, 0}, {0.4f, 0.2f, 0.4f});
    LiquidContainer& aside = Vessel("Aside", {1, 0, 0}, {0.4f, 0.2f, 0.4f});
    for (LiquidContainer* v : {&bowl, &aside}) {
        v->SetFillAmountPercent(0);
        v->SetCustomVolume(true);
        // The receivers hold 20, so a short pour fills only a small part and the bowl cannot reach
        // its limit while it is measured.
        v->SetVolume(20);
    }
    bottle.SetFillAmountPercent(0.8f);
    bottle.transform().localRotation = FromEuler({180, 0, 0});
    Frame();
    const SplitController& split = *bottle.GetSplitController();
    const float radius = 0.1f * std::sqrt(3.0f);
    EXPECT_NEAR(split.BottleneckRadiusWorld(), radius, 1e-5f);

    const float bottleFill = bottle.FillAmountPercent();
    const float bottleVolume = bottle.Volume();
    RunFor(0.1f);
    // Each step upside down takes radius x speed x step x 1.2 of the fill and brings 0.05 more.
    const int steps = int(std::round((bottleFill - bottle.FillAmountPercent()) / (radius * 2 * Step() * 1.2f)));
    ASSERT_GT(steps, 0);
    const float lostPerStep = radius * 2 * Step() * 1.2f;
    // The bottle's loss is a fraction of its own volume, so it is multiplied by that volume, and
    // the total is then divided by the bowl's 20. Five steps bring 0.0125 from the fixed 0.05
    // alone.
    EXPECT_NEAR(bowl.FillAmountPercent(), steps * (bottleVolume * lostPerStep + 0.05f) / 20, 1e-3f);
    EXPECT_EQ(aside.FillAmountPercent(), 0);
}

TEST_F(LiquidsTest, ThePourTakesExactlyWhatIsLeftAndAReceiverThatHoldsNothingIsReportedNotDividedBy) {
    LiquidContainer& bottle = Vessel("Bottle", {0, 1.5f, 0}, {0.1f, 0.2f, 0.1f});
    LiquidContainer& bowl = Vessel("Bowl", {0, 0, 0}, {0.4f, 0.2f, 0.4f});
    bowl.SetFillAmountPercent(0);
    bowl.SetCustomVolume(true);
    bowl.SetVolume(0);
    // Less than the 0.0083 one step would take, so the pour has to stop at exactly 0 and not go
    // below it.
    bottle.SetFillAmountPercent(0.004f);
    bottle.transform().localRotation = FromEuler({180, 0, 0});
    testing::LogCapture log;
    RunFor(0.5f);
    EXPECT_EQ(bottle.FillAmountPercent(), 0);
    EXPECT_EQ(bowl.FillAmountPercent(), 0);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "holds nothing"));
    EXPECT_EQ(log.Count(spdlog::level::err), 1) << "reported once, not every step";
}

// The bowl stands where the pouring test filled it, so the shelf between them is what keeps it
// dry. The bottle still loses its liquid.
TEST_F(LiquidsTest, AStreamThatLandsOnALevelShelfStopsThere) {
    LiquidContainer& bottle = Vessel("Bottle", {0, 1.5f, 0}, {0.1f, 0.2f, 0.1f});
    LiquidContainer& bowl = Vessel("Bowl", {0, 0, 0}, {0.4f, 0.2f, 0.4f});
    bowl.SetFillAmountPercent(0);
    bowl.SetCustomVolume(true);
    bowl.SetVolume(20);
    Object& shelf = world.CreateObject("Shelf");
    shelf.transform().localPosition = {0, 0.8f, 0};
    shelf.Add<BoxCollider>().size = {1, 0.05f, 1};
    bottle.SetFillAmountPercent(0.8f);
    bottle.transform().localRotation = FromEuler({180, 0, 0});
    RunFor(0.5f);
    EXPECT_LT(bottle.FillAmountPercent(), 0.8f);
    EXPECT_EQ(bowl.FillAmountPercent(), 0);
}

TEST(GeomUtilsTest, TwoPlanesMeetOnALineOnBothAndParallelOnesDoNot) {
    Vec3 point(0), direction(0);
    // A plane is a normal and a distance, and a point lies on it when its dot product with the
    // normal equals that distance.
    const Plane floor{{0, 1, 0}, 0.5f}, wall{{1, 0, 0}, 2};
    ASSERT_TRUE(GeomUtils::PlanePlaneIntersection(point, direction, floor, wall));
    EXPECT_NEAR(glm::dot(point, floor.normal), 0.5f, 1e-5f);
    EXPECT_NEAR(glm::dot(point, wall.normal), 2, 1e-5f);
    EXPECT_FALSE(GeomUtils::PlanePlaneIntersection(point, direction, floor, {{0, 1, 0}, 3}));
    // The first call left a point on both planes, so zero here shows that a failed call overwrites
    // the old result.
    EXPECT_EQ(point, Vec3(0));
}

} // namespace
} // namespace hr::Brimcask

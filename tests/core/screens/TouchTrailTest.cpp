/*
 * Feeds pointer events to a touch trail and checks the points it keeps and the line it draws from
 * them. Pointer calls only take effect when a frame runs, so each test alternates input with Frame
 * or RunFor. Most tests first run 0.2 seconds, by which time the trail has switched its camera on.
 * The trail loses length at its clear speed while it is drawn and after release, and the line goes
 * once the points run out.
 */
#include "core/screens/TouchTrail.h"

#include <gtest/gtest.h>

#include "engine/WorldFixture.h"
#include "engine/input/Input.h"

namespace hr {
namespace {

// A camera at the origin looking along +z, and a trail one metre in front of it.
class TouchTrailTest : public testing::WorldTest {
protected:
    // The base class builds the world before this member is initialised, so the module can be
    // added here.
    InputModule& input = world.AddModule<InputModule>();
    CursorTrail* trail = nullptr;

    void SetUp() override {
        world.RegisterTemplate("TouchTrail", [](Object& root) { root.Add<LineRenderer>(); });
        auto& camera = world.CreateObject("Camera");
        auto& cam = camera.Add<Camera>();
        // The camera starts hidden so that the first test can see the trail switch it on.
        camera.Hide();
        trail = &world.CreateObject("Trail").Add<CursorTrail>();
        trail->trailPrefab = "TouchTrail";
        trail->Cam = &cam;
        trail->clearSpeed = 1;
    }
    // The world distance along the trail's points.
    float Length() const {
        float length = 0;
        // Starting at 1 pairs each point with the one before it, so an empty or single-point trail
        // measures 0.
        for (std::size_t i = 1; i < trail->points.size(); ++i)
            length += glm::distance(trail->points[i - 1], trail->points[i]);
        return length;
    }
    // Where a screen point lands one metre in front of the camera.
    Vec3 At(Vec2 screen) const { return trail->Cam->View().ScreenToWorld(screen, 1); }
};

TEST_F(TouchTrailTest, TheCameraIsSwitchedOnShortlyAfterTheStart) {
    Frame();
    EXPECT_FALSE(trail->Cam->object().ActiveSelf());
    RunFor(0.15f);
    EXPECT_TRUE(trail->Cam->object().ActiveSelf());
}

TEST_F(TouchTrailTest, ATapLeavesNothingAfterTheNextFrame) {
    RunFor(0.2f);
    // Press and release both come before the next frame, so the trail has to handle a whole tap in
    // one update.
    input.PointerDown(0, {540, 960});
    input.PointerUp(0, {540, 960});
    Frame();
    EXPECT_EQ(trail->points.size(), 1u) << "two equal points, the first removed at once";
    Frame();
    EXPECT_FALSE(trail->currentTrail);
    EXPECT_TRUE(trail->points.empty());
}

TEST_F(TouchTrailTest, ALineFollowsTheFingerAndShrinksAwayAtTheClearSpeed) {
    trail->clearSpeed = 0.1f;
    RunFor(0.2f);
    Vec2 from{140, 960}, to{940, 960};
    // Measured through the same projection as the trail's points, so the expected length follows
    // the camera's view and needs no fixed number.
    float width = glm::distance(At(from), At(to));
    input.PointerDown(0, from);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        input.PointerMove(0, glm::mix(from, to, i / 10.0f));
        Frame();
    }
    input.PointerUp(0, to);
    Frame();
    ASSERT_TRUE(trail->currentTrail);
    EXPECT_EQ(trail->currentTrail->points.size(), trail->points.size());
    EXPECT_NEAR(trail->points.back().x, At(to).x, 1e-4f);
    // Eleven frames shortened it; the first frame's share went on the press's zero-length start.
    float shortened = 11 * trail->clearSpeed / 60;
    // Twelve frames have run: one for the press, ten for the moves and one for the release.
    // Without the first that leaves eleven, so 11 * 0.1 / 60, about 0.018, has gone.
    EXPECT_NEAR(Length(), width - shortened, 1e-3f);

    // A straight trail goes in its length over the clear speed.
    float fade = (width - shortened) / trail->clearSpeed;
    // The two checks fall 0.2 seconds before and after the computed end, which leaves room for
    // frame rounding.
    RunFor(fade - 0.2f);
    EXPECT_TRUE(trail->currentTrail) << "still fading";
    RunFor(0.4f);
    EXPECT_FALSE(trail->currentTrail);
}

TEST_F(TouchTrailTest, PressingAgainDiscardsAFadingTrail) {
    RunFor(0.2f);
    input.PointerDown(0, {140, 960});
    Frame();
    input.PointerMove(0, {940, 960});
    Frame();
    input.PointerUp(0, {940, 960});
    Frame();
    Ref<LineRenderer> fading = trail->currentTrail;
    ASSERT_TRUE(fading);
    input.PointerDown(0, {540, 300});
    Frame();
    EXPECT_NE(trail->currentTrail, fading);
    // The old line may already be gone or still be waiting for its destruction to finish, and both
    // count as discarded.
    EXPECT_TRUE(!fading || fading->object().IsDestroying());
}

TEST_F(TouchTrailTest, HidingTheTrailTakesTheLineAway) {
    RunFor(0.2f);
    input.PointerDown(0, {140, 960});
    Frame();
    input.PointerMove(0, {940, 960});
    Frame();
    ASSERT_TRUE(trail->currentTrail);
    // The pointer is still down here, so the line must go because of the hiding and not because of
    // a release.
    trail->object().Hide();
    Frame();
    EXPECT_FALSE(trail->currentTrail);
    EXPECT_TRUE(trail->points.empty());
}

} // namespace
} // namespace hr

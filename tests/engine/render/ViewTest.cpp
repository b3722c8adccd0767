/*
 * Checks the mapping between world, reference screen and window. The camera tests work in a
 * reference screen of 1080 by 1920 with y growing upwards, and send points out as rays and back
 * again. The fit tests place that portrait picture inside windows of other shapes and turn window
 * touches into reference points.
 */
#include "engine/render/View.h"

#include <gtest/gtest.h>

namespace hr {
namespace {

CameraView Looking(Vec3 from, Vec3 at, float fov = 50) {
    ViewPose pose;
    pose.position = from;
    pose.rotation = LookRotation(at - from);
    pose.fieldOfView = fov;
    return CameraView::From(pose);
}

TEST(CameraView, ScreenPointsAndRaysAgree) {
    CameraView view = Looking({1, 4, -6}, {0, 0, 2}, 45);
    const Vec2 screens[] = {{540, 960}, {0, 0}, {1080, 1920}, {100, 1700}, {900, 300}};
    for (Vec2 s : screens) {
        Ray ray = view.ScreenToRay(s);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // Any distance along the ray must land on the same screen point, so 7.5 is arbitrary. The
        // z that comes back is depth, positive in front of the camera.
        Vec3 back = view.WorldToScreen(ray.At(7.5f));
        EXPECT_NEAR(back.x, s.x, 0.05f) << s.x << "," << s.y;
        EXPECT_NEAR(back.y, s.y, 0.05f) << s.x << "," << s.y;
        EXPECT_GT(back.z, 0);
    }
}

TEST(CameraView, TheCentreLooksForwardAndUpIsUpOnScreen) {
    CameraView view = Looking({0, 2, -5}, {0, 2, 0});
    EXPECT_NEAR(glm::distance(view.ScreenToRay({540, 960}).direction, Vec3(0, 0, 1)), 0, 1e-5f);
    Vec3 above = view.WorldToScreen({0, 3, 0});
    Vec3 right = view.WorldToScreen({1, 2, 0});
    EXPECT_GT(above.y, 960);
    EXPECT_GT(right.x, 540);
    // Depth is measured along the view direction: from z = -5 to z = 0 is 5.
    EXPECT_NEAR(above.z, 5, 1e-4f);
    EXPECT_LT(view.WorldToScreen({0, 2, -10}).z, 0) << "behind the camera reads negative";
}

TEST(CameraView, SeesOnlyBoxesInsideTheFrustum) {
    CameraView view = Looking({0, 0, 0}, {0, 0, 1});
    struct Case {
        Bounds box;
        bool seen;
    };
    // The last box has all its corners outside the view yet fills it, so testing corners alone
    // would wrongly reject it.
    const Case cases[] = {
        {{{-0.5f, -0.5f, 4}, {0.5f, 0.5f, 5}}, true},      {{{-0.5f, -0.5f, -5}, {0.5f, 0.5f, -4}}, false}, // behind
        {{{40, -0.5f, 4}, {41, 0.5f, 5}}, false},          // far to the right
        {{{-0.5f, -0.5f, 400}, {0.5f, 0.5f, 401}}, false}, // beyond the far plane
        {{{-100, -100, 10}, {100, 100, 11}}, true},        // larger than the view
    };
    for (const Case& c : cases) EXPECT_EQ(view.Sees(c.box), c.seen) << c.box.min.x << "," << c.box.min.z;
}

TEST(ScreenFit, KeepsNineBySixteenCentredAndMapsTouchesBothWays) {
    struct Case {
        int w, h;
        int x, y, fitW, fitH;
    };
    const Case cases[] = {
        {540, 960, 0, 0, 540, 960},    // exact
        {1000, 960, 230, 0, 540, 960}, // wide: bars left and right
        {540, 1200, 0, 120, 540, 960}, // tall: bars above and below
    };
    // For 1000 by 960 the height limits the fit: 960 * 9 / 16 = 540 wide, leaving (1000 - 540) / 2
    // = 230 on each side.
    for (const Case& c : cases) {
        ScreenFit fit = ScreenFit::For(c.w, c.h);
        EXPECT_EQ(fit.x, c.x);
        EXPECT_EQ(fit.y, c.y);
        EXPECT_EQ(fit.width, c.fitW);
        EXPECT_EQ(fit.height, c.fitH);
        // The window's top left corner of the picture is the reference's top left (0, 1920).
        Vec2 topLeft = fit.WindowToReference({float(c.x), float(c.h - c.y - c.fitH)});
        EXPECT_NEAR(topLeft.x, 0, 1e-3f);
        EXPECT_NEAR(topLeft.y, 1920, 1e-3f);
        Vec2 back = fit.WindowToReference(fit.ReferenceToWindow({300, 700}));
        EXPECT_NEAR(back.x, 300, 1e-3f);
        EXPECT_NEAR(back.y, 700, 1e-3f);
    }
    // The picture starts at x = 230 in this window, so x = 10 falls to its left and isn't clamped
    // to the edge.
    EXPECT_LT(ScreenFit::For(1000, 960).WindowToReference({10, 10}).x, 0) << "a touch on a bar is off the screen";
}

} // namespace
} // namespace hr

/*
 * Checks how UiRect turns anchors, pivot, position and size into a screen rectangle, and how that
 * agrees with the object's transform. A test builds a small tree under ScreenCanvas, changes a
 * rectangle or its transform, and compares the corners with pixels worked out by hand. Some checks
 * come before ui.Refresh() and some after it, because a value read straight after a change has to
 * match what a layout pass leaves behind.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/UiFixture.h"

namespace hr {
namespace {

using testing::UiTest;

// Corner 0 is compared with the bottom left and corner 2 with the opposite one, which is enough to
// fix an upright rectangle. The tolerance absorbs float rounding.
void ExpectScreenRect(const UiRect& r, Vec2 min, Vec2 max) {
    auto c = r.ScreenCorners();
    EXPECT_NEAR(c[0].x, min.x, 1e-3f);
    EXPECT_NEAR(c[0].y, min.y, 1e-3f);
    EXPECT_NEAR(c[2].x, max.x, 1e-3f);
    EXPECT_NEAR(c[2].y, max.y, 1e-3f);
}

// sizeDelta is added to the span between the anchors, so it is the whole size where the anchors
// meet and a margin where they are apart. In the stretched row the span is 400 by 200, the size
// 380 by 160, and centring that on (300, 200) gives (110, 120) to (490, 280).
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vec2 min, max; // expected, in screen pixels
};

// The parent covers (100, 100) to (500, 300) on the screen.
const AnchorCase Cases[] = {
    {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 175}, {350, 225}},
    {"top right inset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {440, 240}, {490, 290}},
    {"stretched less margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 120}, {490, 280}},
    {"band across the middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 30}, {100, 210}, {500, 240}},
    {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {105, 105}, {115, 115}},
    {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 1}, {0, 0}, {40, 20}, {290, 180}, {330, 200}},
};

class UiRectLayout : public UiTest {};

TEST_F(UiRectLayout, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    Object& canvas = ScreenCanvas();
    UiRect& parent = Box(canvas, "Parent", {100, 100}, {400, 200});
    for (const AnchorCase& k : Cases) {
        SCOPED_TRACE(k.name);
        UiRect& r = AddUiChild(parent.object(), k.name);
        r.anchorMin = k.anchorMin;
        r.anchorMax = k.anchorMax;
        r.pivot = k.pivot;
        r.sizeDelta = k.sizeDelta;
        r.SetAnchoredPosition(k.position);
        ExpectScreenRect(r, k.min, k.max);
        // The check above runs without a layout pass; the one below shows that a pass does not
        // shift the result.
        ui.Refresh();
        ExpectScreenRect(r, k.min, k.max);
        EXPECT_EQ(r.AnchoredPosition(), k.position);
    }
}

TEST_F(UiRectLayout, TheScreenCanvasCoversTheReferenceScreenWithTheOriginBottomLeft) {
    Object& canvas = ScreenCanvas();
    UiRect& full = AddUiChild(canvas, "Full");
    full.Stretch();
    ExpectScreenRect(*canvas.Get<UiRect>(), {0, 0}, {1080, 1920});
    ExpectScreenRect(full, {0, 0}, {1080, 1920});
    UiRect& topBar = AddUiChild(canvas, "Top");
    // The first argument acts as anchor and pivot together: the bar's top centre sits 20 below
    // (540, 1920), so it reaches 300 either side of 540 and from 1768 up to 1900.
    topBar.Place({0.5f, 1}, {0, -20}, {600, 132});
    ExpectScreenRect(topBar, {240, 1768}, {840, 1900});
}

TEST_F(UiRectLayout, OnAScreenCanvasAWorldPositionIsAScreenPixel) {
    Object& canvas = ScreenCanvas();
    UiRect& parent = Box(canvas, "Parent", {100, 100}, {400, 200});
    UiRect& crossHair = Box(parent.object(), "CrossHair", {5, 5}, {80, 80});
    crossHair.pivot = {0.5f, 0.5f};
    ui.Refresh();
    crossHair.transform().SetPosition({540, 960, 0});
    // This pass must not pull the rectangle back to where Box put it. With a central pivot, the 80
    // by 80 square then reaches 40 around (540, 960).
    ui.Refresh();
    EXPECT_EQ(crossHair.ScreenCenter(), Vec2(540, 960));
    EXPECT_EQ(Vec2(crossHair.transform().Position()), Vec2(540, 960));
    EXPECT_EQ(Vec2(crossHair.WorldCorners()[0]), Vec2(500, 920));
    EXPECT_EQ(Vec2(crossHair.WorldCorners()[2]), Vec2(580, 1000));
}

TEST_F(UiRectLayout, ScaleFromTheTransformGrowsTheRectangleAboutItsPivot) {
    Object& canvas = ScreenCanvas();
    UiRect& parent = Box(canvas, "Parent", {100, 100}, {400, 200});
    UiRect& child = Box(parent.object(), "Child", {5, 5}, {10, 10});
    // Box pivots at the bottom left, so the parent grows away from (100, 100): the child's offset
    // of 5 becomes 10 and its side of 10 becomes 20, giving 110 to 130.
    parent.transform().localScale = Vec3(2);
    ExpectScreenRect(child, {110, 110}, {130, 130});
    EXPECT_EQ(child.Size(), Vec2(10, 10)); // its own size is unscaled
}

TEST_F(UiRectLayout, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    Object& canvas = ScreenCanvas();
    UiRect& parent = Box(canvas, "Parent", {100, 100}, {400, 200});
    UiRect& hand = Box(parent.object(), "Hand", {10, 10}, {50, 50});
    ui.Refresh();
    // What a tween of the local position does.
    hand.transform().localPosition = {30, 40, 0};
    // Read before any refresh, so the anchored position has to follow the transform itself and not
    // a value kept from the last layout.
    EXPECT_EQ(hand.AnchoredPosition(), Vec2(30, 40));
    ui.Refresh();
    ExpectScreenRect(hand, {130, 140}, {180, 190});
}

TEST_F(UiRectLayout, ARectangleKeepsItsAnchoredPlaceWhenItsParentResizes) {
    Object& canvas = ScreenCanvas();
    UiRect& parent = Box(canvas, "Parent", {100, 100}, {400, 200});
    UiRect& badge = AddUiChild(parent.object(), "Badge");
    badge.Place({1, 1}, {-10, -10}, {50, 50});
    ui.Refresh();
    parent.sizeDelta = {600, 300};
    ui.Refresh();
    // The parent's top right corner moves to (700, 400); 10 inwards gives (690, 390), and the
    // badge's 50 by 50 extends down and left from there.
    ExpectScreenRect(badge, {640, 340}, {690, 390});
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(-10, -10));
}

TEST_F(UiRectLayout, ReparentingKeepingTheWorldPoseKeepsTheScreenPlace) {
    Object& canvas = ScreenCanvas();
    UiRect& left = Box(canvas, "Left", {100, 100}, {200, 200});
    UiRect& right = Box(canvas, "Right", {600, 900}, {200, 200});
    UiRect& hand = Box(left.object(), "Hand", {20, 30}, {40, 40});
    ui.Refresh();
    hand.object().SetParent(&right.object(), true);
    ui.Refresh();
    ExpectScreenRect(hand, {120, 130}, {160, 170});
    // The hand stays at (120, 130) on the screen, so measured from the new parent's corner at
    // (600, 900) it is at (-480, -770).
    EXPECT_EQ(hand.AnchoredPosition(), Vec2(-480, -770));
}

TEST_F(UiRectLayout, ScreenPointsConvertToLocalPointsAndBack) {
    Object& canvas = ScreenCanvas();
    UiRect& parent = Box(canvas, "Parent", {100, 100}, {400, 200});
    parent.transform().localScale = Vec3(0.5f);
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    Vec2 local;
    // The point is (-10, 20) from the parent's pivot at (100, 100). Undoing the quarter turn gives
    // (20, 10), and undoing the half scale gives (40, 20).
    ASSERT_TRUE(UiSpace::ScreenToLocal(parent, {90, 120}, local));
    EXPECT_NEAR(local.x, 40, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
    Vec2 back = UiSpace::LocalToScreen(parent, local);
    EXPECT_NEAR(back.x, 90, 1e-3f);
    EXPECT_NEAR(back.y, 120, 1e-3f);
    EXPECT_EQ(UiSpace::ScreenToViewport({540, 480}), Vec2(0.5f, 0.25f));
}

} // namespace
} // namespace hr

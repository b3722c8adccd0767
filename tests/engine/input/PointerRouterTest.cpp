/*
 * Taps the screen through the UI and checks which world object hears of it. A press that no widget
 * takes is turned into a ray by Orthographic and tested against the physics colliders, and the
 * Tappable on the object it reaches records the calls in order.
 */
#include "engine/input/PointerRouter.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiFixture.h"

namespace hr {
namespace {

struct Tappable : Component {
    std::vector<std::string> heard;
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
};

// Looks straight along +z: one reference pixel is one centimetre, the screen's centre on the origin.
Ray Orthographic(Vec2 screen) {
    // Screen {840, 960} becomes x = (840 - 540) / 100 = 3. Starting at z = -10 puts the ray in
    // front of the colliders, which stand at z = 0.
    return {{(screen.x - 540) / 100, (screen.y - 960) / 100, -10}, {0, 0, 1}};
}

class PointerRouting : public testing::UiTest {
protected:
    PhysicsWorld& physics = world.AddModule<PhysicsWorld>(world);
    PointerRouter& router = world.AddModule<PointerRouter>(world, Orthographic);

    Tappable& Box(Vec3 at) {
        Object& o = world.CreateObject("box");
        o.transform().localPosition = at;
        o.Add<BoxCollider>();
        return o.Add<Tappable>();
    }
    void TapAt(Vec2 at) {
        ui.PointerDown(1, at);
        Frame();
        ui.PointerUp(1, at);
        Frame();
    }
};

TEST_F(PointerRouting, APressNoWidgetTakesReachesTheColliderUnderIt) {
    Tappable& box = Box({0, 0, 0});
    Frame();
    TapAt({540, 960});
    EXPECT_EQ(box.heard, (std::vector<std::string>{"down", "up", "click"}));
    box.heard.clear();
    TapAt({900, 960}); // beside it
    EXPECT_TRUE(box.heard.empty());
}

TEST_F(PointerRouting, AWidgetThatTakesTouchesShieldsTheWorldBehindIt) {
    Tappable& box = Box({0, 0, 0});
    Object& canvas = ScreenCanvas();
    // The tap falls on both this panel and the box behind it, so only the panel can be what keeps
    // the box from hearing it.
    Panel(canvas, "cover", {440, 860}, {200, 200});
    Frame();
    TapAt({540, 960});
    EXPECT_TRUE(box.heard.empty());
}

TEST_F(PointerRouting, ReleasingAwayFromThePressedObjectIsNoClick) {
    Tappable& box = Box({0, 0, 0});
    Frame();
    ui.PointerDown(1, {540, 960});
    Frame();
    // At x = 3.6 the pointer has left the box. The box still hears the release, because it took
    // the press, but a click needs both on the same object.
    ui.PointerMove(1, {900, 960});
    Frame();
    ui.PointerUp(1, {900, 960});
    Frame();
    EXPECT_EQ(box.heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PointerRouting, AProxyPassesItsPressesToItsTargetWhileShown) {
    Tappable& figure = Box({0, 0, 0});
    Object& marker = world.CreateObject("marker");
    marker.transform().localPosition = {3, 0, 0};
    marker.Add<SphereCollider>().isTrigger = true;
    marker.Add<PointerProxy>().target = figure.object();
    // A listener on the marker itself shows that the proxy redirects the events and does not
    // merely copy them.
    Tappable& markerOwn = marker.Add<Tappable>();
    Frame();
    TapAt({840, 960});
    EXPECT_EQ(figure.heard, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_TRUE(markerOwn.heard.empty());

    figure.heard.clear();
    // The marker can still be hit here, yet its proxy falls silent once the target's own collider
    // is off.
    figure.object().Get<BoxCollider>()->SetEnabled(false);
    Frame();
    TapAt({840, 960});
    EXPECT_TRUE(figure.heard.empty());

    // Switched on again so that hiding the marker is the one thing left to silence it.
    figure.object().Get<BoxCollider>()->SetEnabled(true);
    marker.Hide();
    Frame();
    TapAt({840, 960});
    EXPECT_TRUE(figure.heard.empty());
}

} // namespace
} // namespace hr

#pragma once

// Reads one swipe a frame: where the first finger (or the mouse) went down and, in the frame it lifts,
// how far it travelled. Each axis inside the dead zone reads as 0, so a tap reads as no swipe at all,
// and a finger whose touch began before the reader was looking reads as none either.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class SwipeController : public Component {
public:
    Vec2 startTouchPosition{0};
    Vec2 endTouchPosition{0};
    float swipeThreshold = 50; // pixels, each axis

    // Pixels travelled by the swipe that ended this frame; (0, 0) in every other frame.
    Vec2 GetSwipeDelta();

    // The delta of a swipe from `start` to `end` once the dead zone is taken out.
    Vec2 DeltaOf(Vec2 start, Vec2 end) const;

protected:
    void OnEnabled() override { began_ = false; }

private:
    bool began_ = false;
};

} // namespace hr

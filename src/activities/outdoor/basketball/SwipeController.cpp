#include "activities/outdoor/basketball/SwipeController.h"

#include <cmath>

#include "engine/input/Input.h"

namespace hr {

Vec2 SwipeController::GetSwipeDelta() {
    Vec2 end;
    if (Input::TouchCount() > 0) {
        const Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            startTouchPosition = touch.position;
            began_ = true;
            return Vec2(0);
        }
        if (touch.phase != TouchPhase::Ended) return Vec2(0);
        end = touch.position;
    } else if (Input::GetMouseButtonDown(0)) {
        startTouchPosition = Input::MousePosition();
        began_ = true;
        return Vec2(0);
    } else if (Input::GetMouseButtonUp(0)) {
        end = Input::MousePosition();
    } else {
        return Vec2(0);
    }
    // A finger that was already down when the reader started (the one that walked the teacher to the
    // court) has no start to measure from: it lifts without a swipe.
    if (!began_) return Vec2(0);
    began_ = false;
    endTouchPosition = end;
    return DeltaOf(startTouchPosition, end);
}

Vec2 SwipeController::DeltaOf(Vec2 start, Vec2 end) const {
    Vec2 delta = end - start;
    if (std::abs(delta.x) < swipeThreshold) delta.x = 0;
    if (std::abs(delta.y) < swipeThreshold) delta.y = 0;
    return delta;
}

} // namespace hr

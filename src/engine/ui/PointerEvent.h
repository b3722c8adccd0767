#pragma once

// One finger (or the mouse) as a widget or a 3D collider hears it. Positions are reference-screen
// pixels (1080 x 1920, origin bottom left).

#include "engine/math/Math.h"

namespace hr {

class Object;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    // Movement since the last notice for this pointer.
    Vec2 delta{0};
    // Where the finger went down.
    Vec2 pressPosition{0};
    // Real seconds at the press.
    double pressTime = 0;
    // The object that took the press (null for a press no widget took).
    Object* pressed = nullptr;
    // True once the finger has moved far enough from its press to count as a drag.
    bool dragging = false;
};

} // namespace hr

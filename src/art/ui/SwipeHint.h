#pragma once

// The swipe hint of the sports: a pointing hand that presses, slides along `travel` and lifts, again
// and again, showing which way to swipe. It runs on real time, like the kit's other hints.
//
//     Widgets::SwipeHand(hintLayer, {0, 520});   // an upward swipe of 520 pixels

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class UiRect;
class Image;

class SwipeHint : public Component {
public:
    Vec2 travel{0, 500};
    float period = 1.4f;
    Ref<Image> image;

private:
    void OnFrame() override;
};

namespace Widgets {

// The hand, its fingertip at the top of its box, placed at the parent's centre with `offset`.
Ref<UiRect> SwipeHand(Object& parent, Vec2 travel, Vec2 offset = Vec2(0), float height = 220);

} // namespace Widgets
} // namespace hr

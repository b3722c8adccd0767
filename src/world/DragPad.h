#pragma once

// A drag area: while a finger slides on it, it hands on how far the finger moved since the last frame
// (scaled by the pad's size and sensitivities, each axis in -1..1, up positive); once the finger lifts
// or leaves, or the pad is hidden under it, the value sinks back to zero at `gravity` a second.

#include "engine/math/Math.h"
#include "engine/scene/Events.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiWidget.h"

namespace hr {

class Image;

class DragPad : public UiWidget {
public:
    float xSensitivity = 0;
    float ySensitivity = 0;
    float gravity = 3; // per second
    Event<Vec2> touchZoneOutputEvent;

    Vec3 prevPosition{0};
    Vec2 direction{0};
    bool drag = false;
    Ref<Image> padCache; // the pad's own image, found on first use
    Rect tempRect;       // the pad's rectangle in the last dragged frame

protected:
    void OnFrame() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    Vec2 PadSize();
};

} // namespace hr

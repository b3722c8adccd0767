/*
 * Splits the work between pointer events, which only switch `drag` on and off, and OnFrame, which
 * turns the pointer's movement into `direction`. The event is raised every frame, also when the
 * value is zero.
 */
#include "world/DragPad.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace hr {

void DragPad::OnFrame() {
    if (drag) {
        Vec2 p = Input::MousePosition();
        Vec2 pad = PadSize();
        // With xSensitivity 0.1 and a pad 200 wide, a move of a tenth of the half screen gives 0.1
        // * 0.1 * 200 * 0.5 = 1, the full value.
        direction.x =
            std::clamp((p.x - prevPosition.x) / (ReferenceScreen.x * 0.5f) * xSensitivity * pad.x * 0.5f, -1.0f, 1.0f);
        direction.y =
            std::clamp(-(p.y - prevPosition.y) / (ReferenceScreen.y * 0.5f) * ySensitivity * pad.y * 0.5f, -1.0f, 1.0f);
        prevPosition = Vec3(p, 0);
    } else {
        float step = gravity * world().Time().deltaTime;
        direction.x = MoveTowards(direction.x, 0, step);
        direction.y = MoveTowards(direction.y, 0, step);
    }
    touchZoneOutputEvent.Raise(direction);
}

Vec2 DragPad::PadSize() {
    if (!padCache) padCache = object().Get<Image>();
    // With no rectangle to read, the last one found stays in use.
    if (UiRect* rect = padCache ? padCache->Rectangle() : object().Get<UiRect>()) tempRect = rect->LocalRect();
    return tempRect.Size();
}

void DragPad::OnPointerDown(const PointerEvent& event) {
    // Starts the measuring at the touch, so the first dragged frame does not jump from where the
    // last drag ended.
    prevPosition = Vec3(event.position, 0);
    drag = true;
}

// A finger lifted while the pad is hidden is never heard.
void DragPad::OnDisabled() {
    drag = false;
}

void DragPad::OnPointerUp(const PointerEvent&) {
    drag = false;
}

void DragPad::OnPointerExit(const PointerEvent&) {
    drag = false;
}

} // namespace hr

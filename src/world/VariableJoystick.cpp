/*
 * Shows, hides and moves the stick's ring around the base joystick's own input handling. A touch
 * places and shows the ring unless the type is Fixed, drags then pass through HandleInput, and the
 * lift hides it again. Each override does its own work on the ring first and then hands the event
 * on to Joystick.
 */
#include "world/VariableJoystick.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"

namespace hr {

void VariableJoystick::OnStarted() {
    Joystick::OnStarted();
    // Must be read before SetMode, which in Fixed mode writes this position straight back to the
    // ring.
    if (background) fixedPosition = background->AnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::ChangeJoystickType(bool fixed) {
    joystickType = fixed ? JoystickType::Fixed : JoystickType::Dynamic;
}

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (!background) return;
    if (type == JoystickType::Fixed) {
        background->SetAnchoredPosition(fixedPosition);
        background->object().Show();
    } else {
        background->object().Hide();
    }
}

void VariableJoystick::OnPointerDown(const PointerEvent& event) {
    if (joystickType != JoystickType::Fixed && background) {
        background->SetAnchoredPosition(ScreenToAnchored(event.position));
        background->object().Show();
    }
    Joystick::OnPointerDown(event);
}

void VariableJoystick::OnPointerUp(const PointerEvent& event) {
    if (joystickType != JoystickType::Fixed && background) background->object().Hide();
    Joystick::OnPointerUp(event);
}

void VariableJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold && background) {
        // Moves the ring by the excess only: at magnitude 1.5, threshold 1 and radius 100 it
        // shifts 50 units along the pull.
        Vec2 follow = normalised * (magnitude - moveThreshold) * radius;
        background->SetAnchoredPosition(background->AnchoredPosition() + follow);
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}

// The ring's anchored position that puts its pivot under a screen point of the stick's area.
Vec2 VariableJoystick::ScreenToAnchored(Vec2 screen) const {
    Vec2 local;
    // The ring is used below without a test, so callers must have checked it first, as
    // OnPointerDown does.
    if (!baseRect || !UiSpace::ScreenToLocal(*baseRect, screen, local)) return Vec2(0);
    Vec2 size = baseRect->Size();
    return local - background->anchorMax * size + baseRect->pivot * size;
}

} // namespace hr

/*
 * Turns a pointer position over the background into `input`, a vector no longer than 1, and places
 * the handle to match. Press and drag both go through Deflect; release, disabling and a class exit
 * go through ResetJoystick. Horizontal and Vertical read the result, snapped to -1, 0 or 1 where
 * asked.
 */
#include "world/Joystick.h"

#include <spdlog/spdlog.h>

#include "core/GameEvent.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace hr {

namespace {

// The snapping sectors, in degrees from straight up.
constexpr float DiagonalLow = 22.5f;
constexpr float DiagonalHigh = 157.5f;
constexpr float SideLow = 67.5f;
constexpr float SideHigh = 112.5f;

float AngleFromUp(Vec2 v) {
    float length = glm::length(v);
    // A vector of no length has no direction, and dividing by it must be avoided.
    if (length < 1e-6f) return 0;
    // Rounding can push the ratio just past 1, where acos gives no number. The result runs from 0
    // to 180 and is the same for left and right.
    return std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * RadToDeg;
}

} // namespace

void Joystick::OnCreated() {
    GameEvent::OnExitClass.Add(this, &Joystick::ResetJoystick);
}

void Joystick::OnDestroyed() {
    GameEvent::OnExitClass.Remove(this, &Joystick::ResetJoystick);
}

// A release may not arrive while the stick is hidden, and the last push would then stay in force.
void Joystick::OnDisabled() {
    ResetJoystick();
}

void Joystick::OnStarted() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = object().Get<UiRect>();
    canvas = object().GetInParent<Canvas>();
    if (!canvas) spdlog::error("The Joystick is not placed inside a canvas");
    // With the pivot in the middle, local (0, 0) is the centre that Deflect measures from.
    if (background) background->pivot = {0.5f, 0.5f};
    if (handle) {
        handle->anchorMin = handle->anchorMax = handle->pivot = {0.5f, 0.5f};
        handle->SetAnchoredPosition(Vec2(0));
    }
}

float Joystick::Horizontal() const {
    return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x;
}

float Joystick::Vertical() const {
    return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y;
}

void Joystick::ResetJoystick() {
    input = Vec2(0);
    if (handle) handle->SetAnchoredPosition(Vec2(0));
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    Deflect(event.position);
}

void Joystick::OnPointerUp(const PointerEvent&) {
    ResetJoystick();
}

// Screen canvases here are drawn straight over the view, so no canvas camera takes part.
void Joystick::Deflect(Vec2 screenPosition) {
    if (!background) return;
    Vec2 centre = UiSpace::LocalToScreen(*background, Vec2(0));
    Vec2 radius = background->Size() * 0.5f;
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    if (radius.x <= 0 || radius.y <= 0) return;
    // The size is in canvas units and the pointer in screen pixels, hence the scale: with radius
    // 100 and scale 2, a touch 100 pixels right of the centre gives 0.5.
    input = (screenPosition - centre) / (radius * scale);
    // The unused axis is dropped before the length is taken, so it counts neither towards the dead
    // zone nor towards the limit of 1.
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    float magnitude = glm::length(input);
    Vec2 normalised = magnitude > 0 ? input / magnitude : Vec2(0);
    HandleInput(magnitude, normalised, radius);
    // Uses `input` as HandleInput left it, so the handle rests in the dead zone and stops at the
    // rim.
    if (handle) handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2) {
    if (magnitude <= deadZone)
        input = Vec2(0);
    else if (magnitude > 1)
        input = normalised;
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    // An input of (0.3, 0.9) lies about 18 degrees from up, so horizontal snaps to 0 and vertical
    // to 1; (0.6, 0.6) lies at 45 degrees and gives 1 on both.
    if (axisOptions == AxisOptions::Both) {
        float angle = AngleFromUp(input);
        if (snapAxis == AxisOptions::Horizontal) {
            if (angle < DiagonalLow || angle > DiagonalHigh) return 0;
        } else if (angle > SideLow && angle < SideHigh) {
            return 0;
        }
    }
    return value > 0 ? 1.0f : -1.0f;
}

} // namespace hr

#pragma once

// The stick as the school uses it. Fixed, it stays where it was laid out. Floating, it appears under
// the finger that touches its area and hides when the finger lifts. Dynamic, it also follows a finger
// that pulls beyond `moveThreshold` ring radii, so the knob never runs out of reach.

#include "world/Joystick.h"

namespace hr {

enum class JoystickType { Fixed = 0, Floating = 1, Dynamic = 2 };

class VariableJoystick : public Joystick {
public:
    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;
    Vec2 fixedPosition{0};

    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

    // Fixed while the player is frozen or away, dynamic otherwise. Only the type changes: the ring is
    // placed, shown or hidden at the next touch.
    void ChangeJoystickType(bool fixed);
    void SetMode(JoystickType type);

protected:
    void OnStarted() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

private:
    Vec2 ScreenToAnchored(Vec2 screen) const;
};

} // namespace hr

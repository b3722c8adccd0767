#pragma once

// The bicycle's moving parts as the rider rides: both wheels (and the cranks, when set) turn with the
// stick's push, and the handlebar turns with its sideways push, easing back to straight when the stick
// is pushed hard sideways or let go.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Transform;
class VariableJoystick;

class CycleController : public Component {
public:
    Ref<VariableJoystick> joystick;
    Ref<Transform> front, back, pedal, handle;
    float rotationSpeed = 50;       // degrees a second at a full push
    float handleRotationAngle = 30; // degrees either way
    float handleSmoothTime = 0.2f;
    Vec3 initialHandleRotation{-21, 180, 0};
    float currentHandleRotationX = 0;
    float handleRotationVelocity = 0;

    static constexpr float StraightAbove = 0.8f;

protected:
    void OnStarted() override;
    void OnFrame() override;
};

} // namespace hr

#pragma once

// Hands the stick's axes on every frame, to whatever the scene connects (the walk's move input).

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/scene/Ref.h"

namespace hr {

class VariableJoystick;

class JoystickOutput : public Component {
public:
    Ref<VariableJoystick> joystick; // the stick on this object, found when it starts
    Event<Vec2> joystickOutput;

protected:
    void OnStarted() override;
    void OnFrame() override;
};

} // namespace hr

/*
 * Finds the stick once at start, then raises both its axes each frame, skipping frames without
 * one.
 */
#include "world/JoystickOutput.h"

#include "engine/scene/Object.h"
#include "world/VariableJoystick.h"

namespace hr {

void JoystickOutput::OnStarted() {
    joystick = object().Get<VariableJoystick>();
}

void JoystickOutput::OnFrame() {
    if (joystick) joystickOutput.Raise({joystick->Horizontal(), joystick->Vertical()});
}

} // namespace hr

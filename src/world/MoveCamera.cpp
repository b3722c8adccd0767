/*
 * Reads both look axes and raises them together, each frame.
 */
#include "world/MoveCamera.h"

#include "engine/input/Input.h"

namespace hr {

void MoveCamera::OnFrame() {
    touchZoneOutputEvent.Raise({Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")});
}

} // namespace hr

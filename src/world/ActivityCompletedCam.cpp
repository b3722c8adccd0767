/*
 * Waits 0.2 seconds after being enabled, then hides `cam` and shows `cam1`, skipping whichever is
 * unset.
 */
#include "world/ActivityCompletedCam.h"

#include "engine/scene/Object.h"

namespace hr {

void ActivityCompletedCam::OnEnabled() {
    Invoke(&ActivityCompletedCam::SwitchCamera, SwitchDelaySeconds);
}

void ActivityCompletedCam::SwitchCamera() {
    if (cam) cam->Hide();
    if (cam1) cam1->Show();
}

} // namespace hr

/*
 * Cuts from the table view to another camera for half a second each time a wrong marking is
 * announced, listening only while the component is enabled.
 */
#include "activities/classroom/colormixing/CamerasHandlingColorMixing.h"

#include "activities/classroom/colormixing/ColorMixingEvents.h"
#include "engine/scene/Object.h"

namespace hr {

void CamerasHandlingColorMixing::OnEnabled() {
    ColorMixingEvents::WrongMarkingColorMixing.Add(this, &CamerasHandlingColorMixing::ShakeTheCam);
}
void CamerasHandlingColorMixing::OnDisabled() {
    ColorMixingEvents::WrongMarkingColorMixing.Remove(this, &CamerasHandlingColorMixing::ShakeTheCam);
}

void CamerasHandlingColorMixing::ShakeTheCam() {
    Run(CutToWrongCam());
}

Routine CamerasHandlingColorMixing::CutToWrongCam() {
    // Either camera may be unset: its steps are skipped and the other still switches.
    if (standCam) standCam->Hide();
    if (wrongCam) wrongCam->Show();
    co_await Seconds(WrongCutSeconds);
    if (standCam) standCam->Show();
    if (wrongCam) wrongCam->Hide();
}

} // namespace hr

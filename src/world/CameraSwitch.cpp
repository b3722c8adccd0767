/*
 * Shows the other camera before hiding the current one, then flips the flag that says which is
 * live.
 */
#include "world/CameraSwitch.h"

#include "engine/scene/Object.h"

namespace hr {

void CameraSwitch::ChangeCamera() {
    Transform* show = isNormalOne ? FarCam.Get() : normalCam.Get();
    Transform* hide = isNormalOne ? normalCam.Get() : FarCam.Get();
    if (show) show->object().Show();
    if (hide) hide->object().Hide();
    isNormalOne = !isNormalOne;
}

} // namespace hr

/*
 * Each switch hides the whole list first and then shows one camera, so two are not left on
 * together. An index with no camera is logged as an error.
 */
#include "world/PlayerCamera.h"

#include <spdlog/spdlog.h>

#include "engine/scene/Object.h"

namespace hr {

void PlayerCamera::ActivateCameraByIndex(int index) {
    DisbaleAllCameras();
    Show(index);
}

void PlayerCamera::EnableHallWayCamera() {
    DisbaleAllCameras();
    // From 0 or 1 the next is 2, from anything else 1, so repeated calls give 2, 1, 2.
    currentCameraIndex = currentCameraIndex == 0 || currentCameraIndex == 1 ? 2 : 1;
    Show(currentCameraIndex);
}

void PlayerCamera::DisbaleAllCameras() {
    for (Ref<Object>& camera : playerCameras)
        if (camera) camera->Hide();
}

void PlayerCamera::Show(int index) {
    if (index < 0 || index >= static_cast<int>(playerCameras.size()) || !playerCameras[index]) {
        spdlog::error("The player has no camera {} (it has {}); add it to the player's camera list", index,
                      playerCameras.size());
        return;
    }
    playerCameras[index]->Show();
}

} // namespace hr

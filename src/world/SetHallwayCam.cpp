/*
 * When the player leaves, asks the linked PlayerCamera for the configured camera; other tags are
 * ignored.
 */
#include "world/SetHallwayCam.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "world/PlayerCamera.h"

namespace hr {

void SetHallwayCam::OnTriggerExit(Collider& other) {
    if (other.object().tag == "Player" && playerCam) playerCam->ActivateCameraByIndex(enableCamIndex);
}

} // namespace hr

#pragma once

// A trigger that switches the player's camera when the teacher walks out of it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class PlayerCamera;

class SetHallwayCam : public Component {
public:
    Ref<PlayerCamera> playerCam;
    int enableCamIndex = 0;

protected:
    void OnTriggerExit(Collider& other) override;
};

} // namespace hr

#pragma once

// A near and a far camera, one shown at a time; a control flips between them.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class CameraSwitch : public Component {
public:
    bool isNormalOne = true;
    Ref<Transform> normalCam;
    Ref<Transform> FarCam;

    void ChangeCamera();
};

} // namespace hr

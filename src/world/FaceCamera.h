#pragma once

// A billboard: the object turns the way the camera looks, so a label or an icon always reads flat on.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Camera;

class FaceCamera : public Component {
public:
    Ref<Camera> _camera; // the main camera when not set

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    void Face();
};

} // namespace hr

#pragma once

// Cuts to the completion framing a moment after an activity's end view is switched on.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Object;

class ActivityCompletedCam : public Component {
public:
    static constexpr float SwitchDelaySeconds = 0.2f;

    Ref<Object> cam;
    Ref<Object> cam1;

protected:
    void OnEnabled() override;

private:
    void SwitchCamera();
};

} // namespace hr

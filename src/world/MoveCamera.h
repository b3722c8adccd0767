#pragma once

// Hands the touch controls' look axes ("Horizontal", "Vertical") on every frame.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"

namespace hr {

class MoveCamera : public Component {
public:
    Event<Vec2> touchZoneOutputEvent;

protected:
    void OnFrame() override;
};

} // namespace hr

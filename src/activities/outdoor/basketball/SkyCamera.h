#pragma once

// An overhead camera that glides over the ground: the stick's axes push it along (speeding up and
// slowing down at set rates), the scroll wheel zooms it between two distances, and it looks down at
// a fixed incline onto the point it tracks.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class SkyCamera : public Component {
public:
    float incline = 45; // degrees down from the horizon
    float minDistance = 10;
    float maxDistance = 50;
    float speed = 10;
    float acceleration = 50;
    float decceleration = 70;
    float zoomSensitivity = 1;
    Vec3 velocity{0};
    Vec3 position{0}; // the point tracked
    float currentDistance = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;
};

} // namespace hr

#pragma once

// A line behind the player's finger. While the finger is down the line follows it, a little in front
// of the camera; it shrinks from its tail at a steady speed, so after the finger lifts it draws itself
// away and is gone. Scene data places it; no rule refers to it.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"

namespace hr {

class CursorTrail : public Component {
public:
    static constexpr float CameraDelaySeconds = 0.1f;

    std::string trailPrefab; // a template holding a LineRenderer: what one trail looks like
    Ref<Camera> Cam;
    float clearSpeed = 1;         // metres a second taken off the tail
    float distanceFromCamera = 1; // metres in front of the camera

    Ref<LineRenderer> currentTrail;
    std::vector<Vec3> points; // oldest first

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    Routine ShowCameraSoon();
    void AddPoint();
    void CreateTrail();
    void DestroyCurrentTrail();
    void UpdateLine();
    // Takes `distance` off the start of the trail, point by point.
    void Shorten(float distance);
};

} // namespace hr

#pragma once

// The eye the world is drawn through. Its object is placed each frame by the live Shot (see Shot.h), so
// rules that read the camera's transform see where the view really is; with no shot it stays where it
// was put. The camera also chooses the sky. When several are shown, the one shown last draws.

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace hr {

class Camera : public Component {
public:
    float fieldOfView = 50; // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 300;
    SkyStyle sky;

    ViewPose Pose() const;
    // The view at the reference screen's shape.
    CameraView View() const { return CameraView::From(Pose()); }

    // The camera the world is drawn through: the most recently shown one that is still live, or null.
    static Camera* Main(World& world);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace hr

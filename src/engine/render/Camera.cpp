#include "engine/render/Camera.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace hr {

ViewPose Camera::Pose() const {
    ViewPose pose;
    pose.position = transform().Position();
    pose.rotation = transform().Rotation();
    pose.fieldOfView = fieldOfView;
    pose.nearClip = nearClip;
    pose.farClip = farClip;
    return pose;
}

Camera* Camera::Main(World& world) {
    for (Camera* camera : world.FindComponents<Camera>())
        if (camera->Enabled()) return camera;
    return nullptr;
}

} // namespace hr

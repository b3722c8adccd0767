/*
 * Packs the camera's transform and lens settings into a pose, and tells the world's ShotDirector
 * when the camera is shown or hidden; that director also picks the main camera.
 */
#include "engine/render/Camera.h"

#include "engine/render/Shot.h"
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
    auto* director = world.Module<ShotDirector>();
    return director ? director->MainCamera() : nullptr;
}

void Camera::OnEnabled() {
    ShotDirector::Of(world()).CameraShown(*this);
}

void Camera::OnDisabled() {
    // The director may be absent here, in which case there is nothing to tell.
    if (auto* director = world().Module<ShotDirector>()) director->CameraHidden(*this);
}

} // namespace hr

/*
 * Copies the camera's rotation at start and in each late frame; without a camera the object is
 * left alone.
 */
#include "world/FaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace hr {

void FaceCamera::OnStarted() {
    if (!_camera) _camera = Camera::Main(world());
    Face();
}

void FaceCamera::OnLateFrame() {
    Face();
}

void FaceCamera::Face() {
    if (_camera) transform().SetRotation(_camera->transform().Rotation());
}

} // namespace hr

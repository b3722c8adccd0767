/*
 * Each frame turns the scroll wheel into a clamped distance and the two movement axes into a
 * velocity, then sets the camera back from the tracked point along its own view direction. That
 * direction comes from the pitch set once at creation.
 */
#include "activities/outdoor/basketball/SkyCamera.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {

void SkyCamera::OnCreated() {
    velocity = Vec3(0);
    currentDistance = (minDistance + maxDistance) / 2;
    transform().SetRotation(AngleAxis(incline, Axis::Right));
}

void SkyCamera::OnFrame() {
    currentDistance =
        std::clamp(currentDistance - Input::GetAxis("Mouse ScrollWheel") * zoomSensitivity, minDistance, maxDistance);
    const Vec3 push{Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical")};
    const float dt = Time::DeltaTime();
    // Tested apart because normalize would divide a zero push by its zero length.
    if (push == Vec3(0))
        velocity = MoveTowards(velocity, Vec3(0), decceleration * dt);
    else
        velocity = MoveTowards(velocity, glm::normalize(push) * speed, acceleration * dt);
    // The tracked point moves by the velocity once a frame.
    position += velocity;
    transform().SetPosition(position - transform().Forward() * currentDistance);
}

} // namespace hr

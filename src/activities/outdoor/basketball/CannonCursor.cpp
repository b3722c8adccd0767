/*
 * Turns the mouse position into a ray from the main camera each frame and moves the object to the
 * ground hit; without a camera, a physics module or a hit, it keeps its last position.
 */
#include "activities/outdoor/basketball/CannonCursor.h"

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace hr {

void CannonCursor::OnFrame() {
    Camera* camera = Camera::Main(world());
    auto* physics = world().Module<PhysicsWorld>();
    if (!camera || !physics) return;
    const Ray ray = camera->View().ScreenToRay(Input::MousePosition());
    const RaycastHit hit = physics->Raycast(ray.origin, ray.direction, Unlimited, {.layers = MaskOf(GroundLayer)});
    if (hit) transform().SetPosition(hit.point);
}

} // namespace hr

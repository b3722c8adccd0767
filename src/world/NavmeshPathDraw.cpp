/*
 * Brings both ends down to the floor, asks the navigation module for a path and copies its points
 * into the line renderer. Creation draws once; after that a timer redraws until Stop, and Draw
 * starts it again. Two small helpers drive the line from keys and spin an object.
 */
#include "world/NavmeshPathDraw.h"

#include "engine/input/Input.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace hr {

void NavmeshPathDraw::OnCreated() {
    lr = object().Get<LineRenderer>();
    if (lr) {
        lr->worldSpace = true;
        if (!lr->material) lr->material = world().Load<Material>(PathMaterial);
    }
    Draw();
}

Vec3 NavmeshPathDraw::GroundPoint(Vec3 point) const {
    if (!world().Module<PhysicsWorld>()) return point;
    auto* physics = world().Module<PhysicsWorld>();
    RaycastHit hit = physics->Raycast(point, {0, -1, 0}, Unlimited, {groundLayers, false});
    if (!hit.collider) return point;
    point.y = hit.collider->transform().Position().y;
    return point;
}

void NavmeshPathDraw::Draw() {
    // Returns before `stopped` is cleared, so without a destination a stopped line stays stopped.
    if (!destination) return;
    stopped = false;
    const Vec3 end = GroundPoint(destination->Position());
    const Vec3 start = GroundPoint(transform().Position());
    // Emptied first, so with no navigation module the old route is wiped.
    path.clear();
    if (auto* navigation = world().Module<NavigationModule>()) navigation->FindPath(start, end, path);
    if (lr) lr->points = path;
}

void NavmeshPathDraw::Stop() {
    stopped = true;
    if (lr) lr->points.clear();
}

void NavmeshPathDraw::OnFrame() {
    if (!recalculatePath || stopped) return;
    time += world().Time().deltaTime;
    // With 0.016 s frames the sum passes 0.1 on the seventh (0.112), and the surplus is dropped.
    if (time < recalculationTime) return;
    time = 0;
    Draw();
}

void DrawAndStopInputs::OnFrame() {
    if (!navmeshDraw || !world().Module<InputModule>()) return;
    const InputModule& input = Input::Get();
    if (input.KeyPressed(Key::S)) navmeshDraw->Stop();
    if (input.KeyPressed(Key::A)) navmeshDraw->Draw();
}

void moveObstacle::OnFrame() {
    // Multiplying on the right turns about the object's own axis, not its parent's.
    transform().localRotation = transform().localRotation * AngleAxis(speed * world().Time().deltaTime, {0, 1, 0});
}

} // namespace hr

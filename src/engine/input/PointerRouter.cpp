/*
 * Delivers presses the UI left unclaimed to objects in the scene. Down picks an object, remembers
 * it under the pointer's id and tells its components; Up looks that press up again, tells the same
 * object and adds a click if the pointer is still over it. Hooks may destroy objects or
 * components, so targets are held as Refs and checked again after each round of calls.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiModule.h"

namespace hr {

PointerRouter::PointerRouter(World& world, std::function<Ray(Vec2)> screenToRay)
    : world_(world), screenToRay_(std::move(screenToRay)) {
    // The UI module must already be in the world here; without it nothing is subscribed and no
    // press arrives.
    if (auto* ui = world_.Module<UiModule>()) {
        ui->UnclaimedDown.Add(this, &PointerRouter::Down);
        ui->UnclaimedUp.Add(this, &PointerRouter::Up);
    }
}

PointerRouter::~PointerRouter() {
    if (auto* ui = world_.Module<UiModule>()) {
        ui->UnclaimedDown.Remove(this, &PointerRouter::Down);
        ui->UnclaimedUp.Remove(this, &PointerRouter::Up);
    }
}

Object* PointerRouter::Pick(Vec2 screen) const {
    if (!screenToRay_) return nullptr;
    Ray ray = screenToRay_(screen);
    RaycastHit hit = PhysicsWorld::Of(world_).Raycast(ray.origin, ray.direction, Unlimited, {DefaultCastLayers, true});
    if (!hit) return nullptr;
    // A collider on a body belongs to the body's object.
    Object* picked = hit.rigidbody() ? &hit.rigidbody()->object() : &hit.collider->object();
    // Only one step is followed: a proxy on the target itself is not looked at. A proxy whose
    // target is unset or gone is ignored, and the press goes to the picked object. A target
    // without a collider of its own still takes presses.
    if (const PointerProxy* proxy = picked->Get<PointerProxy>(); proxy && proxy->target) {
        // The target takes presses only while its own collider does.
        Object* target = proxy->target.Get();
        const Collider* own = target->Get<Collider>();
        return own && !own->Enabled() ? nullptr : target;
    }
    return picked;
}

template <typename Hook>
void PointerRouter::Tell(Object& target, const PointerEvent& e, Hook hook) {
    Ref<Object> alive(target);
    std::vector<Ref<Component>> listeners;
    // A copy of the list, because a hook may add or remove components while it is being walked.
    for (auto& c : target.Components()) listeners.emplace_back(c.get());
    for (auto& ref : listeners) {
        if (!alive) return;
        if (Component* c = ref.Get(); c && c->IsLive()) hook(*c, e);
    }
}

void PointerRouter::Down(const PointerEvent& e) {
    Object* target = Pick(e.position);
    // Done even when nothing was hit, so a leftover press with this id cannot receive the coming
    // Up.
    std::erase_if(presses_, [&](const Press& p) { return p.pointerId == e.pointerId; });
    if (!target) return;
    presses_.push_back({e.pointerId, Ref<Object>(target)});
    PointerEvent event = e;
    event.pressed = target;
    Tell(*target, event, [](Component& c, const PointerEvent& ev) { c.OnPointerDown(ev); });
}

void PointerRouter::Up(const PointerEvent& e) {
    auto it =
        std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == e.pointerId; });
    if (it == presses_.end()) return;
    Ref<Object> pressed = it->target;
    // Removed before any hook runs, since `it` would not survive a change to presses_.
    presses_.erase(it);
    Object* target = pressed.Get();
    if (!target) return;
    PointerEvent event = e;
    event.pressed = target;
    Tell(*target, event, [](Component& c, const PointerEvent& ev) { c.OnPointerUp(ev); });
    // The object that was pressed gets the Up wherever the finger lifts, but a click needs the
    // same pick again without a drag. Pick follows proxies both times, so pressing a marker and
    // lifting over its figure still counts.
    if (pressed && !e.dragging && Pick(e.position) == pressed.Get())
        Tell(*pressed, event, [](Component& c, const PointerEvent& ev) { c.OnPointerClick(ev); });
}

} // namespace hr

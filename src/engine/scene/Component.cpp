/*
 * Connects a component to its object and world: enabling is turned into live and left-live
 * notices, and routines and delayed calls go to the world's schedulers with this component as
 * their owner. These calls reach the world through the object, so the component must be attached
 * first.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/timing/CallScheduler.h"
#include "engine/timing/RoutineScheduler.h"

namespace hr {

Transform& Component::transform() const {
    return object_->transform();
}

World& Component::world() const {
    return object_->world();
}

// The defaults of the per-frame hooks only mark that the component has no work there.
void Component::OnFrame() {
    idleHooks_ |= Bit(FrameHook::Frame);
}

void Component::OnLateFrame() {
    idleHooks_ |= Bit(FrameHook::LateFrame);
}

void Component::OnPhysicsStep() {
    idleHooks_ |= Bit(FrameHook::PhysicsStep);
}

bool Component::IsLive() const {
    return enabled_ && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Until the component is created the flag is merely stored; testing created_ first also keeps
    // an unattached component from following a null object_.
    if (!created_ || !object_->ActiveInHierarchy()) return;
    if (enabled)
        world().ComponentBecameLive(*this);
    else
        world().ComponentLeftLive(*this, false);
}

RoutineId Component::Run(Routine routine) {
    return world().Routines().Start(*this, std::move(routine));
}

void Component::Stop(RoutineId id) {
    world().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    world().Routines().StopOwner(*this);
}

void Component::ScheduleCall(std::uintptr_t key, std::function<void()> call, float delay, float repeat) {
    world().Calls().Schedule(*this, key, std::move(call), delay, repeat);
}

void Component::CancelCalls(std::uintptr_t key) {
    // Key 0 comes from CancelAllInvokes; MethodKey sets the lowest bit, so no method's key can be
    // 0.
    world().Calls().Cancel(*this, key);
}

bool Component::HasCall(std::uintptr_t key) const {
    return world().Calls().Has(*this, key);
}

} // namespace hr

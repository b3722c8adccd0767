/*
 * Keeps suspended coroutines as timed sequences that belong to components. A co_await records in
 * the routine's promise what it waits for; the frame pass and the physics pass compare that record
 * with the world's time and resume what is due. An entry holds a chain of nested routines by its
 * innermost one, and parent links lead outwards from there. Stopping an entry sets a flag, and the
 * sweep that ends a pass destroys its frames.
 */
#include "engine/timing/RoutineScheduler.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace hr {
namespace {

void SetWait(Routine::Handle h, WaitKind kind) {
    auto& p = h.promise();
    p.wait = kind;
    // Every wait lasts at least until the next frame.
    p.wakeFrame = World::Current().Time().frame + 1;
}

} // namespace

// Release takes the frame out of the awaited Routine object, so that object's destructor no longer
// destroys it. The child is not resumed here: Resume finds it in the promise and makes it the new
// leaf.
void Routine::await_suspend(Handle awaiting) {
    Handle child = Release();
    awaiting.promise().wait = WaitKind::Child;
    awaiting.promise().child = child;
    child.promise().parent = awaiting;
}

// Seconds(0) still waits one frame, because Ready checks wakeFrame before wakeAt.
void Seconds::await_suspend(Routine::Handle h) const {
    SetWait(h, WaitKind::ScaledSeconds);
    h.promise().wakeAt = World::Current().Time().time + seconds;
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, WaitKind::RealSeconds);
    h.promise().wakeAt = World::Current().Time().realtime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, WaitKind::Frame);
}

void NextPhysicsStep::await_suspend(Routine::Handle h) const {
    SetWait(h, WaitKind::PhysicsStep);
    h.promise().wakeStep = World::Current().Time().physicsStep + 1;
}

void Until::await_suspend(Routine::Handle h) const {
    SetWait(h, WaitKind::Condition);
    h.promise().condition = condition;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return 0;
    if (!owner.object().ActiveInHierarchy()) {
        spdlog::warn("A routine cannot start on '{}' while it is hidden.", owner.object().name);
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = Ref<Component>(&owner);
    entry->leaf = routine.Release();
    // Entries are held by pointer, so this reference stays good if the routine starts others and
    // the list grows.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    RoutineId id = e.id;
    Resume(e);
    return id;
}

void RoutineScheduler::Resume(Entry& entry) {
    // Keeps a nested Sweep from destroying a frame that is still executing.
    entry.running = true;
    while (!entry.stopped) {
        Routine::Handle h = entry.leaf;
        h.promise().wait = WaitKind::None;
        h.resume();
        if (entry.stopped) break;
        auto& p = h.promise();
        if (p.child) {
            // It awaits another routine: run that one at once to its first wait.
            entry.leaf = std::exchange(p.child, {});
            continue;
        }
        if (p.finished) {
            // Read before the destroy, since p lives inside the frame. A waiting parent then
            // carries on in the same pass, without losing a frame.
            Routine::Handle parent = p.parent;
            h.destroy();
            entry.leaf = parent;
            if (!parent) {
                entry.stopped = true;
                break;
            }
            continue;
        }
        break;
    }
    entry.running = false;
}

bool RoutineScheduler::Ready(const Entry& e, bool physics) const {
    const auto& p = e.leaf.promise();
    const TimeState& t = World::Current().Time();
    // A physics wait answers to the physics pass alone, the other waits to the frame pass. If
    // physicsStep is 7 when the wait begins, wakeStep is 8.
    if (p.wait == WaitKind::PhysicsStep) return physics && t.physicsStep >= p.wakeStep;
    if (physics || t.frame < p.wakeFrame) return false;
    switch (p.wait) {
    case WaitKind::ScaledSeconds: return t.time >= p.wakeAt;
    case WaitKind::RealSeconds: return t.realtime >= p.wakeAt;
    case WaitKind::Frame: return true;
    case WaitKind::Condition: return !p.condition || p.condition();
    default: return false;
    }
}

void RoutineScheduler::Tick() {
    // Routines started during this pass wait for the next one.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || !e.owner) continue;
        if (Ready(e, false)) Resume(e);
    }
    Sweep();
}

void RoutineScheduler::AfterPhysicsStep() {
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || !e.owner) continue;
        if (Ready(e, true)) Resume(e);
    }
    Sweep();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopped = true;
}

void RoutineScheduler::StopOwner(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner.Get() == &owner) e->stopped = true;
}

void RoutineScheduler::DestroyChain(Routine::Handle leaf) {
    // Goes from the innermost frame outwards, reading each parent link before the frame that holds
    // it is destroyed.
    while (leaf) {
        Routine::Handle parent = leaf.promise().parent;
        leaf.destroy();
        leaf = parent;
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        if (e->running) return false;
        if (!e->stopped && e->owner) return false;
        DestroyChain(e->leaf);
        return true;
    });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped && e->owner; }));
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) DestroyChain(e->leaf);
    entries_.clear();
}

} // namespace hr

#pragma once

// Runs the routines of every component. A routine belongs to its component: it stops when the
// component's object is hidden or destroyed, and survives the component being disabled.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/timing/Routine.h"

namespace hr {

class Component;

class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Starts at once; returns 0 (and logs) when the owner's object is hidden.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopOwner(const Component& owner);
    // Resumes routines whose frame or timed wait is over.
    void Tick();
    // Resumes routines that waited for a physics step.
    void AfterPhysicsStep();
    std::size_t Count() const;
    void Clear();

private:
    struct Entry {
        RoutineId id = 0;
        Ref<Component> owner;
        Routine::Handle leaf; // the innermost routine, the one that is waiting
        bool stopped = false;
        bool running = false;
    };
    void Resume(Entry& entry);
    bool Ready(const Entry& entry, bool physics) const;
    void Sweep();
    static void DestroyChain(Routine::Handle leaf);

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
};

} // namespace hr

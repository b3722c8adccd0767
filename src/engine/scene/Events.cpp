#include "engine/scene/Events.h"

#include <mutex>

namespace hr {
namespace {

// The registry is a list threaded through the events themselves; events may be made on any thread.
struct Registry {
    std::mutex mutex;
    EventRegistry* first = nullptr;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

EventRegistry::EventRegistry() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    next_ = r.first;
    if (next_) next_->previous_ = this;
    r.first = this;
}

EventRegistry::EventRegistry(const EventRegistry&) : EventRegistry() {}

EventRegistry::~EventRegistry() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    if (previous_)
        previous_->next_ = next_;
    else
        r.first = next_;
    if (next_) next_->previous_ = previous_;
}

std::size_t EventRegistry::LiveHandlers() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::size_t live = 0;
    for (const EventRegistry* e = r.first; e; e = e->next_) live += e->LiveCount();
    return live;
}

} // namespace hr

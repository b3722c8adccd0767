#pragma once

// An event of one of the game's hubs: anyone adds and removes handlers, only the hub raises it.
// Public-field events of a hub are plain Events instead, raised through the hub as well.

#include "engine/scene/Events.h"

namespace hr {

template <typename Hub, typename... Args>
class HubEvent {
public:
    template <typename T>
    void Add(T* target, void (T::*method)(Args...)) {
        event_.Add(target, method);
    }
    void Add(void (*function)(Args...)) { event_.Add(function); }
    template <typename T>
    void Remove(T* target, void (T::*method)(Args...)) {
        event_.Remove(target, method);
    }
    void Remove(void (*function)(Args...)) { event_.Remove(function); }
    bool HasHandlers() const { return event_.HasHandlers(); }
    std::size_t Count() const { return event_.Count(); }

private:
    friend Hub;
    void Raise(Args... args) const { event_.Raise(args...); }
    Event<Args...> event_;
};

} // namespace hr

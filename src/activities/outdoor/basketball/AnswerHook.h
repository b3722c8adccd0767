#pragma once

// A class-wide callback that answers the one who raises it: handlers are added and removed like an
// event's, each ends with its owner, and the last live handler's answer is the one returned.

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace hr {

template <typename R>
class AnswerHook {
public:
    template <typename T>
    void Add(T* target, R (T::*method)()) {
        handlers_.push_back({target, Ref<Referable>(target), [target, method] { return (target->*method)(); }});
    }
    template <typename T>
    void Remove(T* target, R (T::*)()) {
        std::erase_if(handlers_, [target](const Handler& h) { return h.key == target; });
    }
    bool HasHandlers() const {
        for (const Handler& h : handlers_)
            if (h.owner) return true;
        return false;
    }
    R Invoke() const {
        R answer{};
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot)
            if (h.owner) answer = h.call();
        return answer;
    }

private:
    struct Handler {
        const void* key;
        Ref<Referable> owner;
        std::function<R()> call;
    };
    std::vector<Handler> handlers_;
};

} // namespace hr

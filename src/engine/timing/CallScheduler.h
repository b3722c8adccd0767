#pragma once

// Delayed calls in scaled time. A call survives its object being hidden and ends with its component.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace hr {

class Component;

class CallScheduler {
public:
    void Schedule(Component& owner, std::uintptr_t key, std::function<void()> call, float delay, float repeat);
    // Key 0 cancels every call of the owner.
    void Cancel(const Component& owner, std::uintptr_t key);
    bool Has(const Component& owner, std::uintptr_t key) const;
    void Tick();
    std::size_t Count() const { return calls_.size(); }
    void Clear() { calls_.clear(); }

private:
    struct Call {
        Ref<Component> owner;
        std::uintptr_t key = 0;
        std::function<void()> call;
        double due = 0;
        std::uint64_t dueFrame = 0;
        float repeat = -1;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
};

} // namespace hr

#include "engine/timing/CallScheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace hr {

void CallScheduler::Schedule(Component& owner, std::uintptr_t key, std::function<void()> call, float delay,
                             float repeat) {
    const TimeState& t = World::Current().Time();
    calls_.push_back(
        {Ref<Component>(&owner), key, std::move(call), t.time + std::max(0.0f, delay), t.frame + 1, repeat, false});
}

void CallScheduler::Cancel(const Component& owner, std::uintptr_t key) {
    for (Call& c : calls_)
        if (c.owner.Get() == &owner && (key == 0 || c.key == key)) c.cancelled = true;
}

bool CallScheduler::Has(const Component& owner, std::uintptr_t key) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.Get() == &owner && (key == 0 || c.key == key);
    });
}

void CallScheduler::Tick() {
    const TimeState& t = World::Current().Time();
    // Due calls run in the order they were scheduled; calls scheduled meanwhile wait a frame.
    std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count && i < calls_.size(); ++i) {
        if (calls_[i].cancelled || !calls_[i].owner) {
            calls_[i].cancelled = true;
            continue;
        }
        if (t.frame < calls_[i].dueFrame || t.time < calls_[i].due) continue;
        // Taken out of its place rather than copied (the list may grow while it runs); a call that
        // repeats goes back once it has run.
        std::function<void()> call = std::move(calls_[i].call);
        const bool repeats = calls_[i].repeat >= 0;
        if (repeats) {
            calls_[i].due += std::max(calls_[i].repeat, 0.0001f);
            calls_[i].dueFrame = t.frame + 1;
        } else {
            calls_[i].cancelled = true;
        }
        call();
        if (repeats && i < calls_.size() && !calls_[i].call) calls_[i].call = std::move(call);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

} // namespace hr

#pragma once

// Carries an outside service's report to the main thread. Made on the main thread for a component,
// it may be called from any thread; the work runs at the start of the next frame, and only while the
// component lives.
//
//     auto post = MainThreadPost<Manager>(this);
//     network->Load([post](bool filled) { post([filled](Manager& m) { m.OnLoaded(filled); }); });

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace hr {

template <typename T>
class MainThreadPost {
public:
    explicit MainThreadPost(T* owner) : world_(&owner->world()), owner_(owner) {}

    void operator()(std::function<void(T&)> work) const {
        world_->Post([owner = owner_, work = std::move(work)] {
            if (owner) work(*owner.Get());
        });
    }

private:
    World* world_;
    Ref<T> owner_;
};

} // namespace hr

#pragma once

// Staged on an object of services that must outlive the scene that makes them (the sound, the ads,
// the analytics): once the scene has started it lifts its object to the top of the tree and keeps
// it alive across scene loads.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace hr {

class KeepAcrossLoads : public Component {
protected:
    void OnStarted() override { object().KeepAcrossLoads(); }
};

} // namespace hr

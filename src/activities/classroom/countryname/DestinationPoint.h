#pragma once

// The answering spot before the globe: a trigger volume that tells the queue when a student has
// arrived on it.

#include "engine/scene/Component.h"

namespace hr {

class DestinationPoint : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace hr

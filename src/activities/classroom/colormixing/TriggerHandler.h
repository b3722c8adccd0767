#pragma once

// The mixing spot in front of the table: tells the students when one of them has walked into it.

#include "engine/scene/Component.h"

namespace hr {

class TriggerHandler : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace hr

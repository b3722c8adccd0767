#pragma once

// On the object the principal sends the teacher to fetch: the teacher walking into it completes the
// errand. Nothing else that bumps into it does.

#include "engine/scene/Component.h"

namespace hr {

class FindingObjectCompleteTrigger : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace hr

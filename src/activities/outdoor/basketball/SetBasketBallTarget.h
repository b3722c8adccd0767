#pragma once

// Moves the hoop: at start to its first place, then, each time it is told, on to the next place in
// the list (round and round), gliding there. Put back where it stood when the court goes away.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/scene/Transform.h"

namespace hr {

class SetBasketBallTarget : public Component {
public:
    static inline Event<> UpdateBasketBallTarget;

    std::vector<Ref<Transform>> targetTransforms;
    Ref<Transform> pole;
    float lerpSpeed = 1; // of a move a second
    int _count = 0;
    Vec3 cachePos{0};

    bool StopTargetUpdate() const { return stopTargetUpdate_; }
    void StopTargetUpdate(bool stop) { stopTargetUpdate_ = stop; }

    void UpdateTarget();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    Routine MoveTo(Vec3 target);
    bool stopTargetUpdate_ = false;
    bool started_ = false;
};

} // namespace hr

#pragma once

// The ride's one-at-a-time rule, shared by the cones and the finish line. Both wheels of the bicycle
// can touch the same cone, so a second touch must not start a second hit: whoever begins holds the
// ride until it releases it (a hit that left hearts) or ends it (the finish, or the last heart). Once
// ended, the ride takes nothing more.

#include "engine/scene/Component.h"

namespace hr {

class BicycleRide : public Component {
public:
    // True when nothing else is running and the ride has not ended; then the caller holds it.
    bool TryBegin();
    // The caller is done and riding goes on.
    void Release();
    // The ride is over for good.
    void End();

    bool Busy() const { return busy_; }
    bool Ended() const { return ended_; }

private:
    bool busy_ = false;
    bool ended_ = false;
};

} // namespace hr

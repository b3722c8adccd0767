#pragma once

// A thrown ball's lifetime: each time it is put in play it counts `duration` seconds and then leaves
// play, back to the launcher's pool.

#include "engine/scene/Component.h"

namespace hr {

class DisableBallPrefab : public Component {
public:
    float duration = 3; // seconds

    // How many times the ball has been put in play; a basket counts a ball once per launch.
    int Launches() const { return launches_; }

protected:
    void OnEnabled() override;

private:
    Routine LeaveAfterDuration();
    int launches_ = 0;
};

} // namespace hr

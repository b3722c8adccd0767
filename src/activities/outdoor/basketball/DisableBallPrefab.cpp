/*
 * Each enable adds one to the launch count and starts a routine that hides the object after the
 * delay.
 */
#include "activities/outdoor/basketball/DisableBallPrefab.h"

#include "engine/scene/Object.h"

namespace hr {

void DisableBallPrefab::OnEnabled() {
    ++launches_;
    Run(LeaveAfterDuration());
}

Routine DisableBallPrefab::LeaveAfterDuration() {
    co_await Seconds(duration);
    object().Hide();
}

} // namespace hr

/*
 * Passes a request to spawn an activity on to its listeners, or logs an error and drops it when
 * there are none.
 */
#include "core/GameEvent.h"

#include <spdlog/spdlog.h>

namespace hr {

void GameEvent::InvokeSpawnActivity(Activities activities, Transform* transform) {
    if (!SpawnActivity.HasHandlers()) {
        spdlog::error("Activity {} was asked for while nothing listens for spawns; it is not started.",
                      NameOf(activities));
        return;
    }
    SpawnActivity.Raise(activities, transform);
}

} // namespace hr

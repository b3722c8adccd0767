/*
 * Enabling enlists the obstacle with its world's NavigationModule and disabling dismisses it;
 * without that module, neither does anything.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavigationModule.h"
#include "engine/scene/World.h"

namespace hr {

void NavObstacle::OnEnabled() {
    if (NavigationModule* navigation = world().Module<NavigationModule>()) navigation->Enlist(*this);
}

void NavObstacle::OnDisabled() {
    if (NavigationModule* navigation = world().Module<NavigationModule>()) navigation->Dismiss(*this);
}

} // namespace hr

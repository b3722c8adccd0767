/*
 * Records what the walker has been asked to do, as flags and a point on the surface, for the
 * world's NavigationModule to act on. Enabling and disabling the agent enlist and dismiss it
 * there. Each call that needs the module looks it up afresh and checks for null.
 */
#include "engine/navigation/NavAgent.h"

#include <spdlog/spdlog.h>

#include "engine/navigation/NavigationModule.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

NavigationModule* NavAgent::Navigation() const {
    return world().Module<NavigationModule>();
}

void NavAgent::OnEnabled() {
    if (NavigationModule* navigation = Navigation())
        navigation->Enlist(*this);
    else
        spdlog::error("NavAgent on '{}' cannot walk: add a NavigationModule to the world", object().name);
}

void NavAgent::OnDisabled() {
    if (NavigationModule* navigation = Navigation()) navigation->Dismiss(*this);
    ForgetPath();
}

bool NavAgent::SetDestination(Vec3 target) {
    NavigationModule* navigation = Navigation();
    Vec3 onMesh;
    // Nothing is written before these checks pass, so a refused target leaves the current walk
    // untouched.
    if (!navigation || !IsOnMesh() || !navigation->Snap(target, onMesh)) return false;
    destination_ = target;
    target_ = onMesh;
    // Until the path is planned, the straight distance stands in for its length.
    remaining_ = glm::distance(transform().Position(), onMesh);
    hasDestination_ = true;
    pending_ = true;
    requestDue_ = true;
    arrived_ = false;
    return true;
}

void NavAgent::ResetPath() {
    ForgetPath();
    // The flags are cleared either way; the crowd is told only while the agent has a slot in it.
    if (NavigationModule* navigation = Navigation(); navigation && IsOnMesh()) navigation->ClearMove(*this);
}

bool NavAgent::Warp(Vec3 position) {
    NavigationModule* navigation = Navigation();
    if (!navigation || !IsLive()) return false;
    return navigation->Place(*this, position);
}

void NavAgent::ForgetPath() {
    hasDestination_ = false;
    pending_ = false;
    requestDue_ = false;
    arrived_ = false;
    remaining_ = 0;
}

} // namespace hr

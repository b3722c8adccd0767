/*
 * Counts the player's colliders inside the trigger and keeps the marker occupied while that count
 * is above zero.
 */
#include "scenes/world/MarkerMakesWay.h"

#include "art/effects/GroundMarkers.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace hr {
namespace {
constexpr const char* PlayerTag = "Player";
} // namespace

void MarkerMakesWay::OnTriggerEnter(Collider& other) {
    if (other.object().tag != PlayerTag) return;
    // A count, not a flag: with two player colliders inside, the first to leave takes 2 to 1 and
    // the marker stays occupied.
    ++inside_;
    Set(true);
}

void MarkerMakesWay::OnTriggerExit(Collider& other) {
    // An exit arriving after OnDisabled has zeroed the count must not take it to -1.
    if (other.object().tag != PlayerTag || inside_ == 0) return;
    if (--inside_ == 0) Set(false);
}

void MarkerMakesWay::OnDisabled() {
    inside_ = 0;
    Set(false);
}

void MarkerMakesWay::Set(bool occupied) {
    if (marker) marker->SetOccupied(occupied);
}

MarkerMakesWay& MakeWayForPlayer(Object& trigger, effects::EntranceMarker& marker) {
    auto& makeWay = trigger.Add<MarkerMakesWay>();
    makeWay.marker = marker;
    return makeWay;
}

} // namespace hr

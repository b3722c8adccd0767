/*
 * Two flags make the lock: busy_ can be cleared again, ended_ never is.
 */
#include "activities/outdoor/bicycle/BicycleRide.h"

namespace hr {

bool BicycleRide::TryBegin() {
    if (busy_ || ended_) return false;
    busy_ = true;
    return true;
}

void BicycleRide::Release() {
    busy_ = false;
}

void BicycleRide::End() {
    busy_ = false;
    ended_ = true;
}

} // namespace hr

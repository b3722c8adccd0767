#pragma once

// The base of every activity's controller. Its start preloads an interstitial for the break that
// follows and reports the start; its completion (won or lost alike, once) reports it and moves the
// player's activity count on, up to 50. The count numbers the analytics progression.

#include "engine/scene/Component.h"

namespace hr {

class ActivityManager : public Component {
public:
    static constexpr int MaxActivityCount = 50;

protected:
    void ActivityStarted();
    void ActivityCompleted();
};

} // namespace hr

#pragma once

// The bicycle course's controller: a visit starts at score 0; reaching the finish sets 3 and moves the
// stored course on to the next of the three, a crash out of hearts leaves both as they were. Either
// way the ride counts as a completed activity.

#include <memory>

#include "core/ActivityManager.h"
#include "engine/timing/Routine.h"

namespace hr {

class Int;

class BicycleActivityManager : public ActivityManager {
public:
    static constexpr int LevelCount = 3;
    static constexpr float ProgressBarDelaySeconds = 0.1f;

    std::shared_ptr<Int> activityScore;

    void OnLevelCompleted();
    void ProgressionForActivityCompleted();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Started() { ActivityStarted(); }
    Routine HideProgressBar();
};

} // namespace hr

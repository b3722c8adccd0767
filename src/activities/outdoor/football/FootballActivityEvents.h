#pragma once

// The penalty shoot-out's own hub: play begins, the ball is kicked, a shot is judged, the ball stands
// on its next spot, every spot has been used, the goal's images give way to the end.

#include "core/GameEvent.h"
#include "engine/scene/Events.h"

namespace hr {

class FootballActivityEvents : public GameEvent {
public:
    static inline Event<> PlayActivity;
    static inline Event<> BallReleased;
    static inline Event<> OnGoal;
    static inline Event<> OnGoalMissed;
    static inline Event<> BallRespawned;
    static inline Event<> BallActivityCompleted;
    static inline Event<> DisableGoalUI;

    static void InvokePlayActivity() { PlayActivity.Raise(); }
    static void InvokeBallReleased() { BallReleased.Raise(); }
    static void InvokeOnGoal() { OnGoal.Raise(); }
    static void InvokeOnGoalMissed() { OnGoalMissed.Raise(); }
    static void InvokeBallRespawned() { BallRespawned.Raise(); }
    static void InvokeBallActivityCompleted() { BallActivityCompleted.Raise(); }
    static void InvokeDisableUi() { DisableGoalUI.Raise(); }
};

} // namespace hr

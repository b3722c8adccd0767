#pragma once

// The gym bout's own hub. Its events are public fields that the bout's parts add to and remove from
// directly; each raise does nothing without handlers, except the later move's direct call of
// DiscardActivity.

#include "core/GameEvent.h"

namespace hr {

class GymActivityEvents : public GameEvent {
public:
    static inline Event<> ActivateGymActivity;
    static inline Event<> OnMeterFull;
    static inline Event<> TimeIsOver;
    static inline Event<> DiscardActivity;
    static inline Event<> GymActivityCompleted;

    static void InvokeActivateGymActivity() {
        if (ActivateGymActivity.HasHandlers()) ActivateGymActivity.Raise();
    }
    static void InvokeOnMeterFull() {
        if (OnMeterFull.HasHandlers()) OnMeterFull.Raise();
    }
    static void InvokeTimeIsOver() {
        if (TimeIsOver.HasHandlers()) TimeIsOver.Raise();
    }
    static void InvokeDiscardActivity() {
        if (DiscardActivity.HasHandlers()) DiscardActivity.Raise();
    }
};

} // namespace hr

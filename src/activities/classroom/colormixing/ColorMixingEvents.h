#pragma once

// The colour-mixing activity's own hub: a student has finished its mix, the teacher has marked it, the
// next student's turn begins, a student has reached the mixing spot, and the board's title has shown.

#include "core/GameEvent.h"
#include "core/HubEvent.h"

namespace hr {

class ColorMixingEvents : public GameEvent {
public:
    static inline HubEvent<ColorMixingEvents> OnColorMixingCompleted;
    // Told to every student; only the one whose turn it is reacts.
    static inline HubEvent<ColorMixingEvents> CorrectMarkingColorMixingForSTD;
    static inline HubEvent<ColorMixingEvents> WrongMarkingColorMixingForSTD;
    // Whether the teacher's marking was right.
    static inline HubEvent<ColorMixingEvents> CorrectMarkingColorMixing;
    static inline HubEvent<ColorMixingEvents> WrongMarkingColorMixing;
    // The next student has been made active.
    static inline HubEvent<ColorMixingEvents> MixingColorCompleted;
    static inline HubEvent<ColorMixingEvents> OnTriggered;
    static inline HubEvent<ColorMixingEvents> OnAnimationCompleted;

    static void OnColorMixingCompletedInvoke() { OnColorMixingCompleted.Raise(); }
    static void CorrectMarkingColorMixingForSTDInvoke() { CorrectMarkingColorMixingForSTD.Raise(); }
    static void WrongMarkingColorMixingForSTDInvoke() { WrongMarkingColorMixingForSTD.Raise(); }
    static void CorrectMarkingColorMixingInvoke() { CorrectMarkingColorMixing.Raise(); }
    static void WrongMarkingColorMixingInvoke() { WrongMarkingColorMixing.Raise(); }
    static void MixingColorCompletedInvoke() { MixingColorCompleted.Raise(); }
    static void OnTriggeredInvoke() { OnTriggered.Raise(); }
    static void OnAnimationCompletedInvoke() { OnAnimationCompleted.Raise(); }
};

} // namespace hr

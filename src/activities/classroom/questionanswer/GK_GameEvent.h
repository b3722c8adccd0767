#pragma once

// The classroom activities' own hub: the question-and-answer lesson's steps, and the one that hands
// the cheating lesson to its next cheater. Five events are added to and removed from through the hub;
// the rest are plain events that listeners add themselves to, raised through the hub as well.

#include "core/GameEvent.h"
#include "engine/scene/Events.h"

namespace hr {

class GK_GameEvent : public GameEvent {
public:
    // A tapped student has given its answer: the marking panel opens.
    static inline HubEvent<GK_GameEvent> OnStudentAnswer;
    static inline HubEvent<GK_GameEvent> OnAskOther;
    // After each marking: the students sit back and the next question is asked.
    static inline HubEvent<GK_GameEvent> ShowNextQuestion;
    // The last marking is made: the lesson closes.
    static inline HubEvent<GK_GameEvent> TeacherMarkingActivityFinish;
    // The cheating lesson picks its next cheater.
    static inline HubEvent<GK_GameEvent> OnStudentCheatingStart;

    // Whether the students can be tapped.
    static inline Event<bool> StudentCollider;
    // The answering student's reaction: happy (true) or sad.
    static inline Event<bool> HappyKid;
    // Hands back up (true) for the hand-raisers, or down.
    static inline Event<bool> HandsRaise;
    static inline Event<> HappyParticles;
    static inline Event<> SadParticles;
    static inline Event<> AngryKid;

    static void InvokeOnStudentAnswer() { OnStudentAnswer.Raise(); }
    static void InvokeOnAskOtherStudent() { OnAskOther.Raise(); }
    static void InvokeShowNextQuestion() { ShowNextQuestion.Raise(); }
    static void InvokeTeacherMarkingActivity() { TeacherMarkingActivityFinish.Raise(); }
    static void InvokeOnStudentCheatingStart() { OnStudentCheatingStart.Raise(); }
    static void InvokeStudentColliders(bool enabled) { StudentCollider.Raise(enabled); }
    static void InvokeHappyKid(bool happy) { HappyKid.Raise(happy); }
    static void InvokeHandsRaise(bool raise) { HandsRaise.Raise(raise); }
    static void InvokeHappyParticles() { HappyParticles.Raise(); }
    static void InvokeSadParticles() { SadParticles.Raise(); }
    static void InvokeAngryKid() { AngryKid.Raise(); }
};

} // namespace hr

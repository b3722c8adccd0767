/*
 * Runs one student through its country-name turn: step forward, wait, answer, react to the mark
 * and walk off. The shared events reach each enabled student, and isActive decides who answers and
 * reacts, while stepping forward and the arrival flag also apply to the others. OnFrame runs the
 * current state, then the pending return to idle, then the pause before answering. OnStarted has
 * to come before these, since it finds the animator and builds the two states that are reused.
 */
#include "activities/classroom/countryname/AIControllerCountryName.h"

#include "activities/classroom/common/HappyState.h"
#include "activities/classroom/common/IdleState.h"
#include "activities/classroom/countryname/CountryNameEvents.h"
#include "activities/classroom/countryname/CountryNameStates.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {
namespace {

void ShowMarker(const Ref<Object>& marker) {
    if (marker) marker->Show();
}

} // namespace

void AIControllerCountryName::OnEnabled() {
    Subscribe(true);
}

void AIControllerCountryName::OnDisabled() {
    Subscribe(false);
}

// The two lists must match pair for pair: a handler added but not removed would still be called on
// a disabled student.
void AIControllerCountryName::Subscribe(bool add) {
    using E = CountryNameEvents;
    using C = AIControllerCountryName;
    if (add) {
        E::OnGlobeStop.Add(this, &C::StartAnswering);
        E::OnCompletedName.Add(this, &C::PlayStepForwardAnimation);
        E::OnTriggered.Add(this, &C::DestinationReached);
        E::OnWrongMarkingByTeacher.Add(this, &C::GoToCryingState);
        E::OnCorrectMarkingByTeacher.Add(this, &C::GoToHappyState);
        E::GiveWrongMarking.Add(this, &C::GoToAngryState);
    } else {
        E::OnGlobeStop.Remove(this, &C::StartAnswering);
        E::OnCompletedName.Remove(this, &C::PlayStepForwardAnimation);
        E::OnTriggered.Remove(this, &C::DestinationReached);
        E::OnWrongMarkingByTeacher.Remove(this, &C::GoToCryingState);
        E::OnCorrectMarkingByTeacher.Remove(this, &C::GoToHappyState);
        E::GiveWrongMarking.Remove(this, &C::GoToAngryState);
    }
}

void AIControllerCountryName::OnStarted() {
    // The animator is the body's own, or that of the costume the student wears.
    animator = object().Get<Animator>();
    if (!animator) animator = object().GetInChildren<Animator>();
    // These two are kept and entered again; the other states are made anew at each change, so
    // their fields start fresh.
    idleState = std::make_shared<IdleState>(animator);
    answeringState = std::make_shared<AnsweringState>(animator, this);
    Change(idleState);
}

void AIControllerCountryName::Change(std::shared_ptr<IState> next) {
    stateMachine.ChangeState(std::move(next));
}

void AIControllerCountryName::OnFrame() {
    stateMachine.Update();
    // Comes after the state has run, so an idle request made in its Execute takes effect in the
    // same frame.
    SetTransitions();
    if (isActive && isAnsweringStart) {
        // The time is tested before it is added to, so the answer starts on the frame after the
        // one that crosses the delay. Clearing the flag and the timer makes the next pause run in
        // full.
        if (timer > AnswerDelaySeconds) {
            GoToAnsweringState();
            isAnsweringStart = false;
            timer = 0;
        } else {
            timer += Time::DeltaTime();
        }
    }
}

void AIControllerCountryName::SetTransitions() {
    if (!isTransitioningToIdle) return;
    GoToIdleState();
    // Cleared after the change, because leaving a state can set the flag again, as
    // StepForwardState::Exit does; clearing it first would leave a request pending.
    isTransitioningToIdle = false;
}

void AIControllerCountryName::GoToIdleState() {
    // A student already idle is left alone, so its clip does not fade in again.
    if (stateMachine.IsIn<IdleState>()) return;
    Change(idleState);
}

void AIControllerCountryName::GoToAnsweringState() {
    if (stateMachine.IsIn<AnsweringState>()) return;
    Change(answeringState);
}

void AIControllerCountryName::StartAnswering() {
    // Only sets the flag; a second stop during the pause does not restart the timer.
    if (isActive) isAnsweringStart = true;
}

void AIControllerCountryName::PlayStepForwardAnimation() {
    // A student sent to watch no longer moves up with the queue.
    if (watching) return;
    // An arrival left over from an earlier step must not count for the new one.
    isDestinationReached = false;
    Change(std::make_shared<StepForwardStateCountryName>(animator, Ref<Transform>(transform()), this));
}

void AIControllerCountryName::DestinationReached() {
    isDestinationReached = true;
}

void AIControllerCountryName::GoToCryingState() {
    // The mark is broadcast, so students whose turn it is not have to ignore it here.
    if (!isActive) return;
    Change(std::make_shared<CryingStateCountryName>(animator, this));
    ShowMarker(cryEmoji);
    Reacted();
}

void AIControllerCountryName::GoToHappyState() {
    if (!isActive) return;
    Change(std::make_shared<HappyState>(animator, Ref<Transform>(transform())));
    ShowMarker(happyEmoji);
    Reacted();
}

void AIControllerCountryName::GoToAngryState() {
    if (!isActive) return;
    Change(std::make_shared<AngryStateCountryName>(animator, this));
    ShowMarker(angryEmoji);
    Reacted();
}

void AIControllerCountryName::Reacted() {
    // The delay does not depend on the state, so the answer is put away whichever state the
    // student is in by then.
    Invoke(&AIControllerCountryName::PutAnswerAway, AnswerShownSeconds);
}

void AIControllerCountryName::PutAnswerAway() {
    if (answerPanel) answerPanel->Hide();
}

void AIControllerCountryName::GoToWatch(const Transform& place) {
    // Giving up the turn makes later marks pass this student by, and watching keeps it from
    // stepping forward again.
    SetActive(false);
    watching = true;
    if (answerBubble) answerBubble->Hide();
    // On at the pace of the walk off it is in, or at a walk.
    float speed = 1;
    // Has to be read before Change replaces the state. A HappyState gives 1, a
    // DisappointmentWalkState 0.5; a state that is no walk off leaves the default of 1.
    if (auto* walking = dynamic_cast<WalkOffState*>(stateMachine.currentState.get())) speed = walking->moveSpeed;
    Change(std::make_shared<WalkToWatchState>(animator, Ref<Transform>(transform()), place.Position(), place.Rotation(),
                                              speed));
}

void AIControllerCountryName::GoToDisappointmentWalkState() {
    GoToDisappointmentWalkStateState();
}

void AIControllerCountryName::GoToDisappointmentWalkStateState() {
    // A reaction that runs out after the turn has been taken away must not pull the student out of
    // its walk to watch.
    if (!isActive) return;
    Change(std::make_shared<DisappointmentWalkStateCountryName>(animator, Ref<Transform>(transform())));
}

} // namespace hr

#pragma once

// A student of the country-name lesson. It waits in the queue, steps up when the queue moves, answers
// once the globe has stopped (if it is the front student), and acts out the teacher's marking: a cheer,
// or tears or a tantrum followed by a sad walk away, to where it watches the rest of the lesson. Its body's collider is
// on the same object, so the answering spot knows it by the controller.

#include <memory>

#include "activities/classroom/common/StateMachine.h"
#include "activities/classroom/common/StudentController.h"
#include "activities/classroom/countryname/FlagCollection.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class AnsweringState;
class IdleState;

class AIControllerCountryName : public StudentController {
public:
    // From the globe stopping to the front student's answer.
    static constexpr float AnswerDelaySeconds = 1.1f;

    std::shared_ptr<const FlagCollection> flagCollection;
    Ref<Object> happyEmoji, cryEmoji, angryEmoji;
    // The answer bubble with the reaction over it, put away when the student goes to watch; its speech
    // bubble alone goes once the reaction has been read, as the student sets off.
    Ref<Object> answerBubble;
    Ref<Object> answerPanel;
    static constexpr float AnswerShownSeconds = 1.45f;

    bool IsAnsweringStart() const { return isAnsweringStart; }
    void IsAnsweringStart(bool value) { isAnsweringStart = value; }
    bool WillGiveCorrectAnswer() const { return willGiveCorrectAnswer; }
    void WillGiveCorrectAnswer(bool value) { willGiveCorrectAnswer = value; }
    const std::shared_ptr<const FlagCollection>& FlagCollections() const { return flagCollection; }

    // What the student is doing now.
    StateMachine stateMachine;

    // The sad walk away after tears or a tantrum, for the front student; the shared turn states ask for
    // it by the shared name.
    void GoToDisappointmentWalkStateState();
    void GoToDisappointmentWalkState() override;
    void GoToIdleState();
    void GoToAnsweringState();
    void SetTransitions();

    // Event handlers, public for the states and for tests.
    void StartAnswering();
    void PlayStepForwardAnimation();
    void DestinationReached();
    void GoToCryingState();
    void GoToHappyState();
    void GoToAngryState();
    // The turn is over: walks on to `place` and watches from there, facing `facing`, taking no part in
    // the queue or the markings any more.
    void GoToWatch(const Transform& place);
    bool IsWatching() const { return watching; }

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Subscribe(bool add);
    void Change(std::shared_ptr<IState> next);
    void Reacted();
    void PutAnswerAway();

    std::shared_ptr<IdleState> idleState;
    std::shared_ptr<AnsweringState> answeringState;
    Ref<Animator> animator;
    bool isAnsweringStart = false;
    bool willGiveCorrectAnswer = false;
    bool watching = false;
    float timer = 0;
};

} // namespace hr

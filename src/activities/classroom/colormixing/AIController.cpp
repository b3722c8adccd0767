/*
 * Drives one student of the colour mixing lesson through a state machine, fed from three sides:
 * lesson events, animator events and a timer in OnFrame. The timer alternates between picking up a
 * bottle and dropping its colour, and asks for each move through a flag that the next frame
 * carries out. Animator events are passed on to the pick-up and drop states, which do the work at
 * the right moment of the motion. Marking events lead to the emotional states, and only while
 * isActive is set.
 */
#include "activities/classroom/colormixing/AIController.h"

#include "activities/classroom/colormixing/Bottels.h"
#include "activities/classroom/colormixing/ColorMixingEvents.h"
#include "activities/classroom/colormixing/ColorMixing_UIManager.h"
#include "activities/classroom/colormixing/Colors.h"
#include "activities/classroom/colormixing/DropColorState.h"
#include "activities/classroom/colormixing/PickingUpObject.h"
#include "activities/classroom/common/AngryState.h"
#include "activities/classroom/common/CryingState.h"
#include "activities/classroom/common/DisappointmentWalkState.h"
#include "activities/classroom/common/HappyState.h"
#include "activities/classroom/common/IdleState.h"
#include "activities/classroom/common/StepForwardState.h"
#include "activities/classroom/liquids/LiquidContainer.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"

namespace hr {

// Both branches must list the same pairs: a handler added but not removed would go on being called
// after the component is disabled.
void AIController::Subscribe(bool add) {
    using E = ColorMixingEvents;
    using A = AIController;
    if (add) {
        E::OnAnimationCompleted.Add(this, &A::PlayStepForwardAnimation);
        E::MixingColorCompleted.Add(this, &A::ResetBottles);
        E::CorrectMarkingColorMixingForSTD.Add(this, &A::GoToHappyState);
        E::WrongMarkingColorMixingForSTD.Add(this, &A::GoToCryingState);
        E::WrongMarkingColorMixing.Add(this, &A::GoToAngryState);
        E::OnTriggered.Add(this, &A::DestinationReached);
    } else {
        E::OnAnimationCompleted.Remove(this, &A::PlayStepForwardAnimation);
        E::MixingColorCompleted.Remove(this, &A::ResetBottles);
        E::CorrectMarkingColorMixingForSTD.Remove(this, &A::GoToHappyState);
        E::WrongMarkingColorMixingForSTD.Remove(this, &A::GoToCryingState);
        E::WrongMarkingColorMixing.Remove(this, &A::GoToAngryState);
        E::OnTriggered.Remove(this, &A::DestinationReached);
    }
}

void AIController::OnEnabled() {
    Subscribe(true);
}
void AIController::OnDisabled() {
    Subscribe(false);
}

void AIController::OnStarted() {
    bottelsInstance = world().FindComponent<Bottels>();
    if (bottelsInstance) {
        bottles = bottelsInstance->Bottles();
        bowl = bottelsInstance->bowl;
    }
    // A student dressed in costumes plays the animator of the one it wears.
    animator = object().Get<Animator>();
    // Looked up before the states are made, because they are given this animator.
    if (!animator) animator = object().GetInChildren<Animator>();
    if (animator) {
        animator->OnEvent("OnHandNearBottle", this, &AIController::OnHandNearBottle);
        animator->OnEvent("OnChangeColor", this, &AIController::OnChangeColor);
        animator->OnEvent("OnColorDrop", this, &AIController::OnColorDrop);
    }
    idleState = std::make_shared<IdleState>(animator);
    // Made once and kept, because each PickingUpObject is handed this same state and
    // GoToDropColorState later enters it.
    dropColorState =
        std::make_shared<DropColorState>(animator, Ref<AIController>(this), colorMeta, colorQuestionListSO);
    stateMachine.ChangeState(idleState);
}

void AIController::OnFrame() {
    // The current state is updated first, then at most one waiting move is made, with pick-up
    // ahead of drop and drop ahead of idle. Other flags stay set for later frames.
    stateMachine.Update();
    if (isTransitioningToPickUp) {
        GoToPickUpState();
        // Cleared after the change, so a request for the same move raised during it is dropped.
        isTransitioningToPickUp = false;
    } else if (isTransitioningToDrop) {
        GoToDropColorState();
        isTransitioningToDrop = false;
    } else if (isTransitioningToIdle) {
        GoToIdleState();
        isTransitioningToIdle = false;
    }
    // Runs after the flags were handled, so a move it asks for is made on the next frame, after
    // one more update of the old state.
    if (isActive) DelayToNextTransition();
}

void AIController::DelayToNextTransition() {
    if (!isMixingStart) return;
    // Time builds up only while isMixingStart is set, and the step comes on the first frame that
    // finds the timer past the pause.
    if (timer <= StepPauseSeconds) {
        timer += Time::DeltaTime();
        return;
    }
    // Cleared so that one start gives one step: isMixingStart has to be set again for the next.
    // From a count of 0 the steps go pick-up, drop, pick-up and so on.
    isMixingStart = false;
    timer = 0;
    if (bottlePickCount == 0) {
        bottlePickCount = 1;
        isTransitioningToPickUp = true;
    } else {
        bottlePickCount = 0;
        isTransitioningToDrop = true;
    }
}

void AIController::DestinationReached() {
    isDestinationReached = true;
}

void AIController::ResetBottles() {
    if (!bottelsInstance) return;
    bottelsInstance->ResetBottles();
    // Read again after the reset, so that this controller works with the bottles and the bowl the
    // reset leaves in place.
    bottles = bottelsInstance->Bottles();
    bowl = bottelsInstance->bowl;
    if (bowl && colors)
        if (auto* liquid = bowl->Get<Brimcask::LiquidContainer>()) liquid->SetLiquidColor(colors->bowlDefaultMat);
}

void AIController::OnHandNearBottle() {
    // No such state exists before the first pick-up. Afterwards the pointer keeps the latest one,
    // even while the machine is in another state.
    if (pickingUpObjectState) pickingUpObjectState->OnHandNearBottle();
}
void AIController::OnChangeColor() {
    if (dropColorState) dropColorState->OnChangeColor();
}
void AIController::OnColorDrop() {
    if (dropColorState) dropColorState->OnColorDrop();
}

const Color* AIController::ColorName(const std::string& name) {
    // The name is recorded before the lookup, so it changes even when the colour is unknown and
    // null is returned.
    ColorMixing_UIManager::colorMadeName = name;
    if (!colors) return nullptr;
    const Colors& c = *colors;
    const std::pair<const char*, const Color*> table[] = {
        {"red", &c.redMat},
        {"blue", &c.blueMat},
        {"green", &c.greenMat},
        {"white", &c.whiteMat},
        {"purple", &c.purpleMat},
        {"yellow", &c.yellowMat},
        {"pink", &c.pinkMat},
        {"cyan", &c.cyanMat},
        {"lightgreen", &c.lightGreenMat},
        {"lightblue", &c.lightBlueMat},
    };
    // Names must match exactly: "lightgreen" is found, "Light Green" is not. The pointer returned
    // leads into the colours object and is valid only as long as that object lives.
    for (const auto& [colorName, color] : table)
        if (name == colorName) return color;
    return nullptr;
}

void AIController::StartLerpLiquidColor(Color target) {
    Run(LerpLiquidColor(target));
}

// The target is taken by value because the routine outlives the call that starts it, and a
// reference could dangle across the waits.
Routine AIController::LerpLiquidColor(Color target) {
    auto* liquid = bowl ? bowl->Get<Brimcask::LiquidContainer>() : nullptr;
    if (!liquid) co_return;
    // Holds the liquid itself and not the bowl field, so a fade under way stays with its own
    // liquid if ResetBottles changes the bowl. The reference is tested again after each wait, as
    // the liquid may be gone by then.
    Ref<Brimcask::LiquidContainer> bowlLiquid = liquid;
    const Color start = liquid->LiquidColor();
    float elapsed = 0;
    while (elapsed < BowlColorSeconds) {
        if (!bowlLiquid) co_return;
        bowlLiquid->SetLiquidColor(Lerp(start, target, Clamp01(elapsed / BowlColorSeconds)));
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    // The loop ends without drawing the full ratio: its last write is a little short of the
    // target, so the exact colour is set here.
    if (bowlLiquid) bowlLiquid->SetLiquidColor(target);
}

void AIController::Show(const Ref<Object>& marker) {
    if (marker) marker->Show();
}

void AIController::GoToIdleState() {
    if (stateMachine.IsIn<IdleState>()) return;
    stateMachine.ChangeState(idleState);
}

void AIController::GoToPickUpState() {
    if (stateMachine.IsIn<PickingUpObject>()) return;
    // Each pick-up gets a new state, so nothing is carried over from the last bottle except what
    // the shared drop state and this controller hold.
    pickingUpObjectState =
        std::make_shared<PickingUpObject>(animator, bottlePoint, dropColorState, Ref<AIController>(this), colorMeta);
    stateMachine.ChangeState(pickingUpObjectState);
}

void AIController::GoToDropColorState() {
    if (stateMachine.IsIn<DropColorState>()) return;
    stateMachine.ChangeState(dropColorState);
}

void AIController::GoToHappyState() {
    // The marking events reach each enabled controller, and this test leaves the reaction to the
    // active one. The crying and angry states are guarded in the same way.
    if (!isActive) return;
    stateMachine.ChangeState(std::make_shared<HappyState>(animator, Ref<Transform>(&transform())));
    Show(happyEmoji);
}

void AIController::GoToCryingState() {
    if (!isActive) return;
    stateMachine.ChangeState(std::make_shared<CryingState>(animator, Ref<StudentController>(this)));
    Show(cryEmoji);
}

void AIController::GoToAngryState() {
    if (!isActive) return;
    stateMachine.ChangeState(std::make_shared<AngryState>(animator, Ref<StudentController>(this)));
    Show(angryEmoji);
}

void AIController::GoToDisappointmentWalkState() {
    if (!isActive) return;
    stateMachine.ChangeState(std::make_shared<DisappointmentWalkState>(animator, Ref<Transform>(&transform())));
}

void AIController::PlayStepForwardAnimation() {
    // Cleared before the new state begins, so an arrival reported from then on is kept and one
    // from an earlier walk does not count. Unlike the marking handlers, this one does not ask for
    // isActive.
    isDestinationReached = false;
    stateMachine.ChangeState(
        std::make_shared<StepForwardState>(animator, Ref<Transform>(&transform()), Ref<StudentController>(this)));
}

} // namespace hr

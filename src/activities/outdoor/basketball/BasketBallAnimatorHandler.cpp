/*
 * A raised OnBallThrow sets the animator's trigger, and the animation then calls back through its
 * named events to show or hide the held ball and to raise OnThrowBomb. The launch thus follows the
 * animation's timing, not the request's.
 */
#include "activities/outdoor/basketball/BasketBallAnimatorHandler.h"

#include "activities/outdoor/basketball/CannonInterface.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace hr {

void BasketBallAnimatorHandler::OnCreated() {
    if (!_animator) return;
    _animator->OnEvent(
        "ToggleBallInHand", this,
        static_cast<void (BasketBallAnimatorHandler::*)(int)>(&BasketBallAnimatorHandler::ToggleBallInHand));
    _animator->OnEvent("ThrowBomb", this, &BasketBallAnimatorHandler::ThrowBomb);
}

void BasketBallAnimatorHandler::OnEnabled() {
    // Throw requests are heard only while this component is enabled, unlike the animation events,
    // which are bound once at creation.
    OnBallThrow.Add(this, &BasketBallAnimatorHandler::PlayAnim);
}

void BasketBallAnimatorHandler::OnDisabled() {
    OnBallThrow.Remove(this, &BasketBallAnimatorHandler::PlayAnim);
}

void BasketBallAnimatorHandler::PlayAnim(const std::string& trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

void BasketBallAnimatorHandler::ToggleBallInHand(int toggle) {
    // Only 1 shows the ball; every other value hides it.
    if (ballInHand) ballInHand->object().SetActive(toggle == 1);
}

void BasketBallAnimatorHandler::ThrowBomb() {
    CannonInterface::OnThrowBomb.Raise();
}

} // namespace hr

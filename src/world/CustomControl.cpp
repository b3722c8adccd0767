/*
 * Routes the walk events of the game through SetWalking, which clears the stick's move and
 * switches the third-person controller on or off. The handlers are hooked when the component is
 * created, but the parts they act on are only looked up in OnStarted, so an event raised in
 * between has no effect. The bicycle pair bypasses SetWalking and leaves the controller as it is.
 */
#include "world/CustomControl.h"

#include "core/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/scene/Object.h"

namespace hr {

void CustomControl::OnCreated() {
    GameEvent::StopController.Add(this, &CustomControl::FreezeInput);
    GameEvent::OnEnterClass.Add(this, &CustomControl::FreezeInput);
    GameEvent::OnExitClass.Add(this, &CustomControl::UnFreezeInput);
    GameEvent::FreezInput.Add(this, &CustomControl::FrezeInputHandler);
}

// Undoes each Add of OnCreated with the same object and method, so the global events stop calling
// this component once it is destroyed.
void CustomControl::OnDestroyed() {
    GameEvent::StopController.Remove(this, &CustomControl::FreezeInput);
    GameEvent::OnEnterClass.Remove(this, &CustomControl::FreezeInput);
    GameEvent::OnExitClass.Remove(this, &CustomControl::UnFreezeInput);
    GameEvent::FreezInput.Remove(this, &CustomControl::FrezeInputHandler);
}

void CustomControl::OnStarted() {
    inputs = object().Get<CharacterInput>();
    player = object().Get<ThirdPersonController>();
    _animator = object().Get<Animator>();
    started_ = true;
}

void CustomControl::OnFrame() {
    // Worked out afresh each frame, so sprinting ends as soon as the push shortens: a move of
    // (0.6, 0.7) is about 0.92 long and sprints, (0.6, 0.6) is about 0.85 and does not.
    if (inputs) inputs->sprint = glm::length(inputs->move) >= SprintDeflection;
}

void CustomControl::FreezeInput() {
    SetWalking(false);
}

void CustomControl::UnFreezeInput() {
    SetWalking(true);
}

void CustomControl::FrezeInputHandler(bool freeze) {
    if (freeze)
        FreezeInput();
    else
        UnFreezeInput();
}

// A player without an animator still freezes: only the clip speed is skipped, so a missing animator
// never lets the teacher walk on inside a class.
void CustomControl::SetWalking(bool enabled) {
    // A freeze or unfreeze that comes this early is dropped, not kept for later.
    if (!started_) return;
    if (_animator) _animator->SetFloat("Speed", 0);
    if (inputs) inputs->move = Vec2(0);
    if (player) {
        // The controller has its own input reference, so its move is cleared as well, in case it
        // is not the same component as `inputs`. This happens on unfreezing too, so an old push is
        // not picked up again.
        if (player->input) player->input->move = Vec2(0);
        player->SetEnabled(enabled);
    }
    // The body comes to rest too, so a walk given back does not carry on with the speed it had.
    if (auto* body = object().Get<CharacterController>()) body->Move(Vec3(0));
}

void CustomControl::FreezeBicycleInput() {
    if (inputs) inputs->move = Vec2(0);
}

void CustomControl::UnFreezeBicycleInput() {
    if (inputs) inputs->move = Vec2(0);
}

// Also false when no controller was found, not just when it is switched off.
bool CustomControl::IsControllerEnabled() const {
    return player && player->Enabled();
}

void CustomControl::Die() {
    if (_animator) _animator->SetTrigger("Die");
}

void CustomControl::Fall() {
    if (_animator) _animator->SetTrigger("Fall");
}

void CustomControl::WinAnim() {
    if (_animator) _animator->SetBool("WinDance", true);
}

void CustomControl::IsGrounded(bool grounded) {
    if (_animator) _animator->SetBool("Grounded", grounded);
}

void CustomControl::FreeFall(bool falling) {
    if (_animator) _animator->SetBool("FreeFall", falling);
}

void CustomControl::Jump(bool jumping) {
    if (_animator) _animator->SetBool("Jump", jumping);
}

void CustomControl::ResetAnimator() {
    if (!_animator) return;
    _animator->Rebind();
    // A step of zero time after the rebind brings the animator up to date without moving any clip
    // forward.
    _animator->Update(0);
}

} // namespace hr

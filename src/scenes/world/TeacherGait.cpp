/*
 * Turns the body's ground velocity into animator parameters late in the frame, and passes stick
 * vectors to the character input.
 */
#include "scenes/world/TeacherGait.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ThirdPersonController.h"

namespace hr {

void TeacherGait::OnLateFrame() {
    if (!animator || !body || !walk) return;
    Vec3 velocity = body->Velocity();
    bool walking = walk->Enabled() && walk->IsLive();
    // Vertical speed is left out, so falling is not walking.
    groundSpeed_ = walking ? glm::length(Vec2(velocity.x, velocity.z)) : 0.0f;
    bool moving = groundSpeed_ > stillSpeed;
    // Halfway between the paces: walking 2 and sprinting 6 would give 4.
    float runFrom = (walk->walkSpeed + walk->sprintSpeed) * 0.5f;
    animator->SetBool("Walk", moving);
    animator->SetBool("Run", moving && groundSpeed_ > runFrom);
    if (moving) animator->SetFloat("Speed", groundSpeed_);
}

void MoveInput::Move(Vec2 move) {
    if (input) input->move = move;
}

} // namespace hr

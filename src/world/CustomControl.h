#pragma once

// The teacher's walking switch. It sits on the player object beside the third-person controller and
// answers the game's events: entering a class or being stopped freezes the walk, leaving a class gives
// it back, and the freeze flag does either. A freeze or an unfreeze leaves the teacher standing still
// (speed 0, no move) until the stick is moved again. It also turns sprinting on while the stick is
// pushed nearly to its rim, and offers the animator operations that animation data calls.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class CharacterInput;
class ThirdPersonController;

class CustomControl : public Component {
public:
    // A push at least this long (0..1) sprints.
    static constexpr float SprintDeflection = 0.9f;

    // Found on the player object when the control starts.
    Ref<CharacterInput> inputs;
    Ref<ThirdPersonController> player;
    Ref<Animator> _animator;

    void FreezeInput();
    void UnFreezeInput();
    void FrezeInputHandler(bool freeze);
    // The bicycle course stops the rider's push without switching the walk off; both only zero the move.
    void FreezeBicycleInput();
    void UnFreezeBicycleInput();
    bool IsControllerEnabled() const;

    // Called from animation data.
    void Die();
    void Fall();
    void WinAnim();
    void IsGrounded(bool grounded);
    void FreeFall(bool falling);
    void Jump(bool jumping);
    void ResetAnimator();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void SetWalking(bool enabled);

    bool started_ = false;
};

} // namespace hr

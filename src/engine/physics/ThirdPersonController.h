#pragma once

// The player's walk. It reads a CharacterInput every frame and drives the CharacterController on its
// object: the stick's direction is taken relative to the camera's yaw, the character turns smoothly to
// face where it goes, speeds up and slows down at `acceleration`, and falls under gravity when it
// steps off an edge. AnimationSpeed() is the ground speed the walk and run clips should play at.

#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

namespace hr {

class CharacterController;

// What the player asks of the character this frame. The on-screen controls (or a playtest) write it.
class CharacterInput : public Component {
public:
    Vec2 move{0}; // x right, y forward; a length of 1 is a full stick
    Vec2 look{0}; // degrees this frame: x turns, y tilts
    bool sprint = false;
    // With analog movement the stick's deflection scales the speed; otherwise any deflection is full.
    bool analogMovement = true;
};

class ThirdPersonController : public Component {
public:
    Ref<CharacterInput> input; // taken from the object when empty
    // The camera whose yaw turns the stick; with none, `cameraYaw` (degrees) is used.
    Ref<Transform> view;
    float cameraYaw = 0;

    float walkSpeed = 2.0f;     // metres per second
    float sprintSpeed = 5.3f;   // metres per second
    float acceleration = 10.0f; // how quickly speed follows the stick, per second
    float turnSmoothSeconds = 0.12f;
    float gravity = Gravity;
    float terminalSpeed = 50.0f; // the fastest fall, metres per second

    // The camera's pivot, turned by the look input; pitch stays within the limits (degrees).
    Ref<Transform> lookTarget;
    float lookSensitivity = 1.0f;
    float pitchMin = -30.0f;
    float pitchMax = 70.0f;

    float AnimationSpeed() const { return animationSpeed_; }
    // How far the stick is pushed, 0..1 (1 for any push without analog movement).
    float MotionSpeed() const { return motionSpeed_; }
    float Speed() const { return speed_; }
    bool Grounded() const;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    CharacterController* controller_ = nullptr;
    float speed_ = 0;
    float animationSpeed_ = 0;
    float motionSpeed_ = 0;
    float turnVelocity_ = 0;
    float verticalSpeed_ = 0;
    float lookYaw_ = 0;
    float lookPitch_ = 0;
};

} // namespace hr

#pragma once

// Plays the teacher's walk and run at the pace the body really moves, so the feet hold the floor:
// it reads the character's ground speed every frame and sets the clips' "Walk", "Run" and "Speed".
// A stopped or frozen teacher stands in the idle.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class CharacterInput;
class CharacterController;
class ThirdPersonController;

class TeacherGait : public Component {
public:
    Ref<Animator> animator;
    Ref<CharacterController> body;
    Ref<ThirdPersonController> walk;
    // Slower than this is standing, metres a second.
    float stillSpeed = 0.15f;

protected:
    void OnLateFrame() override;

private:
    float groundSpeed_ = 0;
};

// Hands a stick's vector to the walk's move input.
class MoveInput : public Component {
public:
    Ref<CharacterInput> input;
    void Move(Vec2 move);
};

} // namespace hr

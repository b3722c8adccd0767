#pragma once

// The walking stick on the screen: a touch area over the lower third where the thumb lands, a chunky
// cream ring with an ink rim and a soft shadow that appears under the finger, and a glossy knob the
// thumb pushes. The area is the object the flow controller knows as "JoystickBg".

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

class JoystickOutput;
class UiRect;
class VariableJoystick;

struct StagedStick {
    Ref<Object> area; // "JoystickBg"
    Ref<VariableJoystick> stick;
    Ref<JoystickOutput> output;
    Ref<UiRect> ring;
    Ref<UiRect> knob;
};

struct StickLayout {
    static constexpr float AreaHeight = 760;    // the bottom of the screen the thumb owns
    static constexpr float RingSize = 340;      // across the ring
    static constexpr float KnobSize = 176;      // across the knob
    static constexpr float KnobTravel = 0.6f;   // how far the knob rides out, in ring radii
    static constexpr Vec2 RestPosition{0, 330}; // the fixed ring's centre, from the bottom middle
};

StagedStick StageStick(Object& canvas);

} // namespace hr

#pragma once

// The walking stick on the screen: a touch area over the lower third where the thumb lands, a chunky
// cream ring with an ink rim and a soft shadow that appears under the finger, and a glossy knob the
// thumb pushes. The flow controller knows the area as "JoystickBg": it hides it while the player is
// away, so the stick takes no touches then, while the ring's own showing is the stick's.

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

class JoystickOutput;
class UiRect;
class VariableJoystick;

struct StagedStick {
    Ref<Object> area; // "JoystickBg": the touch area, carrying the stick and its output
    Ref<VariableJoystick> stick;
    Ref<JoystickOutput> output;
    Ref<UiRect> ring; // "Background"
    Ref<UiRect> knob; // "Handle"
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

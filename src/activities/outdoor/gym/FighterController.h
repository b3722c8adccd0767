#pragma once

// A stand-alone tap-combo driver for a boxer on its own: every press of the primary button throws the
// next punch of a three-punch combo and speeds the animation up a little, to at most `maxSpeed`; a
// pause longer than `comboResetTime` starts the combo over.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;

class FighterController : public Component {
public:
    Ref<Animator> animator; // found on this object when it starts
    int punchCount = 0;
    float lastTapTime = 0;
    float comboResetTime = 1;
    float animationSpeed = 1;
    float speedIncreaseFactor = 0.1f;
    float maxSpeed = 2;

    // Puts the animation back to rest; the combo count and speed fields stay as they are.
    void ResetPunch();

protected:
    void OnStarted() override;
    void OnFrame() override;
};

} // namespace hr

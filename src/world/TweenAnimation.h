#pragma once

// A small pop that a template sets up on a label or an icon: from `fromScale` it springs back to its
// own size. Rules rewind and replay it to make a number or a notice land with a bounce.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/timing/Tween.h"

namespace hr {

class TweenAnimation : public Component {
public:
    float fromScale = 1.8f;
    float seconds = 0.35f;
    Ease ease = Ease::OutBack;

    // Back to the start of the pop, at once.
    void Rewind();
    void Play();

protected:
    void OnCreated() override;

private:
    Vec3 restScale_{1};
    TweenHandle tween_;
};

} // namespace hr

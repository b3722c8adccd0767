#pragma once

// Several effects that play as one: a tussle is a cloud, stars popping out of it and dust at its feet.
// Play and Stop reach every particle system and ring of stars under the group's object, hidden or not.

#include "engine/scene/Component.h"

namespace hr::effects {

class EffectGroup : public Component {
public:
    void Play();
    // Stops emitting; what is already out finishes its life.
    void Stop();
    // Whether anything under the group is still playing or showing.
    bool IsAlive() const;
};

} // namespace hr::effects

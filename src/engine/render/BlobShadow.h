#pragma once

// A soft dark disc on the ground under its object: every character and anything that moves has one, so
// it sits on the floor instead of floating. It shrinks and fades as the object rises above the ground.

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace hr {

class BlobShadow : public Component, public Drawable {
public:
    float radius = 0.4f;
    float opacity = 0.45f;
    float groundHeight = 0; // world y of the floor under the object
    float fadeHeight = 3;   // gone at this height above the floor
    Vec2 offset{0};         // nudges the disc on the floor, in world x and z

    void Gather(FrameGather& frame) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace hr

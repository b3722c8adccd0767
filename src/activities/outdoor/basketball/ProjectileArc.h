#pragma once

// Draws a throw's arc on the line of its object: the arc of a launch at `speed` and `angle` reaching
// `distance` along `direction`, in the line's colour while the throw is valid and in `errorColor`
// when it is not. Nothing in the game draws one; a scene may place it beside the launcher.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class LineRenderer;

class ProjectileArc : public Component {
public:
    int iterations = 20;
    Color errorColor = Color::Hex(0xF2545B);
    Color initialColor{};
    Ref<LineRenderer> lineRenderer;

    void UpdateArc(float speed, float distance, float gravity, float angle, Vec3 direction, bool valid);

protected:
    void OnCreated() override;
};

} // namespace hr

#pragma once

// The gym's heavy bag on real physics: a dynamic body hung from `anchor` by a chain `chainLength`
// long, a stiff, damped tether that only pulls when the chain is taut, so a punch pushed into it swings
// it and it settles back under its hook. The chain is drawn from the hook to the bag's top every frame.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Rigidbody;
class Transform;

class BagSwing : public Component {
public:
    Ref<Rigidbody> body;
    Ref<Transform> anchor;      // the hook
    Ref<Transform> chain;       // a unit-long link along +y, stretched from the hook to the bag
    Vec3 hangPoint{0, 0.6f, 0}; // the top of the bag, in its own space
    float chainLength = 0.5f;   // metres
    float stiffness = 4000;     // newtons per metre of stretch
    float damping = 120;        // newtons per metre a second

    // A punch landing at `worldPoint`, pushing along `direction` with `impulse` newton-seconds.
    void Hit(Vec3 worldPoint, Vec3 direction, float impulse);

protected:
    void OnPhysicsStep() override;
    void OnLateFrame() override;
};

} // namespace hr

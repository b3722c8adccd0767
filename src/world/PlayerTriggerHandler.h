#pragma once

// Hides the school building while the teacher is inside its trigger, showing the mask that stands in
// for it, and shows the building again only when the teacher leaves through the front: leaving by the
// side keeps it hidden until the teacher comes back in and leaves forwards.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Object;

class PlayerTriggerHandler : public Component {
public:
    // The least lean (dot product with the trigger's forward) that counts as leaving forwards.
    static constexpr float FacingThreshold = 0.1f;

    Ref<Object> SchoolBuilding;
    Ref<Transform> Player;
    Ref<Object> playerMask;

    // Whether the teacher stands on the trigger's forward side.
    bool IsPlayerInFront() const;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPhysicsStep() override;

private:
    int playersInside_ = 0;
};

} // namespace hr

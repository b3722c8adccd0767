#pragma once

// A body the crowd's walkers steer round though something else moves it: the player's teacher, whose
// walk is her own. Each step it stands in the crowd where its object stands, moving as the object
// moved, so walkers see it coming and give way instead of passing through it. It walks nowhere itself.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class NavigationModule;

class NavObstacle : public Component {
public:
    float radius = 0.35f; // metres, the room walkers leave it
    float height = 1.8f;  // metres

    // It stands on a surface, where walkers see it.
    bool IsOnMesh() const { return slot_ >= 0; }

private:
    friend class NavigationModule;

    void OnEnabled() override;
    void OnDisabled() override;

    int slot_ = -1; // its place in the crowd, or -1 off the surface
    Vec3 last_{0};  // where its object stood at the last step
    bool placed_ = false;
};

} // namespace hr

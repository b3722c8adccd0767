#pragma once

// The teacher beside the globe: it turns the globe while the globe spins and rests once it stops.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;

class TeacherAnimationHandlingCN : public Component {
public:
    Ref<Animator> animator;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void GlobeStarted();
    void GlobeStopped();
};

} // namespace hr

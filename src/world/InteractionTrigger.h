#pragma once

// A spot the teacher stands on for a second to start something: a ring on the floor fills while the
// teacher stays inside, and when it is full the trigger announces the interaction and hides itself.
// Stepping out before then empties the ring. It sits on a child of the point it serves, since it hides
// while the activity is placed under the point.

#include "engine/scene/Component.h"
#include "engine/scene/Events.h"

namespace hr {

class Collider;
class Image;

class InteractionTrigger : public Component {
public:
    Event<> OnInteraction;
    Ref<Transform> canvasIndicator;
    Ref<Image> fill;
    static constexpr float loadTime = 1.0f;

    void StartAutoInteraction();
    void StopAutoInteraction();

protected:
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Dwell();
    void SetFill(float amount);

    RoutineId updateForAutoInteract = 0;
};

} // namespace hr

#pragma once

// Zone markers: a heads-up marker shown while the teacher is inside its zone. `Indicator` sits on the
// zone's trigger and answers bodies on the player's layer; `IndicatorsChecking` sits on the teacher
// and answers zones tagged "Indicator".

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace hr {

class Collider;

class Indicator : public Component {
public:
    Ref<Object> hudIndicatorPoint;
    // The layer the teacher's body is on.
    int playerLayer = 0;

    Object* HudIndicatorPoint() const { return hudIndicatorPoint.Get(); }
    void HudIndicatorPoint(Ref<Object> point) { hudIndicatorPoint = point; }

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class IndicatorsChecking : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static void ShowMarkerOf(Collider& zone, bool shown);
};

} // namespace hr

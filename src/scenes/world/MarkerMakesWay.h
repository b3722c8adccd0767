#pragma once

// Keeps a ring's marker off the head of the teacher standing in it: added beside the ring's trigger,
// it tells the marker when the player steps in and out.
//
//     auto& marker = effects::AddEntranceMarker(dwell, Vec3(0), icon);
//     MakeWayForPlayer(dwell, marker);

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

namespace effects {
class EntranceMarker;
}

class MarkerMakesWay : public Component {
public:
    Ref<effects::EntranceMarker> marker;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // A ring put away with the teacher still in it is free when it comes back.
    void OnDisabled() override;

private:
    void Set(bool occupied);
    int inside_ = 0;
};

// `trigger` is the object holding the ring's trigger collider.
MarkerMakesWay& MakeWayForPlayer(Object& trigger, effects::EntranceMarker& marker);

} // namespace hr

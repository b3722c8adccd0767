#pragma once

// A burst of coins that spring out of a point and fly off to the cash counter in the top corner,
// replayed each time its object is shown: the look of cash being paid. Real time, so it plays on a
// paused screen too.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class UiRect;

class CashBurst : public Component {
public:
    std::vector<Ref<UiRect>> coins; // children of this object's rectangle, centred on it
    Vec2 target{-380, 880};         // where the coins fly to, from the burst's centre
    Ref<UiRect> landing;            // when set, the coins fly to its middle instead, wherever the burst is
    float spreadPixels = 260;
    float burstSeconds = 0.35f;
    float flySeconds = 0.7f;
    float staggerSeconds = 0.06f;

protected:
    void OnEnabled() override;
};

} // namespace hr

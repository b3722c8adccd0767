#pragma once

// The hoop's basket detector, a volume just under the ring. A ball tagged "BasketBall" that drops into
// it is a basket: the hoop chimes, the count hears of it, the net wobbles, a burst plays, and half a
// second later the hoop moves on unless that basket won. A ball counts once per throw and only falling;
// a later basket cuts the earlier one's sequence short and clears its burst.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace hr {

class BasketBallDetector : public Component {
public:
    static constexpr const char* BasketBall = "BasketBall";
    static constexpr float MoveOnSeconds = 0.5f;
    static constexpr float WobbleSeconds = 0.1f;
    static constexpr int WobbleLoops = 4;

    std::string ballVfx; // the basket burst's template
    Ref<Object> netParent;

    // Counts a basket for this ball now (the trigger calls this for a falling ball it has not counted).
    void Basket();

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    Routine BasketSequence();
    bool CountsOnce(Object& ball);

    RoutineId _coroutineCache = 0;
    Ref<Object> effect_;
    Vec3 netRest_{1};
    bool netRestKnown_ = false;
    std::vector<std::pair<Ref<Object>, int>> counted_; // ball, launch
};

} // namespace hr

#pragma once

// The kick. An upward swipe on the screen kicks the ball on its spot: the swipe's slant aims it left or
// right of straight ahead, its length gives the forward push and its rise lifts it. A swipe that rises
// too little is ignored and the player may swipe again. After a kick, kicks are off until the ball
// stands on its next spot.
//
// A kick needs a ball that stands on its spot and a finger whose touch began while kicks were on: a
// finger that was already down (the one that walked the teacher here, say) lifts without kicking.

#include <memory>

#include "activities/outdoor/football/FootballSettings.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hr {

class Rigidbody;

class BallController : public Component {
public:
    static constexpr float ForwardPixelsForFullForce = 500;
    static constexpr float RisePixelsForFullLift = 2000;
    static constexpr float LeastLift = 0.1f;

    Vec2 startTouchPosition{0};
    Vec2 endTouchPosition{0};
    Ref<Rigidbody> rb;
    std::shared_ptr<FootballSettings> footballSettings;
    bool isEnabled = true;
    // Set by the shoot-out when the ball stands still on a spot, cleared by the kick.
    bool ballPlaced = false;

    void EnableBallController();
    void DisableBallController();

    // Kicks with a swipe from `start` to `end` (screen pixels) if it rises far enough; true if kicked.
    bool Kick(Vec2 start, Vec2 end);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    bool touchBegan_ = false;
};

} // namespace hr

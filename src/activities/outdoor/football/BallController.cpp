/*
 * Turns a touch swipe into impulses on the ball. OnFrame pairs a touch's start with its end and
 * hands both to Kick, which pushes the body and raises BallReleased; this class listens to that
 * same event to switch itself off until BallRespawned. Kick does not check isEnabled or ballPlaced
 * itself, so a direct caller has to.
 */
#include "activities/outdoor/football/BallController.h"

#include <algorithm>

#include "activities/outdoor/football/FootballActivityEvents.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace hr {

void BallController::OnEnabled() {
    FootballActivityEvents::BallReleased.Add(this, &BallController::DisableBallController);
    FootballActivityEvents::BallRespawned.Add(this, &BallController::EnableBallController);
    touchBegan_ = false;
}

void BallController::OnDisabled() {
    FootballActivityEvents::BallReleased.Remove(this, &BallController::DisableBallController);
    FootballActivityEvents::BallRespawned.Remove(this, &BallController::EnableBallController);
}

void BallController::EnableBallController() {
    isEnabled = true;
    touchBegan_ = false;
}

void BallController::DisableBallController() {
    isEnabled = false;
}

void BallController::OnFrame() {
    if (!isEnabled || Input::TouchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        startTouchPosition = touch.position;
        touchBegan_ = true;
    } else if (touch.phase == TouchPhase::Ended) {
        if (!touchBegan_ || !ballPlaced) return;
        touchBegan_ = false;
        endTouchPosition = touch.position;
        Kick(startTouchPosition, endTouchPosition);
    }
}

bool BallController::Kick(Vec2 start, Vec2 end) {
    if (!footballSettings || !rb) return false;
    const float dx = end.x - start.x, dy = end.y - start.y;
    // With the default limit of 400, a swipe that starts at y 200 must end above y 600.
    if (!(end.y > start.y + footballSettings->maxXLimitForce)) return false;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.01f) {
        // The rise of the swipe maps to local -x and its slant to local z, so a ball left rotated
        // from its last roll would be aimed askew.
        const Vec3 direction = glm::normalize(transform().TransformDirection(Vec3(-dy, 0, dx)));
        const float forward = std::min(length / ForwardPixelsForFullForce, 1.0f) * footballSettings->maxForwardForce;
        rb->AddForce(direction * forward, ForceMode::Impulse);
        if (dy > 0) {
            // With default settings a straight 450-pixel swipe gives 450/500 * 10 = 9 forward and
            // 450/2000 * 5 = 1.125 up.
            const float lift =
                std::clamp(dy / RisePixelsForFullLift, LeastLift, 1.0f) * footballSettings->maxUpwardForce;
            rb->AddForce(transform().Up() * lift, ForceMode::Impulse);
        }
    }
    ballPlaced = false;
    FootballActivityEvents::InvokeBallReleased();
    return true;
}

} // namespace hr

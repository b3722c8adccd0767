/*
 * The trigger filters what enters by tag, direction and launch, and Basket then starts a sequence
 * that reports the basket, wobbles the net and later asks for a new hoop place. At most one
 * sequence is kept, through _coroutineCache, and effect_ holds its burst.
 */
#include "activities/outdoor/basketball/BasketBallDetector.h"

#include "activities/outdoor/basketball/BasketBall_ActivityManager.h"
#include "activities/outdoor/basketball/DisableBallPrefab.h"
#include "activities/outdoor/basketball/SetBasketBallTarget.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"

namespace hr {

void BasketBallDetector::OnTriggerEnter(Collider& other) {
    Object& ball = other.object();
    if (ball.tag != BasketBall) return;
    // Only a ball falling through the ring: one pushed up into the net from below does not count.
    if (auto* body = other.AttachedRigidbody(); body && body->Velocity().y > 0) return;
    if (!CountsOnce(ball)) return;
    Basket();
}

// Remembers the launch number at which each ball last counted. A ball counted at launch 4 is
// refused if it enters again at 4 and accepted at 5; one without a DisableBallPrefab stays at 0.
bool BasketBallDetector::CountsOnce(Object& ball) {
    auto* life = ball.Get<DisableBallPrefab>();
    const int launch = life ? life->Launches() : 0;
    // Drops entries whose ball is gone, so the list doesn't grow with dead references.
    std::erase_if(counted_, [](const auto& entry) { return !entry.first; });
    for (auto& [counted, atLaunch] : counted_)
        if (counted.Get() == &ball) {
            if (atLaunch == launch) return false;
            atLaunch = launch;
            return true;
        }
    counted_.emplace_back(ball, launch);
    return true;
}

void BasketBallDetector::Basket() {
    // Stopping the earlier sequence during its wait also drops its request to move the hoop, so
    // two quick baskets move it once.
    if (_coroutineCache) Stop(_coroutineCache);
    // The cut-short basket's burst goes with it.
    if (effect_) effect_->Destroy();
    effect_.Reset();
    _coroutineCache = Run(BasketSequence());
}

Routine BasketBallDetector::BasketSequence() {
    bool won = false;
    SoundManager::InvokePlaySound("BallInHoop");
    // With nobody counting, won stays false and the hoop moves on as after an ordinary basket.
    if (BasketBall_ActivityManager::UpdateNoOfDunks.HasHandlers())
        won = BasketBall_ActivityManager::UpdateNoOfDunks.Invoke();
    GameEvent::OnTeacherMarkingInvoke();
    if (netParent) {
        // The rest scale is read only once, because a later basket can find the net in mid-wobble
        // and would take a stretched scale for the rest.
        if (!netRestKnown_) netRest_ = netParent->transform().localScale;
        netRestKnown_ = true;
        netParent->transform().localScale = netRest_;
        // Four legs of 0.1 s take 0.4 s, so the wobble is over before the 0.5 s wait ends.
        Tween::Scale(netParent->transform(), netRest_ * Vec3(1, 1.2f, 0.9f), WobbleSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(WobbleLoops, LoopType::Yoyo);
    }
    if (!ballVfx.empty()) effect_ = world().Instantiate(ballVfx, &object());
    co_await Seconds(MoveOnSeconds);
    if (!won) SetBasketBallTarget::UpdateBasketBallTarget.Raise();
    if (effect_) effect_->Destroy();
    effect_.Reset();
    // Marks that no sequence is running, so the next Basket has nothing to stop.
    _coroutineCache = 0;
}

} // namespace hr

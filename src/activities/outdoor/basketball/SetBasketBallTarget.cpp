/*
 * Moves the pole to the next target place once at start and again on each UpdateBasketBallTarget
 * event, sliding it there in a per-frame routine. Disabling stops the slide and restores the
 * starting position.
 */
#include "activities/outdoor/basketball/SetBasketBallTarget.h"

#include <algorithm>

#include "engine/timing/Time.h"

namespace hr {

void SetBasketBallTarget::OnEnabled() {
    UpdateBasketBallTarget.Add(this, &SetBasketBallTarget::UpdateTarget);
}

void SetBasketBallTarget::OnDisabled() {
    UpdateBasketBallTarget.Remove(this, &SetBasketBallTarget::UpdateTarget);
    StopAllRoutines();
    // Before OnStarted has run, cachePos holds no recorded position to return to.
    if (pole && started_) pole->SetPosition(cachePos);
}

void SetBasketBallTarget::OnStarted() {
    _count = 0;
    if (pole) cachePos = pole->Position();
    started_ = true;
    UpdateTarget();
}

void SetBasketBallTarget::UpdateTarget() {
    if (stopTargetUpdate_ || targetTransforms.empty() || !pole) return;
    // Wraps the index before use; an empty place is skipped but still counted.
    _count %= static_cast<int>(targetTransforms.size());
    if (const Ref<Transform>& place = targetTransforms[_count]) Run(MoveTo(place->Position()));
    ++_count;
}

Routine SetBasketBallTarget::MoveTo(Vec3 target) {
    const Vec3 start = pole->Position();
    float progress = 0;
    while (pole) {
        // Progress runs from 0 to 1, so a lerpSpeed of 2 takes half a second at any distance.
        progress += Time::DeltaTime() * lerpSpeed;
        if (progress >= 1) {
            pole->SetPosition(target);
            co_return;
        }
        pole->SetPosition(start + (target - start) * std::clamp(progress, 0.0f, 1.0f));
        co_await NextFrame();
    }
}

} // namespace hr

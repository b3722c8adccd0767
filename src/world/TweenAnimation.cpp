/*
 * Captures the object's own scale at creation, so that Rewind can multiply it by fromScale and
 * Play can tween back to it.
 */
#include "world/TweenAnimation.h"

#include "engine/scene/Transform.h"

namespace hr {

void TweenAnimation::OnCreated() {
    restScale_ = transform().localScale;
}

void TweenAnimation::Rewind() {
    tween_.Kill();
    transform().localScale = restScale_ * fromScale;
}

void TweenAnimation::Play() {
    tween_.Kill();
    tween_ = Tween::Scale(&transform(), restScale_, seconds);
    tween_.SetEase(ease);
}

} // namespace hr

/*
 * Each UpdateNoOfDunksUi raises the target and restarts a glide towards it, so only the latest
 * glide drives the filler.
 */
#include "activities/outdoor/basketball/Basketball_UiManager.h"

#include <algorithm>

#include "engine/timing/Time.h"
#include "engine/ui/Image.h"

namespace hr {

void Basketball_UiManager::OnEnabled() {
    UpdateNoOfDunksUi.Add(this, &Basketball_UiManager::OnUpdateNoOfDunksUi);
}

void Basketball_UiManager::OnDisabled() {
    UpdateNoOfDunksUi.Remove(this, &Basketball_UiManager::OnUpdateNoOfDunksUi);
}

void Basketball_UiManager::OnStarted() {
    if (dunkFiller) dunkFiller->SetFillAmount(0);
    targetFillAmount = 0;
}

void Basketball_UiManager::OnUpdateNoOfDunksUi() {
    // Targets run about 0.33, 0.67 and 1; the cap holds any further count at full.
    targetFillAmount = std::min(targetFillAmount + 1.0f / 3.0f, 1.0f);
    if (lerpCoroutine_) Stop(lerpCoroutine_);
    lerpCoroutine_ = Run(LerpFill());
}

Routine Basketball_UiManager::LerpFill() {
    if (!dunkFiller) co_return;
    // Starts from the fill now shown, so a glide cut short at 0.2 continues from 0.2 without a
    // jump.
    const float start = dunkFiller->FillAmount();
    const float target = targetFillAmount;
    float elapsed = 0;
    while (elapsed < FillSeconds) {
        dunkFiller->SetFillAmount(start + (target - start) * std::clamp(elapsed / FillSeconds, 0.0f, 1.0f));
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    // The loop ends short of the target, so the exact value is set here.
    dunkFiller->SetFillAmount(target);
}

} // namespace hr

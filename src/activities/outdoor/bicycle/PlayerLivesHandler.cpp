/*
 * Takes one heart a hit, from the end of the list, and fades each in its own coroutine. The count
 * in lives goes up with each heart lost, as the fade begins, so it runs ahead of the picture.
 */
#include "activities/outdoor/bicycle/PlayerLivesHandler.h"

#include <algorithm>

#include "core/GameEvent.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "services/ads/AdsCalling.h"

namespace hr {

void PlayerLivesHandler::HandleLifeDeduction() {
    for (auto it = hearts.rbegin(); it != hearts.rend(); ++it) {
        Image* heart = it->Get();
        // A fading heart is still active, so without the Fading test a quick second hit would
        // choose it again.
        if (!heart || !heart->object().ActiveSelf() || Fading(heart)) continue;
        ++lives;
        fading_.push_back(heart);
        Run(Fade(*it));
        return;
    }
}

bool PlayerLivesHandler::AllLivesEnded() const {
    return lives >= static_cast<int>(hearts.size());
}

bool PlayerLivesHandler::Fading(const Image* heart) const {
    return std::find(fading_.begin(), fading_.end(), heart) != fading_.end();
}

Routine PlayerLivesHandler::Fade(Ref<Image> heart) {
    if (!heart) co_return;
    const Color colour = heart->color;
    float elapsed = 0;
    while (elapsed < fadeDuration) {
        // Looked at again after each wait, as the heart can go while the coroutine sleeps.
        if (!heart) co_return;
        heart->color = colour.WithAlpha(1 - std::min(elapsed / fadeDuration, 1.0f));
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    if (!heart) co_return;
    // The loop's last drawn alpha is still above 0, so the end value is set here.
    heart->color = colour.WithAlpha(0);
    heart->object().Hide();
}

Routine PlayerLivesHandler::FailSequence() {
    co_await Seconds(InterstitialDelaySeconds);
    if (AdsCalling::Instance) AdsCalling::Instance->ShowInterstitialAd();
    co_await Seconds(LeaveDelaySeconds);
    GameEvent::OnClassLeaveInvoke();
}

} // namespace hr

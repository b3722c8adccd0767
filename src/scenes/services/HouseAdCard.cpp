/*
 * Runs a sample ad from display to close: starting wires the buttons and launches a countdown,
 * whose end either reports the reward or unlocks the close button. Each step goes out through one
 * optional callback, and closing destroys the card.
 */
#include "scenes/services/HouseAdCard.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace hr {

void HouseAdCard::OnStarted() {
    closeButton->onClick.Add(this, &HouseAdCard::Close);
    learnMore->onClick.Add(this, &HouseAdCard::LearnMore);
    closeButton->interactable = rewarded;
    Tell(AdStep::Displayed);
    Run(CountDown());
}

Routine HouseAdCard::CountDown() {
    const float length = rewarded ? RewardSeconds : InterstitialLockSeconds;
    const double start = world().Time().realtime;
    for (;;) {
        // Worked out afresh from the start time, so frame lengths add no drift. With 4.2 s of 5
        // left the ring is 0.84 full and the label, rounded up, reads 5.
        float left = length - static_cast<float>(world().Time().realtime - start);
        if (left <= 0) break;
        ringFill->SetFillAmount(left / length);
        ringLabel->text = std::to_string(static_cast<int>(std::ceil(left)));
        co_await NextFrame();
    }
    ringLabel->text = rewarded ? "\U0001F389" : "";
    if (rewarded) {
        ringFill->SetFillAmount(1);
        ringFill->color = earnedColour;
        status->text = "Reward earned! Close the ad to collect it.";
        Tell(AdStep::Rewarded);
    } else {
        ringFill->SetFillAmount(0);
        closeButton->interactable = true;
        status->text = "You can close the ad now.";
    }
}

void HouseAdCard::LearnMore() {
    if (std::exchange(clicked_, true)) return;
    Tell(AdStep::Clicked);
}

void HouseAdCard::Close() {
    if (std::exchange(closed_, true)) return;
    // Reported before the card destroys itself.
    Tell(AdStep::Closed);
    object().Destroy();
}

void HouseAdCard::Tell(AdStep step) {
    if (report) report(step);
}

} // namespace hr

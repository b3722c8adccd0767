#pragma once

// The row of hearts over the ride. Each hit fades the last heart still standing; once every heart is
// lost the ride is over. A heart counts as lost from the moment its fade begins, so lives lost never
// exceed the hearts there are.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/timing/Routine.h"

namespace hr {

class Image;

class PlayerLivesHandler : public Component {
public:
    std::vector<Ref<Image>> hearts;
    float fadeDuration = 0.5f;
    int lives = 0; // hearts lost

    void HandleLifeDeduction();
    bool AllLivesEnded() const;

    static constexpr float InterstitialDelaySeconds = 0.5f;
    static constexpr float LeaveDelaySeconds = 0.2f;
    // After the last heart: a break for an interstitial, then the way out without payout.
    Routine FailSequence();

private:
    Routine Fade(Ref<Image> heart);
    bool Fading(const Image* heart) const;

    std::vector<const Image*> fading_;
};

} // namespace hr

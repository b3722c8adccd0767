#pragma once

// The full-screen card the desktop ad networks show in place of a real ad: a sample ad for the game
// itself, plainly labelled, that takes every touch while it is up. An interstitial can be closed once
// its ring has run out (2 s); a rewarded ad counts 5 s down and pays when it reaches 0, and closing
// it earlier forfeits the reward. The card tells the network what the player did, and goes when
// closed. It counts real seconds, so a paused game does not hold it up.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdNetwork.h"

namespace hr {

class HouseAdCard : public Component {
public:
    static constexpr float InterstitialLockSeconds = 2;
    static constexpr float RewardSeconds = 5;

    bool rewarded = false;
    AdNetwork::StepCallback report;
    Ref<Button> closeButton;
    Ref<Button> learnMore;
    Ref<Image> ringFill;
    Ref<Text> ringLabel;
    Ref<Text> status; // under the ring: what waiting earns, then that it was earned
    Color earnedColour = Color::Hex(0x4CC95B);

protected:
    void OnStarted() override;

private:
    Routine CountDown();
    void Close();
    void LearnMore();
    void Tell(AdStep step);

    bool clicked_ = false;
    bool closed_ = false;
};

} // namespace hr

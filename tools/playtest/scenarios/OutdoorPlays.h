#pragma once

// Pieces of the outdoor activities played by touch, shared by their own scenarios and the tutorial's
// guided steps: the gym's punches, a corridor scene's response, and the ads that come between.

#include <functional>
#include <string>

#include "Player.h"

namespace hr {
class NaughtyStudentInteractionController;
class SelectOptionBtn;
} // namespace hr

namespace hr::playtest {

// Taps the middle of the screen `perSecond` times a second until `done`; fails past `deadline` seconds.
void Punch(Player& player, float perSecond, const std::function<bool()>& done, float deadline);
// From the gym's countdown: the tap-to-punch button, then fast punches until the bout is over.
void WinTheBout(Player& player);

// A corridor scene's response button by name (every scene has its own under the same names).
SelectOptionBtn* Option(NaughtyStudentInteractionController& options, const std::string& name);
// Whether a finger at the button's middle would land on it.
bool CanTapHere(Player& player, SelectOptionBtn& button);
// Closes a shown ad by touch: an interstitial once its close button unlocks, a rewarded one after
// its countdown has earned the reward.
void CloseAnyAd(Player& player, bool rewarded = false);
// Waits out any ad and collects the pay on the outdoor completion panel.
void CollectOutdoorPay(Player& player, const std::string& shot);

} // namespace hr::playtest

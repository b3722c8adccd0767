#pragma once

// Pieces of the outdoor activities played by touch, shared by their own scenarios and the tutorial's
// guided steps: the gym's punches, the court's throws, the pitch's kicks, a corridor scene's response,
// and the ads that come between.

#include <functional>
#include <string>
#include <vector>

#include "Player.h"

namespace hr {
class BallController;
class BicycleLevelHander;
class BasketBall_ActivityManager;
class FootballActivityManager;
class NaughtyStudentInteractionController;
class SelectOptionBtn;
} // namespace hr

namespace hr::playtest {

// Taps the middle of the screen `perSecond` times a second until `done`; fails past `deadline` seconds.
void Punch(Player& player, float perSecond, const std::function<bool()>& done, float deadline);
// From the gym's countdown: the tap-to-punch button, then fast punches until the bout is over.
void WinTheBout(Player& player);

// A swipe from `from` by `by` over a few frames; a picture `shot` near its end when named.
void Flick(Player& player, Vec2 from, Vec2 by, const std::string& shot = {});

// Where a thumb starts a throw at the court.
inline const Vec2 ThrowFrom{540, 560};
BasketBall_ActivityManager* Court(Player& player);
// Waits for the hoop to stand still at its place `along` metres across from the middle.
void HoopAt(Player& player, float along);
void WaitForBaskets(Player& player, int count);
// From the court's start: a basket in the middle, one right and one left, each swiped to the hoop.
void SinkThreeBaskets(Player& player);

// Where a thumb starts a kick: just under the ball as each spot's camera shows it.
inline const Vec2 KickFrom{540, 520};
FootballActivityManager* Shootout(Player& player);
// Waits until the ball stands on spot `spot` (from 0) with kicks on.
BallController& BallOnSpot(Player& player, int spot);
// How many shots have been judged, or -1 outside the shoot-out.
int Judged(Player& player);
// From the shoot-out's start: a firm kick straight up from each of the three spots.
void TakeThreePenalties(Player& player);

// The thumb on the bicycle's stick.
inline const Vec2 BikeThumb{540, 330};
// The ride, while it is open (its template and the school's spot share a name).
BicycleLevelHander* RideOpen(Player& player);
// The open ride's course; fails unless it opens soon.
Object& Course(Player& player);
// The course's own space: the track's centre, as the template lays it out.
Vec3 OnTrack(Player& player, Vec3 local);
// Rides along `line` (in the track's space) until `done`, keeping the thumb on the bicycle's stick;
// `along` is called at each point reached.
void Ride(Player& player, const std::vector<Vec3>& line, const std::function<void(std::size_t)>& along,
          const std::function<bool()>& done);
// From the ride's opening: the shown course ridden clean through its finish arch.
void RideCleanToTheArch(Player& player);

// A corridor scene's response button by name (every scene has its own under the same names).
SelectOptionBtn* Option(NaughtyStudentInteractionController& options, const std::string& name);
// Whether a finger at the button's middle would land on it.
bool CanTapHere(Player& player, SelectOptionBtn& button);
// Closes a shown ad by touch: an interstitial once its close button unlocks, a rewarded one after
// its countdown has earned the reward.
void CloseAnyAd(Player& player, bool rewarded = false);
// Waits out any ad and collects the pay on the outdoor completion panel.
void CollectOutdoorPay(Player& player, const std::string& shot);
// Closes by touch whatever the end of a visit brings up (the ad break, the pay, the failed panel)
// until the school has stayed `free` for a while: the ad break comes a frame or two after the school
// is given back.
void BackToTheSchool(Player& player, const std::function<bool()>& free);

} // namespace hr::playtest

/*
 * Plays the outdoor activities through a Player by touch: gym bout, basketball, football
 * penalties, bicycle ride, corridor options, then pay and the way back to the school. Each play
 * follows one pattern: wait until the game's own components show it is ready, make the gesture,
 * then wait for the component to record the result before the next gesture. The small lookups
 * search the world afresh on each call and may return null, which lets them be polled inside wait
 * conditions. A missed deadline or a missing bout surfaces as a failure.
 */
#include "OutdoorPlays.h"

#include <cmath>

#include <fmt/format.h>

#include "activities/outdoor/basketball/BasketBall_ActivityManager.h"
#include "activities/outdoor/basketball/CannonInterface.h"
#include "activities/outdoor/basketball/SetBasketBallTarget.h"
#include "activities/outdoor/bicycle/BicycleLevelHander.h"
#include "activities/outdoor/bicycle/LevelComplete.h"
#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"
#include "activities/outdoor/corridor/SelectOptionBtn.h"
#include "activities/outdoor/football/BallController.h"
#include "activities/outdoor/football/FootballActivityManager.h"
#include "activities/outdoor/gym/GymActivityManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"
#include "scenes/activities/bicycle/BicycleCourses.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/services/HouseAdCard.h"

namespace hr::playtest {
namespace {

// Where a punching finger lands: the middle of the screen, clear of every button.
const Vec2 PunchSpot{540, 1060};

} // namespace

void Punch(Player& player, float perSecond, const std::function<bool()>& done, float deadline) {
    const float gap = 1.0f / perSecond;
    float waited = 0;
    while (!done()) {
        if (waited > deadline) throw Failure("the bout did not end in time");
        player.Tap(PunchSpot);
        // The two sixtieths left out here stand for the time the tap itself takes. At 6 punches a
        // second the gap is 0.167 s and the wait 0.133 s, so perSecond has to stay below 30 for
        // the wait to be positive.
        player.Wait(gap - 2.0f / 60.0f);
        waited += gap;
    }
}

void WinTheBout(Player& player) {
    player.WaitUntil([&] { return player.CanTap("TapToPunchButton"); }, 6, "the tap-to-punch button");
    player.Wait(0.4f);
    player.TapWidget("TapToPunchButton");
    auto* bout = player.world().FindComponent<GymActivityManager>();
    if (!bout) throw Failure("no gym bout is running");
    // The bout pointer is kept for the whole fight, and the punching stops at the first check that
    // finds it inactive.
    Punch(
        player, 6, [&] { return !bout->isActive; }, 25);
}

void Flick(Player& player, Vec2 from, Vec2 by, const std::string& shot) {
    player.Press(from);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        // The frame comes before the move so the press is seen at its starting point first. A
        // swipe of 600 pixels then travels 100 per frame.
        player.Frame();
        player.MoveTo(from + by * (float(i) / steps));
        // The picture is taken at step five of six, while the finger is still down.
        if (i == steps - 1 && !shot.empty()) player.Shot(shot);
    }
    // One more frame lets the end point register before the finger lifts.
    player.Frame();
    player.Release();
}

BasketBall_ActivityManager* Court(Player& player) {
    return player.world().FindComponent<BasketBall_ActivityManager>();
}

void HoopAt(Player& player, float along) {
    const float middle = FloorPlan::Get().basketballHoop.z;
    player.WaitUntil(
        [&] {
            // Looked up on every check, since the mover or its pole may not exist yet. The hoop
            // counts as arrived within one centimetre of the wanted place.
            auto* mover = player.world().FindComponent<SetBasketBallTarget>();
            return mover && mover->pole && std::abs(mover->pole->Position().z - (middle + along)) < 0.01f;
        },
        5, fmt::format("the hoop at {:+.1f} m", along));
}

void WaitForBaskets(Player& player, int count) {
    // The count must match exactly, so the baskets have to be awaited one by one from zero.
    player.WaitUntil([&] { return Court(player) && Court(player)->noOfDunks == count; }, 5,
                     fmt::format("basket {}", count));
}

void SinkThreeBaskets(Player& player) {
    player.WaitUntil([&] { return player.Find("SwipeControls") && player.Find("SwipeControls")->ActiveInHierarchy(); },
                     4, "the throw controls");
    player.Wait(1.0f);
    const struct {
        float along;
        // The sideways part of the swipe follows the hoop: 2 m along goes with 460 pixels right,
        // -2 m with 460 left. The order must match the order in which the hoop moves.
        Vec2 swipe;
    } throws[] = {{0, {0, 600}}, {2.0f, {460, 600}}, {-2.0f, {-460, 600}}};
    for (int i = 0; i < 3; ++i) {
        HoopAt(player, throws[i].along);
        Flick(player, ThrowFrom, throws[i].swipe);
        // A default-constructed cannon supplies the cooldown, and the extra tenth of a second
        // keeps the next throw from falling inside it.
        player.Wait(CannonInterface{}.animCoolDown + 0.1f);
        WaitForBaskets(player, i + 1);
    }
}

FootballActivityManager* Shootout(Player& player) {
    return player.world().FindComponent<FootballActivityManager>();
}

BallController& BallOnSpot(Player& player, int spot) {
    BallController* kick = nullptr;
    player.WaitUntil(
        [&] {
            auto* game = Shootout(player);
            kick = player.world().FindComponent<BallController>();
            // The index is expected to be one past the spot in play, so spot 0 is ready when it
            // reads 1. The ball must also be placed and accepting kicks, or the flick would be
            // lost.
            return game && kick && game->ballTransformIndex == spot + 1 && kick->Enabled() && kick->isEnabled &&
                   kick->ballPlaced;
        },
        6, fmt::format("the ball on spot {}", spot));
    return *kick;
}

int Judged(Player& player) {
    auto* game = Shootout(player);
    // The total is read as shots still to come: 3 left gives 0 judged, 2 left gives 1. With no
    // game the answer is -1, which matches no shot number being waited for.
    return game ? 3 - game->TotalGoalCount() : -1;
}

void TakeThreePenalties(Player& player) {
    for (int spot = 0; spot < 3; ++spot) {
        BallOnSpot(player, spot);
        player.Wait(0.6f);
        Flick(player, KickFrom, {0, 900});
        player.WaitUntil([&] { return Judged(player) == spot + 1; }, 6, fmt::format("shot {} judged", spot + 1));
    }
}

BicycleLevelHander* RideOpen(Player& player) {
    return player.world().FindComponent<BicycleLevelHander>();
}

Object& Course(Player& player) {
    player.WaitUntil([&] { return RideOpen(player) != nullptr; }, 4, "the ride to open");
    return RideOpen(player)->object();
}

Vec3 OnTrack(Player& player, Vec3 local) {
    // Course points are local to the track, so they pass through its transform to become world
    // positions the rider can be steered to.
    return Course(player).FindDeep("Track")->transform().TransformPoint(local);
}

// Steers through the points in turn with the finger held down between them, and stops early once
// done() is true. The callback, if given, also runs for the point during which the ride ended.
void Ride(Player& player, const std::vector<Vec3>& line, const std::function<void(std::size_t)>& along,
          const std::function<bool()>& done) {
    Object& rider = *Course(player).FindDeep("Rider");
    for (std::size_t i = 0; i < line.size() && !done(); ++i) {
        try {
            player.SteerAlong(
                rider.transform(), OnTrack(player, line[i]), BikeThumb,
                {.pushPixels = 170, .arriveMetres = 0.8f, .deadlineSeconds = 6, .keepHolding = true, .eachFrame = [&] {
                     // Throwing is how the steering is broken off mid-leg. The catch below
                     // swallows the failure if done() holds and passes on a real one, such as a
                     // missed deadline.
                     if (done()) throw Failure("through the arch");
                 }});
        } catch (const Failure&) {
            // Through the arch the bicycle stops where it is: the ride is over.
            if (!done()) throw;
        }
        if (along) along(i);
    }
    // Steering leaves the finger down because of keepHolding, so it is lifted here.
    player.Release();
}

void RideCleanToTheArch(Player& player) {
    player.WaitUntil([&] { return Course(player).FindDeep("BikeStick")->ActiveInHierarchy(); }, 3,
                     "the bicycle's stick");
    player.WaitUntil([&] { return !player.Need("BlackScreen").ActiveInHierarchy(); }, 3, "the black blink to lift");
    // The shown level picks both the course data and the arch: level 0 uses the first course and
    // the object "Level0".
    const int level = Course(player).Get<BicycleLevelHander>()->ShownLevel();
    const std::vector<Vec3> line = BicycleTrack::CleanLine(BicycleTrack::Courses()[std::size_t(level)]);
    auto& arch =
        *Course(player).FindDeep("Level" + std::to_string(level))->FindDeep("FinishArch")->Get<LevelComplete>();
    Ride(player, line, {}, [&] { return arch.currentLevelCompleted; });
    // Covers a line whose last point is reached just before the arch registers the rider.
    player.WaitUntil([&] { return arch.currentLevelCompleted; }, 3, "the finish arch");
}

SelectOptionBtn* Option(NaughtyStudentInteractionController& options, const std::string& name) {
    for (SelectOptionBtn* b : {options.btn1.Get(), options.btn2.Get(), options.btn3.Get()})
        if (b && b->object().name == name) return b;
    return nullptr;
}

// Tests this very button rather than a name, which several objects could share.
bool CanTapHere(Player& player, SelectOptionBtn& button) {
    auto* ui = player.world().Module<UiModule>();
    auto* rect = button.object().Get<UiRect>();
    if (!ui || !rect || !button.object().ActiveInHierarchy()) return false;
    ui->Refresh();
    Graphic* hit = ui->Raycast(rect->ScreenCenter());
    // The ray may hit a label or icon inside the button, so the search climbs the parents. A panel
    // lying over the button leads elsewhere and gives false.
    for (Object* at = hit ? &hit->object() : nullptr; at; at = at->Parent())
        if (at == &button.object()) return true;
    return false;
}

void CloseAnyAd(Player& player, bool rewarded) {
    // Returning at once when no ad is up lets callers run this on every check of their own waits.
    if (!player.Find("HouseAd")) return;
    // A rewarded ad is watched past its reward time before its close button is tried.
    if (rewarded) player.Wait(HouseAdCard::RewardSeconds + 0.3f);
    player.WaitUntil(
        [&] {
            Object* close = player.Find("HouseAd Close");
            auto* button = close ? close->Get<Button>() : nullptr;
            return button && button->IsInteractable() && player.CanTap("HouseAd Close");
        },
        10, "the ad's close button");
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return !player.Find("HouseAd"); }, 2, "the ad to close");
}

void CollectOutdoorPay(Player& player, const std::string& shot) {
    player.WaitUntil(
        [&] {
            // An ad may cover the panel, so it is cleared before the button is tested.
            CloseAnyAd(player);
            return player.CanTap("Collect Button");
        },
        15, "the completion panel's collect button");
    player.Wait(0.3f);
    player.Shot(shot);
    player.TapWidget("Collect Button");
}

void BackToTheSchool(Player& player, const std::function<bool()>& free) {
    constexpr int CalmFrames = 40;
    int calm = 0;
    player.WaitUntil(
        [&] {
            CloseAnyAd(player);
            if (player.CanTap("Collect Button")) player.TapWidget("Collect Button");
            // A single busy check sets the count back to zero: 39 free checks and one busy one
            // start the 40 again. This keeps a brief free moment between a panel and an ad from
            // passing as the end.
            calm = free() ? calm + 1 : 0;
            return calm >= CalmFrames;
        },
        40, "the school to be given back");
}

} // namespace hr::playtest

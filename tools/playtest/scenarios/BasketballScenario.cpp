// Basketball by touch. The teacher walks round to the court and dwells at its point with the thumb
// still on the stick; lifting it there throws nothing. A feeble swipe falls short of the hoop; a firm
// swipe straight up drops through the ring in the middle; the hoop glides right and a firm swipe up
// and to the right scores there; it glides left and one up and to the left makes the third basket. The
// teacher celebrates, the result score is 3 and the completion panel pays out, giving the school back.

#include "OutdoorPlays.h"
#include "OutdoorWalk.h"
#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "activities/outdoor/basketball/BasketBall_ActivityManager.h"
#include "activities/outdoor/basketball/CannonController.h"
#include "activities/outdoor/basketball/CannonInterface.h"
#include "activities/outdoor/basketball/SetBasketBallTarget.h"
#include "engine/scene/Transform.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"

namespace hr::playtest {
namespace {

void Swipe(Player& player, Vec2 by) {
    Flick(player, ThrowFrom, by);
}

// A throw, then the wait for the teacher to be ready for the next one.
void Throw(Player& player, Vec2 swipe) {
    Swipe(player, swipe);
    player.Wait(CannonInterface{}.animCoolDown + 0.1f);
}

} // namespace

PLAYTEST_PREPARED(Basketball, "basketball", "Walk to the court, miss with a feeble swipe, then sink three baskets",
                  UseSchoolPastGuidedSteps) {
    const FloorPlan& plan = FloorPlan::Get();
    Object& teacher = player.Need("Player");
    player.Wait(0.5f);
    WalkOntoPoint(player, teacher.transform(), plan.basketball.trigger.center, {{-20, 0, 41}});
    player.WaitUntil([&] { return Court(player) != nullptr; }, 4, "the court to start");
    player.Shot("basketball-01-start");
    player.Release();
    player.WaitUntil([&] { return player.Find("SwipeControls") && player.Find("SwipeControls")->ActiveInHierarchy(); },
                     3, "the throw controls");
    player.Wait(1.0f);
    if (player.world().FindComponent<CannonController>()->LastShotTime() > 0)
        throw Failure("the thumb that walked the teacher here threw a ball");
    player.Shot("basketball-02-aim");

    // A feeble flick: the ball falls short.
    Swipe(player, {0, 180});
    player.Wait(0.55f);
    player.Shot("basketball-03-throw");
    player.Wait(CannonInterface{}.animCoolDown + 0.6f);
    player.Shot("basketball-04-short");
    if (Court(player)->noOfDunks != 0) throw Failure("a feeble swipe scored");

    HoopAt(player, 0);
    Throw(player, {0, 600});
    WaitForBaskets(player, 1);
    player.Shot("basketball-05-first");

    HoopAt(player, 2.0f);
    player.Shot("basketball-06-right");
    Throw(player, {460, 600});
    WaitForBaskets(player, 2);

    HoopAt(player, -2.0f);
    Throw(player, {-460, 600});
    WaitForBaskets(player, 3);
    player.Wait(1.5f);
    player.Shot("basketball-07-celebration");

    player.WaitUntil([&] { return player.CanTap("Collect Button"); }, 8, "the completion panel's collect button");
    player.Shot("basketball-08-panel");
    if (GameData::ResultScore(player.world())->GetValue() != 3) throw Failure("the win did not score 3");
    player.TapWidget("Collect Button");
    player.WaitUntil([&] { return Court(player) == nullptr && teacher.ActiveInHierarchy(); }, 10,
                     "the school back after the payout");
    player.Wait(0.5f);
    player.Shot("basketball-09-back");
}

} // namespace hr::playtest

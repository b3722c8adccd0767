// Penalties by touch. The teacher walks from the school's entrance round to the pitch and dwells at the
// football point with the thumb still on the stick; lifting it there kicks nothing. From the middle
// spot a swipe up that rises too little is ignored, then one slanted to the corner the keeper has left
// scores; from the left spot a swipe flung far to the side goes wide; from the right spot a shot to the
// open corner scores again. The shot indicators read tick, cross, tick, the result score is 2 and the
// outdoor completion panel pays out, giving the school back.

#include "OutdoorPlays.h"
#include "OutdoorWalk.h"
#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "activities/outdoor/football/BallController.h"
#include "activities/outdoor/football/FootballActivityManager.h"
#include "activities/outdoor/football/GoalKeeper.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"

namespace hr::playtest {
namespace {

// A swipe up from the thumb's place, rising `rise` pixels and sliding `across`; a picture of the
// trail halfway when `shot` is named.
void Swipe(Player& player, float across, float rise, const std::string& shot = {}) {
    Flick(player, KickFrom, {across, rise}, shot);
}

// The slant that sends the ball from `from` to `to` on the goal line: the kick runs along the
// swipe's rise towards the goal and its slide across.
float AcrossFor(Vec3 from, Vec3 to, float rise) {
    return rise * (to.z - from.z) / (from.x - to.x);
}

// Waits for the keeper to turn at one end of its line, as a taker watches for the gap.
void WaitForKeeperAt(Player& player, bool towardsB) {
    player.WaitUntil(
        [&] {
            auto* keeper = player.world().FindComponent<GoalKeeper>();
            return keeper && keeper->movingToB == towardsB;
        },
        5, "the keeper to turn");
}

} // namespace

PLAYTEST_PREPARED(Football, "football", "Walk to the pitch, take three penalties by swiping, score two, miss one wide",
                  UseSchoolPastGuidedSteps) {
    const FloorPlan& plan = FloorPlan::Get();
    Object& teacher = player.Need("Player");
    player.Wait(0.5f);
    WalkOntoPoint(player, teacher.transform(), plan.football.trigger.center);
    player.WaitUntil([&] { return Shootout(player) != nullptr; }, 4, "the shoot-out to start");
    player.Shot("football-01-start");
    player.Release();

    BallController& first = BallOnSpot(player, 0);
    player.Wait(0.6f);
    Rigidbody& ball = *first.rb;
    const Vec3 rest = ball.transform().Position();
    if (glm::length(ball.Velocity()) > 0.05f) throw Failure("the thumb that walked the teacher here kicked the ball");
    player.Shot("football-02-aim");

    // Too little rise: nothing happens, and the same ball can be kicked.
    Swipe(player, 0, 300);
    player.Wait(0.5f);
    if (glm::length(ball.transform().Position() - rest) > 0.05f) throw Failure("a short swipe kicked the ball");

    const Vec3 goal = plan.footballGoal;
    // Middle spot: wait until the keeper heads for its A end, then shoot for the far corner.
    WaitForKeeperAt(player, false);
    Swipe(player, AcrossFor(rest, goal + Vec3(0, 0, 1.45f), 900), 900);
    player.Wait(0.35f);
    player.Shot("football-03-kick");
    player.WaitUntil([&] { return Judged(player) == 1; }, 6, "the first shot judged");
    player.Shot("football-04-goal");
    if (Shootout(player)->score != 1) throw Failure("the corner shot did not score");

    // Left spot: flung far to the side, it goes wide.
    BallController& second = BallOnSpot(player, 1);
    player.Wait(0.3f);
    Swipe(player, -520, 800, "football-05a-trail");
    player.WaitUntil([&] { return Judged(player) == 2; }, 6, "the wide shot judged");
    player.Shot("football-05-wide");
    if (Shootout(player)->score != 1) throw Failure("the wide shot scored");
    (void)second;

    // Right spot: the keeper heads for its B end, so the near corner is open.
    BallController& third = BallOnSpot(player, 2);
    player.Wait(0.3f);
    const Vec3 from = third.rb->transform().Position();
    WaitForKeeperAt(player, true);
    Swipe(player, AcrossFor(from, goal + Vec3(0, 0, -1.4f), 900), 900);
    player.WaitUntil([&] { return Judged(player) == 3; }, 6, "the third shot judged");
    player.Shot("football-06-third");
    if (Shootout(player)->score != 2) throw Failure("the open-corner shot did not score");

    player.WaitUntil([&] { return player.CanTap("Collect Button"); }, 8, "the completion panel's collect button");
    player.Shot("football-07-panel");
    if (GameData::ResultScore(player.world())->GetValue() != 2) throw Failure("the result score is not the goals");
    player.TapWidget("Collect Button");
    player.WaitUntil([&] { return Shootout(player) == nullptr && teacher.ActiveInHierarchy(); }, 10,
                     "the school back after the payout");
    player.Wait(0.5f);
    player.Shot("football-08-back");
}

} // namespace hr::playtest

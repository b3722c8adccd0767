// The bicycle course by touch. The teacher walks round the school to the cycle track and dwells at
// its spot; the ride opens on the track with its own stick. The player rides the course clean, weaving
// between the cones to the finish arch, collects the pay, steps off the spot and back on for the next
// course, three visits in all, each course longer and tighter than the last. In the crash ride the
// player steers into the first cone three times: each hit costs a heart and puts the rider back at the
// start, and the third fails the ride once, through the failed panel.

#include <fmt/format.h>

#include "OutdoorPlays.h"
#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "activities/outdoor/bicycle/BicycleLevelHander.h"
#include "activities/outdoor/bicycle/BicycleRide.h"
#include "activities/outdoor/bicycle/LevelComplete.h"
#include "activities/outdoor/bicycle/PlayerLivesHandler.h"
#include "core/CurrencyManager.h"
#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "core/Variables.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scenes/GameData.h"
#include "scenes/activities/bicycle/BicycleCourses.h"
#include "scenes/school/FloorPlan.h"

namespace hr::playtest {
namespace {

const Vec2 Thumb{540, 330};

void UseSchool(PlayerSetup& setup) {
    UseSchoolPastTutorial(setup);
}

int fails = 0;
void CountFail() {
    ++fails;
}

// From wherever the teacher stands, onto the track's spot, and a dwell there until the ride opens.
void RideUp(Player& player, bool fromGate) {
    Object& teacher = player.Need("Player");
    const Vec3 spot = FloorPlan::Get().cycling.trigger.center;
    if (fromGate) {
        player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the school");
        player.Wait(1.0f);
        // Up the middle of the corridor, clear of the classes' entrances, and out at the back.
        for (Vec3 waypoint : {Vec3(-0.3f, 0, 12), Vec3(-0.3f, 0, 37)})
            player.SteerAlong(teacher.transform(), waypoint, Thumb, {.deadlineSeconds = 25, .keepHolding = true});
        player.SteerAlong(teacher.transform(), spot, Thumb, {.deadlineSeconds = 30});
    } else {
        player.WaitUntil([&] { return !player.Need("BlackScreen").ActiveInHierarchy(); }, 3, "the black blink to lift");
        // The spot's ring comes back half a second after the ride; a teacher still standing on its edge
        // dwells into the next ride. Otherwise: off the spot and back on.
        bool respawned = false;
        for (float waited = 0; waited < 2.5f && !respawned; waited += 0.1f) {
            player.Wait(0.1f);
            respawned = RideOpen(player) != nullptr;
        }
        if (!respawned) {
            player.SteerAlong(teacher.transform(), spot + Vec3(0, 0, -2.5f), Thumb, {.deadlineSeconds = 8});
            player.Wait(0.6f);
            player.SteerAlong(teacher.transform(), spot, Thumb, {.deadlineSeconds = 8});
        }
    }
    Course(player);
    player.WaitUntil([&] { return Course(player).FindDeep("BikeStick")->ActiveInHierarchy(); }, 3,
                     "the bicycle's stick");
    player.WaitUntil([&] { return !player.Need("BlackScreen").ActiveInHierarchy(); }, 3, "the black blink to lift");
}

void Collect(Player& player) {
    player.WaitUntil([&] { return player.CanTap("Collect Button"); }, 8, "the completion panel");
    player.Wait(0.5f);
}

} // namespace

PLAYTEST_PREPARED(Bicycle, "bicycle", "Ride the three cone courses clean, one a visit, and collect each finish",
                  UseSchool) {
    if (PreferenceHandler::BicycleLevel() != 0) throw Failure("a new player should start on the first course");
    for (int visit = 0; visit < 3; ++visit) {
        const std::string n = std::to_string(visit + 1);
        RideUp(player, visit == 0);
        const int level = Course(player).Get<BicycleLevelHander>()->ShownLevel();
        if (level != visit) throw Failure(fmt::format("visit {} showed course {}", visit + 1, level + 1));
        player.Wait(0.4f);
        player.Shot(n + "1-course-start");
        const BicycleCourse& course = BicycleTrack::Courses()[level];
        const std::vector<Vec3> line = BicycleTrack::CleanLine(course);
        auto* finish = Course(player).FindDeep("Level" + std::to_string(level))->FindDeep("FinishArch");
        auto* lives = Course(player).GetInChildren<PlayerLivesHandler>(true);
        auto& arch = *finish->Get<LevelComplete>();
        Ride(
            player, line,
            [&](std::size_t i) {
                if (i == line.size() / 3) player.Shot(n + "2-riding");
                if (lives && lives->lives > 0) throw Failure(fmt::format("course {} cost a heart on a clean line", n));
            },
            [&] { return arch.currentLevelCompleted; });
        player.WaitUntil([&] { return arch.currentLevelCompleted; }, 3, "the finish arch");
        player.Wait(0.3f);
        player.Shot(n + "3-finish");
        Collect(player);
        if (GameData::ResultScore(player.world())->GetValue() != 3) throw Failure("a finished ride did not score 3");
        player.Shot(n + "4-completion");
        player.TapWidget("Collect Button");
        player.WaitUntil([&] { return RideOpen(player) == nullptr; }, 6, "the course to close");
        player.Wait(0.8f);
        if (PreferenceHandler::BicycleLevel() != (visit + 1) % 3) throw Failure("the next course was not stored");
    }
    player.Shot("40-back-in-school");
}

PLAYTEST_PREPARED(BicycleCrash, "bicycle-crash", "Ride into a cone three times and leave through the failed panel",
                  UseSchool) {
    fails = 0;
    GameEvent::OnBicycleFail.Add(&CountFail);
    RideUp(player, true);
    Object& course = Course(player);
    auto* lives = course.GetInChildren<PlayerLivesHandler>(true);
    auto* ride = course.FindDeep("Rider")->Get<BicycleRide>();
    const Vec3 cone = course.FindDeep("Level0")->FindDeep("Cone0")->transform().Position();
    Object& rider = *course.FindDeep("Rider");
    for (int hit = 1; hit <= 3; ++hit) {
        try {
            player.SteerAlong(rider.transform(), cone, Thumb,
                              {.arriveMetres = 0.2f, .deadlineSeconds = 6, .eachFrame = [&] {
                                   if (lives->lives == hit) throw Failure("hit");
                               }});
        } catch (const Failure&) {
            player.Release();
        }
        player.WaitUntil([&] { return lives->lives == hit; }, 2, fmt::format("hit {} to cost a heart", hit));
        if (hit == 1) {
            player.Wait(0.3f);
            player.Shot("01-hit");
        }
        if (hit < 3) {
            player.WaitUntil([&] { return !ride->Busy(); }, 4, "the ride to go on");
            player.Shot(fmt::format("0{}-back-at-the-start", hit + 1));
        }
    }
    player.Wait(2.0f);
    player.Shot("04-failure-shot");
    Collect(player);
    player.Shot("05-failed-panel");
    if (GameData::ResultScore(player.world())->GetValue() != 0) throw Failure("a crashed ride did not score 0");
    if (fails != 1) throw Failure(fmt::format("the ride failed {} times", fails));
    if (lives->lives != 3) throw Failure("more hearts were lost than there are");
    player.TapWidget("Collect Button");
    player.WaitUntil([&] { return RideOpen(player) == nullptr; }, 6, "the course to close");
    GameEvent::OnBicycleFail.Remove(&CountFail);
    if (PreferenceHandler::BicycleLevel() != 0) throw Failure("a crash moved the course on");
    player.Wait(1.0f);
    player.Shot("06-back-in-school");
}

} // namespace hr::playtest

// Gym punching by touch. The teacher walks from the gate up the corridor to the gym's spot and dwells
// there; the bout opens in the gym with its countdown, the "tap to punch" button starts it, and the
// player taps: about six taps a second fill the power bar and the super punch wins the bout, paid
// through the outdoor completion panel. In the timed-out bout the player taps lazily, the clock runs
// out, the failed panel comes up, and its Collect is the only way back to the school.

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "OutdoorPlays.h"
#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "activities/outdoor/gym/GymActivityManager.h"
#include "core/CurrencyManager.h"
#include "core/GameEvent.h"
#include "core/Variables.h"
#include "core/screens/UiManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"

namespace hr::playtest {
namespace {

// All three legs of the walk press the screen here, so the held stick can carry on from one leg to
// the next.
const Vec2 Thumb{540, 330};

void UseSchool(PlayerSetup& setup) {
    UseSchoolPastTutorial(setup);
}

// Kept outside the scenario because the event takes the plain function CountExit, which can
// capture nothing. It outlives a single play, so GymTimeout sets it back to 0 before subscribing.
int exits = 0;
void CountExit() {
    ++exits;
}

// From the gate, up the middle of the corridor to the gym's spot, and a dwell there.
void WalkToGym(Player& player) {
    // The teacher may not exist yet when the scenario starts, so this wait must come before Need
    // asks for her.
    player.WaitUntil([&] { return player.Find("Player") != nullptr; }, 10, "the school");
    player.Wait(1.0f);
    player.Shot("00-school");
    Object& teacher = player.Need("Player");
    // Both waypoints share x = -0.3 while z goes from 12 to 28.5, which takes her straight up the
    // corridor before she turns off. The thumb stays down between them, so she does not stop at
    // the first.
    for (Vec3 waypoint : {Vec3(-0.3f, 0, 12), Vec3(-0.3f, 0, 28.5f)})
        player.SteerAlong(teacher.transform(), waypoint, Thumb, {.deadlineSeconds = 25, .keepHolding = true});
    // The last leg reads its target from the floor plan, so it follows the gym's spot if the plan
    // moves it.
    player.SteerAlong(teacher.transform(), FloorPlan::Get().gym.trigger.center, Thumb, {.deadlineSeconds = 10});
    player.WaitUntil([&] { return player.Find("GymActivity") != nullptr; }, 4, "the bout to open");
}

// Call this only after WalkToGym has seen the bout open. The reference belongs to the running
// bout, so callers finish with it before they tap Collect, which closes the gym.
GymActivityManager& Bout(Player& player) {
    auto* manager = player.world().FindComponent<GymActivityManager>();
    if (!manager) throw Failure("no gym bout is running");
    return *manager;
}

} // namespace

PLAYTEST_PREPARED(Gym, "gym", "Walk to the gym, count down, punch the bag fast and win with the super punch",
                  UseSchool) {
    player.SetFrameRate(60);
    // Read before the walk, so the check at the end compares the whole visit with it.
    const int cashBefore = GameData::Cash(player.world())->GetValue();
    WalkToGym(player);
    player.Wait(1.1f);
    player.Shot("01-countdown");
    player.WaitUntil([&] { return player.CanTap("TapToPunchButton"); }, 6, "the tap-to-punch button");
    player.Wait(0.4f);
    player.Shot("02-tap-to-punch");
    player.TapWidget("TapToPunchButton");

    GymActivityManager& bout = Bout(player);
    bool combo = false, half = false;
    // The callback is both the stop condition and the photographer: Punch keeps tapping until it
    // returns true, and the pictures are taken on the way.
    Punch(
        player, 6,
        [&] {
            // The count equals 3 only until the next punch lands; missing that moment loses the
            // picture but fails nothing. The flag keeps it to one picture while the count stays at
            // 3.
            if (!combo && bout.punchCount == 3) {
                player.Shot("03-combo");
                combo = true;
            }
            if (!half && bout.currentFill > 0.5f) {
                player.Shot("04-half-power");
                half = true;
            }
            return !bout.isActive;
        },
        25);
    // A bout stops being active whether it is won or timed out, so the time left tells the two
    // apart: more than 1 means the bar filled before the clock ran down.
    if (bout.timeOfGymActivity <= 1) throw Failure("six taps a second did not fill the bar in time");
    player.Wait(0.9f);
    player.Shot("05-charge");
    // The two waits add up, so this picture comes about 1.95 seconds after the bout ended, against
    // 0.9 for the charge.
    player.Wait(1.05f);
    player.Shot("06-super-punch");
    player.WaitUntil([&] { return player.CanTap("Collect Button"); }, 8, "the completion panel");
    player.Wait(0.5f);
    player.Shot("07-completion");
    if (GameData::ResultScore(player.world())->GetValue() != 3) throw Failure("a won bout did not score 3");
    player.TapWidget("Collect Button");
    player.WaitUntil([&] { return player.Find("GymActivity") == nullptr; }, 6, "the gym to close");
    player.Wait(1.0f);
    player.Shot("08-back-in-school");
    // Any rise will do here; GymDoubled checks the exact amount against the journal.
    if (GameData::Cash(player.world())->GetValue() <= cashBefore) throw Failure("the win paid nothing");
}

PLAYTEST_PREPARED(GymTimeout, "gym-timeout", "Tap too slowly, let the clock run out and leave through the failed panel",
                  UseSchool) {
    player.SetFrameRate(60);
    exits = 0;
    // Subscribed before the walk, so an exit raised at any point of the visit is counted.
    GameEvent::OnExitClass.Add(&CountExit);
    WalkToGym(player);
    player.WaitUntil([&] { return player.CanTap("TapToPunchButton"); }, 6, "the tap-to-punch button");
    player.TapWidget("TapToPunchButton");
    GymActivityManager& bout = Bout(player);
    bool alert = false;
    // At 1.5 taps a second she punches at a quarter of the winning rate. The limit is 35 seconds
    // rather than 25 because this bout has to last until its clock runs out.
    Punch(
        player, 1.5f,
        [&] {
            if (!alert && bout.inttimeOfGymActivity == 5) {
                player.Shot("01-clock-running-out");
                alert = true;
            }
            return !bout.isActive;
        },
        35);
    if (bout.currentFill >= 1) throw Failure("lazy taps filled the bar");
    player.Wait(0.8f);
    player.Shot("02-tired");
    player.WaitUntil([&] { return player.CanTap("Collect Button"); }, 8, "the failed panel");
    player.Wait(0.5f);
    player.Shot("03-failed-panel");
    if (GameData::ResultScore(player.world())->GetValue() != 0) throw Failure("a lost bout did not score 0");
    // The failure animation has long ended: the panel still stands until the player answers it.
    player.Wait(3.0f);
    if (exits != 0) throw Failure("the failed bout left the gym before the panel was answered");
    player.TapWidget("Collect Button");
    player.WaitUntil([&] { return player.Find("GymActivity") == nullptr; }, 6, "the gym to close");
    // The count is read only after this pause, so a second exit raised shortly after the gym
    // closes is still caught.
    player.Wait(2.5f);
    GameEvent::OnExitClass.Remove(&CountExit);
    if (exits != 1) throw Failure(fmt::format("the failed bout left the gym {} times", exits));
    player.Shot("04-back-in-school");
}

namespace {

// The same player, arriving through the splash, which makes the ad services.
void UseSchoolWithAds(PlayerSetup& setup) {
    UseSchoolPastTutorial(setup);
    // Cleared after the shared setup has run, so that a first scene named there does not skip the
    // splash.
    setup.firstScene.clear();
}

// Both networks are turned off, since the fallback could otherwise still fill when the primary
// does not.
void UseSchoolWithoutAds(PlayerSetup& setup) {
    UseSchoolWithAds(setup);
    setup.settings["ads"]["primary"]["fills"] = false;
    setup.settings["ads"]["fallback"]["fills"] = false;
}

// Wins a bout at six taps a second and waits for its completion panel.
void WinBout(Player& player) {
    // These runs begin at the splash, so the school gets up to 60 seconds to come up before
    // WalkToGym starts its own 10-second wait for the teacher.
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the school");
    WalkToGym(player);
    player.WaitUntil([&] { return player.CanTap("TapToPunchButton"); }, 6, "the tap-to-punch button");
    player.TapWidget("TapToPunchButton");
    GymActivityManager& bout = Bout(player);
    Punch(
        player, 6, [&] { return !bout.isActive; }, 25);
    // The break's interstitial comes first when a network fills; it can be closed after two seconds.
    player.WaitUntil([&] { return player.CanTap("DoubleRewardButton") || player.Find("HouseAd"); }, 10,
                     "the completion panel or the break's ad");
    // With no network filling, the panel comes straight up and this branch is skipped, so one
    // helper serves both ad scenarios.
    if (player.Find("HouseAd")) {
        player.Wait(2.2f);
        player.TapWidget("HouseAd Close");
    }
    player.WaitUntil([&] { return player.CanTap("DoubleRewardButton"); }, 10, "the completion panel");
    player.Wait(0.5f);
}

// Adds up what the journal records as paid under one placement: two entries of 50 give 100. A
// journal that cannot be opened gives 0.
int Paid(Player& player, const char* placement) {
    int total = 0;
    std::ifstream in(player.setup().data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions turns a broken or half-written line into a discarded value,
        // which the object test below skips.
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "resource" && event.value("itemType", "") == placement)
            total += static_cast<int>(event.value("amount", 0.0));
    }
    return total;
}

} // namespace

PLAYTEST_PREPARED(GymDoubled, "ads-doubled", "Win the gym and double the pay by watching the sample ad to its end",
                  UseSchoolWithAds) {
    player.SetFrameRate(60);
    WinBout(player);
    player.Shot("01-completion");
    // Read with the panel up but unanswered, so the difference later is what the answer paid.
    const int before = GameData::Cash(player.world())->GetValue();
    player.TapWidget("DoubleRewardButton");
    player.Need("HouseAd");
    player.Wait(1.0f);
    player.Shot("02-rewarded-ad");
    // With the second before the picture this makes 5.2 seconds, long enough for the count to
    // reach 0; a rewarded ad closed early pays nothing.
    player.Wait(4.2f);
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return GameData::Cash(player.world())->GetValue() > before; }, 10, "the doubled pay");
    player.Shot("03-doubled-paid");
    // The wait above ends at the first rise in cash. This pause leaves time for any further
    // payment to arrive before the totals are compared.
    player.Wait(4.0f);
    const int doubled = Paid(player, "DoubleReward");
    if (doubled <= 0) throw Failure("the journal holds no doubled pay");
    if (Paid(player, "CompleteReward") != 0) throw Failure("the single pay was paid beside the doubled one");
    // The cash and the journal must agree exactly: from 500 with 200 journalled, only 700 passes.
    if (GameData::Cash(player.world())->GetValue() != before + doubled)
        throw Failure(fmt::format("the cash rose by {}, not the doubled {}",
                                  GameData::Cash(player.world())->GetValue() - before, doubled));
    player.WaitUntil([&] { return player.Find("GymActivity") == nullptr; }, 8, "the gym to close");
    player.Wait(1.0f);
    player.Shot("04-back-in-school");
}

PLAYTEST_PREPARED(GymNoAds, "ads-toast", "With no ad to show, doubling the pay says so and the single pay still comes",
                  UseSchoolWithoutAds) {
    player.SetFrameRate(60);
    WinBout(player);
    const int before = GameData::Cash(player.world())->GetValue();
    player.TapWidget("DoubleRewardButton");
    auto* hud = player.world().FindComponent<UiManager>();
    // A missing UiManager or toast counts as not shown, so it ends in this wait's timeout rather
    // than a null access.
    player.WaitUntil([&] { return hud && hud->AdToast && hud->AdToast->object().ActiveInHierarchy(); }, 3,
                     "the no-ad toast");
    player.Wait(0.6f);
    player.Shot("01-no-ad-toast");
    if (player.Find("HouseAd")) throw Failure("an ad showed with no network filling");
    // The refusal must cost the player nothing and leave the panel open, since the single pay is
    // collected from it next.
    if (GameData::Cash(player.world())->GetValue() != before) throw Failure("a refused double paid something");
    player.TapWidget("Collect Button");
    player.WaitUntil([&] { return player.Find("GymActivity") == nullptr; }, 8, "the gym to close");
    player.Wait(4.0f);
    // The amount must also be above zero, because an unpaid bout would satisfy the equality with 0
    // on both sides.
    if (GameData::Cash(player.world())->GetValue() != before + Paid(player, "CompleteReward") ||
        Paid(player, "CompleteReward") <= 0)
        throw Failure("the single pay did not come once");
}

} // namespace hr::playtest

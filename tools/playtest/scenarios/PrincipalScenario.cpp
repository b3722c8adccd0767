// The principal's two scenes by touch, in the real school after the tutorial.
//
// late-teacher: the teacher walks to the principal's corner and is scolded for coming late. The first
// answer is an apology paid for with an ad: closed early, the answers stay; watched to the end, the
// principal lets it go and walks off, and the panel pays. The principal then offers his errand, which
// the teacher skips, and the late scene comes round again: this time the cheeky excuse earns the slap
// and the lowest grade.
//
// fetch-errand: the principal sends the teacher for an object; the teacher says OK, buys the hint with an
// ad, follows the guide line to the marked hiding place, touches the object and is paid.

#include <fmt/format.h>

#include "Player.h"
#include "Scenario.h"
#include "SchoolRoutes.h"
#include "SchoolSaves.h"
#include "activities/outdoor/principal/FindingActivityHandler.h"
#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"

namespace hr::playtest {
namespace {

const Vec2 Thumb{540, 330};
constexpr int StartingCash = 40;

void ReturningTeacher(PlayerSetup& setup, bool lateNext) {
    AnswerConsent(setup);
    WriteSave(setup, PastTutorialSave(
                         {{"TutorialCount", 7}, {"IsTeacherLateActivity", lateNext ? 1 : 0}, {"Cash", StartingCash}}));
}

void Expect(bool holds, const std::string& what) {
    if (!holds) throw Failure(what);
}

int Cash(Player& player) {
    return GameData::Cash(player.world())->GetValue();
}

void EnterSchool(Player& player) {
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    player.WaitUntil([&] { return GameManager::instance.Get() != nullptr; }, 2, "the flow controller");
    player.Wait(1.0f);
}

// The activity the flow controller is running, when it is the one named.
bool Running(std::string_view activity) {
    Object* current = GameManager::instance ? GameManager::instance->CurrentActivity() : nullptr;
    return current && current->name == activity;
}

// Walks to a point's dwell ring and stands in it until its activity is there.
void DwellAt(Player& player, Vec3 point, std::string_view activity) {
    Transform& teacher = player.Need("Player").transform();
    WalkRoute(player, teacher, point, Thumb, [&] { return Running(activity); });
    player.WaitUntil([&] { return Running(activity); }, 3, fmt::format("the {} to start", activity));
}

// Watches the rewarded ad that a tap has just opened, closing it after `seconds`.
void WatchAd(Player& player, float seconds) {
    player.Need("HouseAd", 3);
    player.Wait(seconds);
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return !player.Find("HouseAd"); }, 1, "the ad to close");
}

} // namespace

PLAYTEST_PREPARED(LateTeacher, "late-teacher",
                  "Come in late: say sorry with an ad (closed early, then watched), later take the slap",
                  [](PlayerSetup& setup) { ReturningTeacher(setup, true); }) {
    const FloorPlan& plan = FloorPlan::Get();
    EnterSchool(player);
    player.Wait(5.0f); // the school asks for a rewarded ad as it opens
    player.Shot("01-principal-waits-in-his-corner");
    DwellAt(player, plan.principalLate.trigger.center, "TeacherComingLate");
    player.Wait(1.2f);
    player.Shot("02-scolded-for-coming-late");

    // An apology by ad, given up before the end: no reward, and the answers are still there.
    player.TapWidget("LateAdAnswer");
    WatchAd(player, 1.0f);
    player.Wait(1.0f);
    Expect(player.Shown("LateAdAnswer") && player.Shown("LateSlapAnswer"),
           "the answers went away with an ad that paid nothing");
    player.Shot("03-answers-stay-after-an-unfinished-ad");
    player.Wait(3.0f); // the next ad loads
    const int before = Cash(player);
    player.TapWidget("LateAdAnswer");
    WatchAd(player, 5.3f);
    player.Wait(0.6f);
    player.Shot("04-the-principal-walks-off");
    player.Wait(1.0f);
    player.Shot("05-the-teacher-cheers");
    Expect(GameData::ResultScore(player.world())->GetValue() == 3, "the apology did not score 3");
    CollectPay(player, "06-perfect-pay");
    Expect(Cash(player) == before + 100, fmt::format("the perfect grade paid {}", Cash(player) - before));

    // His errand comes next; the teacher passes on it.
    DwellAt(player, plan.principalFind.trigger.center, "FindingActivity");
    player.Wait(1.5f);
    player.Shot("07-the-errand-is-offered-next");
    player.TapWidget("ActivitySkipButton");
    player.WaitUntil([&] { return !Running("FindingActivity"); }, 2, "the errand to go");
    player.Wait(1.0f);

    // Late again: the cheeky excuse.
    DwellAt(player, plan.principalLate.trigger.center, "TeacherComingLate");
    player.Wait(1.2f);
    const bool male = GameData::Flag(player.world(), GameData::IsTeacherMale)->GetValue();
    player.Shot(male ? "08-his-excuse" : "08-her-excuse");
    const int beforeSlap = Cash(player);
    player.TapWidget("LateSlapAnswer");
    player.Wait(0.5f);
    player.Shot("09-the-principal-steps-up");
    player.Wait(0.65f);
    player.Shot("10-slap");
    player.Wait(1.6f);
    player.Shot("11-the-teacher-hangs-their-head");
    Expect(GameData::ResultScore(player.world())->GetValue() == 0, "the slap did not score 0");
    CollectPay(player, "12-try-again");
    Expect(Cash(player) == beforeSlap + 10, fmt::format("the lowest grade paid {}", Cash(player) - beforeSlap));
    Expect(player.Shown("Player"), "the teacher was not given back");
}

PLAYTEST_PREPARED(FetchErrand, "fetch-errand",
                  "Fetch the principal's object: OK, a hint for an ad, follow the line, touch it, get paid",
                  [](PlayerSetup& setup) { ReturningTeacher(setup, false); }) {
    const FloorPlan& plan = FloorPlan::Get();
    EnterSchool(player);
    player.Wait(5.0f);
    DwellAt(player, plan.principalFind.trigger.center, "FindingActivity");
    player.Wait(1.6f);
    player.Shot("01-the-principal-gives-the-order");
    auto* errand = player.world().FindComponent<FindingActivityHandler>();
    Expect(errand && errand->ChosenPlace(), "the errand chose no hiding place");
    Object& place = *errand->ChosenPlace();

    player.TapWidget("ErrandOk");
    player.Wait(1.0f);
    player.Shot("02-searching-with-the-guide-line");
    player.TapWidget("ErrandHint");
    WatchAd(player, 5.3f);
    player.Wait(0.5f);
    Expect(!player.Shown("ErrandHint"), "the hint button stayed after the hint");
    Expect(place.Children().front()->ActiveSelf(), "the hint marked nothing");

    const int before = Cash(player);
    Transform& teacher = player.Need("Player").transform();
    const Vec3 target = place.transform().Position();
    // The walk ends where the object is touched: the errand takes the teacher out at once.
    bool pictured = false;
    WalkRoute(player, teacher, target, Thumb, [&] {
        Vec3 d = teacher.Position() - target;
        if (!pictured && d.x * d.x + d.z * d.z < 4.0f * 4.0f) {
            pictured = true;
            player.Shot("03-the-marked-hiding-place");
        }
        return GameData::ResultScore(player.world())->GetValue() == 3;
    });
    player.WaitUntil([&] { return GameData::ResultScore(player.world())->GetValue() == 3; }, 2, "the object found");
    player.Wait(0.5f);
    player.Shot("04-found-it");
    CollectPay(player, "05-errand-pay");
    Expect(Cash(player) == before + 100, fmt::format("the errand paid {}", Cash(player) - before));
    Expect(!place.ActiveSelf(), "the hiding place stayed out after the errand");
}

} // namespace hr::playtest

// From the splash into the school: the logo and the loading bar, each splash picture in turn, then
// the school with nothing of the splash left on screen, the first run's teacher choice by touch, its
// display's popups and the walking stick.
// The player answered the consent form on an earlier run, so the splash goes straight on. And a
// returning teacher's visit to the shop.

#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "core/GameManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scenes/GameData.h"

namespace hr::playtest {
namespace {

// A teacher who has been through the tutorial but not yet chosen who they are: the choice comes up,
// and then the whole display, the popups and the stick with it (a brand-new teacher meets the tutorial
// first, see first-run).
void TutorialBehind(PlayerSetup& setup) {
    AnswerConsent(setup);
    WriteSave(setup, {{"IsTutorialFinish", 1}, {"IsLockTutorialComplete", 1}, {"IsIntroFTUE", 1}});
}

} // namespace

PLAYTEST_PREPARED(Startup, "startup", "From the splash through its pictures and loading bar into the school",
                  TutorialBehind) {
    player.Need("SplashCanvas");
    player.Wait(0.5f);
    player.Shot("01-splash-logo");
    // The pictures follow one another after the first second, one a second.
    for (int i = 0; i < 3; ++i) {
        player.Wait(1.0f);
        player.Shot("02-splash-picture-" + std::to_string(i + 1));
    }
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    player.WaitUntil([&] { return GameManager::instance.Get() != nullptr; }, 2, "the flow controller");
    player.Frame();
    if (player.Find("SplashCanvas")) throw Failure("the splash pictures outlived the splash");
    player.Wait(1.0f);
    player.Shot("03-teacher-selection");
    player.TapWidget("PickFemale");
    player.TapWidget("ConfirmTeacher");
    player.WaitUntil([&] { return !player.Find("TeacherSelection"); }, 3, "the teacher selection to close");
    player.Wait(1.0f);
    player.Shot("04-school");

    // The display's popups open and close by touch.
    player.TapWidget("SettingsButton");
    player.Wait(0.5f);
    player.Shot("05-settings");
    player.TapWidget("MusicSwitch");
    player.Wait(0.3f);
    player.Shot("06-settings-music-off");
    player.TapWidget("MusicSwitch");
    player.TapWidget("SettingsClose");
    player.Wait(0.3f);
    player.TapWidget("ExitSchoolButton");
    player.Wait(0.5f);
    player.Shot("07-leave-school");
    player.TapWidget("SchoolQuitNo");
    player.Wait(0.3f);
    if (player.Find("Leave School? Popup")->ActiveSelf()) throw Failure("the school quit popup stayed open");

    // The stick under the display still walks the teacher up the path.
    Transform& teacher = player.Need("Player").transform();
    const Vec3 before = teacher.Position();
    player.Hold({540, 420}, {0, 160}, 1.5f);
    if (teacher.Position().z < before.z + 1) throw Failure("the teacher did not walk up the path by the stick");
    player.Shot("08-walking");
}

} // namespace hr::playtest

namespace hr::playtest {
namespace {

// A teacher back for another day: the first class is done and there is cash to show.
void ReturningTeacher(PlayerSetup& setup) {
    WriteSave(setup, {{"IsTutorialFinish", 1}, {"IsIntroFTUE", 1}, {"IsTeacherSelectionShown", 1}, {"Cash", 250}});
    AnswerConsent(setup);
}

} // namespace

PLAYTEST_PREPARED(Shop, "shop",
                  "A returning teacher opens the shop from the cash counter and watches an ad for free cash",
                  ReturningTeacher) {
    player.WaitUntilReal([&] { return player.world().ActiveScene() == "Gameplay"; }, 60, "the gameplay scene");
    auto cash = GameData::Cash(player.world());
    if (!cash || cash->GetValue() != 250) throw Failure("the saved cash did not load");
    // The flow controller asks for a rewarded ad as the school opens; it is ready a few seconds later.
    player.Wait(6.0f);
    player.TapWidget("glyph_plus Button");
    player.Wait(0.5f);
    player.Shot("01-shop");
    player.TapWidget("FreeCashButton");
    // The sample ad counts down before it can be closed; closed then, it pays.
    player.Need("HouseAd");
    player.Wait(5.2f);
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return player.Find("ShopCoins") && player.Find("ShopCoins")->ActiveSelf(); }, 5,
                     "the coins of the free cash");
    player.Wait(1.3f);
    player.Shot("02-shop-coins");
    player.WaitUntil([&] { return cash->GetValue() > 250; }, 15, "the free cash");
    player.Shot("03-shop-paid");
    player.TapWidget("ShopClose");
    player.Wait(0.5f);
    if (!player.CanTap("SettingsButton")) throw Failure("closing the shop did not give the school's panels back");
    player.Shot("04-back-in-school");
}

} // namespace hr::playtest

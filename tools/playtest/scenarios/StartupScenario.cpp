// From the splash into the school: the logo and the loading bar, each splash picture in turn, then
// the school with nothing of the splash left on screen; the first run's teacher choice, by touch.

#include "Player.h"
#include "Scenario.h"
#include "core/GameManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace hr::playtest {

PLAYTEST(Startup, "startup", "From the splash through its pictures and loading bar into the school") {
    player.Need("SplashCanvas");
    player.Wait(0.5f);
    player.Shot("01-splash-logo");
    // The pictures follow one another after the first second, one a second.
    for (int i = 0; i < 3; ++i) {
        player.Wait(1.0f);
        player.Shot("02-splash-picture-" + std::to_string(i + 1));
    }
    player.WaitUntil([&] { return player.world().ActiveScene() == "Gameplay"; }, 10, "the gameplay scene");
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

/*
 * Builds the gameplay scene's object tree under the root and hands its pieces to the GameManager.
 * The order follows the data: the school, the heads-up display and the stick come before the
 * player, who takes the stick, and the principal and the tutorial need both the school and the
 * player. Several staging calls return handles to what they made, which later calls and the
 * closing assignments use. The progress flags come by name from GameData, so they must be
 * registered before this runs.
 */
#include "art/cast/Cast.h"
#include "core/ApplicationBase.h"
#include "core/GameManager.h"
#include "core/MetaData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"
#include "scenes/Scenes.h"
#include "scenes/activities/corridor/CorridorStage.h"
#include "scenes/activities/countryname/CountryNameStage.h"
#include "scenes/activities/principal/PrincipalStage.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/school/SchoolWarmUp.h"
#include "scenes/screens/ConnectivityStage.h"
#include "scenes/screens/ScreenStage.h"
#include "scenes/world/EntranceStage.h"
#include "scenes/world/PlayerStage.h"
#include "scenes/world/SchoolKidsStage.h"
#include "scenes/world/StickStage.h"
#include "scenes/world/TeacherSelectionStage.h"
#include "scenes/world/TutorialStage.h"

namespace hr {
namespace {} // namespace

void StageGameplay(Object& root) {
    World& world = root.world();
    PrepareGlobeMap(root);
    StageSchoolWarmUp(root);
    root.AddChild("MainCamera").Add<Camera>();
    StagedSchool school = BuildSchool(root);

    // The content tables are read once the scene starts, from whatever content loader the run has.
    root.AddChild("Application").Add<ApplicationBase>().MetaData = world.Load<MetaData>("MetaData");

    StagedHud hud = StageHud(root);
    // The stick is built inside the display's playerControls, so the display has to exist by now.
    StagedStick stick = StageStick(*hud.playerControls);
    const school::Spot& start = FloorPlan::Get().playerStart;
    const auto male = GameData::Flag(world, GameData::IsTeacherMale);
    // A flag that could not be loaded and a flag that is false both give the female teacher.
    StagedPlayer player = StagePlayer(root, male && male->GetValue() ? Cast::MaleTeacher() : Cast::FemaleTeacher(),
                                      start.position, start.yaw, stick);
    StageEntrances(root, school);
    StageClassLocks(root);
    StageInteractionPoints(school, player.player->transform());
    StageCorridorScenes(root);
    StagedPrincipal principal = StagePrincipal(root, school, player.player->transform());
    Ref<Object> tutorial = StageTutorial(root, school, player, principal);
    StageTeacherChoice(*player.player, male);
    StageSchoolKids(root, GameData::Flag(world, GameData::IsTutorialFinish));
    Ref<Image> black = StageBlackScreen(root);
    // The address is optional: when the load gives null, the watch gets an empty string.
    auto probe = world.Load<std::string>("InternetTestUrl");
    StageConnectivityWatch(root, probe ? *probe : std::string());

    auto& flow = root.AddChild("GameManager").Add<GameManager>();
    flow.Player = player.player;
    flow.PlayerCamera = player.cameraRig;
    flow.JoystickBg = stick.area;
    flow.VariableJoystick = stick.stick;
    // The stick's touch area rests where it is laid out; the stick places its own ring.
    stick.area->Get<UiRect>()->Sync();
    // Read after Sync, so that the target is the laid-out position and not whatever the transform
    // held before.
    flow.joystickTargetPos = stick.area->transform().localPosition;
    flow.roof = school.corridorRoof;
    flow.BlackScreen = black;
    flow.TeacherSelection = TeacherSelectionTemplate;
    flow.ActivitySkipButton = hud.activitySkipButton;
    // Flags loaded by name are the same objects the other stages hold, so a value set there shows
    // here too.
    flow.IsTeacherSelectionShown = GameData::Flag(world, GameData::IsTeacherSelectionShown);
    flow.IsTutorialFinish = GameData::Flag(world, GameData::IsTutorialFinish);
    flow.IsLockTutorialComplete = GameData::Flag(world, GameData::IsLockTutorialComplete);
    flow.IsIntroFTUE = GameData::Flag(world, GameData::IsIntroFTUE);
    flow.OutdoorActivity = principal.outdoorActivity;
    flow.TutorialManager = tutorial;
}

} // namespace hr

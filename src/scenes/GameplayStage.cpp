#include "core/ApplicationBase.h"
#include "core/GameManager.h"
#include "core/MetaData.h"
#include "engine/render/Camera.h"
#include "engine/render/Shot.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "scenes/GameData.h"
#include "scenes/Scenes.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/screens/ScreenStage.h"
#include "scenes/world/SchoolKidsStage.h"
#include "scenes/world/TeacherSelectionStage.h"

namespace hr {
namespace {

// The follow camera's place behind and above the teacher, looking down the school.
constexpr Vec3 FollowOffset{0, 7, -8};
constexpr float FollowFieldOfView = 50;

// The teacher standing at the school's gate, with the shot that follows.
struct StagedPlayer {
    Ref<Object> player, camera;
};

StagedPlayer StagePlayer(Object& root) {
    const school::Spot& start = FloorPlan::Get().playerStart;
    Object& teacher = root.AddChild("Player");
    teacher.transform().localPosition = start.position;
    teacher.transform().localRotation = start.Rotation();
    StageTeacherModels(teacher, GameData::Flag(root.world(), GameData::IsTeacherMale));

    Object& camera = root.AddChild("PlayerCamera");
    camera.transform().localPosition = start.position + FollowOffset;
    camera.transform().localRotation = LookRotation(start.position + Vec3(0, 1, 0) - camera.transform().localPosition);
    camera.Add<Shot>().fieldOfView = FollowFieldOfView;
    return {teacher, camera};
}

} // namespace

void StageGameplay(Object& root) {
    World& world = root.world();
    root.AddChild("MainCamera").Add<Camera>();
    StagedSchool school = BuildSchool(root);
    StagedPlayer player = StagePlayer(root);
    StageSchoolKids(root, GameData::Flag(world, GameData::IsTutorialFinish));

    // The content tables are read once the scene starts, from whatever content loader the run has.
    root.AddChild("Application").Add<ApplicationBase>().MetaData = world.Load<MetaData>("MetaData");

    Ref<Image> black = StageBlackScreen(root);

    auto& flow = root.AddChild("GameManager").Add<GameManager>();
    flow.Player = player.player;
    flow.PlayerCamera = player.camera;
    flow.roof = school.corridorRoof;
    flow.BlackScreen = black;
    flow.TeacherSelection = TeacherSelectionTemplate;
    flow.IsTeacherSelectionShown = GameData::Flag(world, GameData::IsTeacherSelectionShown);
    flow.IsTutorialFinish = GameData::Flag(world, GameData::IsTutorialFinish);
    flow.IsLockTutorialComplete = GameData::Flag(world, GameData::IsLockTutorialComplete);
    flow.IsIntroFTUE = GameData::Flag(world, GameData::IsIntroFTUE);
}

} // namespace hr

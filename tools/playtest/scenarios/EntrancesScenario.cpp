// Classroom entrances by touch. The teacher walks into the locked Math classroom's entrance during
// the lock lesson: the unlock panel offers only cash, with the hand on it; a tap pays, the door
// unlocks in its own shot (key, padlock, chain, leaves), and the activity selector opens over the
// room. The player walks on, and the class is found unlocked in the save.

#include <fstream>

#include <nlohmann/json.hpp>

#include "Player.h"
#include "Scenario.h"
#include "art/cast/Cast.h"
#include "core/CurrencyManager.h"
#include "core/MetaData.h"
#include "core/PreferenceHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/PreferenceStore.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/world/EntranceStage.h"
#include "scenes/world/PlayerStage.h"
#include "scenes/world/StickStage.h"
#include "world/ActivitySelector.h"
#include "world/ClassDoorHandler.h"
#include "world/ClassUnlockPanel.h"

namespace hr::playtest {
namespace {

constexpr int MathIndex = 1;
constexpr int StartingCash = 150;
const Vec2 Thumb{540, 330};

// Enough of the content for the selector: every class's activities and their titles.
std::shared_ptr<MetaData> SchoolContent() {
    auto meta = std::make_shared<MetaData>();
    meta->ClassMeta = std::make_shared<ClassMeta>();
    meta->ActivityTitle = std::make_shared<ActivityTitle>();
    using A = Activities;
    for (ClassName c : AllClasses)
        meta->ClassMeta->ClassMetaData.push_back(
            {std::string(NameOf(c)),
             {A::QuestionAnswer, A::PaperCheckingActivity, A::CheaterActivity, A::CountryNameActivity},
             A::Null});
    meta->ActivityTitle->ActivitiesTitle = {{A::QuestionAnswer, "Question Time"},
                                            {A::PaperCheckingActivity, "Check the Papers"},
                                            {A::CheaterActivity, "Catch the Cheater"},
                                            {A::CountryNameActivity, "Name the Country"},
                                            {A::ColorMixingActivity, "Mix the Colours"}};
    return meta;
}

void BuildEntrances(Object& root) {
    World& world = root.world();
    StagedSchool school = BuildSchool(root);
    root.AddChild("Camera").Add<Camera>();
    Object& hud = AddScreenCanvas(world, "Hud", 0, &root);
    StagedStick stick = StageStick(hud);
    const ClassEntrancePlan& math = FloorPlan::Get().entrances[MathIndex];
    const Vec3 start = math.trigger.center + Vec3(3.0f, 0, -3.5f);
    StagePlayer(root, Cast::FemaleTeacher(), start, 0, stick);
    StageEntrances(root, school);
    StageClassLocks(root);
}

void UseEntrances(PlayerSetup& setup) {
    setup.firstScene = "EntranceSchool";
    // A player who finished the first class and holds its pay, before the lock lesson.
    nlohmann::json save = {{"Cash", StartingCash}, {"IsTutorialFinish", 1}, {"IsIntroFTUE", 1}};
    std::ofstream(setup.data / PreferenceStore::FileName) << save.dump(2);
    setup.registerExtra = [](World& world) {
        RegisterEntranceTemplates(world);
        auto content = SchoolContent();
        world.RegisterResource<MetaData>("MetaData", [content] { return content; });
        world.RegisterScene("EntranceSchool", 93, BuildEntrances);
    };
}

// Whether the door of `name` shows its unlock in its own shot now.
bool UnlockShotIsLive(Player& player, ClassName name) {
    for (auto* door : player.world().FindComponents<ClassDoorHandler>())
        if (door->className == name && door->unlockCam) {
            auto* shot = door->unlockCam->Get<Shot>();
            return shot && shot->IsLive();
        }
    return false;
}

} // namespace

PLAYTEST_PREPARED(UnlockCash, "unlock-cash", "Pay for the Math class in the lock lesson, watch its door open, walk on",
                  UseEntrances) {
    Object& teacher = player.Need("Player");
    const ClassEntrancePlan& plan = FloorPlan::Get().entrances[MathIndex];
    player.Wait(0.5f);
    player.Shot("01-corridor");

    // Walking stops as the teacher steps into the entrance, short of its middle.
    try {
        player.SteerAlong(teacher.transform(), plan.trigger.center, Thumb, {.pushPixels = 150, .deadlineSeconds = 8});
    } catch (const Failure&) {
        player.Release();
    }
    player.WaitUntil([&] { return player.Find("UnlockCash") != nullptr; }, 3, "the unlock panel");
    player.Wait(1.0f);
    player.Shot("02-unlock-panel");
    auto* panel = player.world().FindComponent<ClassUnlockPanel>();
    if (!panel || panel->UnlockRadButton->IsInteractable())
        throw Failure("the lock lesson let the ad unlock the class");
    if (panel->CloseButton->object().ActiveInHierarchy()) throw Failure("the lock lesson could be closed");

    player.TapWidget("UnlockCash");
    player.Wait(1.0f);
    player.Shot("03-paying");
    player.WaitUntil([&] { return UnlockShotIsLive(player, ClassName::Math); }, 5, "the door's unlock shot");
    player.Wait(0.6f);
    player.Shot("04-key-turns");
    player.Wait(1.2f);
    player.Shot("05-padlock-springs");
    player.Wait(1.0f);
    player.Shot("06-chain-falls");
    player.Wait(1.1f);
    player.Shot("07-leaves-swing");

    player.WaitUntil([&] { return player.world().FindComponent<ActivitySelector>() != nullptr; }, 5,
                     "the activity selector");
    player.Wait(0.8f);
    player.Shot("08-selector");
    if (PreferenceHandler::GetClassLockStatus("Math") != ClassStatus::Opened)
        throw Failure("the Math class was not saved as unlocked");
    auto cash = GameData::Cash(player.world());
    if (!cash || cash->GetValue() != StartingCash - ClassUnlockPrice) throw Failure("the price was not paid once");

    player.TapWidget("SkipActivity");
    player.WaitUntil([&] { return player.world().FindComponent<ActivitySelector>(true) == nullptr; }, 2,
                     "the selector to close");
    player.Wait(0.6f);
    player.Shot("09-walked-on");
}

} // namespace hr::playtest

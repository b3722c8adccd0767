// Classroom entrances and interaction points by touch. The teacher walks into the locked Math classroom's entrance
// during the lock lesson: the unlock panel offers only cash, with the hand on it; a tap pays, the door unlocks in its
// own shot (key, padlock, chain, leaves), and the activity selector opens over the room. The player walks on, and the
// class is found unlocked in the save.

#include <nlohmann/json.hpp>

#include "Player.h"
#include "Scenario.h"
#include "SchoolSaves.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/ui/Buttons.h"
#include "core/CurrencyManager.h"
#include "core/GameEvent.h"
#include "core/MetaData.h"
#include "core/PreferenceHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/world/EntranceStage.h"
#include "scenes/world/PlayerStage.h"
#include "scenes/world/StickStage.h"
#include "services/ads/AdsCalling.h"
#include "world/ActivitySelector.h"
#include "world/ClassDoorHandler.h"
#include "world/ClassUnlockPanel.h"
#include "world/EnterClass.h"
#include "world/InteractionTrigger.h"
#include "world/NavmeshPathDraw.h"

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

// Starts in the test school `scene`, built by `build`, from the save `save`.
void UseTestSchool(PlayerSetup& setup, const std::string& scene, int buildIndex, void (*build)(Object&),
                   const nlohmann::json& save) {
    setup.firstScene = scene;
    WriteSave(setup, save);
    setup.registerExtra = [scene, buildIndex, build](World& world) {
        RegisterEntranceTemplates(world);
        auto content = SchoolContent();
        world.RegisterResource<MetaData>("MetaData", [content] { return content; });
        world.RegisterScene(scene, buildIndex, build);
    };
}

void UseEntrances(PlayerSetup& setup) {
    // A player who finished the first class and holds its pay, before the lock lesson.
    UseTestSchool(setup, "EntranceSchool", 93, BuildEntrances,
                  {{"Cash", StartingCash}, {"IsTutorialFinish", 1}, {"IsIntroFTUE", 1}});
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

constexpr int ScienceIndex = 3;

// Stands in for the activities and the flow controller: whatever is spawned starts at once, and a
// button ends it with the class exit, giving the walk back.
class StandInLesson : public Component {
public:
    Ref<Object> finish;
    void Finish() {
        if (finish) finish->Hide();
        GameEvent::OnClassExit();
        GameEvent::InvokeFreeInputHandler(false);
    }

private:
    void OnCreated() override { GameEvent::SpawnActivity.Add(this, &StandInLesson::Spawned); }
    void OnDestroyed() override { GameEvent::SpawnActivity.Remove(this, &StandInLesson::Spawned); }
    void Spawned(Activities, Transform*) {
        GameEvent::OnEnterClassInvoke();
        if (finish) finish->Show();
    }
};

void BuildRings(Object& root) {
    World& world = root.world();
    StagedSchool school = BuildSchool(root);
    root.AddChild("Camera").Add<Camera>();
    Object& hud = AddScreenCanvas(world, "Hud", 0, &root);
    StagedStick stick = StageStick(hud);
    const ClassEntrancePlan& science = FloorPlan::Get().entrances[ScienceIndex];
    StagedPlayer teacher =
        StagePlayer(root, Cast::FemaleTeacher(), science.trigger.center + Vec3(-3.0f, 0, -3.0f), 0, stick);
    StageEntrances(root, school);
    StageClassLocks(root);
    StageInteractionPoints(school, teacher.player->transform());
    // A guide on the floor from the teacher to the gym's spot, as the tutorial lays one.
    AddNavmeshGuide(*teacher.player, school.gym->transform());

    auto& lesson = root.AddChild("StandInLesson").Add<StandInLesson>();
    Widgets::ButtonParts finish = Widgets::PillButton(hud, "Finish class", Palette::Go);
    finish.root->object().name = "FinishLesson";
    finish.root->Place({0.5f, 1}, {0, -420}, finish.root->Size());
    finish.button->onClick.Add(&lesson, &StandInLesson::Finish);
    lesson.finish = finish.root->object();
    finish.root->object().Hide();
}

void UseRings(PlayerSetup& setup) {
    UseTestSchool(setup, "RingSchool", 94, BuildRings,
                  {{"IsTutorialFinish", 1}, {"IsIntroFTUE", 1}, {"IsLockTutorialComplete", 1}});
}

// The school of the cash unlock with the run's ad facade, for a player who has paid for a class before.
void BuildAdEntrances(Object& root) {
    BuildEntrances(root);
    root.AddChild("Ads").Add<AdsCalling>();
}

void UseAdEntrances(PlayerSetup& setup) {
    UseTestSchool(setup, "AdEntranceSchool", 95, BuildAdEntrances,
                  {{"IsTutorialFinish", 1}, {"IsIntroFTUE", 1}, {"IsLockTutorialComplete", 1}});
}

// Steers into a trigger, where walking stops short of its middle.
void SteerInto(Player& player, const Transform& body, Vec3 middle) {
    try {
        player.SteerAlong(body, middle, Thumb, {.pushPixels = 150, .deadlineSeconds = 8});
    } catch (const Failure&) {
        player.Release();
    }
}

} // namespace

PLAYTEST_PREPARED(EntranceRings, "entrance-rings",
                  "Teach in the science class, watch its door rest, follow the guide and dwell at the gym", UseRings) {
    Object& teacher = player.Need("Player");
    const FloorPlan& plan = FloorPlan::Get();
    player.Wait(0.5f);
    player.Shot("11-guide-line");

    SteerInto(player, teacher.transform(), plan.entrances[ScienceIndex].trigger.center);
    player.WaitUntil([&] { return player.world().FindComponent<ActivitySelector>() != nullptr; }, 3,
                     "the science class's selector");
    player.Wait(0.6f);
    player.TapWidget("ActivitySelectorButton");
    player.TapWidget("FinishLesson");
    EnterClass* science = nullptr;
    for (auto* e : player.world().FindComponents<EnterClass>())
        if (e->Name == ClassName::Science) science = e;
    if (!science || !science->IsCoolingDown()) throw Failure("the science door did not rest after the class");

    // Step back into the corridor and watch the ring fill.
    player.SteerAlong(teacher.transform(), plan.entrances[ScienceIndex].trigger.center + Vec3(-2.5f, 0, -1.5f), Thumb);
    player.Wait(5.0f);
    player.Shot("12-cooldown-ring");

    // Follow the guide up the corridor's middle, clear of the locked classes' entrances, to the gym's
    // spot, and stand in it.
    for (Vec3 waypoint : {Vec3(-0.3f, 0, 12), Vec3(-0.3f, 0, 28.5f)})
        player.SteerAlong(teacher.transform(), waypoint, Thumb, {.deadlineSeconds = 15, .keepHolding = true});
    player.SteerAlong(teacher.transform(), plan.gym.trigger.center, Thumb, {.deadlineSeconds = 10});
    player.Wait(0.45f);
    player.Shot("13-dwell-ring");
    player.WaitUntil([&] { return player.Find("FinishLesson") && player.Find("FinishLesson")->ActiveSelf(); }, 2,
                     "the gym to start");
    player.Shot("14-gym-started");
    player.TapWidget("FinishLesson");
    player.WaitUntil([&] { return !science->IsCoolingDown(); }, 15, "the science door to be usable again");
}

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

PLAYTEST_PREPARED(UnlockAd, "unlock-ad",
                  "Find no ad ready at the Math door, come back once one has loaded, and visit the class for an ad",
                  UseAdEntrances) {
    Object& teacher = player.Need("Player");
    const ClassEntrancePlan& plan = FloorPlan::Get().entrances[MathIndex];
    const Vec3 outside = teacher.transform().Position();
    player.Wait(0.5f);

    // No ad has loaded yet: the ad choice is greyed, and the panel asks for one. Walk on for now.
    SteerInto(player, teacher.transform(), plan.trigger.center);
    player.WaitUntil([&] { return player.world().FindComponent<ClassUnlockPanel>() != nullptr; }, 3,
                     "the unlock panel");
    player.Wait(1.0f);
    player.Shot("21-no-ad-yet");
    if (player.world().FindComponent<ClassUnlockPanel>()->UnlockRadButton->IsInteractable())
        throw Failure("the ad choice was offered with no ad ready");
    player.TapWidget("CloseUnlock");
    player.WaitUntil([&] { return player.world().FindComponent<ClassUnlockPanel>(true) == nullptr; }, 2,
                     "the panel to close");
    player.SteerAlong(teacher.transform(), outside, Thumb);
    player.Wait(8);

    SteerInto(player, teacher.transform(), plan.trigger.center);
    player.WaitUntil([&] { return player.world().FindComponent<ClassUnlockPanel>() != nullptr; }, 3,
                     "the unlock panel again");
    player.Wait(1.0f);
    player.Shot("22-ad-ready");
    player.TapWidget("UnlockAd");
    // The sample ad counts down before it can be closed; closed then, it pays.
    player.Need("HouseAd");
    player.Wait(5.2f);
    player.TapWidget("HouseAd Close");
    player.WaitUntil([&] { return UnlockShotIsLive(player, ClassName::Math); }, 10, "the door's unlock shot");
    player.WaitUntil([&] { return player.world().FindComponent<ActivitySelector>() != nullptr; }, 6,
                     "the activity selector");
    player.Wait(0.8f);
    player.Shot("23-visit-selector");
    if (PreferenceHandler::GetClassLockStatus("Math") != ClassStatus::Closed)
        throw Failure("an ad's visit unlocked the Math class for good");
    player.TapWidget("SkipActivity");
    player.Wait(0.6f);
    for (auto* door : player.world().FindComponents<ClassDoorHandler>())
        if (door->className == ClassName::Math && !door->chainLock->ActiveSelf())
            throw Failure("the chain did not come back after the visit's unlock");
}

} // namespace hr::playtest

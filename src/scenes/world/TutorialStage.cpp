#include "scenes/world/TutorialStage.h"

#include <algorithm>
#include <array>

#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/effects/GroundMarkers.h"
#include "art/kit/Assembly.h"
#include "art/kit/Lettering.h"
#include "art/kit/Shapes.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/UiWidget.h"
#include "scenes/GameData.h"
#include "scenes/activities/principal/PrincipalCast.h"
#include "scenes/activities/principal/PrincipalStage.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/screens/ScreenStage.h"
#include "scenes/world/EntranceStage.h"
#include "scenes/world/PlayerStage.h"
#include "scenes/world/StickStage.h"
#include "world/EnterClass.h"
#include "world/NavmeshPathDraw.h"
#include "world/PlayerCamera.h"
#include "world/tutorial/TutorialDialogueController.h"
#include "world/tutorial/TutorialFlowManager.h"
#include "world/tutorial/TutorialManager.h"
#include "world/tutorial/TutorialTriggers.h"

namespace hr {
namespace {

using namespace Widgets;

constexpr int ArtIndex = 0, MathIndex = 1, PhysicsIndex = 2, ScienceIndex = 3, HistoryIndex = 4, GkIndex = 5;

// The front yard: the principal waits between the gate and the front door, facing the teacher.
constexpr Vec3 GreetingSpot{0, 0, -4.2f};
constexpr Vec3 TalkTrigger{0, 0, -5.7f};
constexpr Vec3 TalkTriggerSize{3.2f, 2.0f, 1.4f};
constexpr Vec3 WalkInSpot{-1.2f, 0, 0.6f}; // through the front door, where he goes out of sight
constexpr Vec3 TalkShotAt{1.8f, 2.0f, -10.5f};
constexpr Vec3 TalkShotLooksAt{0.35f, 0.5f, -4.2f};
constexpr Vec3 FrontDoor{0, 0, -0.35f};
constexpr float FrontDoorWidth = 6.0f;

Vec3 Up(float y) {
    return {0, y, 0};
}

void Draw(Object& o, MeshData mesh) {
    o.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), Material::Lit());
}

// A red rope on two posts across the front door: the school opens after the principal's welcome.
Object& StageRope(Object& parent) {
    Object& rope = parent.AddChild("LastExitDoor");
    rope.transform().localPosition = FrontDoor;
    const float half = FrontDoorWidth * 0.5f - 0.2f;
    const kit::Part parts[] = {
        {kit::Cylinder(0.05f, 1.0f), Palette::Reward, {-half, 0, 0}},
        {kit::Cylinder(0.05f, 1.0f), Palette::Reward, {half, 0, 0}},
        {kit::Sphere(0.08f), Palette::Reward, {-half, 1.0f, 0}},
        {kit::Sphere(0.08f), Palette::Reward, {half, 1.0f, 0}},
        {kit::Cylinder(0.22f, 0.05f), Palette::Ink, {-half, 0, 0}},
        {kit::Cylinder(0.22f, 0.05f), Palette::Ink, {half, 0, 0}},
        {kit::Tube(std::array{Vec3(-half, 0.92f, 0), Vec3(0, 0.62f, 0), Vec3(half, 0.92f, 0)}, 0.035f, 0.035f),
         Palette::Danger},
    };
    Draw(rope, kit::Assemble(parts));
    auto& block = rope.Add<BoxCollider>();
    block.size = {FrontDoorWidth, 1.6f, 0.4f};
    block.center = Up(0.8f);
    return rope;
}

// Shows the welcome board only while the teacher is out in the yard: once she is through the door,
// the board would stand between the walking view and her.
class BoardFacesTheYard : public Component {
public:
    Ref<Object> board;
    Ref<Transform> teacher;

protected:
    void OnLateFrame() override {
        if (board && teacher) board->SetActive(teacher->Position().z < FrontDoor.z - BoardClearance);
    }

private:
    // How far short of the door the board goes, so it is gone before she passes under it.
    static constexpr float BoardClearance = 0.8f;
};

// A welcome board over the front door while the tutorial runs.
Object& StageWelcome(Object& parent, Object& teacher) {
    Object& scenery = parent.AddChild("TutorialObject");
    Object& board = scenery.AddChild("WelcomeBoard");
    auto& yard = scenery.Add<BoardFacesTheYard>();
    yard.board = board;
    yard.teacher = teacher.transform();
    board.transform().localPosition = {0, 3.2f, -0.25f};
    // One line, low enough to hide little of the door from the walking view and short enough that the
    // whole greeting shows above the principal while he talks.
    constexpr const char* Lines[] = {"WELCOME TEACHER!"};
    constexpr float Cap = 0.27f, LineGap = 0;
    float half = 0;
    for (const char* line : Lines) half = std::max(half, kit::LetteringWidth(line, Cap) * 0.5f + 0.3f);
    const float tall = LineGap + Cap + 0.5f;
    // Its legs stop short, so from the yard they stand above the door signs down the corridor rather
    // than across them.
    constexpr float Leg = 0.25f;
    const kit::Part parts[] = {
        {kit::RoundedBox({half * 2, tall, 0.1f}, 0.06f), Palette::Secondary, {0, 0, 0}},
        {kit::Cylinder(0.05f, Leg), Palette::Wood, {-half + 0.3f, -tall * 0.5f - Leg, 0.02f}},
        {kit::Cylinder(0.05f, Leg), Palette::Wood, {half - 0.3f, -tall * 0.5f - Leg, 0.02f}},
    };
    Draw(board, kit::Assemble(parts));
    for (std::size_t i = 0; i < std::size(Lines); ++i) {
        Object& words = board.AddChild("Words");
        const float y = (i == 0 ? LineGap : -LineGap) * 0.5f - Cap * 0.5f;
        words.transform().localPosition = {0, y, -0.07f}; // the lettering is centred on its origin
        MeshData letters = kit::Lettering(Lines[i], Cap, 0.03f);
        kit::Paint(letters, Palette::White);
        Draw(words, std::move(letters));
    }
    return scenery;
}

// The hint over the stick begins the walk the moment a finger lands on it, and hands that finger on
// to the stick it covered: a player who presses and drags walks from the first touch.
class BeginOnPress : public UiWidget {
public:
    Ref<Button> button;

protected:
    void OnPointerDown(const PointerEvent& event) override {
        if (!button || !button->IsInteractable()) return;
        button->onClick.Raise();
        if (UiModule* ui = world().Module<UiModule>()) ui->PassOn(event.pointerId);
    }
};

// The hand that draws loops over the stick, and the press that begins.
void StageStartTap(Object& canvas, TutorialManager& tutorial) {
    UiRect& area = PlacedChild(canvas, "TutorialJoystickButton", {0.5f, 0}, {1080, StickLayout::AreaHeight},
                               {0, StickLayout::AreaHeight * 0.5f});
    Image& catcher = area.object().Add<Image>();
    catcher.color = Color(0, 0, 0, 0);
    auto& tap = area.object().Add<Button>();
    area.object().Add<BeginOnPress>().button = tap;
    tutorial.TutorialJoystickButton = tap;
    UiRect& prompt = PlacedChild(area.object(), "Prompt", {0.5f, 0}, {860, 150}, {0, 590});
    RoundBox(prompt, Palette::Ink, 75);
    Label(prompt, "Drag here to walk", 58, 30);

    UiRect& hint = PlacedChild(area.object(), "InfinityJoystick", {0.5f, 0}, Vec2(10), StickLayout::RestPosition);
    UiRect& ring = PlacedChild(hint.object(), "Ring", {0.5f, 0.5f}, Vec2(StickLayout::RingSize));
    PictureImage(ring, UiPictureNames::RingTrack).color = Color(1, 1, 1, 0.7f);
    Ref<UiRect> hand = PointingHand(hint.object(), 210);
    hand->SetAnchoredPosition({0, -120});
    // A figure of eight, round and round.
    Sequence loop = Sequence::Make(hand->object());
    const Vec2 path[] = {{110, -60}, {0, -120}, {-110, -180}, {0, -240}, {110, -180}, {0, -120}, {-110, -60}, {0, 0}};
    for (Vec2 p : path) loop.Append(UiTween::MoveAnchored(hand, p, 0.28f).SetEase(Ease::InOutSine));
    loop.SetLoops(-1);
    tutorial.InfinityJoystick = hint.object();
    area.object().Hide();
}

// The principal's words at the bottom of the screen, typed out, with Next to go on.
void StageDialogue(Object& canvas, TutorialManager& tutorial) {
    constexpr Vec2 Size{1000, 600};
    PanelParts board = Panel(canvas, "The Principal", Palette::Brick, Size);
    board.root->object().name = "TutorialDialoguePanel";
    board.root->Place({0.5f, 0}, {0, 130}, Size);
    Object& content = board.content->object();
    auto& talk = board.root->object().Add<TutorialDialogueController>();
    // The words above, Next in the corner below them.
    constexpr float NextHeight = 140;
    UiRect& words = FillChild(content, "Words", 30, NextHeight + 40, 30, 10);
    Text& text = Label(words, "", 56);
    text.color = Palette::Ink;
    text.outlineWidth = 0;
    text.bestFit = false;
    text.fontSize = 54;
    text.alignment = Alignment::UpperLeft;
    talk.DialoguesText = text;
    ButtonParts next = PillButton(content, "Next", Palette::Go, {360, NextHeight});
    next.root->object().name = "TutorialNext";
    next.root->Place({1, 0}, {-30, 20}, next.root->Size());
    next.root->object().Hide();
    talk.NextButton = next.button;
    talk.SkipButton = next.face->object().Get<Image>();
    for (const char* line : PrincipalWelcome) talk.Dialogues.emplace_back(line);
    board.root->object().Hide();
    tutorial.TutorialDialoguePanel = board.root->object();
}

// A guide line from the teacher to `destination`, off until a lesson shows it.
NavmeshPathDraw& Guide(Object& teacher, const std::string& name, Ref<Transform> destination) {
    NavmeshPathDraw& guide = AddNavmeshGuide(teacher, destination);
    guide.object().name = name;
    guide.object().Hide();
    return guide;
}

Ref<Object> TriggerOf(const Ref<Object>& point) {
    return point ? Ref<Object>(point->Find("InteractionTrigger")) : Ref<Object>();
}

} // namespace

Ref<Object> StageTutorial(Object& sceneRoot, const StagedSchool& school, const StagedPlayer& player,
                          const StagedPrincipal& principal) {
    World& world = sceneRoot.world();
    Object& teacher = *player.player;
    Object& root = sceneRoot.AddChild("Tutorial");

    auto& tutorial = root.Add<TutorialManager>();
    tutorial.IsTutorialFinish = GameData::Flag(world, GameData::IsTutorialFinish);
    tutorial.IsLockTutorialComplete = GameData::Flag(world, GameData::IsLockTutorialComplete);
    tutorial.PlayerCamera = player.cameras;
    tutorial.Player = teacher.transform();
    tutorial.TutorialObject = StageWelcome(root, teacher);

    // The school's front door stays open to a resumed game; only the talk lesson ropes it off.
    Object& doorway = sceneRoot.AddChild("EntranceTrigger");
    doorway.transform().localPosition = {0, 0, 0.9f};
    Object& mat = doorway.AddChild("Mat");
    mat.transform().localPosition = Up(0.02f);
    Draw(mat, kit::Assemble(std::array{kit::Part{kit::RoundedBox({2.2f, 0.03f, 1.1f}, 0.01f), Palette::ClothGreen}}));
    tutorial.EntranceTrigger = doorway;
    Object& rope = StageRope(root);
    rope.Hide();
    tutorial.LastExitDoor = rope;

    // The greeting principal, the spot before him where the talk starts, and the camera on him.
    Object& greeter = root.AddChild("TutorialPrincipal");
    greeter.transform().localPosition = GreetingSpot;
    greeter.transform().localRotation = FromEuler({0, 180, 0});
    SceneFigure figure = PlaceSceneFigure(greeter, Cast::Principal(), SceneRole::Principal, Vec3(0), 0);
    figure.animator->SetBool("Talk", true);
    greeter.Hide();
    tutorial.Principle = greeter;
    Object& walkIn = root.AddChild("PrincipleWalkTransform");
    walkIn.transform().localPosition = WalkInSpot;
    walkIn.transform().localRotation = FromEuler({0, 340, 0});
    tutorial.PrincipleWalkTransform = walkIn.transform();

    Object& talkSpot = root.AddChild("DialogueTrigger");
    talkSpot.transform().localPosition = TalkTrigger;
    Object& glow = talkSpot.AddChild("Marker");
    effects::AddDwellRing(glow, Up(0.03f)).fillColor = Palette::Reward;
    auto& box = talkSpot.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = TalkTriggerSize;
    box.center = Up(TalkTriggerSize.y * 0.5f);
    auto& talk = talkSpot.Add<TutorialTriggers>();
    talk.PlayerCamera = player.cameras;
    talk.BoxCollider = box;
    talkSpot.Hide();
    tutorial.DialogueTrigger = talkSpot;

    Object& shot = player.cameraRig->AddChild("PrincipalTalkShot");
    shot.transform().SetPosition(TalkShotAt);
    shot.transform().SetRotation(LookRotation(TalkShotLooksAt - TalkShotAt));
    auto& lens = shot.Add<Shot>();
    // Wide enough that the welcome board over the door shows whole below the cash counter.
    lens.fieldOfView = 56;
    lens.blendSeconds = 0.9f;
    shot.Hide();
    player.cameras->playerCameras.push_back(shot);

    Object& canvas = AddScreenCanvas(world, "TutorialCanvas", CanvasOrder::Hud + 2, &root);
    StageDialogue(canvas, tutorial);
    StageStartTap(canvas, tutorial);

    // The classrooms: science first, history for the lock lesson, the rest wait for the end.
    auto entrance = [&](int i) { return school.entrances[std::size_t(i)].entrance; };
    tutorial.ScienceAcitivty = entrance(ScienceIndex);
    tutorial.HistoryLockActivity = entrance(HistoryIndex);
    for (int i : {ArtIndex, MathIndex, PhysicsIndex, HistoryIndex, GkIndex})
        tutorial.ActivityHolder.push_back(entrance(i));

    tutorial.NavMeshPrinciple = Guide(teacher, "GuideToPrincipal", talkSpot.transform());
    tutorial.NavMeshScience = Guide(teacher, "GuideToScience", entrance(ScienceIndex)->transform());
    tutorial.NavMeshLockClass = Guide(teacher, "GuideToHistory", entrance(HistoryIndex)->transform());

    // The guided outdoor steps, in their order.
    auto& flow = root.Add<TutorialFlowManager>();
    flow.TutorialCount = GameData::Count(world, GameData::TutorialCount);
    flow.IsIntroFTUE = GameData::Flag(world, GameData::IsIntroFTUE);
    flow.IsTutorialFinish = tutorial.IsTutorialFinish;
    flow.IsLockTutorialComplete = tutorial.IsLockTutorialComplete;
    flow.TutorialObject = tutorial.TutorialObject;
    flow.HistoryFootPrint = tutorial.NavMeshLockClass->object();
    flow.PrincipleActivity = principal.principleActivity;
    const Ref<Object> graffiti = school.graffiti.size() > 1 ? school.graffiti[1] : Ref<Object>();
    const Ref<Object> bully = school.outdoorBully.empty() ? Ref<Object>() : school.outdoorBully[0];
    const std::array<Ref<Object>, TutorialFlowManager::StepCount> stepPlaces = {
        school.gym, graffiti, school.basketball, bully, school.football, school.cycling, school.principalFind};
    // The corridor scenes show their own triggers on the tutorial's word; the others are points.
    const std::array<Ref<Object>, TutorialFlowManager::StepCount> stepTriggers = {
        TriggerOf(school.gym),        {},
        TriggerOf(school.basketball), {},
        TriggerOf(school.football),   TriggerOf(school.cycling),
        principal.findTrigger};
    for (int i = 0; i < TutorialFlowManager::StepCount; ++i) {
        const auto step = std::size_t(i);
        if (stepPlaces[step])
            flow.TutorialFootPrint[step] =
                Guide(teacher, "GuideToStep" + std::to_string(i), stepPlaces[step]->transform()).object();
        flow.ActivityInteraction[step] = stepTriggers[step];
    }

    root.Hide();
    return root;
}

} // namespace hr

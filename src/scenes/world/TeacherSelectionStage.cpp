#include "scenes/world/TeacherSelectionStage.h"

#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/clips/CastClips.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "art/school/Props.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Panels.h"
#include "core/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameData.h"
#include "scenes/PlacedShot.h"
#include "world/TeacherSelection.h"

namespace hr {
namespace {

// The stage stands south of the school's gate, facing away from it, so its shots see only the stage.
constexpr Vec3 StageCentre{0, 0, -70};
constexpr float TeacherSpacing = 1.3f;
// The shots look back at the teachers, so the man (index 0) stands on +x to be on the left.
constexpr Vec3 StandCamOffset{0, 1.45f, 6.0f};
constexpr Vec3 StandCamAim{0, 0.8f, 0};
constexpr float StandCamFieldOfView = 45; // wide enough for the whole clock at the right
constexpr Vec3 CloseCamOffset{0, 1.3f, 5.0f};
constexpr Vec3 CloseCamAim{0, 0.85f, TeacherSelectionManager::StepLength};

bool Confirmed(const Ref<TeacherSelectionManager>& manager) {
    return manager && manager->IsTeacherSelectionShown && manager->IsTeacherSelectionShown->GetValue();
}

// Once the choice is confirmed, what asks for it goes: the title and the names have nothing left to
// choose, and the chosen teacher cheers with nothing over the raised hands.
class GoneOnceChosen : public Component {
public:
    Ref<TeacherSelectionManager> manager;

private:
    void OnFrame() override {
        if (Confirmed(manager)) object().Hide();
    }
};

// A name button under each teacher: tapping it is tapping the teacher.
class TeacherNameButton : public Component {
public:
    Ref<TeacherSelectionManager> manager;
    int teacherIndex = 0;
    void Tap() {
        if (manager && !Confirmed(manager)) manager->OnTeacherTapped(teacherIndex);
    }
};

// The screen opens straight on its staff room: a blend from the school's shot would sweep the
// camera over the grass with the title and the names already showing.
class CutToOnOpening : public Component {
private:
    void OnEnabled() override { ShotDirector::Of(world()).FinishBlend(); }
};

void RegisterTeacherModel(World& world, const char* name, Figure (*figure)()) {
    world.RegisterTemplate(name, [figure](Object& root) {
        const CharacterModel& model = SharedFigure(figure());
        CharacterRig rig = PlaceCharacter(root, model);
        CastClips::Animate(rig, model.plan);
        auto& tap = root.Add<CapsuleCollider>();
        tap.isTrigger = true;
        tap.radius = 0.45f;
        tap.height = model.plan.height;
        tap.center = {0, model.plan.height * 0.5f, 0};
    });
}

// The staff room the two teachers stand in, seen from the door: a wood floor with a rug under them,
// a panelled back wall with a window between them, a bookshelf on the left, the clock and a plant on
// the right and the notice board beyond them. The wall stands far enough behind them that nothing
// crosses a teacher, and what hangs on it keeps beside them, clear of the waving hand. The clock
// hangs low enough to stay under the title in each teacher's close-up, wide enough of Ms. Rose to
// clear her hair there, and small enough to show whole inside the wide shot's right edge.
constexpr float WallFront = -1.45f;
constexpr float PanelHeight = 0.95f;
constexpr Color Panelling = Color::Hex(0xBFE3D9);
constexpr Color SunPatch = Color::Hex(0xFFE9A8, 0.22f);

void StaffRoom(Object& set) {
    MeshData mesh;
    std::vector<Bounds> solids; // the teachers only stand here: nothing collides
    school::Assembly room(mesh, solids);
    room.Box({0, PanelHeight * 0.5f, WallFront + 0.01f}, {10, PanelHeight, 0.02f}, Panelling, 0.005f);
    room.Box({0, PanelHeight, WallFront + 0.03f}, {10, 0.06f, 0.06f}, Palette::Wood, 0.02f);
    room.Box({0, 0.07f, WallFront + 0.03f}, {10, 0.14f, 0.06f}, Palette::Wood.Scaled(0.8f), 0.02f);

    // The camera looks back along -z, so +x is the left of the picture.
    school::props::Window(room.At({0, 2.25f, WallFront}), 1.2f, 0.8f, Palette::Paper);
    school::props::WallClock(room.At({-1.34f, 1.55f, WallFront}), 0.8f);
    school::props::Bookshelf(room.At({1.75f, 0, WallFront + 0.2f}), Palette::Wood.Scaled(0.85f));
    school::props::Plant(room.At({1.45f, 1.3f, WallFront + 0.2f}), 0.55f);
    school::props::NoticeBoard(room.At({-2.75f, 1.2f, WallFront}));
    school::props::Plant(room.At({-1.3f, 0, -0.7f}), 1.05f);
    school::props::Rug(room.At({0, 0, 0.15f}), {3.0f, 1.7f}, Palette::Brick, Palette::Paper);
    Object& dressing = set.AddChild("StaffRoom");
    dressing.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), Material::Lit());

    // The window's sunlight on the floor behind the teachers.
    MeshData patch = kit::FlatShape(
        std::vector<Vec2>{{-0.55f, WallFront + 0.1f}, {0.55f, WallFront + 0.1f}, {0.8f, -0.35f}, {-0.3f, -0.35f}});
    auto light = Material::Unlit(SunPatch);
    light->blend = BlendMode::Additive;
    light->renderQueue = RenderQueue::Transparent;
    light->doubleSided = true;
    Object& sun = set.AddChild("WindowLight");
    sun.transform().localPosition = {0, 0.03f, 0};
    sun.transform().localRotation = FromEuler({90, 0, 0});
    sun.Add<MeshRenderer>(Mesh::Make(std::move(patch)), light);
}

Object& Backdrop(Object& stage) {
    Object& set = stage.AddChild("Set");
    // The floor runs on under the wide shot's lens, so its foot never shows the grass beyond.
    MeshData floor = kit::RoundedBox({7, 0.3f, 8}, 0.12f);
    kit::Paint(floor, Palette::Wood);
    Object& floorObject = set.AddChild("Floor");
    floorObject.transform().localPosition = {0, -0.15f, 2.0f};
    floorObject.Add<MeshRenderer>(Mesh::Make(std::move(floor)), Material::Lit());

    MeshData wall = kit::RoundedBox({10, 9, 0.3f}, 0.1f);
    kit::PaintGradient(wall, Palette::Wall, Palette::Wall.Scaled(0.92f));
    Object& wallObject = set.AddChild("Wall");
    wallObject.transform().localPosition = {0, 4.0f, WallFront - 0.15f};
    wallObject.Add<MeshRenderer>(Mesh::Make(std::move(wall)), Material::Lit());

    StaffRoom(set);
    return set;
}

void BuildScreen(Object& root) {
    World& world = root.world();
    Object& stage = root.AddChild("Stage");
    stage.transform().localPosition = StageCentre;
    Backdrop(stage);

    auto& screen = root.Add<TeacherSelectionManager>();
    screen.teacherPrefabs = {MaleTeacherTemplate, FemaleTeacherTemplate};
    screen.IsTeacherMale = GameData::Flag(world, GameData::IsTeacherMale);
    screen.IsTeacherSelectionShown = GameData::Flag(world, GameData::IsTeacherSelectionShown);
    const float xs[2] = {TeacherSpacing * 0.5f, -TeacherSpacing * 0.5f};
    for (float x : xs) {
        Object& spot = stage.AddChild("SpawnPoint");
        spot.transform().localPosition = {x, 0, 0};
        screen.spawnPoints.push_back(spot.transform());
    }

    constexpr float Blend = 0.6f;
    Object& stand = PlaceShot(stage, "StandCam", StandCamOffset, StandCamAim, StandCamFieldOfView, Blend);
    stand.Add<CutToOnOpening>();
    Vec3 maleX{xs[0], 0, 0}, femaleX{xs[1], 0, 0};
    Object& maleCam = PlaceShot(stage, "MaleCam", CloseCamOffset + maleX, CloseCamAim + maleX, 36, Blend);
    Object& femaleCam = PlaceShot(stage, "FemaleCam", CloseCamOffset + femaleX, CloseCamAim + femaleX, 36, Blend);
    maleCam.Hide();
    femaleCam.Hide();
    screen.standCam = stand;
    screen.maleCam = maleCam;
    screen.femaleCam = femaleCam;

    Object& canvas = AddScreenCanvas(world, "TeacherSelectionCanvas", 20, &root);
    Widgets::RaisedStyle ribbon{Palette::Secondary, Palette::Secondary.Scaled(Widgets::Measure::LipShade)};
    Widgets::RaisedParts title = Widgets::Raised(canvas, "Title", {900, 170}, ribbon);
    title.root->Place({0.5f, 1}, {0, -190}, {900, 170});
    Widgets::Label(*title.faceRect, "Choose your teacher", 78, 30);
    title.root->object().Add<GoneOnceChosen>().manager = screen;

    const std::string names[2] = {Cast::MaleTeacher().name, Cast::FemaleTeacher().name};
    const Color colours[2] = {Palette::Secondary, Palette::ClothRed};
    for (int i = 0; i < 2; ++i) {
        Widgets::ButtonParts pick = Widgets::PillButton(canvas, names[i], colours[i], {430, 150});
        pick.root->object().name = i == 0 ? "PickMale" : "PickFemale";
        pick.root->Place({0.5f, 0}, {(i == 0 ? -1 : 1) * 250.0f, 450}, pick.root->Size());
        auto& name = pick.root->object().Add<TeacherNameButton>();
        name.manager = screen;
        pick.root->object().Add<GoneOnceChosen>().manager = screen;
        name.teacherIndex = i;
        pick.button->onClick.Add(&name, &TeacherNameButton::Tap);
    }

    Widgets::ButtonParts confirm = Widgets::PillButton(canvas, "Let's teach!", Palette::Go, {620, 180});
    confirm.root->object().name = "ConfirmTeacher";
    confirm.root->Place({0.5f, 0}, {0, 210}, confirm.root->Size());
    screen.confirmSelectionButton = confirm.button;
}

} // namespace

void RegisterTeacherSelection(World& world) {
    RegisterTeacherModel(world, MaleTeacherTemplate, &Cast::MaleTeacher);
    RegisterTeacherModel(world, FemaleTeacherTemplate, &Cast::FemaleTeacher);
    world.RegisterTemplate(TeacherSelectionTemplate, BuildScreen);
}

void ChosenTeacherCheck::OnCreated() {
    GameEvent::CloseTeacherSelection.Add(this, &ChosenTeacherCheck::SelectionClosed);
}

void ChosenTeacherCheck::OnDestroyed() {
    GameEvent::CloseTeacherSelection.Remove(this, &ChosenTeacherCheck::SelectionClosed);
}

void ChosenTeacherCheck::SelectionClosed() {
    bool male = isMale && isMale->GetValue();
    if (male != stagedMale) world().ReloadScene();
}

void StageTeacherChoice(Object& player, std::shared_ptr<DBBool> isMale) {
    auto& check = player.Add<ChosenTeacherCheck>();
    check.stagedMale = isMale && isMale->GetValue();
    check.isMale = std::move(isMale);
}

} // namespace hr

#include "scenes/activities/colormixing/ColorMixingStage.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "activities/classroom/colormixing/AIController.h"
#include "activities/classroom/colormixing/Bottels.h"
#include "activities/classroom/colormixing/CamerasHandlingColorMixing.h"
#include "activities/classroom/colormixing/ColorMixingActivity.h"
#include "activities/classroom/colormixing/ColorMixing_UIManager.h"
#include "activities/classroom/colormixing/ColorQuestionListSO.h"
#include "activities/classroom/colormixing/Colors.h"
#include "activities/classroom/colormixing/TriggerHandler.h"
#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/liquids/LiquidContainer.h"
#include "activities/classroom/liquids/SplitController.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CastBones.h"
#include "art/cast/CharacterRig.h"
#include "art/clips/CastClips.h"
#include "art/clips/MixingClips.h"
#include "art/clips/Portrait.h"
#include "art/effects/Confetti.h"
#include "art/props/MixingProps.h"
#include "art/ui/Buttons.h"
#include "art/ui/Marks.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "core/MetaData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RunCaches.h"
#include "engine/render/Shader.h"
#include "engine/render/Shot.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldText.h"
#include "scenes/GameData.h"
#include "scenes/PlacedShot.h"
#include "scenes/activities/colormixing/MixingStudentLook.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/screens/ScreenStage.h"
#include "world/FaceCamera.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

constexpr const char* ActivityTemplate = "ColorMixingActivity";
constexpr const char* StudentTemplate = "ColorMixingStudent";
constexpr const char* QuestionListName = "ColorQuestionList";
constexpr const char* ColorsName = "MixingColors";
constexpr const char* PourStreamTemplate = "PourStream";

// The room's frame: the table stands before the board, the queue comes up the middle aisle.
constexpr Vec3 TableAt{0, 0, 3.0f};
constexpr float TableWidth = 1.1f, TableDepth = 0.56f;
constexpr float TableTop = props::MixingTableHeight;
// Right before the student, where its right hand tips a bottle.
constexpr Vec3 BowlAt{0.02f, TableTop, 2.9f};
// The students' spot: a student's centre stops StudentRadius short of the trigger's near face, close
// enough to the table's edge to reach across it.
constexpr Vec3 MixingSpotAt{0, 0, 2.82f};
constexpr Vec3 MixingSpotSize{0.6f, 1.2f, 0.36f};
constexpr float StudentRadius = 0.2f, StudentHeight = 1.1f;
// The queue, nearest first: one step (0.7 m/s for 1.7 s) apart, the first one step short of the spot.
constexpr float QueueSpacing = 1.2f;
constexpr Vec3 QueueFront{0, 0, 1.6f};
constexpr int StudentsInClass = 3;
// Beside the table, clear of the bin by the board, watching the child at the table.
constexpr Vec3 TeacherAt{-0.72f, 0, 3.62f};
constexpr float TeacherYaw = 150;

struct BottleLook {
    const char* name; // lower case, as the recipes name it
    Color color;
    Vec2 at; // on the table top, in the room's x and z: in two rows by the right hand
};
constexpr BottleLook BottleLooks[] = {
    {"red", Color::Hex(0xE8343F), {0.27f, 2.82f}},
    {"blue", Color::Hex(0x2F6FE0), {0.4f, 2.86f}},
    {"green", Color::Hex(0x35B84A), {0.3f, 3.0f}},
    {"white", Color::Hex(0xF6F4EE), {0.43f, 3.05f}},
};

std::shared_ptr<Colors> MakeColors() {
    auto c = std::make_shared<Colors>();
    c->bowlDefaultMat = Color::Hex(0xDCEBF2, 0.0f);
    c->redMat = BottleLooks[0].color;
    c->blueMat = BottleLooks[1].color;
    c->greenMat = BottleLooks[2].color;
    c->whiteMat = BottleLooks[3].color;
    c->purpleMat = Color::Hex(0x8E44C9);
    c->yellowMat = Color::Hex(0xF7D23A);
    c->pinkMat = Color::Hex(0xFF8FBF);
    c->cyanMat = Color::Hex(0x2CC6D6);
    c->lightGreenMat = Color::Hex(0x9BE58B);
    c->lightBlueMat = Color::Hex(0x8CC8FF);
    return c;
}

// What the board can ask for: the colour of each pair of bottles.
std::shared_ptr<ColorQuestionListSO> MakeQuestions() {
    auto list = std::make_shared<ColorQuestionListSO>();
    const auto colors = MakeColors();
    list->questions = {
        {"Purple", colors->purpleMat, {"red", "blue"}, {}},
        {"Yellow", colors->yellowMat, {"red", "green"}, {}},
        {"Pink", colors->pinkMat, {"red", "white"}, {}},
        {"Cyan", colors->cyanMat, {"blue", "green"}, {}},
        {"LightBlue", colors->lightBlueMat, {"blue", "white"}, {}},
        {"LightGreen", colors->lightGreenMat, {"green", "white"}, {}},
    };
    return list;
}

std::shared_ptr<Material> GlassMaterial() {
    auto glass = Material::Lit(Color::Hex(0xE6F6FF, 0.32f));
    glass->blend = BlendMode::Alpha;
    glass->renderQueue = RenderQueue::Transparent;
    return glass;
}

std::shared_ptr<Material> LiquidMaterial() {
    auto liquid = Material::WithShader(Brimcask::LiquidShaderName);
    if (!liquid) return nullptr;
    liquid->doubleSided = true;
    return liquid;
}

Object& AddMesh(Object& parent, std::string name, MeshData mesh, std::shared_ptr<Material> material) {
    Object& o = parent.AddChild(std::move(name));
    o.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), std::move(material));
    return o;
}

// A vessel: its glass, the liquid's mesh inside it, and the container that fills and pours it.
Brimcask::LiquidContainer& AddVessel(Object& vessel, MeshData glass, MeshData liquid, float openingRadius) {
    static const auto glassMaterial = GlassMaterial();
    Object& liquidMesh = AddMesh(vessel, "Liquid", std::move(liquid), Material::Lit());
    AddMesh(vessel, "Glass", std::move(glass), glassMaterial);
    auto& container = vessel.Add<Brimcask::LiquidContainer>();
    container.liquidRender = liquidMesh.Get<MeshRenderer>();
    container.liquidMaterial = LiquidMaterial();
    auto& pour = vessel.Add<Brimcask::SplitController>();
    pour.liquidContainer = container;
    pour.bottleneckRadius = openingRadius;
    pour.particlesPrefab = PourStreamTemplate;
    return container;
}

Object& StageBottle(Object& set, const BottleLook& look) {
    Object& bottle = set.AddChild(look.name);
    bottle.transform().localPosition = {look.at.x, TableTop + props::BottleBase, look.at.y - TableAt.z};
    auto& liquid = AddVessel(bottle, props::GlassBottle(), props::BottleLiquid(), props::BottleRadius * 0.35f);
    liquid.nameColor = look.name;
    liquid.SetLiquidColor(look.color);
    liquid.SetFillAmountPercent(0.9f);
    liquid.inertness = 30;
    // Fast enough that a pour visibly lowers the bottle.
    bottle.Get<Brimcask::SplitController>()->splitSpeed = 8;
    auto& body = bottle.Add<CapsuleCollider>();
    body.radius = props::BottleRadius;
    body.height = props::BottleHeight;
    body.center = {0, props::BottleHeight * 0.5f - props::BottleBase, 0};
    return bottle;
}

Object& StageBowl(Object& parent, const Colors& colors) {
    Object& bowl = parent.AddChild("Bowl");
    bowl.transform().localPosition = BowlAt - TableAt;
    auto& liquid = AddVessel(bowl, props::GlassBowl(), props::BowlLiquid(), props::BowlRadius * 0.55f);
    liquid.SetLiquidColor(colors.bowlDefaultMat);
    liquid.SetFillAmountPercent(0);
    liquid.inertness = 80;
    // Measured so that one pour fills it about halfway and the second nearly to the brim.
    liquid.SetCustomVolume(true);
    liquid.SetVolume(12);
    auto& rim = bowl.Add<BoxCollider>();
    rim.size = {props::BowlRadius * 1.8f, props::BowlHeight, props::BowlRadius * 1.8f};
    rim.center = {0, props::BowlHeight * 0.5f, 0};
    return bowl;
}

// The liquid running from a bottle's mouth: drops that fall from where it leaves, in its colour. Each
// poured step plays it again for a moment, so it stops as soon as the pour does.
void BuildPourStream(Object& root) {
    auto& stream = root.Add<ParticleSystem>();
    stream.looping = false;
    stream.playOnShow = false;
    stream.duration = 0.08f;
    stream.ratePerSecond = 120;
    stream.maxParticles = 90;
    stream.shape = EmitShape::Point;
    stream.coneAngle = 6;
    stream.speed = {0.05f, 0.15f};
    stream.gravity = 1;
    stream.lifetime = {0.22f, 0.3f};
    stream.size = {0.022f, 0.03f};
    stream.endSize = 0.7f;
    stream.fadeIn = 0;
    stream.fadeOut = 0.15f;
    stream.look = ParticleLook::SoftDot;
}

// --- The students ---

// A child's states, named as the student's rules ask for them, from the cast's clips and the mixing
// table's own.
std::shared_ptr<const AnimatorController> StudentController(const BodyPlan& plan) {
    static std::map<const CastClipSet*, std::shared_ptr<const AnimatorController>> made;
    const CastClipSet& clips = CastClips::For(plan);
    if (auto found = made.find(&clips); found != made.end()) return found->second;
    auto c = std::make_shared<AnimatorController>();
    const float walk = clips.walk.Speed(), sad = clips.sadWalk.Speed();
    c->AddState("Idle", clips.Get("Idle"));
    c->AddState("StepForward", clips.Get("Walk")).speed = 0.7f / walk;
    auto& happy = c->AddState("Happy", clips.Get("Cheer"));
    happy.looping = AnimatorState::Looping::Once;
    c->AddState("HappyWalk", clips.Get("Walk")).speed = 1.0f / walk;
    c->AddTransition("Happy", "HappyWalk", 0.25f).AtExitTime(1.0f);
    c->AddState("Crying", clips.Get("Cry"));
    c->AddState("Angry", clips.Get("Rage"));
    c->AddState("DisappointmentWalk", clips.Get("SadWalk")).speed = 0.5f / sad;
    c->AddState("PickingUpObject", clips::MakePickUpBottle(clips.body));
    c->AddState("DropColor", clips::MakePourBottle(clips.body));
    made[&clips] = c;
    return c;
}

struct KidLookCache {
    const CharacterModel& model;
    std::shared_ptr<Mesh> mesh;
};

// Each child of the cast once, built on first use and shared by every student that wears it. Kept for
// the run and noted with the run-wide caches: a child's mesh reaches the GPU when first drawn.
const std::vector<KidLookCache>& Kids() {
    static std::vector<KidLookCache> kids;
    if (kids.empty())
        for (int k = 0; k < Cast::KidCount(); ++k) {
            const CharacterModel& model = SharedFigure(Cast::Kid(k, k));
            kids.push_back({model, model.fullMesh});
        }
    return kids;
}

Object& AddMarker(Object& student, const char* name, const char* emoji) {
    Text& text = AddWorldText(student, name, {160, 160}, 0.0016f);
    text.text = emoji;
    text.fontSize = 120;
    Object& marker = *text.object().Parent();
    // Beside the head, where the board above the table cannot hide it.
    marker.transform().localPosition = {0.34f, 1.0f, 0};
    marker.Add<FaceCamera>();
    marker.Hide();
    return marker;
}

void BuildStudent(Object& student) {
    World& world = student.world();
    auto& dress = student.Add<KidCustomization>();
    student.Add<KidsSprite>();
    auto& look = student.Add<MixingStudentLook>();
    int costume = 0;
    for (const KidLookCache& kid : Kids()) {
        CharacterRig rig = PlaceCharacter(student, kid.model, kid.mesh);
        rig.root->name = "Costume" + std::to_string(costume);
        auto& animator = rig.root->Add<Animator>();
        animator.SetController(StudentController(kid.model.plan));
        if (rig.face) rig.face->animator = animator;
        Object& grip = rig.bones[CastBone::HandRIndex]->object().AddChild("BottleGrip");
        grip.transform().localPosition = HandGrip(kid.model.plan, 1);
        // Across the fist: upright while the forearm points ahead.
        grip.transform().localRotation = FromEuler({90, 0, 0});
        look.costumeGrips.push_back(grip.transform());
        dress.kidCostumes.push_back(rig.root);
        auto portrait = PortraitOf(Cast::Kid(costume, costume));
        look.portraits.push_back({Cast::Kid(costume, costume), kid.mesh, portrait});
        dress.costumeSprites.push_back({std::move(portrait), kid.model.name});
        ++costume;
    }

    auto& body = student.Add<CapsuleCollider>();
    body.radius = StudentRadius;
    body.height = StudentHeight;
    body.center = {0, StudentHeight * 0.5f, 0};

    auto& ai = student.Add<AIController>();
    ai.colors = world.Load<Colors>(ColorsName);
    ai.colorQuestionListSO = world.Load<ColorQuestionListSO>(QuestionListName);
    if (auto meta = world.Load<MetaData>("MetaData")) ai.colorMeta = meta->ColorMixingMeta;
    if (!ai.colorMeta) spdlog::error("The colour-mixing students found no colour recipes: load the content first.");
    ai.happyEmoji = AddMarker(student, "HappyEmoji", "\xF0\x9F\x98\x84");
    ai.cryEmoji = AddMarker(student, "CryEmoji", "\xF0\x9F\x98\xA2");
    ai.angryEmoji = AddMarker(student, "AngryEmoji", "\xF0\x9F\x98\xA0");
}

// --- The board and the marking ---

struct StagedBoard {
    Ref<Object> canvas;
    Ref<ColorMixing_UIManager> ui;
};

StagedBoard StageBoard(Object& root, const std::shared_ptr<ColorQuestionListSO>& questions) {
    World& world = root.world();
    Object& canvas = AddScreenCanvas(world, "ColorMixingUI", CanvasOrder::Hud - 1, &root);
    auto& ui = canvas.Add<ColorMixing_UIManager>();
    ui.colorQuestion = questions;
    ui.teacherScore = GameData::Score(world);

    // The colour to make, under the table and the class's skip button: the children queueing up the
    // aisle stand in the top of the picture, and the panel there would hide their heads.
    Widgets::PanelParts board = Widgets::Panel(canvas, "Colour Lab", Palette::ClothPurple, {900, 210});
    board.root->Place({0.5f, 0}, {0, 30}, board.root->Size());
    board.root->object().name = "Board";
    Object& title = board.content->object().AddChild("Question");
    auto& titleRect = title.Add<UiRect>();
    titleRect.anchorMin = {0, 0};
    titleRect.anchorMax = {1, 1};
    auto& text = title.Add<Text>();
    text.fontSize = 72;
    text.bestFit = true;
    text.minSize = 44;
    text.color = Palette::Ink;
    ui.titleText = text;
    ui.bgText = board.root->object();
    // The board's title plays in, and its end lets the queue step forward.
    auto titleClip = std::make_shared<Clip>("BoardTitle", 1.2f, false);
    titleClip->AddEvent(1.2f, "OnTextAnimationCompleted");
    auto titleController = std::make_shared<AnimatorController>();
    titleController->AddState("Title", titleClip);
    auto& titleAnimator = board.root->object().Add<Animator>();
    titleAnimator.SetController(titleController);
    titleAnimator.OnEvent("OnTextAnimationCompleted", &ui, &ColorMixing_UIManager::OnTextAnimationCompleted);
    board.root->object().Add<StampPop>().fromScale = 0.6f;
    board.root->object().Hide();

    Object& answers = canvas.AddChild("Answers");
    auto& answersRect = answers.Add<UiRect>();
    // Clear of the class's skip button in the bottom corner.
    answersRect.Place({0.5f, 0}, {0, 440}, {900, 400});
    Object& ask = answers.AddChild("Ask");
    ask.Add<UiRect>().Place({0.5f, 1}, {0, -60}, {900, 120});
    auto& askText = ask.Add<Text>();
    askText.text = "Is the colour right?";
    askText.fontSize = 64;
    askText.color = Palette::White;
    askText.outlineWidth = 6;
    Widgets::ButtonParts wrong = Widgets::IconButton(answers, UiPictureNames::Cross, Palette::Danger, 230);
    wrong.root->object().name = "WrongButton";
    wrong.root->Place({0.5f, 0}, {190, 0}, wrong.root->Size());
    Widgets::ButtonParts right = Widgets::IconButton(answers, UiPictureNames::Tick, Palette::Go, 230);
    right.root->object().name = "RightButton";
    right.root->Place({0.5f, 0}, {-190, 0}, right.root->Size());
    ui.wrongBtn = wrong.button;
    ui.rightBtn = right.button;
    ui.wrongRightParent = answers;
    answers.Hide();

    Ref<TickCross> correct = Widgets::TickCrossStamp(canvas, true, 320);
    correct->object().name = "CorrectMarking";
    Ref<TickCross> mistaken = Widgets::TickCrossStamp(canvas, false, 320);
    mistaken->object().name = "WrongMarking";
    for (const Ref<TickCross>& mark : {correct, mistaken}) {
        if (auto* rect = mark->object().Get<UiRect>()) rect->Place({0.5f, 0.5f}, {270, 250}, rect->Size());
        mark->object().Hide();
    }
    ui.correctMarking = correct->object();
    ui.wrongMarking = mistaken->object();
    return {canvas, ui};
}

// --- Cameras and the finished class ---

// Cheers again every couple of seconds, each child on its own beat.
class CheerNowAndThen : public Component {
public:
    Ref<Animator> animator;

private:
    void OnEnabled() override { untilCheer_ = Random::Range(0.1f, 0.8f); }
    void OnFrame() override {
        untilCheer_ -= Time::DeltaTime();
        if (untilCheer_ > 0 || !animator) return;
        animator->SetTrigger("Cheer");
        untilCheer_ = Random::Range(1.8f, 2.6f);
    }
    float untilCheer_ = 0;
};

// The whole class back at the desks either side of the aisle, cheering the finished lesson.
void StageCheeringClass(Object& completed) {
    const school::InnerPlan& inner = FloorPlan::Get().school.inner;
    int kid = 0;
    for (int row = 0; row < school::InnerPlan::Rows; ++row)
        for (int column : {1, 2}) {
            const KidLookCache& look = Kids()[std::size_t(kid++) % Kids().size()];
            CharacterRig rig = PlaceCharacter(completed, look.model, look.mesh);
            const CastClipSet& clips = CastClips::For(look.model.plan);
            // A sitter's root stands at its feet, in front of the chair it sits back onto.
            const Vec3 seat = inner.seats[std::size_t(row) * school::InnerPlan::Columns + std::size_t(column)].position;
            rig.root->transform().localPosition = seat - clips.body.SeatCentre() * Vec3(1, 0, 1);
            Animator& animator = CastClips::Animate(rig, look.model.plan);
            animator.SetBool("Sit", true);
            rig.root->Add<CheerNowAndThen>().animator = animator;
        }
}

Object& StageTeacher(Object& root) {
    World& world = root.world();
    auto male = GameData::Flag(world, GameData::IsTeacherMale);
    const CharacterModel& model = SharedFigure(male && male->GetValue() ? Cast::MaleTeacher() : Cast::FemaleTeacher());
    CharacterRig rig = PlaceCharacter(root, model);
    rig.root->name = "TableTeacher";
    rig.root->transform().localPosition = TeacherAt;
    rig.root->transform().localRotation = FromEuler({0, TeacherYaw, 0});
    CastClips::Animate(rig, model.plan);
    return *rig.root;
}

void BuildActivity(Object& root) {
    World& world = root.world();
    const auto colors = world.Load<Colors>(ColorsName);
    const auto questions = world.Load<ColorQuestionListSO>(QuestionListName);

    Object& table = AddMesh(root, "MixingTable", props::MixingTable(TableWidth, TableDepth), Material::Lit());
    table.transform().localPosition = TableAt;
    auto& tableBody = table.Add<BoxCollider>();
    tableBody.size = {TableWidth, TableTop, TableDepth};
    tableBody.center = {0, TableTop * 0.5f, 0};

    Object& set = root.AddChild("Bottels");
    set.transform().localPosition = TableAt;
    std::vector<Ref<Object>> bottles;
    for (const BottleLook& look : BottleLooks) bottles.push_back(StageBottle(set, look));
    Object& bowl = StageBowl(set, *colors);
    auto& bottels = set.Add<Bottels>();
    bottels.bottels = bottles;
    bottels.bowl = bowl;

    Object& spot = root.AddChild("MixingSpot");
    spot.transform().localPosition = MixingSpotAt;
    auto& trigger = spot.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = MixingSpotSize;
    trigger.center = {0, MixingSpotSize.y * 0.5f, 0};
    spot.Add<TriggerHandler>();

    Object& students = root.AddChild("Students");
    auto& seating = students.Add<ArrangeStudentInClass>();
    seating.studentPrefab = StudentTemplate;
    seating.prefabCostumeCount = int(Kids().size());
    seating.StudentParent = students;
    seating.numberOfStudentsToSpawn = StudentsInClass;
    for (int i = 0; i < StudentsInClass; ++i) {
        Object& seat = students.AddChild("Place" + std::to_string(i));
        seat.transform().localPosition = QueueFront - Vec3(0, 0, QueueSpacing * float(i));
        seating.spawnPoints.push_back(seat.transform());
    }

    Object& teacher = StageTeacher(root);

    // From the board's side of the table, as the teacher sees it: the bowl and bottles in front, the
    // child at the table and the queue behind it up the aisle, the last head in it (spiky hair and all)
    // clear under the lesson's bar.
    Object& stand = PlaceShot(root, "StandCam", {0.5f, 2.05f, 4.2f}, {0.0f, 0.36f, 1.9f}, 66, 0.6f);
    Object& wrongCam = PlaceShot(root, "WrongCam", {1.35f, 1.45f, 3.95f}, {-0.05f, 0.85f, 2.45f}, 46, 0);
    wrongCam.Get<Shot>()->blend = ShotBlend::Cut;
    wrongCam.Hide();
    Object& completed = root.AddChild("ActivityCompleted");
    Object& completeCam = PlaceShot(completed, "CompleteCam", {0.3f, 2.5f, 4.1f}, {0, 0.45f, 0.4f}, 72, 1.0f);
    effects::AddConfettiBurst(completed, {0, 1.8f, 1.6f});
    StageCheeringClass(completed);
    completed.Hide();
    auto& cameras = root.Add<CamerasHandlingColorMixing>();
    cameras.standCam = stand;
    cameras.wrongCam = wrongCam;
    cameras.activityCompleteCam = completeCam;

    StagedBoard board = StageBoard(root, questions);

    auto& activity = root.Add<ColorMixingActivity>();
    activity.arrangeStudentInClass = seating;
    activity.camerasHandling = cameras;
    activity.colorMixing_UIManager = board.ui;
    activity.canvasUI = board.canvas;
    activity.activityCompleted = completed;
    activity.tableTeacher = teacher;
    activity.ActivityResultScore = GameData::ResultScore(world);
    activity.colorQuestion = questions;
    board.ui->mixingActivity = activity;
}

} // namespace

void RegisterColorMixingTemplates(World& world) {
    if (!Shader::Exists(Brimcask::LiquidShaderName))
        if (auto liquid = Shader::Find(Shaders::Liquid)) Shader::Register(Brimcask::LiquidShaderName, liquid->Source());
    world.RegisterResource<Colors>(ColorsName, [] { return MakeColors(); });
    world.RegisterResource<ColorQuestionListSO>(QuestionListName, [] { return MakeQuestions(); });
    world.RegisterTemplate(PourStreamTemplate, BuildPourStream);
    world.RegisterTemplate(StudentTemplate, BuildStudent);
    world.RegisterTemplate(ActivityTemplate, BuildActivity);
}

} // namespace hr

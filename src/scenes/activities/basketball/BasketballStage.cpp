#include "scenes/activities/basketball/BasketballStage.h"

#include <array>

#include "activities/outdoor/basketball/BasketBallAnimatorHandler.h"
#include "activities/outdoor/basketball/BasketBallDetector.h"
#include "activities/outdoor/basketball/BasketBall_ActivityManager.h"
#include "activities/outdoor/basketball/BasketballPointsSystem.h"
#include "activities/outdoor/basketball/Basketball_UiManager.h"
#include "activities/outdoor/basketball/CannonController.h"
#include "activities/outdoor/basketball/CannonInterface.h"
#include "activities/outdoor/basketball/DisableBallPrefab.h"
#include "activities/outdoor/basketball/OnBasketBallActivityComplete.h"
#include "activities/outdoor/basketball/SetBasketBallTarget.h"
#include "activities/outdoor/basketball/SwipeController.h"
#include "activities/outdoor/common/PlaybasketballWithRad.h"
#include "art/Palette.h"
#include "art/cast/BodyPlan.h"
#include "art/cast/Cast.h"
#include "art/cast/CastBones.h"
#include "art/cast/CharacterRig.h"
#include "art/cast/FigureBuilder.h"
#include "art/clips/CastClips.h"
#include "art/clips/SportsClips.h"
#include "art/effects/Confetti.h"
#include "art/effects/Sparkles.h"
#include "art/kit/Paint.h"
#include "art/props/SportsProps.h"
#include "art/school/Assembly.h"
#include "art/school/Rooms.h"
#include "art/ui/KitLayers.h"
#include "art/ui/ShowPop.h"
#include "core/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shot.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"
#include "scenes/activities/common/SportsStage.h"
#include "scenes/school/FloorPlan.h"

namespace hr {

using namespace Widgets;

namespace {

constexpr const char* BallTemplate = "BasketballBall";
constexpr const char* BurstTemplate = "BasketBurst";
constexpr float BallMass = 0.6f; // kilograms
constexpr float BallLifeSeconds = 3.5f;
constexpr int BallPool = 4;
constexpr int DunksToWin = 3;

// The hoop's places across the baseline, in the order it visits them: the middle, then the right and
// the left as the camera sees them (+z is the screen's right).
constexpr float PlaceAcross = 2.0f;
constexpr std::array<float, 3> PlaceOffsets{0, PlaceAcross, -PlaceAcross};
constexpr float HoopGlideSpeed = 1.4f; // of a move a second

// The throw: the hands are where the ball leaves at the top of the shot, and a swipe moves the aim
// cursor by this much a pixel. A firm swipe up reaches the ring's height, where the cursor's highest
// point sits, and one far enough sideways reaches the side places, the cursor's ends.
constexpr Vec3 Hands{-0.3f, 2.4f, 0};
constexpr float MetresPerPixel = 0.006f;
constexpr float AimRestHeight = 0.3f;
// Physics steps the ball a little below its exact arc (about 9 cm over a throw), so the highest aim
// stands that much over the ring and the ball drops through its middle.
constexpr float AimAboveRing = 0.09f;

// The camera behind and above the teacher, wide enough for the hoop at either side place.
constexpr Vec3 CameraAt{4.6f, 3.4f, 0};
constexpr Vec3 CameraLooksAt{-3.0f, 2.3f, 0};
constexpr float CameraFieldOfView = 60;
// The celebration moves in on the teacher, with the hoop over her shoulder.
constexpr Vec3 CelebrationCameraAt{2.2f, 2.0f, 0};
constexpr Vec3 CelebrationLooksAt{-1.6f, 1.45f, 0};
constexpr float CelebrationFieldOfView = 50;
constexpr float CelebrationBlendSeconds = 0.5f;

Vec3 RingLocal() {
    const FloorPlan& plan = FloorPlan::Get();
    return plan.basketballHoop - plan.basketball.trigger.center;
}

void AddMesh(Object& object, MeshData mesh) {
    object.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), Material::Lit());
}

void StageBallTemplate(Object& root) {
    root.tag = BasketBallDetector::BasketBall;
    AddMesh(root, props::Basketball());
    root.Get<MeshRenderer>()->castsBlobShadow = true;
    auto& shape = root.Add<SphereCollider>();
    shape.radius = props::BasketballRadius;
    shape.bounciness = 0.62f;
    shape.friction = 0.5f;
    auto& body = root.Add<Rigidbody>();
    body.mass = BallMass;
    body.angularDrag = 0.3f;
    root.Add<DisableBallPrefab>().duration = BallLifeSeconds;
}

void StageBurstTemplate(Object& root) {
    effects::AddSparkleBurst(root);
    root.Add<PlayEffectsWhenShown>();
}

std::shared_ptr<const AnimatorController> ThrowerController(const BodyPlan& plan) {
    const CastClipSet& shared = CastClips::For(plan);
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Throw");
    c->AddTrigger("Win");
    c->AddState("Idle", shared.Get("Idle"));
    c->AddState("Throw", clips::MakeBasketShot(shared.body));
    c->AddState("Win", shared.Get("Victory"));
    c->AddAnyStateTransition("Throw", 0.08f).If("Throw");
    c->AddTransition("Throw", "Idle", 0.3f).AtExitTime(0.95f);
    c->AddAnyStateTransition("Win", 0.15f).If("Win");
    c->AddTransition("Win", "Idle", 0.3f).AtExitTime(0.95f);
    return c;
}

// The teacher of the celebration cheers from the moment the court cuts to her, and breaks into the
// victory when the celebration calls for it, so the winning moment never shows her standing idle.
std::shared_ptr<const AnimatorController> CelebrationController(const BodyPlan& plan) {
    const CastClipSet& shared = CastClips::For(plan);
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Win");
    c->AddState("Cheer", shared.Get("Cheer")).looping = AnimatorState::Looping::Loop;
    c->AddState("Win", shared.Get("Victory"));
    c->AddAnyStateTransition("Win", 0.15f).If("Win");
    c->AddTransition("Win", "Cheer", 0.3f).AtExitTime(0.95f);
    return c;
}

const CharacterModel& Teacher(World& world) {
    const auto male = GameData::Flag(world, GameData::IsTeacherMale);
    return SharedFigure(male && male->GetValue() ? Cast::MaleTeacher() : Cast::FemaleTeacher());
}

struct StagedThrower {
    Ref<Object> root;
    Ref<Animator> animator;
};
StagedThrower StageThrower(Object& root, const CharacterModel& model) {
    CharacterRig rig = PlaceCharacter(root, model);
    Object& teacher = *rig.root;
    teacher.transform().localRotation = LookRotation(-Axis::Right);
    Animator& animator = CastClips::Animate(rig, model.plan);
    animator.SetController(ThrowerController(model.plan));

    // The ball held in the right hand, until the shot lets it go.
    Object& held = rig.bones[CastBone::HandRIndex]->object().AddChild("BallInHand");
    held.transform().localPosition = HandGrip(model.plan, 1) + Vec3(-0.1f, -0.02f, 0.04f);
    AddMesh(held, props::Basketball());

    auto& handler = teacher.Add<BasketBallAnimatorHandler>();
    handler._animator = animator;
    handler.ballInHand = held.transform();
    return {teacher, animator};
}

// The hoop on its stand, which glides between places; the rim and board are solid, the net is not.
struct StagedHoop {
    Ref<Transform> pole;
    Ref<Object> net;
    Ref<BasketBallDetector> detector;
};
StagedHoop StageHoop(Object& root, Vec3 ring) {
    Object& stand = root.AddChild("HoopStand");
    stand.transform().localPosition = {ring.x, 0, ring.z};
    Object& frame = stand.AddChild("Frame");
    AddMesh(frame, props::HoopStand(ring.y));
    auto solid = [&](Vec3 center, Vec3 size) {
        auto& box = frame.Add<BoxCollider>();
        box.center = center;
        box.size = size;
        box.bounciness = 0.4f;
    };
    solid({-props::HoopStandBack, ring.y * 0.5f, 0}, {0.22f, ring.y + 0.3f, 0.22f});
    solid({-props::HoopBoardBack - 0.04f, ring.y + 0.35f, 0}, {0.08f, 1.1f, 1.7f});

    Object& rim = stand.AddChild("Rim");
    rim.transform().localPosition = {0, ring.y, 0};
    AddMesh(rim, props::HoopRim());
    // The rim's tube as a ring of small balls the ball bounces off.
    constexpr int RimPieces = 16;
    for (int i = 0; i < RimPieces; ++i) {
        const float a = 2 * Pi * i / RimPieces;
        auto& piece = rim.Add<SphereCollider>();
        piece.radius = props::HoopRimTube;
        piece.center = {std::cos(a) * props::HoopRingRadius, 0, std::sin(a) * props::HoopRingRadius};
        piece.bounciness = 0.5f;
    }
    Object& net = rim.AddChild("Net");
    AddMesh(net, props::HoopNet());

    // Under the ring, inside the net: only a ball that dropped through the ring reaches it.
    Object& sensor = rim.AddChild("BasketSensor");
    auto& volume = sensor.Add<BoxCollider>();
    volume.isTrigger = true;
    volume.center = {0, -0.14f, 0};
    volume.size = {0.2f, 0.08f, 0.2f};
    auto& detector = sensor.Add<BasketBallDetector>();
    detector.ballVfx = BurstTemplate;
    detector.netParent = net;
    return {stand.transform(), net, detector};
}

void StageCourtFloor(Object& root) {
    MeshData floor;
    std::vector<Bounds> solids;
    const Vec3 origin = FloorPlan::Get().basketball.trigger.center;
    school::Assembly court(floor, solids, glm::translate(Mat4(1.0f), -origin));
    school::BuildCourtFloor(court, FloorPlan::Get().school);
    kit::BakeShade(floor);
    AddMesh(root.AddChild("CourtFloor"), std::move(floor));
}

struct StagedLauncher {
    Ref<CannonController> cannon;
    Ref<Object> controls;
    Ref<CannonInterface> aim;
};
StagedLauncher StageLauncher(Object& root, Vec3 ring) {
    Object& base = root.AddChild("LauncherBase");
    base.transform().localPosition = Hands;
    Object& turret = base.AddChild("Turret");
    Object& fire = root.AddChild("FirePoint");
    fire.transform().localPosition = Hands;
    auto& cannon = root.AddChild("Launcher").Add<CannonController>();
    cannon.cannonBase = base.transform();
    cannon.turret = turret.transform();
    cannon.firePoint = fire.transform();
    cannon.projectilePrefab = BallTemplate;
    cannon.poolAmount = BallPool;
    cannon.poolParent = root.transform();

    const Vec3 origin = FloorPlan::Get().basketball.trigger.center;
    Object& controls = root.AddChild("SwipeControls");
    Object& cursor = root.AddChild("AimCursor");
    cursor.transform().localPosition = {ring.x, AimRestHeight, 0};
    controls.Add<SwipeController>();
    auto& aim = controls.Add<CannonInterface>();
    aim.targetCursor = cursor.transform();
    aim.cannon = cannon;
    aim.defaultFireAngle = 45;
    // The limits are world coordinates.
    aim.targetCursorLimitX = {origin.z + ring.z - PlaceAcross, origin.z + ring.z + PlaceAcross};
    aim.targetCursorLimitY = {0, origin.y + ring.y + AimAboveRing};
    aim.swipeSensitivity = MetresPerPixel;
    controls.Hide();
    return {cannon, controls, aim};
}

struct StagedCourtScreen {
    Ref<BasketballPointsSystem> points;
    Ref<Object> hint;
    Ref<Object> goalCaption;
};
StagedCourtScreen StageScreen(Object& root) {
    Object& canvas = SportCanvas(root, "BasketballUi");
    std::vector<ResultSlot> slots = ResultSlots(canvas, "BasketMarkers", DunksToWin, "🏀", -330);
    Object& row = *canvas.Find("BasketMarkers");
    auto& points = row.Add<BasketballPointsSystem>();
    for (const ResultSlot& s : slots) points.pointsList.push_back(s.filled);
    row.Hide();

    UiRect& caption = PlacedChild(canvas, "Goal", {0.5f, 1}, {820, 110}, {0, -500});
    RoundBox(caption, Color::Hex(0x2B2D5C, 0.6f), 55);
    Label(caption, "Make 3 baskets!", 60, 30).outlineWidth = 0;

    // Beside the teacher and under her feet, so neither hides her.
    Ref<Object> hint = SwipeHintLayer(canvas, "Swipe up to throw!", {250, -430}, {0, 480}, {0, -870});
    auto& prompt = canvas.Add<PlaybasketballWithRad>();
    prompt.handIcon = hint;
    canvas.Add<Basketball_UiManager>();
    return {points, hint, caption.object()};
}

// A camera at `at` that looks at `looksAt`, with its aim point beside it under `parent`.
Shot& StageShot(Object& parent, const std::string& name, Vec3 at, Vec3 looksAt, float fieldOfView) {
    Object& lens = parent.AddChild(name);
    lens.transform().localPosition = at;
    Object& aim = parent.AddChild(name + "Aim");
    aim.transform().localPosition = looksAt;
    auto& shot = lens.Add<Shot>();
    shot.lookAt = aim.transform();
    shot.fieldOfView = fieldOfView;
    return shot;
}

Ref<Object> StageCelebration(Object& root, const CharacterModel& model, Vec3 ring) {
    Object& party = root.AddChild("Celebration");
    CharacterRig rig = PlaceCharacter(party, model);
    // Turned to the camera, between the throwing spot and the hoop.
    rig.root->transform().localPosition = {-1.2f, 0, 0};
    rig.root->transform().localRotation = LookRotation(Axis::Right);
    Animator& animator = CastClips::Animate(rig, model.plan);
    animator.SetController(CelebrationController(model.plan));
    StageShot(party, "CelebrationShot", CelebrationCameraAt, CelebrationLooksAt, CelebrationFieldOfView).blendSeconds =
        CelebrationBlendSeconds;
    Object& confetti = party.AddChild("Confetti");
    effects::AddConfettiBurst(confetti, {-1.2f, 2.2f, 0});
    effects::AddConfettiBurst(confetti, {ring.x, ring.y, 0});
    confetti.Add<PlayEffectsWhenShown>();
    confetti.Hide();
    auto& rule = party.Add<OnBasketBallActivityComplete>();
    rule.confetti = confetti;
    rule._teacher = animator;
    party.Hide();
    return party;
}

void StageBasketball(Object& root) {
    World& world = root.world();
    const Vec3 ring = RingLocal();
    StageCourtFloor(root);
    StagedHoop hoop = StageHoop(root, ring);
    const CharacterModel& model = Teacher(world);
    StagedThrower thrower = StageThrower(root, model);
    StagedLauncher launcher = StageLauncher(root, ring);

    StageShot(root, "CourtCamera", CameraAt, CameraLooksAt, CameraFieldOfView);

    StagedCourtScreen screen = StageScreen(root);
    launcher.aim->handIcon = screen.hint;
    launcher.aim->canvasObject = screen.goalCaption;
    StageSwipeTrail(root);

    auto& mover = root.Add<SetBasketBallTarget>();
    for (std::size_t i = 0; i < PlaceOffsets.size(); ++i) {
        Object& place = root.AddChild("HoopPlace" + std::to_string(i));
        place.transform().localPosition = {ring.x, 0, ring.z + PlaceOffsets[i]};
        mover.targetTransforms.push_back(place.transform());
    }
    mover.pole = hoop.pole;
    mover.lerpSpeed = HoopGlideSpeed;

    auto& manager = root.Add<BasketBall_ActivityManager>();
    manager.noOfDunksToWin = DunksToWin;
    manager.onActivityComplete = StageCelebration(root, model, ring);
    manager.teacherModel = thrower.root;
    manager.swipeControls = launcher.controls;
    manager._basketballPointsSystem = screen.points;
    manager.activityScore = GameData::ResultScore(world);
}

} // namespace

void RegisterBasketballTemplates(World& world) {
    RegisterSwipeTrailTemplate(world);
    world.RegisterTemplate(BallTemplate, StageBallTemplate);
    world.RegisterTemplate(BurstTemplate, StageBurstTemplate);
    world.RegisterTemplate(std::string(NameOf(Activities::PlayBasketBall)), StageBasketball);
}

} // namespace hr

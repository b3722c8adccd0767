#include "scenes/activities/football/FootballStage.h"

#include <array>

#include "activities/outdoor/football/BallController.h"
#include "activities/outdoor/football/BallTriggerHandler.h"
#include "activities/outdoor/football/FootballActivityEvents.h"
#include "activities/outdoor/football/FootballActivityManager.h"
#include "activities/outdoor/football/FootballUIHandler.h"
#include "activities/outdoor/football/GoalKeeper.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "art/cast/FigureBuilder.h"
#include "art/clips/CastClips.h"
#include "art/clips/SportsClips.h"
#include "art/effects/Confetti.h"
#include "art/effects/GroundMarkers.h"
#include "art/effects/Sparkles.h"
#include "art/props/SportsProps.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Panels.h"
#include "core/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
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
#include "scenes/activities/football/PenaltyTaker.h"
#include "scenes/school/FloorPlan.h"

namespace hr {

using namespace Widgets;
namespace {

// The shoot-out is laid out from its interaction point: the goal line lies GoalDistance metres along
// -x, the goal's middle straight ahead.
constexpr float BallRadius = props::FootballRadius;
constexpr float BallMass = 0.45f; // kilograms
constexpr float GoalHalfWidth = 1.8f;
constexpr float GoalHeight = 1.9f;
constexpr float PostThickness = 0.18f;
constexpr float NetDepth = 0.8f;

// The spots, from the middle, then the left and the right of the goal as the camera sees it.
constexpr std::array<Vec3, 3> SpotOffsets{Vec3(0, 0, 0), Vec3(0.6f, 0, -0.8f), Vec3(0.6f, 0, 0.8f)};
// Each spot's camera stands far behind the ball and looks straight down the pitch, so a swipe up the
// screen kicks towards the goal line and one slanted to a corner goes that way. Its long lens makes
// the goal large: the ball sits in the lower third, the goal and keeper in the upper. The camera stands
// a little to the ball's other side from the teacher and high enough that her head shows below the
// goal and out beside every shot's path, so no shot flies behind it.
constexpr Vec3 CameraBehind{7.0f, 3.9f, 0.6f};
constexpr float CameraAimAlong = 0.3f; // of the way from the spot to the goal line
constexpr float CameraAimHeight = 0.9f;
constexpr float CameraFieldOfView = 38;

// The teacher takes each kick from behind the ball and to its left, facing the goal (-x, her right
// is +z), where her kick's foot meets it, and walks to the next spot while the camera moves there.
constexpr Vec3 TakerStance{clips::KickBall.z, 0, -clips::KickBall.x};

// The keeper shuffles along its line within the posts, leaving each corner open.
constexpr float KeeperLineIn = 0.35f; // metres in front of the goal line
constexpr float KeeperPatrol = 0.75f; // either side of the middle
constexpr float KeeperSpeed = 1.4f;
constexpr Vec3 KeeperReach{1.0f, 1.75f, 0.45f}; // its blocking box: arms' span, height, depth

Vec3 GoalMiddle() {
    const FloorPlan& plan = FloorPlan::Get();
    return plan.footballGoal - plan.football.trigger.center;
}

// The settings every kick uses: a full swipe sends the ball at about 12 m/s, a steep one over the bar.
std::shared_ptr<FootballSettings> KickSettings() {
    auto settings = std::make_shared<FootballSettings>();
    settings->maxForwardForce = 5.4f;
    settings->maxUpwardForce = 3.0f;
    settings->maxXLimitForce = 400;
    return settings;
}

void AddMesh(Object& object, MeshData mesh) {
    object.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), Material::Lit());
}

BoxCollider& AddBox(Object& parent, std::string name, Vec3 center, Vec3 size, std::string tag = "Untagged",
                    bool trigger = false) {
    Object& o = parent.AddChild(std::move(name));
    o.tag = std::move(tag);
    auto& box = o.Add<BoxCollider>();
    box.center = center;
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

std::shared_ptr<const AnimatorController> KeeperController(const BodyPlan& plan) {
    static std::shared_ptr<const AnimatorController> built;
    if (built) return built;
    const CastClipSet& shared = CastClips::For(plan);
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("StartActivity");
    c->AddTrigger("BallHit");
    c->AddBool("RightSideDirection");
    c->AddState("Idle", shared.Get("Idle"));
    c->AddState("ReadyLeft", clips::MakeKeeperReady(shared.body, -1));
    c->AddState("ReadyRight", clips::MakeKeeperReady(shared.body, 1));
    c->AddState("Save", clips::MakeKeeperSave(shared.body));
    c->AddTransition("Idle", "ReadyLeft", 0.2f).If("StartActivity");
    c->AddTransition("ReadyLeft", "ReadyRight", 0.2f).If("RightSideDirection");
    c->AddTransition("ReadyRight", "ReadyLeft", 0.2f).IfNot("RightSideDirection");
    c->AddAnyStateTransition("Save", 0.06f).If("BallHit");
    c->AddTransition("Save", "ReadyLeft", 0.2f).AtExitTime(0.95f);
    built = c;
    return built;
}

Ref<GoalKeeper> StageKeeper(Object& root, Vec3 goal) {
    const Vec3 line = goal + Vec3(KeeperLineIn, 0, 0);
    Object& a = root.AddChild("KeeperPointA");
    a.transform().localPosition = line - Vec3(0, 0, KeeperPatrol);
    Object& b = root.AddChild("KeeperPointB");
    b.transform().localPosition = line + Vec3(0, 0, KeeperPatrol);

    const CharacterModel& model = SharedFigure(Cast::Keeper());
    CharacterRig rig = PlaceCharacter(root, model);
    Object& keeper = *rig.root;
    keeper.tag = BallTriggerHandler::GoalKeeperTag;
    keeper.transform().localPosition = line;
    keeper.transform().localRotation = LookRotation(Axis::Right);
    Animator& animator = CastClips::Animate(rig, model.plan);
    animator.SetController(KeeperController(model.plan));
    auto& reach = keeper.Add<BoxCollider>();
    reach.center = {0, KeeperReach.y * 0.5f, 0};
    reach.size = {KeeperReach.x, KeeperReach.y, KeeperReach.z};
    keeper.Add<Rigidbody>().SetKinematic(true);

    auto& rule = keeper.Add<GoalKeeper>();
    rule.pointA = a.transform();
    rule.pointB = b.transform();
    rule.speed = KeeperSpeed;
    rule.animator = animator;
    return rule;
}

std::shared_ptr<const AnimatorController> TakerController(const BodyPlan& plan) {
    const CastClipSet& shared = CastClips::For(plan);
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Walk");
    c->AddFloat("Speed", shared.walk.Speed());
    for (const char* trigger : {"Kick", "Cheer", "Disappointed"}) c->AddTrigger(trigger);
    c->AddState("Idle", shared.Get("Idle"));
    AnimatorState& walk = c->AddState("Walk", shared.Get("Walk"));
    walk.speed = 1 / shared.walk.Speed();
    walk.speedParameter = "Speed";
    c->AddState("Kick", clips::MakeKick(shared.body));
    c->AddState("Cheer", shared.Get("Cheer"));
    c->AddState("Disappointment", shared.Get("Disappointment"));
    c->AddTransition("Idle", "Walk", 0.15f).If("Walk");
    c->AddTransition("Walk", "Idle", 0.2f).IfNot("Walk");
    c->AddAnyStateTransition("Kick", 0.05f).If("Kick");
    c->AddAnyStateTransition("Cheer", 0.2f).If("Cheer");
    c->AddAnyStateTransition("Disappointment", 0.2f).If("Disappointed");
    for (const char* state : {"Kick", "Cheer", "Disappointment"}) c->AddTransition(state, "Idle", 0.25f).AtExitTime(1);
    c->SetDefaultState("Idle");
    return c;
}

void StageTaker(Object& root, World& world) {
    const auto male = GameData::Flag(world, GameData::IsTeacherMale);
    const CharacterModel& model = SharedFigure(male && male->GetValue() ? Cast::MaleTeacher() : Cast::FemaleTeacher());
    CharacterRig rig = PlaceCharacter(root, model);
    Object& teacher = *rig.root;
    teacher.name = "PenaltyTaker";
    teacher.transform().localPosition = SpotOffsets[0] + TakerStance;
    teacher.transform().localRotation = LookRotation(-Axis::Right);
    Animator& animator = CastClips::Animate(rig, model.plan);
    animator.SetController(TakerController(model.plan));
    auto& taker = teacher.Add<PenaltyTaker>();
    taker.animator = animator;
    for (const Vec3& spot : SpotOffsets) taker.stances.push_back(spot + TakerStance);
    taker.goalward = -Axis::Right;
    taker.walkSpeed = CastClips::For(model.plan).walk.Speed();
}

// The goal's solid parts over the pitch's painted ones, and the volumes that judge a shot.
struct StagedGoal {
    Ref<Object> keeperMiss;
};
StagedGoal StageGoal(Object& root, Vec3 goal) {
    Object& frame = root.AddChild("Goal");
    frame.transform().localPosition = goal;
    for (float side : {-1.0f, 1.0f})
        AddBox(frame, "Post", {0, GoalHeight * 0.5f, side * GoalHalfWidth}, {PostThickness, GoalHeight, PostThickness},
               BallTriggerHandler::MetalTag);
    AddBox(frame, "Bar", {0, GoalHeight, 0}, {PostThickness, PostThickness, GoalHalfWidth * 2 + PostThickness},
           BallTriggerHandler::MetalTag);
    // The net catches the ball softly.
    for (auto* net : {&AddBox(frame, "BackNet", {-NetDepth, GoalHeight * 0.5f, 0}, {0.3f, GoalHeight, 3.6f}),
                      &AddBox(frame, "SideNet", {-NetDepth * 0.5f, GoalHeight * 0.5f, -GoalHalfWidth - 0.08f},
                              {NetDepth, GoalHeight, 0.12f}),
                      &AddBox(frame, "SideNet", {-NetDepth * 0.5f, GoalHeight * 0.5f, GoalHalfWidth + 0.08f},
                              {NetDepth, GoalHeight, 0.12f})}) {
        net->friction = 0.9f;
        net->bounciness = 0.05f;
    }
    AddBox(frame, "GoalPoint", {-0.5f, GoalHeight * 0.47f, 0}, {0.6f, GoalHeight * 0.94f, GoalHalfWidth * 2 - 0.2f},
           BallTriggerHandler::GoalPointTag, true);
    // Past the goal line outside the net, over the bar, and far out to either side.
    AddBox(frame, "MissedBehind", {-2.6f, 4, 0}, {3, 8, 30}, BallTriggerHandler::MissedGoalTag, true);
    for (float side : {-1.0f, 1.0f})
        AddBox(frame, "MissedWide", {5, 4, side * 10}, {14, 8, 2}, BallTriggerHandler::MissedGoalTag, true);
    // Opened round the keeper's hands when the ball touches the keeper: a save.
    BoxCollider& save = AddBox(frame, "MissedSave", {0.9f, 1.3f, 0}, {1.6f, 2.6f, GoalHalfWidth * 2 + 0.6f},
                               BallTriggerHandler::MissedGoalTag, true);
    save.object().Hide();
    return {save.object()};
}

struct StagedSpot {
    Ref<Transform> spot;
    Ref<Object> camera;
    Ref<Object> marker;
};
StagedSpot StageSpot(Object& root, int index, Vec3 at, Vec3 goal) {
    Object& spot = root.AddChild("BallSpot" + std::to_string(index));
    spot.transform().localPosition = at + Vec3(0, BallRadius, 0);
    // The painted spot stays; the ring and glints mark the one the ball is on.
    Object& paint = root.AddChild("PaintedSpot" + std::to_string(index));
    paint.transform().localPosition = at + Vec3(0, 0.035f, 0);
    AddMesh(paint, effects::GroundRing(0, 0.16f, 1, Palette::White));
    Object& marker = root.AddChild("SpotMarker" + std::to_string(index));
    marker.transform().localPosition = at + Vec3(0, 0.04f, 0);
    AddMesh(marker, effects::GroundRing(0.36f, 0.46f, 1, Palette::Reward));
    effects::AddSparkleLoop(marker, 0.45f, {0, 0.25f, 0});
    marker.Hide();

    Object& aim = root.AddChild("CameraAim" + std::to_string(index));
    aim.transform().localPosition = {glm::mix(at.x, goal.x, CameraAimAlong), CameraAimHeight, at.z};
    Object& camera = root.AddChild("SpotCamera" + std::to_string(index));
    camera.transform().localPosition = at + CameraBehind;
    auto& shot = camera.Add<Shot>();
    shot.lookAt = aim.transform();
    shot.fieldOfView = CameraFieldOfView;
    shot.blendSeconds = 0.9f;
    camera.Hide();
    return {spot.transform(), camera, marker};
}

Ref<BallController> StageBall(Object& root, Vec3 at) {
    Object& ball = root.AddChild("Football");
    ball.transform().localPosition = at + Vec3(0, BallRadius, 0);
    AddMesh(ball, props::Football());
    ball.Get<MeshRenderer>()->castsBlobShadow = true;
    auto& body = ball.Add<SphereCollider>();
    body.radius = BallRadius;
    body.bounciness = 0.45f;
    body.friction = 0.5f;
    auto& rb = ball.Add<Rigidbody>();
    rb.mass = BallMass;
    rb.drag = 0.15f;
    rb.angularDrag = 0.8f;
    auto& judge = ball.Add<BallTriggerHandler>();
    judge.rb = rb;
    auto& kick = ball.Add<BallController>();
    kick.rb = rb;
    kick.footballSettings = KickSettings();
    // The shoot-out switches kicks on when play begins.
    kick.SetEnabled(false);
    return kick;
}

struct StagedScreen {
    Ref<FootballUIHandler> ui;
};
StagedScreen StageScreen(Object& root) {
    Object& canvas = SportCanvas(root, "FootballUi");
    auto& ui = canvas.Add<FootballUIHandler>();
    // Indicators fill from the last to the first, so the last stands leftmost and the row fills
    // left to right.
    std::vector<ResultSlot> slots = ResultSlots(canvas, "ShotIndicators", 3, "⚽", -330);
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) ui.goalIndicators.push_back({it->tick, it->cross});
    ui.handImg = SwipeHintLayer(canvas, "Swipe up to shoot!", {0, -560}, {0, 520});
    ui.goalImg = Banner(canvas, "Goal", "GOAL!", Palette::Reward, {0, 260});
    ui.missedImg = Banner(canvas, "Missed", "MISSED!", Palette::Danger, {0, 260});
    ui.completeImage = Banner(canvas, "FullTime", "Full time!", Palette::White, {0, 260}, 100);

    // The prompt's panel, hidden as soon as play starts at once.
    UiRect& layer = FillChild(canvas, "PlayPanel");
    auto panel = Widgets::Panel(layer.object(), "Penalties", Palette::Go, {860, 620});
    UiRect& blurb = PlacedChild(panel.content->object(), "Blurb", {0.5f, 1}, {720, 160}, {0, -150});
    Label(blurb, "Score from all three spots!", 60).color = Palette::Ink;
    auto play = Widgets::AdButton(panel.content->object(), "Play");
    play.root->Place({0.5f, 0}, {0, 230}, play.root->Size());
    auto later = Widgets::PillButton(panel.content->object(), "Later", Palette::Danger, {360, 140});
    later.root->Place({0.5f, 0}, {0, 70}, later.root->Size());
    ui.playPanel = layer.object();
    ui.playBtn = play.button;
    ui.laterBtn = later.button;
    return {ui};
}

void StageFootball(Object& root) {
    World& world = root.world();
    const Vec3 goal = GoalMiddle();

    std::vector<StagedSpot> spots;
    for (std::size_t i = 0; i < SpotOffsets.size(); ++i)
        spots.push_back(StageSpot(root, static_cast<int>(i), SpotOffsets[i], goal));
    Ref<BallController> kick = StageBall(root, SpotOffsets[0]);
    StagedGoal goalParts = StageGoal(root, goal);
    kick->object().Get<BallTriggerHandler>()->missedTrigger = goalParts.keeperMiss;
    Ref<GoalKeeper> keeper = StageKeeper(root, goal);
    StageTaker(root, world);

    Object& celebration = root.AddChild("ActivityComplete");
    celebration.transform().localPosition = goal + Vec3(1.5f, 0, 0);
    effects::AddSparkleLoop(celebration, 1.6f, {0, 1.2f, 0});
    celebration.Hide();

    StagedScreen screen = StageScreen(root);
    StageSwipeTrail(root);

    // The manager last, so the ball's and the keeper's handlers hear the shoot-out's events first.
    auto& manager = root.Add<FootballActivityManager>();
    for (const StagedSpot& s : spots) {
        manager.ballTransformPoints.push_back(s.spot);
        manager.cameras.push_back(s.camera);
        manager.particles.push_back(s.marker);
    }
    manager.ball = kick->transform();
    manager.confettiParticle = effects::AddConfettiBurst(root, goal + Vec3(0.6f, 1.0f, 0));
    manager.activityComplete = celebration;
    manager.goalKeeper = keeper;
    manager.v_ActivityResultScore = GameData::ResultScore(world);
    manager.TotalGoalCount(static_cast<int>(screen.ui->goalIndicators.size()));
    screen.ui->footballActivityManager = manager;
}

} // namespace

void RegisterFootballTemplates(World& world) {
    RegisterSwipeTrailTemplate(world);
    world.RegisterTemplate(std::string(NameOf(Activities::FootballActivity)), StageFootball);
}

} // namespace hr

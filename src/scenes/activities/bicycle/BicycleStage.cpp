#include "scenes/activities/bicycle/BicycleStage.h"

#include <cmath>
#include <string>

#include "activities/outdoor/bicycle/BicycleActivityManager.h"
#include "activities/outdoor/bicycle/BicycleLevelHander.h"
#include "activities/outdoor/bicycle/BicycleRide.h"
#include "activities/outdoor/bicycle/ConeIntraction.h"
#include "activities/outdoor/bicycle/CycleController.h"
#include "activities/outdoor/bicycle/CyclingAnimationHandler.h"
#include "activities/outdoor/bicycle/LevelComplete.h"
#include "activities/outdoor/bicycle/PlayerLivesHandler.h"
#include "activities/outdoor/common/PlayCyclingActivity.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "art/cast/FaceRig.h"
#include "art/cast/FigureBuilder.h"
#include "art/clips/SportClips.h"
#include "art/effects/Confetti.h"
#include "art/effects/GroundMarkers.h"
#include "art/props/Bicycle.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "core/DBVariables.h"
#include "core/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shot.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldText.h"
#include "scenes/GameData.h"
#include "scenes/PlacedShot.h"
#include "scenes/activities/bicycle/BicycleCourses.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/world/FollowCamera.h"
#include "scenes/world/StickStage.h"
#include "scenes/world/TeacherGait.h"
#include "world/CustomControl.h"
#include "world/JoystickOutput.h"
#include "world/TweenAnimation.h"
#include "world/VariableJoystick.h"

namespace hr {
namespace {

using namespace Widgets;
namespace Track = BicycleTrack;

constexpr int HeartCount = 3;
constexpr float RideSpeed = 3.6f, SprintSpeed = 5.0f; // metres a second
constexpr float ConeTriggerRadius = 0.3f;
constexpr float TyreRadius = 0.12f;
constexpr float ArchHeight = 2.4f;
constexpr float ArchDepth = 0.5f;
constexpr float MetresPerCrankTurn = 2.6f;
constexpr float LeanDegrees = 12;
constexpr float RideCameraDistance = 8.5f, RideCameraPitch = 38;
// The hit's close-up looks at the rider's middle, not her wheels, so her head has sky above it.
constexpr float HitAimHeight = 1.0f; // metres over the ground

// Where the rider waits for the black blink after the last heart: beside the
// lane at the start, head bowed, for the failure shot.
const LaneSpot FailedSpot{0.2f, -2.2f};

Vec3 TrackCentre() {
    return FloorPlan::Get().school.grounds.track.Center() * Vec3(1, 0, 1);
}

void Draw(Object& o, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = Material::Lit()) {
    o.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

void Draw(Object& o, MeshData mesh, std::shared_ptr<Material> material = Material::Lit()) {
    Draw(o, Mesh::Make(std::move(mesh)), std::move(material));
}

Object& PlaceAt(Object& parent, std::string name, Vec3 position, float heading) {
    Object& o = parent.AddChild(std::move(name));
    o.transform().localPosition = position;
    o.transform().localRotation = FromEuler({0, heading, 0});
    return o;
}

// --- The rider ---

// Leans the rider and bicycle into the turn the pedalling blend describes.
class RiderLean : public Component {
public:
    Ref<Animator> animator;
    Ref<Transform> body;

private:
    void OnLateFrame() override {
        if (!animator || !body) return;
        body->localRotation = FromEuler({0, 0, -animator->GetFloat("CyclingBlend") * LeanDegrees});
    }
};

// Holds the rider still while the course has switched the bicycle's body off (a hit, the finish):
// nothing rides it then, and it comes back to the ride standing, not with the speed it had.
class RiderHold : public Component {
public:
    Ref<CharacterController> body;
    Ref<ThirdPersonController> ride;

private:
    void OnFrame() override {
        if (!body || !ride || ride->Enabled() == body->Enabled()) return;
        if (body->Enabled()) body->Move(Vec3(0));
        ride->SetEnabled(body->Enabled());
    }
};

// Where the ride camera looks: ahead of the rider along her way by what she covers in `leadSeconds`,
// so on a bend across the tall screen she stays near the middle and the cones to come show, instead of
// her riding off its side with the camera trailing.
class RideLead : public Component {
public:
    Ref<Transform> rider;
    Ref<ThirdPersonController> ride;
    float leadSeconds = 0.35f;

private:
    void OnFrame() override {
        if (!rider) return;
        const float speed = ride && ride->Enabled() ? ride->Speed() : 0;
        Vec3 along = rider->Forward();
        along.y = 0;
        if (glm::length(along) > 1e-3f) along = glm::normalize(along);
        transform().SetPosition(rider->Position() + along * speed * leadSeconds);
    }
};

// A stick that is hidden lets go: the ride hears it centred.
class StickRelease : public Component {
public:
    Ref<VariableJoystick> joystick;
    Ref<JoystickOutput> output;

private:
    void OnDisabled() override {
        if (joystick) joystick->ResetJoystick();
        if (output) output->joystickOutput.Raise(Vec2(0));
    }
};

// Turns the pedals as fast as the bicycle really goes.
class PedalPace : public Component {
public:
    Ref<Animator> animator;
    Ref<ThirdPersonController> ride;

private:
    void OnLateFrame() override {
        if (!animator || !ride) return;
        animator->SetFloat("PedalRate", std::max(0.4f, ride->Speed() / MetresPerCrankTurn));
    }
};

struct StagedRider {
    Ref<Object> root;
    Ref<CharacterController> body;
    Ref<CustomControl> control;
    Ref<CyclingAnimationHandler> animation;
    Ref<BicycleRide> ride;
    Ref<ThirdPersonController> walk;
    Ref<CharacterInput> input;
    Ref<Animator> animator;
    Ref<CycleController> bicycle;
};

Figure ChosenTeacher(World& world) {
    const auto male = GameData::Flag(world, GameData::IsTeacherMale);
    return male && male->GetValue() ? Cast::MaleTeacher() : Cast::FemaleTeacher();
}

void AddTyre(Object& bicycle, const char* name, Vec3 axle) {
    Object& tyre = bicycle.AddChild(name);
    tyre.tag = "Tyre";
    tyre.layer = Layer::IgnoreCasts;
    tyre.transform().localPosition = axle - Vec3(0, axle.y - TyreRadius, 0);
    tyre.Add<SphereCollider>().radius = TyreRadius;
}

StagedRider StageRider(Object& course, const Figure& figure, Track::LanePose start) {
    StagedRider staged;
    Object& rider = PlaceAt(course, "Rider", start.position, start.heading);
    rider.tag = "Bicycle";
    auto& capsule = rider.Add<CharacterController>();
    capsule.radius = 0.35f;
    capsule.height = 1.7f;
    capsule.center = {0, 0.85f, 0};
    capsule.collidesWith = DefaultCastLayers;
    auto& input = rider.Add<CharacterInput>();
    auto& hold = rider.Add<RiderHold>();
    auto& walk = rider.Add<ThirdPersonController>();
    hold.body = capsule;
    hold.ride = walk;
    walk.walkSpeed = RideSpeed;
    walk.sprintSpeed = SprintSpeed;
    walk.acceleration = 4;
    walk.turnSmoothSeconds = 0.28f;

    const CharacterModel& model = SharedFigure(figure);
    CharacterRig rig = PlaceCharacter(rider, model);
    Object& figureRoot = *rig.root;
    auto& animator = figureRoot.Add<Animator>();
    animator.SetController(SportClips::Riding(model.plan));
    if (rig.face) rig.face->animator = animator;

    // The bicycle rides under the figure so the pedalling clip can turn its crank
    // with the feet.
    const RideFit fit = SportClips::Fit(model.plan);
    const props::BicycleLayout layout = props::LayOutBicycle(fit);
    Object& bicycle = figureRoot.AddChild("Bicycle");
    Draw(bicycle, props::BicycleFrame(fit, Palette::Secondary));
    Object& rear = bicycle.AddChild("RearWheel");
    rear.transform().localPosition = layout.rearAxle;
    Draw(rear, props::BicycleWheel(fit, Palette::Reward));
    Object& front = bicycle.AddChild("FrontWheel");
    front.transform().localPosition = layout.frontAxle;
    Draw(front, props::BicycleWheel(fit, Palette::Reward));
    Object& crank = bicycle.AddChild("Crank");
    crank.transform().localPosition = fit.crank;
    Draw(crank, props::BicycleCrank(fit));
    // The handlebar turns about its own x, which the mount stands upright.
    const Quat upright = FromEuler({0, 0, -90});
    Object& mount = bicycle.AddChild("HandleMount");
    mount.transform().localPosition = layout.headTop;
    mount.transform().localRotation = upright;
    Object& handle = mount.AddChild("Handle");
    Object& bars = handle.AddChild("Bars");
    bars.transform().localRotation = glm::inverse(upright);
    Draw(bars, props::Handlebar(fit, Palette::Danger));
    AddTyre(bicycle, "FrontTyre", layout.frontAxle);
    AddTyre(bicycle, "RearTyre", layout.rearAxle);

    Object& trailPoint = bicycle.AddChild("RearTrail");
    trailPoint.transform().localPosition = {0, 0.03f, layout.rearAxle.z};
    auto& trail = trailPoint.Add<TrailRenderer>();
    trail.seconds = 2.5f;
    trail.startWidth = 0.09f;
    trail.endWidth = 0.05f;
    trail.startColor = Palette::Ink.WithAlpha(0.45f);
    trail.endColor = Palette::Ink.WithAlpha(0);
    trail.alignment = LineAlignment::Ground;
    trail.emitting = false;

    auto& control = rider.Add<CustomControl>();
    auto& ride = rider.Add<BicycleRide>();
    auto& animation = rider.Add<CyclingAnimationHandler>();
    animation.animator = animator;
    animation.rearWheelTrail = trail;

    auto& cycle = bicycle.Add<CycleController>();
    cycle.front = front.transform();
    cycle.back = rear.transform();
    cycle.handle = handle.transform();
    cycle.rotationSpeed = glm::degrees(SprintSpeed / fit.wheelRadius);
    cycle.initialHandleRotation = {0, 0, 0};
    // The arms are solved for the bar held straight: a small turn keeps the grips in the fists.
    cycle.handleRotationAngle = 8;

    auto& lean = figureRoot.Add<RiderLean>();
    lean.animator = animator;
    lean.body = figureRoot.transform();
    auto& pace = rider.Add<PedalPace>();
    pace.animator = animator;
    pace.ride = walk;

    staged.root = rider;
    staged.body = capsule;
    staged.control = control;
    staged.animation = animation;
    staged.ride = ride;
    staged.walk = walk;
    staged.input = input;
    staged.animator = animator;
    staged.bicycle = cycle;
    return staged;
}

// --- Cameras ---

// A shot that, whenever it is shown, takes its place behind whatever it now
// hangs under and shakes.
class ShakeOnShow : public Component {
public:
    Vec3 offset{0, 3.2f, -5.0f};
    float seconds = 0.9f, strength = 0.22f;

private:
    void OnEnabled() override {
        transform().localPosition = offset;
        transform().localRotation = LookRotation(-offset + Vec3(0, HitAimHeight, 0));
        Tween::ShakePosition(&transform(), seconds, strength, 14);
    }
};

// --- The track and its courses ---

void LineTheLane(Object& course) {
    // Kerbs along both edges of the lane keep the ride on it.
    Object& kerbs = course.AddChild("Kerbs");
    const float loop = Track::LoopLength();
    constexpr float Step = 1.0f;
    // Four kerbs, inner and outer in red and in white, shared by every stretch of the lane.
    std::shared_ptr<Mesh> shapes[2][2];
    for (int outer = 0; outer < 2; ++outer)
        for (int red = 0; red < 2; ++red)
            shapes[outer][red] =
                Mesh::Make(props::Kerb(Step * (outer ? 1.1f : 0.95f), red ? Palette::Danger : Palette::White));
    for (float s = 0; s < loop; s += Step) {
        const Track::LanePose pose = Track::At(s + Step * 0.5f);
        for (float lateral : {-Track::Lane * 0.5f - 0.15f, Track::Lane * 0.5f + 0.15f}) {
            const bool outer = lateral < 0;
            Object& kerb = PlaceAt(kerbs, "Kerb", Track::Point({s + Step * 0.5f, lateral}), pose.heading);
            const bool red = int(std::lround(s / Step)) % 2 == 0;
            Draw(kerb, shapes[outer ? 1 : 0][red ? 1 : 0]);
            auto& solid = kerb.Add<BoxCollider>();
            solid.center = {0, 0.4f, 0};
            solid.size = {0.22f, 0.8f, Step * 1.05f};
        }
    }
}

// --- The screens ---

// Hides the steering hint once the stick has been used.
class StickHint : public Component {
public:
    Ref<VariableJoystick> joystick;

private:
    void OnFrame() override {
        if (joystick && glm::length(joystick->Direction()) > 0.3f) object().Hide();
    }
};

// Shows the course's name and goal for a few seconds at the start.
class CourseTitle : public Component {
public:
    Ref<Text> title;
    Ref<BicycleLevelHander> levels;
    // A hit's "Ouch!" takes the screen from the title at once.
    Ref<Object> ouch;
    float seconds = 2.5f;

private:
    void OnLateFrame() override {
        if (ouch && ouch->ActiveSelf()) object().Hide();
    }
    void OnStarted() override {
        if (title && levels) {
            const int shown = levels->ShownLevel();
            title->text =
                "Course " + std::to_string(shown + 1) + " of 3: " + std::string(BicycleTrack::Courses()[shown].name);
        }
        Tween::Delay(this, seconds, [this] { object().Hide(); });
    }
};

struct LevelParts {
    Ref<Object> level;
    Ref<Object> finishCamera;
};

struct RideScreens {
    Ref<Object> hearts, stick, failedText;
    Ref<PlayerLivesHandler> lives;
    Ref<Image> stickImage;
    Ref<VariableJoystick> joystick;
    Ref<JoystickOutput> output;
    Ref<CourseTitle> title;
};

// The props every course shares, made once for all three.
struct CourseProps {
    std::shared_ptr<Mesh> cone = Mesh::Make(props::TrafficCone());
    std::shared_ptr<Mesh> arch = Mesh::Make(props::FinishArch(Track::Lane + 0.3f, ArchHeight));
};

LevelParts StageLevel(Object& course, int index, const BicycleCourse& layout, const CourseProps& shapes,
                      const StagedRider& rider, const RideScreens& screens, Ref<Shot> rideShot, Ref<Shot> hitShot,
                      Ref<Object> failedCam) {
    Object& level = course.AddChild("Level" + std::to_string(index));
    const Track::LanePose start = Track::At(Track::StartS);
    const Track::LanePose failed = Track::At(FailedSpot.s);
    const Vec3 failedAt = Track::Point(FailedSpot);
    int n = 0;
    for (const LaneSpot& spot : layout.cones) {
        Object& cone = PlaceAt(level, "Cone" + std::to_string(n++), Track::Point(spot), 0);
        Draw(cone, shapes.cone);
        auto& trigger = cone.Add<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = ConeTriggerRadius;
        trigger.center = {0, 0.25f, 0};
        auto& rule = cone.Add<ConeIntraction>();
        rule.player = rider.root->transform();
        rule.cycleController = rider.body;
        rule.shakeCamera = hitShot->transform();
        rule.cycleCamera = rideShot->transform();
        rule.failedText = screens.failedText;
        rule.joystickHandle = screens.stickImage;
        rule.joystickControl = rider.control;
        rule._animationHandler = rider.animation;
        rule._playerLivesHandler = screens.lives;
        rule.failedCam = failedCam;
        rule.ride = rider.ride;
        rule.position = start.position;
        rule.rotation = {0, start.heading, 0};
        rule.failedPosition = failedAt;
        rule.failedRotation = {0, failed.heading + 90, 0};
    }

    // The finish: an arch across the lane with its banner, its trigger and its
    // own shot.
    const Track::LanePose finish = Track::At(layout.finishS);
    Object& arch = PlaceAt(level, "FinishArch", finish.position, finish.heading);
    Draw(arch, shapes.arch);
    // The banner reads from both sides: to the rider coming up and in the finish shot beyond it.
    for (float side : {-1.0f, 1.0f}) {
        Text& banner = AddWorldText(arch, side < 0 ? "Banner" : "BannerBack", {560, 100}, 0.0045f);
        banner.text = "FINISH";
        banner.fontSize = 80;
        banner.color = Palette::Go;
        Transform& board = banner.object().Parent()->transform();
        board.localPosition = {0, ArchHeight - 0.15f, side * 0.07f};
        if (side > 0) board.localRotation = FromEuler({0, 180, 0});
    }
    auto& line = arch.Add<BoxCollider>();
    line.isTrigger = true;
    line.center = {0, 1.0f, 0};
    line.size = {Track::Lane, 2.0f, ArchDepth};
    Object& confetti = arch.AddChild("Confetti");
    effects::AddConfettiBurst(confetti, {0, ArchHeight, 0}).Play();
    confetti.Hide();
    const Vec3 camAt = finish.position + Vec3(0, 2.4f, 0) -
                       Vec3(std::sin(glm::radians(finish.heading)), 0, std::cos(glm::radians(finish.heading))) * -5.5f;
    Object& finishCamera = PlaceShot(level, "FinishCamera", camAt, finish.position + Vec3(0, 1.0f, 0), 50);
    finishCamera.Hide();
    Ref<Shot> finishShot = finishCamera.Get<Shot>();

    auto& rule = arch.Add<LevelComplete>();
    rule.cycleController = rider.body;
    rule.joystick = screens.stick;
    rule._animationHandler = rider.animation;
    rule.completedActvityCam = finishShot->object();
    rule.hearts = screens.hearts;
    rule.confetti = confetti;
    rule.ride = rider.ride;
    return {level, finishShot->object()};
}

RideScreens StageScreens(Object& root) {
    RideScreens staged;
    Object& canvas = AddScreenCanvas(root.world(), "BicycleCanvas", 4, &root);

    // The lives in the top left corner, clear of the lane ahead.
    UiRect& hearts = PlacedChild(canvas, "Hearts", {0, 1}, {400, 130}, {230, -110});
    auto& lives = hearts.object().Add<PlayerLivesHandler>();
    auto heart = effects::EmojiIcon("❤️");
    for (int i = 0; i < HeartCount; ++i) {
        UiRect& slot =
            PlacedChild(hearts.object(), "Heart" + std::to_string(i), {0.5f, 0.5f}, {112, 112}, {(i - 1) * 128.0f, 0});
        auto& image = slot.object().Add<Image>();
        image.picture = heart;
        image.preserveAspect = true;
        lives.hearts.push_back(image);
    }
    hearts.object().Hide();
    staged.hearts = hearts.object();
    staged.lives = lives;

    UiRect& title = PlacedChild(canvas, "CourseTitle", {0.5f, 1}, {940, 230}, {0, -520});
    RoundBox(title, Palette::Ink.WithAlpha(0.78f), 50);
    UiRect& titleText = FillChild(title.object(), "Text", 30, 90, 30, 20);
    Text& name = Label(titleText, "Course", 60);
    UiRect& goalText = FillChild(title.object(), "Goal", 30, 20, 30, 130);
    Label(goalText, "Steer round the cones to the FINISH arch", 44);
    auto& course = title.object().Add<CourseTitle>();
    course.title = name;
    staged.title = course;

    // The bicycle's own stick, with a hint under it until it is used: at the foot of the screen, clear
    // of the rider.
    UiRect& stick = FillChild(canvas, "BikeStick");
    auto& stickImage = stick.object().Add<Image>();
    stickImage.color = Color(1, 1, 1, 0);
    stickImage.raycastTarget = false;
    UiRect& hint = PlacedChild(stick.object(), "StickHint", {0.5f, 0}, {900, 110}, {0, 85});
    RoundBox(hint, Palette::Ink.WithAlpha(0.78f), 50);
    Label(hint, "Push the stick to ride and steer", 48, 16);
    StagedStick bikeStick = StageStick(stick.object());
    bikeStick.stick->joystickType = JoystickType::Fixed;
    hint.object().Add<StickHint>().joystick = bikeStick.stick;
    auto& release = stick.object().Add<StickRelease>();
    release.joystick = bikeStick.stick;
    release.output = bikeStick.output;
    stick.object().Hide();
    staged.stick = stick.object();
    staged.stickImage = stickImage;
    staged.joystick = bikeStick.stick;
    staged.output = bikeStick.output;

    // A cry over the rider's head: the camera closes in on a hit with the rider in the middle and room
    // above her, clear of the hearts.
    UiRect& ouch = PlacedChild(canvas, "FailedText", {0.5f, 0.5f}, {800, 200}, {0, 540});
    course.ouch = ouch.object();
    Text& ouchText = ouch.object().Add<Text>();
    ouchText.text = "Ouch!";
    ouchText.fontSize = 150;
    ouchText.outlineWidth = 10;
    ouchText.color = Palette::Danger;
    ouch.object().Add<TweenAnimation>();
    ouch.object().Hide();
    staged.failedText = ouch.object();
    return staged;
}

void StageCycling(Object& root) {
    World& world = root.world();
    // The course is laid out on the track, wherever the interaction point that
    // spawns it stands.
    root.transform().localPosition = TrackCentre() - FloorPlan::Get().cycling.trigger.center;
    Object& course = root.AddChild("Track");
    LineTheLane(course);

    RideScreens screens = StageScreens(root);
    const Track::LanePose start = Track::At(Track::StartS);
    StagedRider rider = StageRider(course, ChosenTeacher(world), start);
    rider.animation->joystick = screens.joystick;
    rider.bicycle->joystick = screens.joystick;
    auto& move = rider.root->Add<MoveInput>();
    move.input = rider.input;
    screens.output->joystickOutput.Add(&move, &MoveInput::Move);

    Object& rideCamera = course.AddChild("RideCamera");
    auto& rideShot = rideCamera.Add<Shot>();
    rideShot.fieldOfView = 45;
    rideShot.blendSeconds = 0;
    rideShot.blend = ShotBlend::Cut;
    Object& lead = course.AddChild("RideLead");
    auto& ahead = lead.Add<RideLead>();
    ahead.rider = rider.root->transform();
    ahead.ride = rider.walk;
    lead.transform().SetPosition(rider.root->transform().Position());
    auto& follow = rideCamera.Add<FollowCamera>();
    follow.target = lead.transform();
    follow.distance = RideCameraDistance;
    follow.pitch = RideCameraPitch;
    rider.walk->view = rideCamera.transform();

    Object& hitCamera = rideCamera.AddChild("HitCamera");
    auto& hitShot = hitCamera.Add<Shot>();
    hitShot.fieldOfView = 40;
    hitShot.blendSeconds = 0.2f;
    Object& hitAim = rider.root->AddChild("HitAim");
    hitAim.transform().localPosition = {0, HitAimHeight, 0};
    hitShot.lookAt = hitAim.transform();
    hitCamera.Add<ShakeOnShow>();
    hitCamera.Hide();

    const Vec3 failedAt = Track::Point(FailedSpot);
    Object& failedCamera =
        PlaceShot(course, "FailedCamera", failedAt + Vec3(3.2f, 1.9f, 0.6f), failedAt + Vec3(0, 0.9f, 0), 38);
    failedCamera.Hide();
    Ref<Shot> failedShot = failedCamera.Get<Shot>();

    auto& levels = root.Add<BicycleLevelHander>();
    const auto& courses = Track::Courses();
    const CourseProps shapes;
    for (int i = 0; i < int(courses.size()); ++i) {
        LevelParts parts =
            StageLevel(course, i, courses[i], shapes, rider, screens, rideShot, hitShot, failedShot->object());
        levels.levels.push_back(parts.level);
    }
    screens.title->levels = levels;

    auto& manager = root.Add<BicycleActivityManager>();
    manager.activityScore = GameData::ResultScore(world);

    auto& prompt = root.Add<PlayCyclingActivity>();
    prompt.hearts = screens.hearts;
    prompt.variableJoystick = screens.stick;
}

} // namespace

void RegisterBicycleTemplates(World& world) {
    world.RegisterTemplate(std::string(NameOf(Activities::Cycling)), StageCycling);
}

} // namespace hr

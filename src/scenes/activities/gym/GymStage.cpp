#include "scenes/activities/gym/GymStage.h"

#include "activities/outdoor/gym/GymActivityEvents.h"
#include "activities/outdoor/gym/GymActivityManager.h"
#include "activities/outdoor/gym/GymAnimEventHandler.h"
#include "activities/outdoor/gym/GymUiHandler.h"
#include "art/Palette.h"
#include "art/cast/BodyPlan.h"
#include "art/cast/Cast.h"
#include "art/cast/CastBones.h"
#include "art/cast/CharacterRig.h"
#include "art/cast/FaceRig.h"
#include "art/cast/FigureBuilder.h"
#include "art/clips/CastClips.h"
#include "art/clips/SportClips.h"
#include "art/effects/Confetti.h"
#include "art/effects/Sparkles.h"
#include "art/kit/Assembly.h"
#include "art/kit/Shapes.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Meters.h"
#include "art/ui/Panels.h"
#include "core/DBVariables.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shot.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"
#include "scenes/activities/gym/BagSwing.h"
#include "scenes/school/FloorPlan.h"
#include "world/TweenAnimation.h"

namespace hr {
namespace {

using namespace Widgets;

// Where things stand in the gym, in world metres: the bag hangs on its stand by the mats with the
// teacher squared up to it from the west, seen side-on from the south over the low wall. The shot
// stands back far enough to hold the teacher, the bag at the height of its swing after a super punch
// and the stand's post beside it, centred between her and the post. It is wide enough that the crowns
// beyond show whole at its edges or not at all.
constexpr Vec3 BagSpot{7.6f, 0, 33.8f};
constexpr Vec3 TeacherSpot{6.72f, 0, 33.8f};
constexpr float TeacherFacing = 90; // towards +x, the bag
constexpr Vec3 ShotSpot{7.4f, 2.0f, 28.9f};
constexpr Vec3 ShotLook{7.5f, 1.3f, 33.8f};
constexpr float ShotFieldOfView = 48;

// The bag: a heavy cylinder whose top hangs from the gantry's hook by a chain.
constexpr float BagRadius = 0.26f, BagHeight = 1.1f, BagMass = 30;
constexpr float BagHangY = 1.45f; // the bag's middle at rest
constexpr float HookY = 2.55f;
constexpr float JabImpulse = 8, UppercutImpulse = 11, SuperImpulse = 34; // newton-seconds

// Tuned for a newcomer: about five taps a second fill the meter well inside the time, two a second
// do not.
constexpr float MeterDrainPerSecond = 0.08f;

constexpr float Margin = 48;

void Draw(Object& o, MeshData mesh, std::shared_ptr<Material> material = Material::Lit()) {
    o.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), std::move(material));
}

// The stand the bag hangs from: a post on a weighted foot beside it and an arm over it to the hook.
constexpr float StandOffset = 0.85f;

void BuildStand(Object& gym, Vec3 spot) {
    Object& stand = gym.AddChild("BagStand");
    stand.transform().localPosition = spot + Vec3(StandOffset, 0, 0);
    const Color steel = Palette::Ink.Scaled(1.5f);
    const float top = HookY + 0.2f;
    const kit::Part parts[] = {
        {kit::RoundedBox({0.13f, top, 0.13f}, 0.035f), steel, {0, top * 0.5f, 0}},
        {kit::RoundedBox({StandOffset + 0.2f, 0.12f, 0.13f}, 0.035f), steel, {-StandOffset * 0.5f, top, 0}},
        {kit::RoundedBox({0.12f, 0.14f, 0.12f}, 0.03f), steel, {-StandOffset + 0.02f, top - 0.12f, 0}},
        {kit::RoundedBox({0.7f, 0.12f, 0.7f}, 0.04f), Palette::Danger, {0, 0.06f, 0}},
        {kit::Cylinder(0.03f, 0.12f, 0.005f, 8), Palette::Reward, {-StandOffset, HookY, 0}},
    };
    Draw(stand, kit::Assemble(parts));
    auto& post = stand.Add<BoxCollider>();
    post.center = {0, top * 0.5f, 0};
    post.size = {0.14f, top, 0.14f};
}

struct StagedBag {
    Ref<BagSwing> swing;
};

StagedBag BuildBag(Object& gym, Vec3 spot) {
    Object& hook = gym.AddChild("BagHook");
    hook.transform().localPosition = spot + Vec3(0, HookY, 0);

    Object& bag = gym.AddChild("PunchingBag");
    bag.transform().localPosition = spot + Vec3(0, BagHangY, 0);
    const kit::Part parts[] = {
        {kit::Capsule(BagRadius, BagHeight, 14, 4), Palette::Danger, {0, -BagHeight * 0.5f, 0}},
        {kit::Cylinder(BagRadius + 0.012f, 0.1f, 0.02f, 14), Palette::Paper, {0, 0.08f, 0}},
        {kit::Cylinder(BagRadius + 0.012f, 0.1f, 0.02f, 14), Palette::Paper, {0, -0.2f, 0}},
        {kit::Cylinder(0.06f, 0.08f, 0.01f, 8), Palette::Ink.Scaled(1.5f), {0, BagHeight * 0.5f - 0.02f, 0}},
    };
    Draw(bag, kit::Assemble(parts));
    auto& shape = bag.Add<CapsuleCollider>();
    shape.radius = BagRadius;
    shape.height = BagHeight;
    auto& body = bag.Add<Rigidbody>();
    body.mass = BagMass;
    body.angularDrag = 0.6f;
    body.drag = 0.15f;

    Object& chain = gym.AddChild("BagChain");
    Draw(chain, kit::Cylinder(0.018f, 1.0f, 0.004f, 6), Material::Lit(Palette::Ink.Scaled(1.4f)));

    auto& swing = bag.Add<BagSwing>();
    swing.body = body;
    swing.anchor = hook.transform();
    swing.chain = chain.transform();
    swing.hangPoint = {0, BagHeight * 0.5f, 0};
    swing.chainLength = HookY - BagHangY - BagHeight * 0.5f;
    return {swing};
}

// The bag answers the teacher's punches: each glove that lands pushes it away from the teacher, and
// stars fly where it landed.
class BagPunches : public Component {
public:
    Ref<BagSwing> bag;
    Ref<Transform> teacher;
    Ref<Transform> leftGlove, rightGlove;

    void Jab() { Land(leftGlove, JabImpulse); }
    void Cross() { Land(rightGlove, JabImpulse); }
    void Uppercut() { Land(rightGlove, UppercutImpulse, 0.6f); }
    void Super() { Land(rightGlove, SuperImpulse, 0.8f); }

private:
    void Land(const Ref<Transform>& glove, float impulse, float lift = 0.1f) {
        if (!bag || !teacher) return;
        const Vec3 push = teacher->Forward() + Vec3(0, lift, 0);
        Vec3 at = glove ? glove->Position() : teacher->Position() + Vec3(0, 1.3f, 0);
        bag->Hit(at, push, impulse);
    }
};

// The teacher's face and body answer the end of a lost bout.
class GymTeacherReactions : public Component {
public:
    Ref<Animator> animator;

private:
    void OnEnabled() override { GymActivityEvents::TimeIsOver.Add(this, &GymTeacherReactions::Tired); }
    void OnDisabled() override { GymActivityEvents::TimeIsOver.Remove(this, &GymTeacherReactions::Tired); }
    void Tired() {
        if (animator) animator->SetTrigger("Tired");
    }
};

Figure ChosenTeacher(World& world) {
    const auto male = GameData::Flag(world, GameData::IsTeacherMale);
    return male && male->GetValue() ? Cast::MaleTeacher() : Cast::FemaleTeacher();
}

Ref<Transform> AddGlove(const CharacterRig& rig, const CharacterModel& model, CastBone::Index hand, float side) {
    Object& glove = rig.bones[hand]->object().AddChild(side < 0 ? "GloveL" : "GloveR");
    glove.transform().localPosition = HandGrip(model.plan, side);
    const kit::Part parts[] = {
        {kit::Ellipsoid({0.075f, 0.085f, 0.095f}, 14, 10), Palette::Danger, {0, 0, 0}},
        {kit::Ellipsoid({0.035f, 0.05f, 0.04f}, 10, 8), Palette::Danger.Scaled(0.9f), {side * 0.06f, 0.02f, 0.02f}},
        {kit::Cylinder(0.06f, 0.05f, 0.01f, 12), Palette::Paper, {0, -0.1f, 0}},
    };
    Draw(glove, kit::Assemble(parts));
    return glove.transform();
}

struct StagedTeacher {
    Ref<Object> root;
    Ref<Animator> animator;
    Ref<GymAnimEventHandler> events;
    Ref<Transform> leftGlove, rightGlove;
};

StagedTeacher StageBoxer(Object& gym, const Figure& figure, Vec3 spot) {
    const CharacterModel& model = SharedFigure(figure);
    CharacterRig rig = PlaceCharacter(gym, model);
    Object& teacher = *rig.root;
    teacher.name = "GymTeacher";
    teacher.transform().localPosition = spot;
    teacher.transform().localRotation = FromEuler({0, TeacherFacing, 0});
    auto& animator = teacher.Add<Animator>();
    animator.SetController(SportClips::Boxing(model.plan));
    if (rig.face) rig.face->animator = animator;

    StagedTeacher staged;
    staged.root = teacher;
    staged.animator = animator;
    staged.leftGlove = AddGlove(rig, model, CastBone::HandLIndex, -1);
    staged.rightGlove = AddGlove(rig, model, CastBone::HandRIndex, 1);

    auto& events = teacher.Add<GymAnimEventHandler>();
    Object& impact = gym.AddChild("PunchStars");
    impact.transform().localPosition = BagSpot + Vec3(-BagRadius, 1.4f, 0);
    events.punchParticleEffect = effects::AddSparkleBurst(impact);
    events.punchParticleEffect2 = effects::AddSparkleBurst(impact, {0, 0.25f, 0});
    animator.OnEvent("TriggerPunchEffect", &events, &GymAnimEventHandler::TriggerPunchEffect);
    animator.OnEvent("TriggerPunchEffect2", &events, &GymAnimEventHandler::TriggerPunchEffect2);
    animator.OnEvent("Punch1SFX", &events, &GymAnimEventHandler::Punch1SFX);
    animator.OnEvent("Punch2SFX", &events, &GymAnimEventHandler::Punch2SFX);
    animator.OnEvent("Punch3SFX", &events, &GymAnimEventHandler::Punch3SFX);
    staged.events = events;
    return staged;
}

// The winner's pose that replaces the boxer once the super punch has landed.
Ref<Object> StageWinner(Object& gym, const Figure& figure, Vec3 spot) {
    Object& winner = gym.AddChild("GymWinner");
    const CharacterModel& model = SharedFigure(figure);
    CharacterRig rig = PlaceCharacter(winner, model);
    rig.root->transform().localPosition = spot;
    rig.root->transform().localRotation = FromEuler({0, TeacherFacing - 60, 0});
    Animator& animator = CastClips::Animate(rig, model.plan);
    animator.SetTrigger("Victory");
    effects::AddConfettiBurst(winner, spot + Vec3(0, 2.2f, 0)).Play();
    winner.Hide();
    return winner;
}

struct StagedGymUi {
    Ref<GymUiHandler> ui;
    Ref<Button> tapToPunch;
};

StagedGymUi StageGymScreens(Object& root, GymActivityManager& manager) {
    Object& canvas = AddScreenCanvas(root.world(), "GymCanvas", 4, &root);
    UiRect& all = FillChild(canvas, "GymUi");
    auto& ui = all.object().Add<GymUiHandler>();
    ui.canvasObject = all.object();

    // The prompt: play begins at once, so it only shows if a rule ever keeps it up.
    PanelParts prompt = Panel(all.object(), "Gym", Palette::Danger, {900, 700});
    prompt.root->object().name = "GymPlayPanel";
    ButtonParts later = PillButton(prompt.content->object(), "Later", Palette::Secondary, {360, 150});
    later.root->Place({0.5f, 0}, {0, 40}, later.root->Size());
    ui.playPanel = prompt.root->object();
    ui.laterBtn = later.button;

    // The bout's panel: the power bar across the top and the clock below it.
    UiRect& play = FillChild(all.object(), "GymPlay");
    ui.gamePlayPanel = play.object();

    UiRect& power = PlacedChild(play.object(), "PowerBar", {0.5f, 1}, {900, 150}, {0, -300});
    RoundBox(power, Palette::Paper, 60);
    SoftShadow(power, 60);
    UiRect& fist = PlacedChild(power.object(), "PowerIcon", {0, 0.5f}, {120, 120}, {80, 0});
    Text& fistGlyph = fist.object().Add<Text>();
    fistGlyph.text = "🥊";
    fistGlyph.fontSize = 96;
    MeterParts meter = ProgressBar(power.object(), {700, 80}, Palette::Reward, "POWER");
    meter.root->Place({0, 0.5f}, {160, 0}, meter.root->Size());
    meter.fill->SetFillAmount(0);
    ui.meterFillImage = meter.fill;
    ui.fillerImageBg = power.object();
    power.object().Hide();

    UiRect& clock = PlacedChild(play.object(), "Clock", {0.5f, 1}, {220, 220}, {0, -500});
    MeterParts ring = RingMeter(clock.object(), 200, Palette::Go, "30");
    ui.clockImage = ring.fill;
    ui.timerText = ring.label;
    ui.clock = clock.object();
    clock.object().Hide();

    UiRect& count = PlacedChild(play.object(), "Countdown", {0.5f, 0.5f}, {1000, 420}, {0, 120});
    Text& countText = count.object().Add<Text>();
    countText.text = "3";
    countText.fontSize = 300;
    // The numbers at full size; the word that follows them shrinks to stay on one line.
    countText.bestFit = true;
    countText.maxSize = 300;
    countText.minSize = 120;
    countText.outlineWidth = 12;
    countText.color = Palette::Reward;
    count.object().Add<TweenAnimation>();
    ui.countdownText = countText;
    count.object().Hide();

    // The start: a big button and what to do once it is pressed, under the thumb and below the
    // teacher, in a column left of the display's skip button.
    constexpr float StartColumnX = -160;
    UiRect& start = FillChild(play.object(), "TapToPunch");
    UiRect& hintPlate = PlacedChild(start.object(), "Hint", {0.5f, 0}, {700, 210}, {StartColumnX, 520});
    RoundBox(hintPlate, Palette::Ink.WithAlpha(0.78f), 50);
    Label(hintPlate, "Tap fast, anywhere!\nFill the POWER bar in time", 48, 26);
    ButtonParts tap = PillButton(start.object(), "Tap to punch!", Palette::Go, {640, 190});
    tap.root->object().name = "TapToPunchButton";
    tap.root->Place({0.5f, 0}, {StartColumnX, 200}, tap.root->Size());
    tap.button->onClick.Add(&manager, &GymActivityManager::StartActivity);
    ui.tapToPunch = start.object();
    start.object().Hide();
    return {ui, tap.button};
}

void StageGymActivity(Object& root) {
    World& world = root.world();
    const Figure figure = ChosenTeacher(world);
    // The template sits at the gym's interaction point; the bout takes the middle of the gym.
    Object& gym = root.AddChild("GymFloor");
    gym.transform().localPosition = -FloorPlan::Get().gym.trigger.center;

    BuildStand(gym, BagSpot);
    StagedBag bag = BuildBag(gym, BagSpot);
    StagedTeacher boxer = StageBoxer(gym, figure, TeacherSpot);

    auto& punches = boxer.root->Add<BagPunches>();
    punches.bag = bag.swing;
    punches.teacher = boxer.root->transform();
    punches.leftGlove = boxer.leftGlove;
    punches.rightGlove = boxer.rightGlove;
    boxer.animator->OnEvent("Punch1SFX", &punches, &BagPunches::Jab);
    boxer.animator->OnEvent("Punch2SFX", &punches, &BagPunches::Cross);
    boxer.animator->OnEvent("Punch3SFX", &punches, &BagPunches::Uppercut);
    boxer.root->Add<GymTeacherReactions>().animator = boxer.animator;

    Object& aura = gym.AddChild("PowerGain");
    aura.transform().localPosition = TeacherSpot + Vec3(0, 1.0f, 0);
    effects::AddSparkleLoop(aura, 0.8f);
    aura.Hide();

    Object& shotObject = gym.AddChild("GymShot");
    shotObject.transform().localPosition = ShotSpot;
    shotObject.transform().localRotation = LookRotation(ShotLook - ShotSpot);
    auto& shot = shotObject.Add<Shot>();
    shot.fieldOfView = ShotFieldOfView;
    shot.blendSeconds = 0;
    shot.blend = ShotBlend::Cut;

    auto& manager = root.Add<GymActivityManager>();
    manager.drainSpeed = MeterDrainPerSecond;
    manager.activityScore = GameData::ResultScore(world);
    manager.animator = boxer.animator;
    manager.powerGainParticle = aura;
    manager.activityCompletedPanel = StageWinner(gym, figure, TeacherSpot);

    StagedGymUi screens = StageGymScreens(root, manager);
    manager.gymUi = screens.ui;
    boxer.animator->OnEvent("OnFailAnimiationComplete", screens.ui.Get(), &GymUiHandler::OnFailAnimiationComplete);
    // The super punch lands on the bag too.
    boxer.animator->OnEvent("SuperPunchLands", &punches, &BagPunches::Super);
}

} // namespace

void RegisterGymTemplates(World& world) {
    world.RegisterTemplate("GymActivity", StageGymActivity);
}

} // namespace hr

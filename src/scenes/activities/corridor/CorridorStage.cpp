#include "scenes/activities/corridor/CorridorStage.h"

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "activities/outdoor/corridor/ActivitySpawner.h"
#include "activities/outdoor/corridor/BullyActivityManager.h"
#include "activities/outdoor/corridor/GraffitiActivityManager.h"
#include "activities/outdoor/corridor/NaughtyStudentInteractionController.h"
#include "activities/outdoor/corridor/SelectOptionBtn.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CastBones.h"
#include "art/cast/CharacterRig.h"
#include "art/clips/CastClips.h"
#include "art/clips/CorridorClips.h"
#include "art/effects/Confetti.h"
#include "art/effects/DizzyStars.h"
#include "art/effects/Dust.h"
#include "art/effects/EffectGroup.h"
#include "art/effects/GroundMarkers.h"
#include "art/props/CorridorProps.h"
#include "art/props/HandProps.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Panels.h"
#include "core/ContentTables.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/GameData.h"
#include "scenes/activities/corridor/CorridorLooks.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/world/FillRing.h"
#include "scenes/world/MarkerMakesWay.h"
#include "world/InteractionTrigger.h"

namespace hr {
namespace {

using Widgets::ButtonParts;

constexpr const char* BullyTemplate = "CorridorBully";
constexpr const char* VictimTemplate = "CorridorVictim";
constexpr const char* GloveTemplate = "CorridorGlove";
constexpr const char* SprayTemplate = "CorridorSpray";
constexpr const char* PowTemplate = "CorridorPow";
// Where the tussle cloud's root goes from the hit: the cloud itself boils about a metre above its root.
constexpr Vec3 PowCloudFromHit{0, -1.1f, 0.2f};
constexpr float PowCloudSeconds = 0.4f;

// The options sit under the display, so its skip button and its notices (no ad ready) stay in view.
constexpr int OptionsCanvasOrder = 5;
constexpr Vec3 RingSize{1.4f, 2.0f, 1.4f};
// The ring's badge, from its marker at the ring's near edge: low and to the side away from the
// graffiti, level with the ring's middle.
constexpr Vec3 MarkerBadgeAt{-1.0f, 1.0f, 0.35f};
constexpr Vec2 CalloutSize{430, 160};
constexpr float ShotFieldOfView = 60;

// A scene's own frame: the placement's position and facing; +z looks from where the teacher walks up
// towards the students.
struct Layout {
    school::Spot trigger;
    school::Spot teacher;
    Vec3 camera, lookAt;
    school::Spot gloveSpawn, gloveHit;
    Vec3 hit;
    school::Spot spraySpawn;
    school::Spot walkAway;
};

// The bully stands over the victim; both are seen side on from the teacher's approach, from a little
// to the teacher's right, so she does not hide the victim.
constexpr school::Spot BullySpot{{0.5f, 0, 0.8f}, 250};
constexpr school::Spot VictimSpot{{-0.5f, 0, 0.9f}, 70};
constexpr school::Spot VictimWalkAway{{-1.95f, 0, 1.4f}, 290};
const Layout BullyLayout{
    .trigger = {{0, 0, -2.0f}, 0},
    .teacher = {{-0.45f, 0, -1.5f}, 25},
    .camera = {0.8f, 2.05f, -4.6f},
    .lookAt = {-0.15f, -0.35f, 0.3f},
    .gloveSpawn = {{0.23f, 1.0f, -1.23f}, 5}, // on its box at the teacher's right hand
    .gloveHit = {{0.35f, 1.0f, 0.3f}, 5},
    .hit = {0.3f, 1.45f, 0.55f},
    .spraySpawn = {{-0.25f, 1.1f, -1.05f}, 28},
    .walkAway = {{1.3f, 0, 4.4f}, 12},
};

// The sprayer stands at the placement facing the wall. The shot looks down enough to set his picture
// on the wall above the question over the options.
const Layout GraffitiLayout{
    .trigger = {{0.3f, 0, -2.1f}, 0},
    .teacher = {{-0.7f, 0, -1.6f}, 20},
    .camera = {0.1f, 2.1f, -5.0f},
    .lookAt = {-0.15f, -0.7f, 0.4f},
    .gloveSpawn = {{-0.09f, 1.0f, -1.26f}, 6},
    .gloveHit = {{0, 1.0f, -0.45f}, 6},
    .hit = {-0.15f, 1.45f, -0.2f},
    .spraySpawn = {{-0.35f, 1.1f, -1.2f}, 19},
    .walkAway = {{-3.6f, 0, 0.2f}, 270},
};

// How far in front of the sprayer the wall's face is, from the floor plan's first wall.
float WallReach() {
    const GraffitiPlacement& wall = FloorPlan::Get().graffiti.front();
    return glm::dot(wall.wallPoint - wall.sprayer.position, wall.sprayer.Rotation() * Axis::Forward);
}

// The picture on the low wall: beside the sprayer, so the walking view and the scene's shot see it
// past him, and within the wall's height.
constexpr float GraffitiSide = 0.8f;
constexpr float GraffitiHeight = 0.8f;

Object& At(Object& parent, std::string name, const school::Spot& spot) {
    Object& o = parent.AddChild(std::move(name));
    o.transform().localPosition = spot.position;
    o.transform().localRotation = spot.Rotation();
    return o;
}

Animator& Perform(CharacterRig& rig, const CharacterModel& model, CorridorClips::Role role) {
    Animator& animator = CastClips::Animate(rig, model.plan);
    animator.SetController(CorridorClips::Controller(model.plan, role));
    return animator;
}

// Stars circle the head while the figure is dazed.
void AddKnockoutStars(const CharacterRig& rig, Animator& animator) {
    Object& head = rig.bones[CastBone::HeadIndex]->object();
    auto& stars = effects::AddDizzyStars(head, 0.2f);
    stars.seconds = 0;
    stars.wobble = head.transform();
    auto& cue = rig.root->Add<StateEffect>();
    cue.animator = animator;
    cue.state = "Knockout";
    cue.stars = stars;
}

// A thing to say over a head, as an emoji that bobs while the scene waits for the teacher.
void AddSign(Object& parent, Vec3 at, const std::string& emoji, Ref<CorridorScene> scene) {
    Object& sign = parent.AddChild("Sign");
    sign.transform().localPosition = at;
    auto& sprite = sign.Add<SpriteRenderer>(effects::EmojiIcon(emoji), 0.42f);
    sprite.faceCamera = true;
    auto& bob = sign.Add<WaitingSign>();
    bob.scene = scene;
}

// The ring the teacher stands on to start the scene, with its marker and icon.
Object& AddDwellTrigger(Object& parent, const school::Spot& spot, const std::string& icon) {
    Object& dwell = At(parent, "InteractionTrigger", spot);
    auto& box = dwell.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = RingSize;
    box.center = {0, RingSize.y * 0.5f, 0};
    auto ring = AddFilledGroundRing(dwell, "DwellRing", Palette::Go);
    // A short marker at the ring's near edge with its badge low beside the ring, so that from the
    // follow camera neither hides the students or what they did to the wall.
    auto& marker = effects::AddEntranceMarker(dwell, {0, 0, -0.35f}, effects::EmojiIcon(icon), Palette::Danger);
    marker.arrowHeight = 0.55f;
    marker.badgeAt = MarkerBadgeAt;
    MakeWayForPlayer(dwell, marker);
    auto& trigger = dwell.Add<InteractionTrigger>();
    trigger.fill = ring.fill;
    trigger.canvasIndicator = ring.object.transform();
    return dwell;
}

// While the response's spray can is out, the teacher holds it out in the right hand and sprays: the
// can follows the hand, keeping the aim the response gave it.
class SprayInHand : public Component {
public:
    Ref<Object> scene;   // where the response puts the can
    Ref<Transform> grip; // in the teacher's right fist
    Ref<Animator> teacher;
    float fadeSeconds = 0.2f;

protected:
    void OnLateFrame() override {
        Object* can = HeldCan();
        if (bool spraying = can != nullptr; spraying != spraying_) {
            spraying_ = spraying;
            if (teacher) teacher->CrossFade(spraying ? "SprayAt" : "Idle", fadeSeconds);
        }
        if (can && grip) can->transform().SetPosition(grip->Position());
    }

private:
    Object* HeldCan() const {
        if (!scene) return nullptr;
        for (const auto& child : scene->Children())
            if (child->name == SprayTemplate && child->ActiveSelf()) return child.get();
        return nullptr;
    }
    bool spraying_ = false;
};

// The scene's own shot and the teacher in it, both hidden until the scene begins.
void AddShotAndTeacher(Object& root, CorridorScene& scene, NaughtyStudentInteractionController& options,
                       const Layout& layout) {
    Object& stage = root.AddChild("ActivityCamera");
    stage.Hide();
    scene.activityCamera = stage;

    Object& target = stage.AddChild("LookAt");
    target.transform().localPosition = layout.lookAt;
    Object& lens = stage.AddChild("VirtualCamera");
    lens.transform().localPosition = layout.camera;
    auto& shot = lens.Add<Shot>();
    shot.lookAt = target.transform();
    shot.fieldOfView = ShotFieldOfView;
    shot.blendSeconds = 0.7f;
    scene.virtualCamera = lens;

    const auto male = GameData::Flag(root.world(), GameData::IsTeacherMale);
    const CharacterModel& model = SharedFigure(male && male->GetValue() ? Cast::MaleTeacher() : Cast::FemaleTeacher());
    Object& teacherSpot = At(stage, "Teacher", layout.teacher);
    CharacterRig rig = PlaceCharacter(teacherSpot, model);
    options._teacher = Perform(rig, model, CorridorClips::Role::Teacher);
    Object& grip = rig.bones[CastBone::HandRIndex]->object().AddChild("CanGrip");
    grip.transform().localPosition = HandGrip(model.plan, 1);
    auto& hold = stage.Add<SprayInHand>();
    hold.scene = root;
    hold.grip = grip.transform();
    hold.teacher = options._teacher;

    Object& confetti = stage.AddChild("Confetti");
    confetti.transform().localPosition = layout.teacher.position + Vec3(0, 1.2f, 0.4f);
    auto& burst = effects::AddConfettiBurst(confetti);
    burst.playOnShow = true;
    confetti.Hide();
    options.confetti = confetti;
}

std::shared_ptr<const CalloutInfoData> Callouts() {
    static const auto data = [] {
        auto made = std::make_shared<CalloutInfoData>();
        made->positiveMessages = {"Ha! Serves them right!", "Yes! Do it!", "Teach them a lesson!", "Go on, teacher!",
                                  "That'll show them!"};
        made->negativeMessages = {"Boring...", "Again? Yawn.", "They'll be back tomorrow", "The principal is busy..."};
        return made;
    }();
    return data;
}

// One response: its button on the left and a callout bubble on the right of its row.
Ref<SelectOptionBtn> AddOption(Object& rows, std::string name, ButtonParts parts, float y, Ref<Text>& callout,
                               Color bubble) {
    parts.root->object().name = std::move(name);
    parts.root->Place({0.5f, 0}, {-225, y}, parts.root->Size());
    auto& option = parts.root->object().Add<SelectOptionBtn>();
    option.button = parts.button;
    option.txt = parts.label;
    Widgets::BubbleParts words = Widgets::SpeechBubble(rows, "", CalloutSize, Widgets::TailSide::Beside, true);
    words.root->Place({0.5f, 0}, {300, y + 10}, CalloutSize);
    if (auto* face = words.root->object().GetInChildren<Image>(true)) face->color = bubble;
    callout = words.text;
    return option;
}

// The three responses over the bottom of the screen, under a question.
void AddOptions(Object& root, NaughtyStudentInteractionController& options) {
    Object& canvas = AddScreenCanvas(root.world(), "CorridorOptions", OptionsCanvasOrder, &root);
    canvas.Hide();
    options.canvas = canvas;

    UiRect& ask = Widgets::PlacedChild(canvas, "Question", {0.5f, 0}, {900, 130}, {0, 1130});
    Widgets::RoundBox(ask, Palette::Paper, 60);
    Text& question = Widgets::Label(ask, "How will you deal with this?", 60, 24);
    // Ink on paper needs no outline.
    question.color = Palette::Ink;
    question.outlineWidth = 0;

    ButtonParts principal = Widgets::PillButton(canvas, "Principal's office", Palette::Secondary, {560, 160});
    ButtonParts punch = Widgets::PillButton(canvas, "Boxing glove!", Palette::Danger, {560, 160});
    ButtonParts spray = Widgets::AdButton(canvas, "Spray them!", {560, 160}, Palette::Go);
    Widgets::MatchLabelSizes({principal.label, punch.label, spray.label});
    // Above the display's skip button, which stays in the bottom corner while the scene runs, with
    // room for the last callout's tail.
    options.btn1 = AddOption(canvas, "OptionPrincipal", principal, 890, options.negativeInfo, Palette::Paper);
    options.btn2 = AddOption(canvas, "OptionPunch", punch, 700, options.positiveInfo1, Palette::Paper);
    options.btn3 = AddOption(canvas, "OptionSpray", spray, 510, options.positiveInfo2, Palette::Paper);
    options.btn3->isRadBtn = true;
    options.infoData = Callouts();
}

// "Well handled!" on the floor between the teacher's feet and the skip button once the response has
// played: the top of the screen is where the hit's burst and the dizzy stars still show.
void AddHandledBanner(Object& root, NaughtyStudentInteractionController& options) {
    Object& canvas = AddScreenCanvas(root.world(), "CorridorHandled", OptionsCanvasOrder, &root);
    canvas.Hide();
    UiRect& banner = Widgets::PlacedChild(canvas, "Banner", {0.5f, 0}, {820, 170}, {0, 640});
    Widgets::SoftShadow(banner, 60);
    Widgets::RoundBox(banner, Palette::Go, 70);
    Text& words = Widgets::Label(banner, "Well handled! ✅", 90, 20);
    words.color = Palette::White;
    // Gone again by the time the completion panel is asked for, so the two never overlap.
    banner.object().Add<PopIn>().keepSeconds = NaughtyStudentInteractionController::CompletedShowSeconds;
    options.interactionCompleted = canvas;
}

void FillOptions(Object& root, NaughtyStudentInteractionController& options, const Layout& layout) {
    options.sprayPrefab = SprayTemplate;
    options.glovePrefab = GloveTemplate;
    options.powVFXprefab = PowTemplate;
    options.spraySpawn = At(root, "SpraySpawn", layout.spraySpawn).transform();
    options.gloveSpawn = At(root, "GloveSpawn", layout.gloveSpawn).transform();
    options.gloveHit = At(root, "GloveHit", layout.gloveHit).transform();
    options.hitVFXSpawn = At(root, "HitSpawn", {layout.hit, 0}).transform();
    options.studentWalkAway = At(root, "StudentWalkAway", layout.walkAway).transform();
    options.resultScore = GameData::ResultScore(root.world());
    AddOptions(root, options);
    AddHandledBanner(root, options);
}

// --- The templates ---

void StageStudent(Object& root, const Figure& figure, CorridorClips::Role role, bool dizzy) {
    const CharacterModel& model = SharedFigure(figure);
    CharacterRig rig = PlaceCharacter(root, model);
    Animator& animator = Perform(rig, model, role);
    if (dizzy) AddKnockoutStars(rig, animator);
}

Figure RandomVictim(World& world) {
    std::uniform_int_distribution<int> kid(0, Cast::KidCount() - 1);
    return Cast::Kid(kid(world.Rng()), 0);
}

void StageBullyScene(Object& root) {
    auto& scene = root.Add<BullyActivityManager>();
    auto& options = root.Add<NaughtyStudentInteractionController>();
    scene.naughtyStudentInteractionController = options;
    Object& spawned = root.AddChild("Spawned");
    scene.SpawnedObject = spawned.transform();
    scene.bullyPrefab = BullyTemplate;
    scene.victimPrefab = VictimTemplate;
    scene.bullySpawn = At(root, "BullySpawn", BullySpot).transform();
    scene.victimSpawn = At(root, "VictimSpawn", VictimSpot).transform();
    scene.victimWalkAway = At(root, "VictimWalkAway", VictimWalkAway).transform();
    scene.interactionTrigger = AddDwellTrigger(root, BullyLayout.trigger, "👊");
    AddSign(root, BullySpot.position + Vec3(0, 1.75f, 0), "💢", scene);
    AddSign(root, VictimSpot.position + Vec3(0, 1.6f, 0), "😭", scene);
    AddShotAndTeacher(root, scene, options, BullyLayout);
    FillOptions(root, options, BullyLayout);
}

void StageGraffitiScene(Object& root) {
    auto& scene = root.Add<GraffitiActivityManager>();
    auto& options = root.Add<NaughtyStudentInteractionController>();
    scene.naughtyStudentInteractionController = options;
    scene.SpawnedObjects = root.AddChild("Spawned").transform();

    // The wall's picture, just off its face.
    const float reach = WallReach();
    Object& wall = root.AddChild("Graffiti");
    wall.transform().localPosition = {GraffitiSide, FloorPlan::Get().graffiti.front().wallPoint.y, reach - 0.015f};
    auto& picture = wall.Add<SpriteRenderer>();
    picture.height = GraffitiHeight;
    scene.graffitiSpriteRenderer = picture;
    scene.graffitiTextures = props::GraffitiPictures();
    StageSplats(root, reach);

    // The sprayer, can in hand.
    const CharacterModel& model = SharedFigure(Cast::Sprayer());
    CharacterRig rig = PlaceCharacter(root, model);
    scene.graffitiArtist = rig.root;
    scene.graffitiArtistAnimator = Perform(rig, model, CorridorClips::Role::Sprayer);
    AddKnockoutStars(rig, *scene.graffitiArtistAnimator);
    Object& hand = rig.bones[CastBone::HandRIndex]->object();
    Object& can = hand.AddChild("SprayCan");
    can.transform().localPosition = HandGrip(model.plan, 1);
    can.Add<MeshRenderer>(Mesh::Make(props::SprayCan(Palette::ClothPink)), Material::Lit());
    auto& canBox = can.Add<BoxCollider>();
    canBox.size = {0.06f, 0.18f, 0.06f};
    canBox.center = {0, 0.02f, 0};
    auto& body = can.Add<Rigidbody>();
    body.useGravity = false;
    body.SetKinematic(true);
    scene.sprayRigidBody = body;

    // The paint mist between the can and the wall.
    Object& mist = root.AddChild("SprayFX");
    mist.transform().localPosition = {0.15f, 1.05f, 0.3f};
    mist.transform().localRotation = FromEuler({100, 35, 0}); // down and across at the picture
    AddPaintMist(mist, Palette::ClothPink, Palette::ClothTeal);
    scene.sprayFX = mist;

    scene.interactionTrigger = AddDwellTrigger(root, GraffitiLayout.trigger, "🎨");
    AddSign(root, Vec3(0, 1.75f, 0), "😈", scene);
    AddShotAndTeacher(root, scene, options, GraffitiLayout);
    FillOptions(root, options, GraffitiLayout);
}

// The boxing glove's box stays on its stand where the glove set off, and its spring stretches from
// the box's mouth to the back of the flying glove.
class GloveOnSpring : public Component {
public:
    Ref<Transform> box, spring;
    // The back of the glove's cuff, in the glove's own frame.
    Vec3 cuff{0};

protected:
    void OnStarted() override {
        // The glove is sent off from the scene's spawn point; it has not moved yet when it starts.
        Object* parent = object().Parent();
        Object* spawn = parent ? parent->Find("GloveSpawn") : nullptr;
        const Transform& from = spawn ? spawn->transform() : transform();
        facing_ = from.Rotation();
        anchor_ = from.Position() + facing_ * cuff; // the box's mouth, just behind the waiting glove
        anchored_ = true;
    }
    void OnLateFrame() override {
        if (!anchored_ || !box || !spring) return;
        box->SetPosition(anchor_);
        box->SetRotation(facing_);
        const Vec3 end = transform().Position() + transform().Rotation() * cuff;
        const Vec3 reach = end - anchor_;
        const float length = glm::length(reach);
        spring->SetPosition(anchor_);
        spring->SetRotation(length > 1e-4f ? LookRotation(reach / length) : facing_);
        spring->localScale = {1, 1, std::max(length, 0.01f)};
    }

private:
    Vec3 anchor_{0};
    Quat facing_{1, 0, 0, 0};
    bool anchored_ = false;
};

void StageGlove(Object& root) {
    constexpr float Size = 1.8f;
    Object& glove = root.AddChild("Glove");
    glove.transform().localScale = Vec3(Size);
    glove.Add<MeshRenderer>(Mesh::Make(props::BoxingGlove(Palette::Danger)), Material::Lit());
    Object& spring = root.AddChild("Spring");
    spring.Add<MeshRenderer>(Mesh::Make(props::GloveSpring()), Material::Lit());
    // The box stands on the floor under the glove's start; both scenes start it this high.
    constexpr float StartHeight = 1.0f;
    Object& box = root.AddChild("SpringBox");
    box.Add<MeshRenderer>(Mesh::Make(props::SpringBox(Palette::Secondary, StartHeight)), Material::Lit());
    auto& reach = root.Add<GloveOnSpring>();
    reach.box = box.transform();
    reach.spring = spring.transform();
    reach.cuff = {0, 0, -0.1f * Size};
}

void StageSpray(Object& root) {
    Object& can = root.AddChild("Can");
    can.transform().localScale = Vec3(1.8f);
    can.Add<MeshRenderer>(Mesh::Make(props::SprayCan(Palette::ClothGreen)), Material::Lit());
    Object& mist = can.AddChild("Mist");
    mist.transform().localPosition = {0, 0.11f, 0.03f};
    // Tipped a little down from the teacher's outstretched hand, at a student's face.
    mist.transform().localRotation = FromEuler({102, 0, 0});
    // A long jet: it must reach the student a couple of metres off.
    ParticleSystem& jet = AddPaintMist(mist, Palette::ClothGreen, Palette::ClothYellow);
    jet.speed = {2.6f, 3.4f};
    jet.drag = 0.8f;
    jet.ratePerSecond = 110;
}

void StagePow(Object& root) {
    Object& burst = root.AddChild("Burst");
    auto& sprite = burst.Add<SpriteRenderer>(props::PowPicture(), 0.7f);
    sprite.faceCamera = true;
    burst.Add<PopIn>().keepSeconds = 0.9f;
    // A short boil of the tussle cloud round the hit itself, a little below and behind the burst so it
    // frames it. It starts as the burst is shown: a system played before then would be reset.
    effects::EffectGroup& cloud = effects::AddTussleCloud(root, PowCloudFromHit);
    for (ParticleSystem* part : cloud.object().GetAllInChildren<ParticleSystem>(true)) {
        part->playOnShow = true;
        part->looping = false;
        part->duration = PowCloudSeconds;
    }
    root.Add<SelfDestruct>().seconds = 1.6f;
}

} // namespace

void RegisterCorridorTemplates(World& world) {
    world.RegisterTemplate(BullySceneTemplate, StageBullyScene);
    world.RegisterTemplate(GraffitiSceneTemplate, StageGraffitiScene);
    world.RegisterTemplate(BullyTemplate,
                           [](Object& root) { StageStudent(root, Cast::Bully(), CorridorClips::Role::Bully, true); });
    world.RegisterTemplate(VictimTemplate, [](Object& root) {
        StageStudent(root, RandomVictim(root.world()), CorridorClips::Role::Victim, false);
    });
    world.RegisterTemplate(GloveTemplate, StageGlove);
    world.RegisterTemplate(SprayTemplate, StageSpray);
    world.RegisterTemplate(PowTemplate, StagePow);
}

StagedCorridor StageCorridorScenes(Object& sceneRoot) {
    World& world = sceneRoot.world();
    const FloorPlan& plan = FloorPlan::Get();
    Object& root = sceneRoot.AddChild("CorridorScenes");
    auto& spawner = root.Add<ActivitySpawner>();
    spawner.isTutorialShown = GameData::Flag(world, GameData::IsTutorialFinish);
    spawner.isLockedTutorial = GameData::Flag(world, GameData::IsLockTutorialComplete);
    spawner.IsIntroFTUE = GameData::Flag(world, GameData::IsIntroFTUE);
    spawner.TutorialCount = GameData::Count(world, GameData::TutorialCount);
    spawner.bullyActivityPrefab = BullySceneTemplate;
    spawner.graffitiActivityPrefab = GraffitiSceneTemplate;

    Object& placements = root.AddChild("Placements");
    auto place = [&](const std::string& name, const school::Spot& spot) {
        return Ref<Transform>(At(placements, name, spot).transform());
    };
    for (std::size_t i = 0; i < plan.indoorBully.size(); ++i)
        spawner.interiorSpawnPlacements.push_back(place("InteriorPlacement" + std::to_string(i), plan.indoorBully[i]));
    for (std::size_t i = 0; i < plan.outdoorBully.size(); ++i)
        spawner.exteriorSpawnPlacements.push_back(place("ExteriorPlacement" + std::to_string(i), plan.outdoorBully[i]));
    for (std::size_t i = 0; i < plan.graffiti.size(); ++i)
        spawner.graffitiSpawnPlacements.push_back(
            place("GraffitiPlacement" + std::to_string(i), plan.graffiti[i].sprayer));

    StagedCorridor staged;
    staged.spawner = spawner;
    if (ActivitySpawner::TutorialGraffitiPlacement < int(spawner.graffitiSpawnPlacements.size()))
        staged.tutorialGraffiti = spawner.graffitiSpawnPlacements[ActivitySpawner::TutorialGraffitiPlacement];
    if (ActivitySpawner::TutorialExteriorPlacement < int(spawner.exteriorSpawnPlacements.size()))
        staged.tutorialBully = spawner.exteriorSpawnPlacements[ActivitySpawner::TutorialExteriorPlacement];
    return staged;
}

} // namespace hr

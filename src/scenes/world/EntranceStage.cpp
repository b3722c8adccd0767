#include "scenes/world/EntranceStage.h"

#include <algorithm>
#include <string>

#include "art/Palette.h"
#include "art/effects/GroundMarkers.h"
#include "art/effects/GuideLine.h"
#include "art/effects/Sparkles.h"
#include "art/school/SchoolModel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Clip.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shot.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldText.h"
#include "scenes/GameData.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/world/FillRing.h"
#include "scenes/world/MarkerMakesWay.h"
#include "world/ClassDoorHandler.h"
#include "world/ClassLockManager.h"
#include "world/EnterClass.h"
#include "world/IneractionActivity.h"
#include "world/InteractionTrigger.h"
#include "world/NavmeshPathDraw.h"

namespace hr {
namespace {

// What marks each classroom's door, in class order.
constexpr const char* ClassIcons[] = {"🎨", "📐", "🪐", "🧪", "🏛", "🌍"};
constexpr int IconPixels = 150;
// A door marker's badge: smaller and lower than an outdoor one's, under the height of the door's sign,
// shifted along the corridor away from it, and out towards the corridor's middle, clear of a leaf
// that stands open.
constexpr float DoorBadgeHeight = 1.9f;
constexpr float DoorBadgeScale = 0.75f;
constexpr float DoorBadgeShift = 0.5f;
constexpr float DoorBadgeOut = 0.45f;

// How far the leaves swing into the room (the left leaf turns this way, the right the other), and how
// long they take.
constexpr float LeafOpenDegrees = -105;
constexpr float LeafSwingSeconds = 0.8f;

// The unlock's shot, in the door's frame with +x towards the door's sign: from high in the corridor
// on the side away from the sign, looking down past the teacher's shoulder, so the padlock, the whole
// door and the sign beyond it read; the leaves are seen swinging in past the lock.
constexpr Vec3 UnlockShotAt{-3.1f, 3.5f, 3.5f};
constexpr Vec3 UnlockShotLooksAt{1.05f, 1.45f, 0.2f};
constexpr float UnlockShotFieldOfView = 52;
// The framing above holds a sign this wide; a longer name's sign reaches further into the corridor,
// towards the lens, and the shot steps back along its line of sight to keep the whole name in.
constexpr float UnlockShotSignWidth = 1.1f;
constexpr float UnlockShotBackPerMetre = 3.4f;
constexpr float UnlockShotBlendSeconds = 0.5f;

// Where the cooldown ring lies, in the entrance's frame, and how wide it is.
constexpr float CooldownInner = 0.55f;
constexpr float CooldownOuter = 0.82f;

// The key slides into the padlock and turns a quarter; the padlock shivers and springs open. Both
// are keyed in the padlock's frame, the key riding on the padlock.
std::shared_ptr<AnimatorController> KeyTurn(Vec3 keyhole) {
    // Turned so the shaft (its +x) points into the lock, along the door's -z.
    constexpr float Yaw = 90;
    const Vec3 out = keyhole + Vec3(0, 0, 0.45f);
    const Vec3 in = keyhole + Vec3(0, 0, 0.16f);
    auto clip = std::make_shared<Clip>("Turn", 1.2f);
    clip->Move("", {{0, out}, {0.55f, in, Ease::OutCubic}, {1.2f, in}});
    clip->Rotate("",
                 {{0, {0, Yaw, 0}}, {0.6f, {0, Yaw, 0}}, {0.95f, {90, Yaw, 0}, Ease::OutBack}, {1.2f, {90, Yaw, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Turn", clip);
    return controller;
}

std::shared_ptr<AnimatorController> PadlockSpring(Vec3 at) {
    auto clip = std::make_shared<Clip>("Spring", 0.9f);
    clip->Rotate("", {{0, {0, 0, 0}},
                      {0.12f, {0, 0, 10}},
                      {0.24f, {0, 0, -10}},
                      {0.36f, {0, 0, 6}},
                      {0.48f, {0, 0, 0}},
                      {0.9f, {-25, 0, 18}, Ease::OutBack}});
    clip->Move(
        "",
        {{0, at}, {0.48f, at}, {0.6f, at + Vec3(0, 0.05f, 0.02f), Ease::OutQuad}, {0.9f, at + Vec3(0, -0.06f, 0.04f)}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Spring", clip);
    return controller;
}

Animator& StillAnimator(Object& o, std::shared_ptr<AnimatorController> controller) {
    auto& animator = o.Add<Animator>();
    animator.SetController(std::move(controller));
    animator.SetEnabled(false);
    return animator;
}

// The same leaf, drawn again swung open: the door's open form.
Object& OpenLeaf(Object& openDoor, const Object& leaf, float yaw) {
    Object& copy = openDoor.AddChild(leaf.name);
    copy.transform().localPosition = leaf.transform().localPosition;
    copy.transform().localRotation = FromEuler({0, yaw, 0});
    if (auto* drawn = leaf.Get<MeshRenderer>()) copy.Add<MeshRenderer>(drawn->mesh, drawn->SharedMaterial());
    return copy;
}

// The door's moving parts, as the door handler plays them.
void StageDoor(ClassDoorHandler& handler, const StagedDoor& door, ClassName name, Vec3 signAt, float signWidth) {
    Object& closed = *door.door;
    Object& open = closed.Parent()->AddChild(closed.name + "Open");
    open.transform().localPosition = closed.transform().localPosition;
    open.transform().localRotation = closed.transform().localRotation;
    OpenLeaf(open, *door.leftLeaf, LeafOpenDegrees);
    OpenLeaf(open, *door.rightLeaf, -LeafOpenDegrees);
    open.Hide();

    // The padlock hangs on the chain and the key turns in the padlock: all three drop together.
    door.padlock->SetParent(door.chain.Get(), true);
    door.key->SetParent(door.padlock.Get(), true);
    const Vec3 keyhole{0, -0.09f, 0.055f}; // on the padlock's face

    handler.className = name;
    handler.closeDoor = closed;
    handler.openDoor = open;
    handler.chainLock = door.chain;
    handler.lockObject = door.padlock;
    handler.key = door.key;
    handler.doorLeft = door.leftLeaf;
    handler.doorRight = door.rightLeaf;
    auto swing = [](DoorSwing& s, Object& leaf, float yaw) {
        s.leaf = leaf.transform();
        s.openEuler = {0, yaw, 0};
        s.seconds = LeafSwingSeconds;
    };
    swing(handler.doorLeftAnimator, *door.leftLeaf, LeafOpenDegrees);
    swing(handler.doorRightAnimator, *door.rightLeaf, -LeafOpenDegrees);
    StillAnimator(*door.key, KeyTurn(keyhole));
    StillAnimator(*door.padlock, PadlockSpring(door.padlock->transform().localPosition));
    door.key->Hide();

    // Glints round the padlock while it springs, and a flash as the chain drops.
    Object& glints = closed.AddChild("OnLock");
    glints.transform().localPosition = door.chain->transform().localPosition;
    effects::AddSparkleLoop(glints, 0.3f);
    glints.Hide();
    handler.OnLock = glints;
    Object& flash = closed.AddChild("OpenDoorParticles");
    flash.transform().localPosition = door.chain->transform().localPosition;
    effects::AddSparkleBurst(flash).playOnShow = true;
    flash.Hide();
    handler.OpenDoorParticles = flash;

    // Doors on either side of the corridor hang their signs on either side of the doorway.
    const Vec3 towardsSign{closed.transform().InverseTransformPoint(signAt).x >= 0 ? 1.0f : -1.0f, 1, 1};
    Object& shot = closed.AddChild("UnlockShot");
    const float stepBack = std::max(signWidth - UnlockShotSignWidth, 0.0f) * UnlockShotBackPerMetre;
    const Vec3 shotAt = UnlockShotAt - glm::normalize(UnlockShotLooksAt - UnlockShotAt) * stepBack;
    shot.transform().localPosition = shotAt * towardsSign;
    shot.transform().localRotation = LookRotation((UnlockShotLooksAt - shotAt) * towardsSign);
    auto& view = shot.Add<Shot>();
    view.fieldOfView = UnlockShotFieldOfView;
    view.blendSeconds = UnlockShotBlendSeconds;
    shot.Hide();
    handler.unlockCam = shot;
}

// The ring on the floor that fills while the entrance rests after a class.
void StageCooldown(EnterClass& entrance, Object& entranceObject, Color classColour) {
    auto cooldown = AddFilledGroundRing(entranceObject, "Cooldown", classColour);
    cooldown.ring.innerRadius = CooldownInner;
    cooldown.ring.outerRadius = CooldownOuter;
    cooldown.object.Hide();
    entrance.canvas = cooldown.object;
    entrance.Filler = cooldown.fill;
}

} // namespace

StagedEntrances StageEntrances(Object& sceneRoot, const StagedSchool& school) {
    World& world = sceneRoot.world();
    const FloorPlan& plan = FloorPlan::Get();
    auto nameClass = GameData::NameClass(world);
    StagedEntrances staged;
    for (std::size_t i = 0; i < school.entrances.size(); ++i) {
        const StagedEntrance& e = school.entrances[i];
        const ClassName name = AllClasses[i];
        const Color colour = plan.school.classrooms[i].color;
        Object& entrance = *e.entrance;

        auto& door = entrance.Add<ClassDoorHandler>();
        const school::DoorPlan& doorway = plan.school.classrooms[i].door;
        StageDoor(door, e.door, name,
                  doorway.sill.position + school::SignPastDoor(doorway) + Vec3(0, school::DoorSignHeight, 0),
                  school::DoorSignWidth(plan.school.classrooms[i].theme));

        auto icon = PaintText(ClassIcons[i], {.fontSize = 110, .wrap = false}, {}, IconPixels, IconPixels);
        auto& marker = effects::AddEntranceMarker(*e.entranceParticle, Vec3(0), icon, colour);
        // The badge leans away from the door's sign and keeps below it, so seen along the corridor
        // either way, even from the gate, it never covers the room's name; and it hangs far enough out
        // that the leaf swung open on its side never hides it.
        const Vec3 awayFromSign = -glm::normalize(school::SignPastDoor(doorway));
        const Vec3 intoCorridor = doorway.sill.Rotation() * Axis::Forward;
        marker.badgeAt = Vec3(0, DoorBadgeHeight, 0) + e.entranceParticle->transform().InverseTransformDirection(
                                                           awayFromSign * DoorBadgeShift + intoCorridor * DoorBadgeOut);
        marker.badgeScale = DoorBadgeScale;
        MakeWayForPlayer(entrance, marker);

        auto& rule = entrance.Add<EnterClass>();
        rule.Name = name;
        rule.PlayerStandPoint = e.standPoint->transform();
        rule.ActivityHolder = e.activityHolder->transform();
        rule.EntranceParticle = e.entranceParticle->transform();
        rule.NameClass = nameClass;
        rule.IsLockTutorial = GameData::Flag(world, GameData::IsLockTutorialComplete);
        rule.IsIntroFTUE = GameData::Flag(world, GameData::IsIntroFTUE);
        StageCooldown(rule, entrance, colour);

        // The science room is where every player starts: its door stands open from the first frame.
        if (name == ClassName::Science)
            door.OpenTheDoor();
        else
            door.CloseTheDoor();
        staged.entrances[i] = rule;
        staged.doors[i] = door;
    }
    return staged;
}

void StageClassLocks(Object& sceneRoot) {
    sceneRoot.AddChild("ClassLockManager").Add<ClassLockManager>();
}

std::vector<Ref<IneractionActivity>> StageInteractionPoints(const StagedSchool& school, Ref<Transform> player) {
    struct Point {
        Ref<Object> object;
        Activities activity;
        const char* icon;
    };
    const Point points[] = {{school.gym, Activities::GymActivity, "🥊"},
                            {school.football, Activities::FootballActivity, "⚽"},
                            {school.basketball, Activities::PlayBasketBall, "🏀"},
                            {school.cycling, Activities::Cycling, "🚲"}};
    std::vector<Ref<IneractionActivity>> staged;
    for (const Point& p : points) {
        if (!p.object) continue;
        IneractionActivity& activity = StageInteractionPoint(*p.object, p.activity, p.icon, player);
        if (activity.isBasketBallGame) activity.BasketBallCort = school.basketballCourt;
        staged.push_back(activity);
    }
    return staged;
}

IneractionActivity& StageInteractionPoint(Object& point, Activities activityName, const char* icon,
                                          Ref<Transform> player) {
    World& world = point.world();
    // The dwell trigger hides itself while the activity stands under the point, so it is a child.
    auto* pointTrigger = point.Get<BoxCollider>();
    Object& dwell = point.AddChild("InteractionTrigger");
    auto& box = dwell.Add<BoxCollider>();
    box.isTrigger = true;
    if (pointTrigger) {
        box.size = pointTrigger->size;
        box.center = pointTrigger->center;
        pointTrigger->SetEnabled(false);
    }
    // Green on the marker's yellow, so the filling arc stands out from the ring it lies in.
    auto ring = AddFilledGroundRing(dwell, "DwellRing", Palette::Go);
    auto picture = PaintText(icon, {.fontSize = 110, .wrap = false}, {}, IconPixels, IconPixels);
    auto& marker = effects::AddEntranceMarker(dwell, Vec3(0), picture, Palette::Reward);
    MakeWayForPlayer(dwell, marker);

    auto& trigger = dwell.Add<InteractionTrigger>();
    trigger.fill = ring.fill;
    trigger.canvasIndicator = ring.object.transform();

    auto& activity = point.Add<IneractionActivity>();
    activity.ActivityName = activityName;
    activity.InteractionTrigger = trigger;
    activity.Player = player;
    activity.IsIntroFTUE = GameData::Flag(world, GameData::IsIntroFTUE);
    activity.IsGymActivity = activityName == Activities::GymActivity;
    activity.isBasketBallGame = activityName == Activities::PlayBasketBall;
    return activity;
}

NavmeshPathDraw& AddNavmeshGuide(Object& parent, Ref<Transform> destination) {
    LineRenderer& line = effects::AddGuideLine(parent, {});
    auto& guide = line.object().Add<NavmeshPathDraw>();
    guide.destination = destination;
    guide.Draw();
    return guide;
}

} // namespace hr

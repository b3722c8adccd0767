// The runtime on its own: a small yard played by touch. The player drags a pad to walk a figure into a
// ring, presses the button that appears, knocks a ball by tapping it, and watches a child walk to a
// flag and wave, with a clip event telling when the wave peaks.

#include <fmt/format.h>

#include "Player.h"
#include "Scenario.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CastBones.h"
#include "art/cast/CharacterRig.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ThirdPersonController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiWidget.h"

namespace hr::playtest {
namespace {

// Builds a small scene in code and plays it through touches on the screen, so that input,
// triggers, physics, navigation and animation events are tried together. BuildYard makes the
// objects and wires the rule components to one another by reference, and UseYard makes the yard
// the first scene. Control runs along a chain: DragPad writes the walker's input, Ring shows the
// button, the button calls Child::Go, arrival starts the wave, and the clip's event comes back to
// Child::Waved. The scenario has to keep that order, since the button stays hidden until the ring
// is entered, and it polls the components' flags and counters to know when to go on.
constexpr Vec3 WalkerStart{-1.3f, 0, -1.4f};
constexpr Vec3 RingCentre{1.4f, 0, 1.3f};
constexpr Vec3 BallStart{-1.5f, 0.35f, 1.6f};
constexpr Vec3 ChildStart{1.5f, 0, -1.2f};
constexpr Vec3 FlagSpot{-1.2f, 0, 3.8f};
// The crate stands in both walkers' way. The straight line from ChildStart to FlagSpot is at x =
// 0.636 when z = 0.4, inside the crate's right side at 0.7, so moving any of these points can take
// the detour out of the test.
constexpr Vec3 CratePosition{0.1f, 0.6f, 0.4f};
constexpr Vec3 PillarPosition{2.3f, 0.8f, 4.4f};

// Says what to do next, as the yard's rules move on.
class Guide : public Component {
public:
    Ref<Text> line;
    void Say(const char* text) {
        if (line) line->text = text;
    }
};

// A pad over the lower screen: dragging on it is a stick for the walker.
class DragPad : public UiWidget {
public:
    Ref<CharacterInput> input;
    // Drag distance that counts as a full push; the scenario's 150 pixel drags give 150 / 160,
    // about 0.94.
    float fullPushPixels = 160;

private:
    void OnDrag(const PointerEvent& e) override {
        if (!input) return;
        // Measured from where the finger went down, not from the pad's centre, so a drag can start
        // anywhere on the pad.
        Vec2 push = (e.position - e.pressPosition) / fullPushPixels;
        // Beyond a full push only the direction counts: a 320 pixel drag gives length 1, not 2.
        // Shorter drags keep their length.
        if (glm::length(push) > 1) push = glm::normalize(push);
        input->move = push;
    }
    void OnPointerUp(const PointerEvent&) override {
        // The input holds its last value between drag events, so without this reset the push would
        // outlast the touch.
        if (input) input->move = Vec2(0);
    }
};

// A ring on the ground that notices the walker, bursts confetti and offers the button.
class Ring : public Component {
public:
    Ref<ParticleSystem> confetti;
    Ref<Object> button;
    Ref<Guide> guide;
    // Set once and not cleared, so walking out and in again does not replay the confetti or bring
    // the button back. The scenario polls it to stop steering.
    bool entered = false;

private:
    void OnTriggerEnter(Collider& other) override {
        // The ball and the child move about the yard too; only the object tagged "Player", which
        // BuildYard makes the walker, may set off the ring.
        if (other.object().tag != "Player" || entered) return;
        entered = true;
        if (confetti) confetti->Play();
        if (button) button->Show();
        if (guide) guide->Say("Call the child!");
    }
};

// Sends the child to the flag; there it waves, and its clip tells when the wave peaks.
class Child : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<Guide> guide;
    Ref<Object> button;
    Ref<Object> closeUp;
    Vec3 flag{0};
    // Counts wave peaks rather than holding a passing state, so the scenario can look after the
    // wave has peaked and still see it.
    int waves = 0;
    bool sent = false;

    // Called by the button's click. Raising "Walk" here does two jobs: it starts the walk clip and
    // marks an arrival that OnFrame has still to handle.
    void Go() {
        sent = true;
        if (agent) agent->SetDestination(flag);
        if (animator) animator->SetBool("Walk", true);
        if (guide) guide->Say("Tap the ball!");
        if (button) button->Hide();
    }
    void Waved() {
        ++waves;
        if (guide) guide->Say("Hello, teacher!");
    }

private:
    void OnStarted() override {
        // The name must match the event FigureClips puts on the wave clip; this is the only path
        // to Waved, and so to the count the scenario waits for.
        if (animator) animator->OnEvent("WavePeak", this, &Child::Waved);
    }
    void OnFrame() override {
        // Runs once for each Go: the first frame after arrival clears "Walk", which makes this
        // condition false from then on, though the agent may go on reporting that it has arrived.
        if (sent && agent && agent->HasArrived() && animator && animator->GetBool("Walk")) {
            // Cleared before the wave starts, because the wave returns to Idle, and Idle goes
            // straight to Walk while this is still true.
            animator->SetBool("Walk", false);
            animator->SetTrigger("Wave");
            // Turns the child toward negative z, the side on which both the yard shot and the
            // close-up stand.
            transform().LookAt(transform().Position() + Vec3(0, 0, -1));
            if (closeUp) closeUp->Show();
        }
    }
};

// Knocks its ball away from the camera when tapped.
class Kickable : public Component {
public:
    float push = 4;
    int kicks = 0;

private:
    void OnPointerClick(const PointerEvent&) override {
        if (auto* body = object().Get<Rigidbody>()) {
            // The push points mostly along positive z, away from the yard shot at z = -6, with a
            // little lift: times 4 it is (2.4, 1, 4).
            body->AddForce(Vec3(0.6f, 0.25f, 1) * push, ForceMode::VelocityChange);
            ++kicks;
        }
    }
};

// Adds a painted mesh to the yard as a child of `parent`. The shade is baked into the vertices
// first, since the mesh data is then moved into the renderer. A zero `colliderSize` means no box:
// the flag and its pole have nothing to bump into, and the ball gets a sphere of its own instead.
Object& Prop(Object& parent, std::string name, MeshData mesh, Vec3 at, Vec3 colliderSize = Vec3(0)) {
    kit::BakeShade(mesh);
    Object& o = parent.AddChild(std::move(name));
    o.transform().localPosition = at;
    auto& r = o.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), Material::Lit());
    r.castsBlobShadow = true;
    if (colliderSize != Vec3(0)) o.Add<BoxCollider>().size = colliderSize;
    return o;
}

// Makes the one controller that the walker and the child share; Figure gives each an Animator of
// its own over it. Clips find their bones by path from "Hips", so a renamed or moved bone has to
// be changed here as well.
std::shared_ptr<AnimatorController> FigureClips() {
    using namespace std::string_literals;
    const std::string chest = "Hips/Spine/Chest/";
    const std::string armR = chest + std::string(CastBone::ShoulderR) + "/" + std::string(CastBone::UpperArmR);
    const std::string foreR = armR + "/" + std::string(CastBone::LowerArmR);
    const std::string legL = "Hips/"s + std::string(CastBone::UpperLegL);
    const std::string legR = "Hips/"s + std::string(CastBone::UpperLegR);

    auto idle = std::make_shared<Clip>("Idle", 2.4f, true);
    // `chest` ends in a slash so that arm paths can be joined to it; cutting off the last
    // character gives the path of the chest bone itself.
    idle->AddPoses(
        {.bones = {"Hips/Spine", chest.substr(0, chest.size() - 1)},
         .rows = {{0.0f, {{0, 0, 0}, {0, 0, 0}}}, {1.2f, {{2, 0, 0}, {-2, 0, 0}}}, {2.4f, {{0, 0, 0}, {0, 0, 0}}}}});
    auto walk = std::make_shared<Clip>("Walk", 0.8f, true);
    // The last row equals the first (-28 + 56 is 28), so the loop closes without a jump; half way,
    // at 0.4 s, the legs have changed places.
    walk->AddPoses({.bones = {legL, legR, armR},
                    .rows = {{0.0f, {{-28, 0, 0}, {28, 0, 0}, {25, 0, -8}}},
                             {0.4f, {{28, 0, 0}, {-28, 0, 0}, {-25, 0, -8}}},
                             {0.8f, {{-28, 0, 0}, {-28 + 56, 0, 0}, {25, 0, -8}}}}});
    auto wave = std::make_shared<Clip>("Wave", 1.2f, false);
    wave->AddPoses({.bones = {armR, foreR},
                    .rows = {{0.0f, {{0, 0, 0}, {0, 0, 0}}},
                             {0.3f, {{0, 0, 150}, {0, 0, 20}}, Ease::OutBack},
                             {0.6f, {{0, 0, 160}, {0, 0, -25}}},
                             {0.9f, {{0, 0, 150}, {0, 0, 20}}},
                             {1.2f, {{0, 0, 0}, {0, 0, 0}}}}});
    // Placed on the 0.6 s row, where the upper arm is raised furthest, to 160 degrees.
    wave->AddEvent(0.6f, "WavePeak");

    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Walk");
    controller->AddTrigger("Wave");
    controller->AddState("Idle", idle);
    controller->AddState("Walk", walk);
    controller->AddState("Wave", wave);
    controller->AddTransition("Idle", "Walk", 0.15f).If("Walk");
    controller->AddTransition("Walk", "Idle", 0.2f).IfNot("Walk");
    // Leaves from any state, so the wave can start whether or not the change from Walk to Idle has
    // begun.
    controller->AddAnyStateTransition("Wave", 0.15f).If("Wave");
    controller->AddTransition("Wave", "Idle", 0.25f).AtExitTime(1.0f);
    return controller;
}

// A figure from the cast, skinned and animated, under `parent`.
Object& Figure(Object& parent, const hr::Figure& who, Vec3 at, const std::shared_ptr<AnimatorController>& clips) {
    CharacterModel model = BuildFigure(who);
    CharacterRig rig = PlaceCharacter(parent, model);
    Object& root = *rig.root;
    root.transform().localPosition = at;
    root.Add<Animator>().SetController(clips);
    return root;
}

// Builds the whole scene under `root`. Objects that refer to each other are made first and joined
// afterwards, which is why some references, such as the ring's guide and button, are filled in
// only near the end.
void BuildYard(Object& root) {
    World& world = root.world();
    auto clips = FigureClips();

    Object& camera = root.AddChild("Camera");
    camera.Add<Camera>();
    Object& shot = root.AddChild("YardShot");
    shot.transform().localPosition = {0, 8.5f, -6.0f};
    shot.transform().LookAt({0, 0, 1.6f});
    shot.Add<Shot>().fieldOfView = 50;

    MeshData lawn = kit::RoundedBox({30, 0.4f, 30}, 0.15f);
    kit::PaintGradient(lawn, Palette::Grass.Scaled(0.85f), Palette::Grass);
    // The slab is 0.4 thick and centred at -0.2, which puts its top at y = 0, the height at which
    // the figures start and the crate and pillar stand.
    Object& ground = Prop(root, "Lawn", std::move(lawn), {0, -0.2f, 0}, {30, 0.4f, 30});
    ground.Get<MeshRenderer>()->castsBlobShadow = false;

    MeshData crate = kit::RoundedBox({1.2f, 1.2f, 1.2f}, 0.12f);
    kit::Paint(crate, Palette::Wood);
    Prop(root, "Crate", std::move(crate), CratePosition, {1.2f, 1.2f, 1.2f});
    MeshData pillar = kit::Cylinder(0.4f, 1.6f, 0.08f, 24);
    kit::Paint(pillar, Palette::Brick);
    Prop(root, "Pillar", std::move(pillar), PillarPosition, {0.8f, 1.6f, 0.8f});
    MeshData pole = kit::Cylinder(0.05f, 1.6f, 0.02f, 12);
    kit::Paint(pole, Palette::Ink.Scaled(1.6f));
    Prop(root, "FlagPole", std::move(pole), FlagSpot + Vec3(0.6f, 0.8f, 0.6f));
    MeshData flag = kit::RoundedBox({0.7f, 0.45f, 0.04f}, 0.02f);
    kit::Paint(flag, Palette::Reward);
    Prop(root, "Flag", std::move(flag), FlagSpot + Vec3(0.95f, 1.38f, 0.6f));

    // The ring the walker must reach.
    Object& ring = root.AddChild("Ring");
    ring.transform().localPosition = RingCentre;
    MeshData disc = kit::Torus(0.9f, 0.08f, 32, 8);
    kit::Paint(disc, Palette::Reward);
    ring.Add<MeshRenderer>(Mesh::Make(std::move(disc)), Material::Lit());
    auto& zone = ring.Add<BoxCollider>();
    zone.size = {1.8f, 1.5f, 1.8f};
    // Lifts the 1.5 high box by half its height so that it reaches from the ground up. Its 1.8
    // width matches the ring's 0.9 radius, though its corners reach outside the circle.
    zone.center = {0, 0.75f, 0};
    zone.isTrigger = true;
    auto& ringRule = ring.Add<Ring>();
    Object& burst = ring.AddChild("Confetti");
    auto& confetti = burst.Add<ParticleSystem>();
    // With no looping, no start on show and no steady rate, nothing appears until Ring calls Play,
    // and then only the burst.
    confetti.looping = false;
    confetti.playOnShow = false;
    confetti.ratePerSecond = 0;
    confetti.bursts.push_back({0, 80});
    confetti.speed = {3, 6};
    confetti.coneAngle = 35;
    confetti.gravity = 0.6f;
    confetti.lifetime = {1.2f, 2.0f};
    confetti.size = {0.08f, 0.14f};
    confetti.palette = {Palette::Reward, Palette::Danger, Palette::Secondary, Palette::Go};
    confetti.look = ParticleLook::Confetti;
    ringRule.confetti = confetti;

    // The walker: a teacher on a character controller, moved by the pad.
    Object& walker = Figure(root, Cast::FemaleTeacher(), WalkerStart, clips);
    walker.name = "Walker";
    // Ring looks for this tag; without it the walker would pass through unnoticed.
    walker.tag = "Player";
    walker.Add<CharacterController>();
    auto& input = walker.Add<CharacterInput>();
    // Steering is tied to the fixed yard shot, which lets the scenario use a direction on the
    // screen as the direction of its drag.
    walker.Add<ThirdPersonController>().view = shot.transform();

    // The ball.
    MeshData ballMesh = kit::Sphere(0.35f, 24, 16);
    kit::PaintWhere(ballMesh, Palette::White, [](Vec3) { return true; });
    // Painted after the white, which covers every vertex, so the red band around the middle
    // replaces it.
    kit::PaintWhere(ballMesh, Palette::Danger, [](Vec3 p) { return std::abs(p.y) < 0.1f; });
    Object& ball = Prop(root, "Ball", std::move(ballMesh), BallStart);
    ball.Add<SphereCollider>().radius = 0.35f;
    ball.Add<Rigidbody>().mass = 0.4f;
    ball.Add<Kickable>();

    // The child who walks to the flag.
    Object& child = Figure(root, Cast::Kid(2, 0), ChildStart, clips);
    child.name = "Child";
    auto& agent = child.Add<NavAgent>();
    agent.speed = 2.2f;
    auto& childRule = child.Add<Child>();
    childRule.agent = agent;
    childRule.animator = *child.Get<Animator>();
    childRule.flag = FlagSpot;
    Object& closeUp = root.AddChild("ChildCloseUp");
    closeUp.transform().localPosition = FlagSpot + Vec3(0.4f, 1.3f, -2.6f);
    closeUp.transform().LookAt(FlagSpot + Vec3(0, 0.75f, 0));
    auto& closeShot = closeUp.Add<Shot>();
    closeShot.fieldOfView = 38;
    closeShot.blendSeconds = 0.6f;
    // Stays off until the child arrives and shows it, so the yard shot holds the view until then.
    closeUp.SetActive(false);
    childRule.closeUp = closeUp;

    // The walkable floor: the lawn less the crate and the pillar.
    MeshData top = kit::RoundedBox({12, 0.02f, 12}, 0.005f, 1);
    // Each box is the position plus and minus half the prop's size, 0.6 for the 1.2 crate. These
    // are written by hand, so a change to a prop's size must be made here too, or the child's
    // route will not match what stands there.
    const Bounds blockers[] = {{CratePosition - Vec3(0.6f, 0.6f, 0.6f), CratePosition + Vec3(0.6f, 0.6f, 0.6f)},
                               {PillarPosition - Vec3(0.4f, 0.8f, 0.4f), PillarPosition + Vec3(0.4f, 0.8f, 0.4f)}};
    if (auto mesh = NavMesh::Build(top, {}, blockers)) world.Module<NavigationModule>()->SetMesh(mesh);

    // The interface: a title, the pad and the button the ring offers.
    Object& canvas = AddScreenCanvas(world, "Interface", 0, &root);
    Object& title = canvas.AddChild("Title");
    title.Add<UiRect>().Place({0.5f, 1}, {0, -150}, {900, 160});
    auto& text = title.Add<Text>();
    text.text = "Walk to the ring!";
    text.fontSize = 72;
    text.color = Palette::Paper;
    text.outlineWidth = 6;

    Object& pad = canvas.AddChild("WalkPad");
    pad.Add<UiRect>().Place({0.5f, 0}, {0, 0}, {1080, 760});
    pad.Add<Image>().color = Color(1, 1, 1, 0);
    pad.Add<DragPad>().input = input;

    Object& button = canvas.AddChild("GoButton");
    button.Add<UiRect>().Place({0.5f, 0}, {0, 260}, {520, 170});
    button.Add<Image>().color = Palette::Go;
    auto& press = button.Add<Button>();
    Object& label = button.AddChild("Label");
    label.Add<UiRect>().Stretch();
    auto& labelText = label.Add<Text>();
    labelText.text = "Call the child";
    labelText.fontSize = 56;
    labelText.color = Palette::Paper;
    labelText.outlineWidth = 4;
    // The click goes straight to the child's rule, which also hides the button again.
    press.onClick.Add(&childRule, &Child::Go);
    childRule.button = button;
    auto& guide = canvas.Add<Guide>();
    guide.line = text;
    ringRule.guide = guide;
    childRule.guide = guide;
    // The button's place overlaps the pad, so it starts hidden and leaves the pad clear while the
    // walker is being steered.
    button.SetActive(false);
    ringRule.button = button;
}

// Runs on the setup before the game starts. The scene name must be the same in both lines, or the
// first scene would not be the one registered here.
void UseYard(PlayerSetup& setup) {
    setup.firstScene = "RuntimeYard";
    setup.registerExtra = [](World& world) { world.RegisterScene("RuntimeYard", 91, BuildYard); };
}

// Projects a point of the yard to the screen and drops the depth, giving a place to tap or a
// direction to drag.
Vec2 OnScreen(Player& player, Vec3 world) {
    Vec3 s = player.world().Module<Renderer>()->WorldToScreen(world);
    return {s.x, s.y};
}

} // namespace

PLAYTEST_PREPARED(Runtime, "runtime", "Walk into a ring, press a button, knock a ball, watch a child arrive and wave",
                  UseYard) {
    Object& walker = player.Need("Walker");
    player.Wait(0.5f);
    player.Shot("01-yard");

    // Walk to the ring: steer the pad toward it until the ring notices.
    Ring* ring = player.Need("Ring").Get<Ring>();
    // Half of the pad's 1080 by 760 size.
    Vec2 padCentre{540, 380};
    // Aims again from the walker's present place on every try, since the crate can turn it off a
    // straight line; the cap of 40 keeps a stuck walker from looping forever.
    for (int attempt = 0; attempt < 40 && !ring->entered; ++attempt) {
        Vec2 from = OnScreen(player, walker.transform().Position());
        Vec2 to = OnScreen(player, RingCentre);
        // Normalizing a difference of zero length would give NaN, so within one pixel of the ring
        // it pushes along (0, 1) instead.
        Vec2 dir = glm::length(to - from) > 1 ? glm::normalize(to - from) : Vec2(0, 1);
        player.Hold(padCentre, dir * 150.0f, 0.5f);
    }
    // The loop also ends when its tries run out, so this wait is what tells reaching the ring from
    // giving up.
    player.WaitUntil([&] { return ring->entered; }, 2, "the walker to reach the ring");
    player.Wait(0.3f);
    player.Shot("02-confetti");

    // Press the button the ring offered.
    player.TapWidget("GoButton");
    Child* child = player.Need("Child").Get<Child>();
    player.WaitUntil([&] { return child->sent; }, 1, "the button to call the child");

    // Knock the ball by tapping it.
    Object& ball = player.Need("Ball");
    // Taken just before the tap, because physics may have shifted the ball from BallStart; the
    // same point then measures how far it rolled.
    Vec3 before = ball.transform().Position();
    player.Tap(OnScreen(player, before));
    player.WaitUntil([&] { return glm::distance(ball.transform().Position(), before) > 1.0f; }, 3,
                     "the tapped ball to roll");
    player.Wait(0.4f);
    player.Shot("03-ball");

    // Watch the child reach the flag and wave.
    player.WaitUntil([&] { return child->agent->HasArrived(); }, 15, "the child to reach the flag");
    // Arrival comes first and the peak follows 0.6 s into the clip, so the two are waited for
    // separately, and a failure tells a lost route from a missing event.
    player.WaitUntil([&] { return child->waves >= 1; }, 3, "the wave's clip event");
    player.Shot("04-wave");
    player.Wait(1.0f);
    player.Shot("05-after-wave");
}

} // namespace hr::playtest

// Walking the school by touch. The player puts a thumb down where the stick should be, steers the
// teacher along the walkable floor from the front yard into the corridor, walks into a spot that
// freezes the walk (as a classroom entrance does), finds the stick dead there, presses the button
// that gives the walk back, runs out of the back of the school, walks home to the yard and steps
// behind a tall hedge there, where the view must rise over it. No wall may hide her from the camera
// on the way.

#include <fmt/format.h>

#include "Player.h"
#include "Scenario.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "art/ui/Buttons.h"
#include "core/GameEvent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "scenes/school/FloorPlan.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/world/FollowCamera.h"
#include "scenes/world/PlayerStage.h"
#include "scenes/world/StickStage.h"
#include "world/CustomControl.h"
#include "world/VariableJoystick.h"

namespace hr::playtest {
namespace {

// Deep in the corridor, and the spot beyond it that stops the walk.
constexpr Vec3 CorridorSpot{0, 0, 21.5f};
constexpr Vec3 FreezeSpot{0, 0, 24.5f};
constexpr Vec3 FreezeSize{3.5f, 2, 1.2f};
// Close behind the school's back wall.
constexpr Vec3 BehindSchool{-7, 0, 39.4f};
// A tall hedge in the front yard, and the spot just north of it where it would hide her from a resting
// camera, reached from the east.
constexpr Vec3 HedgeCentre{7, 0, -6};
constexpr Vec3 HedgeSize{3, 3.2f, 0.6f};
constexpr Vec3 EastOfHedge{5, 0, -3.8f};
constexpr Vec3 BehindHedge{7, 0, -4.9f};
const Vec2 Thumb{540, 330};

// A spot on the floor that stops the teacher the first time she walks in, like the tutorial's
// principal trigger, and offers a button that gives the walk back.
class FreezeSpotRule : public Component {
public:
    Ref<Object> walkOn;
    int freezes = 0;

    void WalkOn() {
        GameEvent::InvokeFreeInputHandler(false);
        if (walkOn) walkOn->Hide();
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.object().tag != "Player" || freezes > 0) return;
        ++freezes;
        GameEvent::InvokeFreeInputHandler(true);
        if (walkOn) walkOn->Show();
    }
};

void BuildWalk(Object& root) {
    StagedSchool school = BuildSchool(root);
    root.AddChild("Camera").Add<Camera>();

    Object& hud = AddScreenCanvas(root.world(), "Hud", 0, &root);
    StagedStick stick = StageStick(hud);
    const school::Spot& start = FloorPlan::Get().playerStart;
    StagePlayer(root, Cast::FemaleTeacher(), start.position, start.yaw, stick);

    MeshData leaves = kit::RoundedBox(HedgeSize, 0.25f);
    kit::PaintGradient(leaves, Palette::Grass.Scaled(0.6f), Palette::Grass.Scaled(0.85f));
    kit::BakeShade(leaves);
    Object& hedge = root.AddChild("Hedge");
    hedge.transform().localPosition = HedgeCentre + Vec3(0, HedgeSize.y * 0.5f, 0);
    hedge.Add<MeshRenderer>(Mesh::Make(std::move(leaves)), Material::Lit()).castsBlobShadow = true;
    hedge.Add<BoxCollider>().size = HedgeSize;

    Object& spot = root.AddChild("FreezeSpot");
    spot.transform().localPosition = FreezeSpot;
    auto& zone = spot.Add<BoxCollider>();
    zone.isTrigger = true;
    zone.size = FreezeSize;
    zone.center = {0, FreezeSize.y * 0.5f, 0};
    auto& rule = spot.Add<FreezeSpotRule>();

    Widgets::ButtonParts walkOn = Widgets::PillButton(hud, "Walk on", Palette::Go);
    walkOn.root->object().name = "WalkOn";
    walkOn.root->Place({0.5f, 1}, {0, -420}, walkOn.root->Size());
    walkOn.button->onClick.Add(&rule, &FreezeSpotRule::WalkOn);
    rule.walkOn = walkOn.root->object();
    walkOn.root->object().Hide();
}

void UseWalk(PlayerSetup& setup) {
    setup.firstScene = "WalkingSchool";
    setup.registerExtra = [](World& world) { world.RegisterScene("WalkingSchool", 92, BuildWalk); };
}

float FlatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// Fails when anything solid but a character stands between the live camera and the teacher's head
// or middle, or when the teacher drifts out of the middle of the screen.
void CheckTeacherInView(Player& player, const Transform& teacher) {
    Camera* camera = Camera::Main(player.world());
    if (!camera) throw Failure("there is no camera");
    Vec3 eye = camera->transform().Position();
    for (float height : {1.0f, 1.6f}) {
        Vec3 point = teacher.Position() + Vec3(0, height, 0);
        Vec3 way = point - eye;
        for (const RaycastHit& hit : Physics::RaycastAll(eye, glm::normalize(way), glm::length(way) - 0.4f)) {
            Collider* c = hit.collider.Get();
            if (!c || c->isTrigger || dynamic_cast<CharacterController*>(c)) continue;
            throw Failure(fmt::format("'{}' hides the teacher at ({:.1f}, {:.1f}) from the camera", c->object().name,
                                      teacher.Position().x, teacher.Position().z));
        }
    }
    Vec3 onScreen = camera->View().WorldToScreen(teacher.Position() + Vec3(0, 1, 0));
    if (std::abs(onScreen.x - 540) > 200 || std::abs(onScreen.y - 960) > 420)
        throw Failure(fmt::format("the teacher drifted to ({:.0f}, {:.0f}) on screen", onScreen.x, onScreen.y));
}

// Whether a wall stands between the teacher's middle and a camera at the follow view's resting pose.
bool RestingViewBlocked(const FollowCamera& follow, const Transform& teacher) {
    Vec3 middle = teacher.Position() + Vec3(0, follow.lookHeight, 0);
    Vec3 eye = middle + FromEuler({follow.pitch, follow.yaw, 0}) * (Axis::Forward * -follow.distance);
    for (const RaycastHit& hit : Physics::RaycastAll(eye, glm::normalize(middle - eye), follow.distance - 0.4f)) {
        Collider* c = hit.collider.Get();
        if (c && !c->isTrigger && !dynamic_cast<CharacterController*>(c)) return true;
    }
    return false;
}

} // namespace

PLAYTEST_PREPARED(Walking, "walking", "Steer the teacher by the stick into the corridor, get frozen, walk back",
                  UseWalk) {
    Object& teacher = player.Need("Player");
    Transform& body = teacher.transform();
    auto* control = teacher.Get<CustomControl>();
    auto* stick = player.Need("JoystickBg").Get<VariableJoystick>();
    auto* follow = player.Need("FollowView").Get<FollowCamera>();
    Object& ring = player.Need("Background");
    const Vec3 home = body.Position();
    player.Wait(0.5f);
    player.Shot("01-yard");
    if (ring.ActiveSelf()) throw Failure("the stick shows before a thumb touches the screen");

    // The stick appears under the thumb and the teacher answers within a few frames.
    player.Press(Thumb);
    if (!ring.ActiveSelf()) throw Failure("the stick did not appear under the thumb");
    player.MoveTo(Thumb + Vec2(0, 160));
    player.Wait(0.15f);
    if (FlatDistance(body.Position(), home) < 0.05f) throw Failure("the teacher did not answer the stick at once");
    player.Release();
    if (stick->input != Vec2(0) || ring.ActiveSelf()) throw Failure("the stick did not let go with the thumb");

    // Run into the corridor along the floor's walk, thumb held to the rim.
    auto inView = [&] { CheckTeacherInView(player, body); };
    player.SteerAlong(body, CorridorSpot, Thumb,
                      {.pushPixels = 165, .deadlineSeconds = 20, .keepHolding = true, .eachFrame = inView});
    player.Shot("02-corridor-running");
    player.Release();
    player.Wait(0.6f);
    player.Shot("03-corridor-standing");

    // Walk on into the spot that stops the walk.
    auto* rule = player.Need("FreezeSpot").Get<FreezeSpotRule>();
    player.Press(Thumb);
    player.MoveTo(Thumb + Vec2(0, 120));
    player.WaitUntil([&] { return rule->freezes > 0; }, 4, "the freezing spot to stop the teacher");
    player.Release();
    if (control->IsControllerEnabled()) throw Failure("the walk was not frozen");
    Vec3 frozenAt = body.Position();
    player.Hold(Thumb, {0, 160}, 1.0f);
    if (FlatDistance(body.Position(), frozenAt) > 0.05f)
        throw Failure(fmt::format("a frozen teacher walked {:.2f} m", FlatDistance(body.Position(), frozenAt)));
    player.Shot("04-frozen");

    // The button gives the walk back; the teacher stands still until the stick moves.
    player.TapWidget("WalkOn");
    player.WaitUntil([&] { return control->IsControllerEnabled(); }, 1, "the walk to come back");
    player.Wait(0.3f);
    if (FlatDistance(body.Position(), frozenAt) > 0.05f) throw Failure("the teacher moved before the stick did");

    // Out of the back and along the back wall: where the wall would hide her, the view rises over it.
    player.SteerAlong(body, BehindSchool, Thumb,
                      {.pushPixels = 165, .deadlineSeconds = 30, .keepHolding = true, .eachFrame = inView});
    player.Release();
    player.Wait(0.8f);
    player.Shot("05-behind-the-school");
    CheckTeacherInView(player, body);
    if (RestingViewBlocked(*follow, body) && follow->CurrentPitch() < follow->pitch + 2)
        throw Failure("the view did not rise over the wall behind the teacher");

    // And walk home at a stroll.
    player.SteerAlong(body, home, Thumb,
                      {.pushPixels = 110, .deadlineSeconds = 60, .keepHolding = true, .eachFrame = inView});
    player.Shot("06-home-walking");
    player.Release();
    player.Wait(0.6f);
    if (follow->CurrentPitch() < follow->pitch - 0.5f) throw Failure("the follow camera sank below its rest");
    player.Shot("07-home");

    // Behind the hedge, which would hide her from a resting view: the view rises over it.
    player.SteerAlong(body, EastOfHedge, Thumb, {.pushPixels = 110, .deadlineSeconds = 15, .eachFrame = inView});
    player.SteerAlong(body, BehindHedge, Thumb,
                      {.pushPixels = 110, .arriveMetres = 0.3f, .deadlineSeconds = 15, .eachFrame = inView});
    player.Wait(0.8f);
    player.Shot("08-behind-the-hedge");
    CheckTeacherInView(player, body);
    if (!RestingViewBlocked(*follow, body)) throw Failure("the hedge no longer stands between a resting view and her");
    if (follow->CurrentPitch() < follow->pitch + 2) throw Failure("the view did not rise over the hedge");
}

} // namespace hr::playtest

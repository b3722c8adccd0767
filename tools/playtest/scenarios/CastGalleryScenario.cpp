// The cast on show: everyone in a line, idling; their faces in every expression; each shared clip as
// a strip of poses, a child's above an adult's; and the portraits of the results row. Without
// pictures it still builds everyone and plays every state of the shared controller.

#include <fmt/format.h>

#include "Player.h"
#include "Scenario.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "art/clips/CastClips.h"
#include "art/clips/Portrait.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"

namespace hr::playtest {
namespace {

// Where clip strips are set up while their picture is taken: far from the stage's shot.
constexpr Vec3 StripStage{200, 0, 0};
constexpr int StripWidth = 1800, StripHeight = 640;
constexpr int StripPoses = 6;
// Figures in a strip turn to their left, toward the strip's later poses, and are seen three-quarter on.
constexpr float StripYaw = -45;

std::vector<Figure> Adults() {
    return {Cast::FemaleTeacher(), Cast::MaleTeacher(), Cast::Principal(),
            Cast::Keeper(),        Cast::Bully(),       Cast::Sprayer()};
}

std::vector<Figure> Kids() {
    std::vector<Figure> kids;
    kids.reserve(std::size_t(Cast::KidCount()));
    for (int k = 0; k < Cast::KidCount(); ++k) kids.push_back(Cast::Kid(k, k));
    return kids;
}

Object& Block(Object& parent, std::string name, Vec3 size, Vec3 at, Color color) {
    MeshData mesh = kit::RoundedBox(size, std::min(0.04f, size.y * 0.3f));
    kit::Paint(mesh, color);
    kit::BakeShade(mesh);
    Object& o = parent.AddChild(std::move(name));
    o.transform().localPosition = at;
    o.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), Material::Lit());
    return o;
}

struct Placed {
    CharacterRig rig;
    Animator* animator = nullptr;
};

Placed Place(Object& parent, const CharacterModel& model, Vec3 at, float yaw = 0) {
    Placed p;
    p.rig = PlaceCharacter(parent, model);
    Object& root = *p.rig.root;
    root.transform().localPosition = at;
    root.transform().localRotation = FromEuler({0, yaw, 0});
    p.animator = &CastClips::Animate(p.rig, model.plan);
    return p;
}

// The stage: a lawn, a wall behind, and the whole cast in rows, idling out of step.
void BuildStage(Object& root) {
    Object& camera = root.AddChild("Camera");
    camera.Add<Camera>();
    Object& shot = root.AddChild("StageShot");
    shot.transform().localPosition = {0, 6.5f, 10.5f};
    shot.transform().LookAt({0, 0.7f, -2.4f});
    shot.Add<Shot>().fieldOfView = 36;

    MeshData lawn = kit::RoundedBox({30, 0.4f, 30}, 0.15f);
    kit::PaintGradient(lawn, Palette::Grass.Scaled(0.85f), Palette::Grass);
    kit::BakeShade(lawn);
    Object& ground = root.AddChild("Lawn");
    ground.transform().localPosition = {0, -0.2f, 0};
    ground.Add<MeshRenderer>(Mesh::Make(std::move(lawn)), Material::Lit());
    Block(root, "Wall", {14, 3, 0.3f}, {0, 1.5f, -3.2f}, Palette::Wall);

    // Adults in two rows at the back, the children in two in front, each row between the gaps of
    // the one behind.
    Object& cast = root.AddChild("Cast");
    std::vector<Figure> adults = Adults(), kids = Kids();
    const float gap = 0.78f;
    auto row = [&](const std::vector<Figure>& who, std::size_t from, std::size_t count, float z) {
        for (std::size_t i = 0; i < count && from + i < who.size(); ++i)
            Place(cast, BuildFigure(who[from + i]), {(float(i) - (float(count) - 1) * 0.5f) * gap, 0, z});
    };
    row(adults, 0, 3, -2.6f);
    row(adults, 3, 3, -1.3f);
    row(kids, 0, 4, -0.1f);
    row(kids, 4, 5, 1.1f);
}

void UseStage(PlayerSetup& setup) {
    setup.firstScene = "CastGallery";
    setup.registerExtra = [](World& world) { world.RegisterScene("CastGallery", 92, BuildStage); };
}

// Lays `top` over `sheet` with its corner at (x, y), by its alpha.
void Lay(Picture& sheet, const Picture& top, int x, int y) {
    for (int j = 0; j < top.height; ++j)
        for (int i = 0; i < top.width; ++i) {
            Color src = top.At(i, j);
            if (src.a <= 0) continue;
            Color dst = sheet.At(x + i, y + j);
            sheet.Set(x + i, y + j, Lerp(dst, src.WithAlpha(1), src.a).WithAlpha(1));
        }
}

// The clip's name on the controller, and whether it is played sitting (and at a desk).
struct StripClip {
    const char* state;
    bool seated = false;
    bool desk = false;
};

constexpr StripClip StripClips[] = {{"Idle"},
                                    {"Walk"},
                                    {"Run"},
                                    {"SadWalk"},
                                    {"SitDown", true},
                                    {"Sit", true},
                                    {"StandUp", true},
                                    {"Write", true, true},
                                    {"RaiseHandSeated", true},
                                    {"RaiseHandHoldSeated", true},
                                    {"RaiseHand"},
                                    {"RaiseHandHold"},
                                    {"Talk"},
                                    {"Cry"},
                                    {"Wave"},
                                    {"Cheer"},
                                    {"Jump"},
                                    {"Rage"},
                                    {"Shock"},
                                    {"Victory"},
                                    {"Disappointment"},
                                    {"CrySeated", true},
                                    {"WaveSeated", true},
                                    {"CheerSeated", true},
                                    {"RageSeated", true},
                                    {"ShockSeated", true},
                                    {"VictorySeated", true},
                                    {"DisappointmentSeated", true}};

// One figure of `model` at each of several moments of a clip, side by side on a floor, with a
// chair under each sitter.
Picture Strip(Player& player, const CharacterModel& model, const StripClip& clip) {
    World& world = player.world();
    const CastClipSet& set = CastClips::For(model.plan);
    const float height = model.plan.height, spacing = height * 0.72f;
    Object& stage = world.CreateObject(fmt::format("Strip{}", clip.state));
    stage.transform().localPosition = StripStage;
    float width = spacing * StripPoses;
    Block(stage, "Floor", {width + 1, 0.1f, 2.2f}, {0, -0.05f, 0}, Palette::Wood);
    const Clip& shown = *set.Get(clip.state);
    std::vector<Animator*> animators;
    for (int i = 0; i < StripPoses; ++i) {
        float x = ((StripPoses - 1) * 0.5f - float(i)) * spacing; // +x is on the picture's left
        Object& spot = stage.AddChild(fmt::format("Spot{}", i));
        spot.transform().localPosition = {x, 0, 0};
        spot.transform().localRotation = FromEuler({0, StripYaw, 0});
        if (clip.seated) {
            Vec3 seat = set.body.SeatCentre();
            float across = 0.42f * height / ChildHeight, deep = 0.36f * height / ChildHeight;
            Block(spot, "Seat", {across, seat.y, deep}, {0, seat.y * 0.5f, seat.z}, Palette::Secondary);
            Block(spot, "Back", {across, height * 0.3f, 0.05f}, {0, seat.y + height * 0.15f, seat.z - deep * 0.5f},
                  Palette::Secondary.Scaled(1.1f));
        }
        if (clip.desk) {
            float top = set.body.deskHeight;
            Block(spot, "Desk", {0.6f * height / ChildHeight, 0.05f, 0.3f * height / ChildHeight},
                  {0, top - 0.025f, 0.2f * height / ChildHeight}, Palette::Wood);
        }
        Placed p = Place(spot, model, Vec3(0));
        p.rig.face->blinks = false;
        p.animator->speed = 0;
        float at = shown.Loops() ? float(i) / StripPoses : float(i) / (StripPoses - 1);
        p.animator->Play(clip.state, at);
        animators.push_back(p.animator);
    }
    player.Frame();
    for (Animator* a : animators) a->Update(0);
    player.Frame();

    ViewPose pose;
    Vec3 look = StripStage + Vec3(0, height * 0.5f, 0);
    // From far off with a long lens, so every pose is seen from nearly the same side.
    pose.position = look + Vec3(0, height * 0.9f, height * 6.2f);
    pose.rotation = LookRotation(look - pose.position);
    pose.fieldOfView = 16;
    Picture picture;
    if (Renderer* renderer = world.Module<Renderer>())
        picture = renderer->CapturePortrait(stage, pose, StripWidth, StripHeight);
    stage.SetActive(false);
    stage.Destroy();
    return picture;
}

// A sheet of pictures in a grid on the paper colour.
Picture Sheet(const std::vector<Picture>& pictures, int columns, int cellWidth, int cellHeight) {
    int rows = (int(pictures.size()) + columns - 1) / columns;
    Picture sheet(columns * cellWidth, rows * cellHeight, Palette::Paper);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        Lay(sheet, pictures[i], int(i % columns) * cellWidth, int(i / columns) * cellHeight);
    return sheet;
}

// Steps a figure's controller through every state it has, by its parameters, as a rule would.
void PlayEveryState(Player& player, Animator& animator) {
    auto expect = [&](const char* state, float within) {
        player.WaitUntil([&] { return animator.CurrentState().name == state; }, within,
                         fmt::format("the state {} on {}", state, animator.object().name));
    };
    const std::pair<const char*, const char*> moves[] = {{"Walk", "Walk"}, {"SadWalk", "SadWalk"}, {"Run", "Run"}};
    for (auto [flag, state] : moves) {
        animator.SetBool(flag, true);
        expect(state, 1);
        player.Wait(0.6f);
        animator.SetBool(flag, false);
        expect("Idle", 1);
    }
    animator.SetBool("Sit", true);
    expect("Sit", 3);
    animator.SetBool("Write", true);
    expect("Write", 1);
    player.Wait(1);
    animator.SetBool("HandUp", true);
    expect("RaiseHandHoldSeated", 2);
    animator.SetBool("HandUp", false);
    animator.SetBool("Write", false);
    expect("Sit", 1);
    animator.SetTrigger("Cheer");
    expect("CheerSeated", 1);
    expect("Sit", 4);
    animator.SetBool("Sit", false);
    expect("Idle", 3);
    animator.SetBool("HandUp", true);
    expect("RaiseHandHold", 2);
    animator.SetBool("HandUp", false);
    for (const char* flag : {"Talk", "Cry"}) {
        animator.SetBool(flag, true);
        expect(flag, 1);
        player.Wait(1);
        animator.SetBool(flag, false);
        expect("Idle", 1);
    }
    const std::pair<const char*, const char*> reactions[] = {{"Wave", "Wave"},
                                                             {"Cheer", "Cheer"},
                                                             {"Jump", "Jump"},
                                                             {"Rage", "Rage"},
                                                             {"Shock", "Shock"},
                                                             {"Victory", "Victory"},
                                                             {"Disappointed", "Disappointment"}};
    for (auto [trigger, state] : reactions) {
        animator.SetTrigger(trigger);
        expect(state, 1);
        expect("Idle", 4);
    }
}

} // namespace

PLAYTEST_PREPARED(CastGallery, "cast-gallery",
                  "The cast in a line, their faces, every shared clip as a strip of poses, and their portraits",
                  UseStage) {
    World& world = player.world();
    Object& cast = player.Need("Cast");
    player.Wait(1.0f);
    player.Shot("01-cast");

    // Every state of the controller, played on a child and an adult of the line.
    std::vector<Animator*> players;
    for (std::size_t i : {std::size_t(0), std::size_t(8)})
        if (i < cast.Children().size()) players.push_back(cast.Children()[i]->Get<Animator>());
    for (Animator* a : players) PlayEveryState(player, *a);

    if (!player.Drawing()) return;
    CharacterModel kid = BuildFigure(Cast::Kid(0, 1)), adult = BuildFigure(Cast::FemaleTeacher());
    CharacterModel principal = BuildFigure(Cast::Principal());

    // Faces: a child, a teacher and the principal in each expression.
    std::vector<Picture> faces;
    for (const CharacterModel* who : {&kid, &adult, &principal})
        for (int e = 0; e < ExpressionCount; ++e) faces.push_back(RenderPortrait(world, *who, Expression(e)));
    player.SavePicture("02-faces", Sheet(faces, ExpressionCount, PortraitSize, PortraitSize));

    // Every clip, a child above an adult.
    int n = 3;
    for (const StripClip& clip : StripClips) {
        Picture sheet = Sheet({Strip(player, kid, clip), Strip(player, adult, clip)}, 1, StripWidth, StripHeight);
        player.SavePicture(fmt::format("{:02}-clip-{}", n++, clip.state), sheet);
    }

    // The portraits of everyone, as the results row shows them.
    std::vector<Picture> portraits;
    for (const std::vector<Figure>& group : {Kids(), Adults()})
        for (const Figure& f : group) portraits.push_back(RenderPortrait(world, BuildFigure(f)));
    player.SavePicture(fmt::format("{:02}-portraits", n), Sheet(portraits, 5, PortraitSize, PortraitSize));
    if (portraits.front().Empty()) throw Failure("the portrait came back empty");
}

} // namespace hr::playtest

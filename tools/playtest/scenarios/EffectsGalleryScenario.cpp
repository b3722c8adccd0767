// The effects kit on show: a lawn with a station for each effect, and a director that cuts to each
// station in turn, sets its effect off and holds at the moment it looks best. The player watches, checks
// that each effect really plays, and with --shots keeps a picture of every moment.

#include <fmt/format.h>

#include "Player.h"
#include "Scenario.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CastBones.h"
#include "art/cast/CharacterRig.h"
#include "art/clips/CastClips.h"
#include "art/effects/Confetti.h"
#include "art/effects/DizzyStars.h"
#include "art/effects/Dust.h"
#include "art/effects/EffectGroup.h"
#include "art/effects/EffectPictures.h"
#include "art/effects/FlyingCash.h"
#include "art/effects/GroundMarkers.h"
#include "art/effects/GuideLine.h"
#include "art/effects/Sparkles.h"
#include "art/kit/Paint.h"
#include "art/kit/Shapes.h"
#include "art/ui/Marks.h"
#include "art/ui/Meters.h"
#include "art/ui/Panels.h"
#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shot.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace hr::playtest {
namespace {

// Stations along the lawn, far enough apart that no shot sees the next one's effect.
constexpr float StationSpacing = 24;
// Every station stands at ground level on the x axis, so DustSpot, index 2, is at x 48. Offsets
// added to a station are world offsets, with cameras on the negative z side.
constexpr Vec3 Station(int index) {
    return {index * StationSpacing, 0, 0};
}
// The follow camera's place behind and above the teacher.
constexpr Vec3 FollowOffset{0, 7, -8};
// The jogger's circle at the dust station.
constexpr Vec3 RunCentre{0, 0, 1.0f};
// Together with RunSpeed this gives the turning rate: 3.2 / 1.1 is about 2.9 radians a second, or
// a lap in roughly 2.2 seconds. Changing either one moves the jogger away from the camera side at
// the moment of the picture.
constexpr float RunRadius = 1.1f;
constexpr float RunSpeed = 3.2f; // metres a second
// The cast's jump: its feet meet the ground again this far in.
constexpr float JumpLandsAt = 0.76f;
constexpr float JumpSeconds = 1.2f;

constexpr int StartingCash = 1240;
// Each landed piece adds this much to the counter, so the show's 8 coins and 5 notes take it from
// 1240 to 1305.
constexpr int CashPerPiece = 5;

// The order fixes both where a station stands, through Station(), and its slot in the director's
// shots.
enum StationIndex { ConfettiSpot, GiftSpot, DustSpot, HopSpot, TussleSpot, DizzySpot, DoorSpot, DwellSpot, GuideSpot };
// Must equal the number of entries in StationIndex: it sizes the director's array of shots and the
// length of the lawn.
constexpr int StationCount = 9;

// A figure from the cast, playing the cast's own clips.
Object& Figure(Object& parent, const hr::Figure& who, Vec3 at, float facingDegrees = 0) {
    // The model's plan is needed again after placing, to match the clips to the rig. The returned
    // root is where BuildGallery looks for the Animator.
    CharacterModel model = BuildFigure(who);
    CharacterRig rig = PlaceCharacter(parent, model);
    Object& root = *rig.root;
    root.transform().localPosition = at;
    root.transform().SetLocalEulerAngles({0, facingDegrees, 0});
    CastClips::Animate(rig, model.plan);
    return root;
}

// The mesh comes in by value, so the shade is baked into the prop's own copy and a caller may use
// one mesh for several props, as Doorway does with its wall.
Object& Prop(Object& parent, std::string name, MeshData mesh, Vec3 at) {
    kit::BakeShade(mesh);
    Object& o = parent.AddChild(std::move(name));
    o.transform().localPosition = at;
    o.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), Material::Lit()).castsBlobShadow = true;
    return o;
}

// A wrapped present with a ribbon, for the sparkles to circle.
Object& Present(Object& parent, Vec3 at) {
    MeshData box = kit::RoundedBox({0.7f, 0.6f, 0.7f}, 0.06f);
    kit::Paint(box, Palette::ClothPurple);
    // Each ribbon is 0.02 larger than the box in height and in its long direction, so it stands
    // 0.01 proud of the faces it crosses. At equal sizes the surfaces would coincide and flicker.
    for (Vec3 size : {Vec3(0.14f, 0.62f, 0.72f), Vec3(0.72f, 0.62f, 0.14f)}) {
        MeshData ribbon = kit::RoundedBox(size, 0.03f);
        kit::Paint(ribbon, Palette::Reward);
        box.Append(ribbon);
    }
    MeshData bow = kit::Torus(0.12f, 0.045f, 16, 8);
    kit::Paint(bow, Palette::Reward);
    // The rotation applies first and stands the ring upright, then the shift sets it beside the
    // middle, just above the box's top at 0.3.
    box.Append(bow, glm::translate(Mat4(1.0f), Vec3(-0.1f, 0.33f, 0)) * glm::rotate(Mat4(1.0f), Pi / 2, Axis::Right));
    box.Append(bow, glm::translate(Mat4(1.0f), Vec3(0.1f, 0.33f, 0)) * glm::rotate(Mat4(1.0f), Pi / 2, Axis::Right));
    // The box is centred on its origin, so it is raised by half its 0.6 height to rest on the
    // ground. Offsets given to effects on the present therefore count from its middle.
    return Prop(parent, "Present", std::move(box), at + Vec3(0, 0.3f, 0));
}

// A stretch of classroom wall with a door, as at the corridor.
void Doorway(Object& parent, Vec3 at, Color door) {
    // The two pieces are centred 2.2 either side of the middle and are 2.2 wide, which leaves an
    // opening from -1.1 to 1.1. The lintel fills that width from 2.0 up to the walls' top at 2.6.
    MeshData wall = kit::RoundedBox({2.2f, 2.6f, 0.25f}, 0.05f);
    kit::Paint(wall, Palette::Wall);
    for (float x : {-2.2f, 2.2f}) Prop(parent, "Wall", wall, at + Vec3(x, 1.3f, 0));
    MeshData lintel = kit::RoundedBox({2.2f, 0.6f, 0.25f}, 0.05f);
    kit::Paint(lintel, Palette::Wall);
    Prop(parent, "Lintel", std::move(lintel), at + Vec3(0, 2.3f, 0));
    // The door stands open into the room, swung on its left hinge.
    MeshData leaf = kit::RoundedBox({1.0f, 2.0f, 0.08f}, 0.03f);
    kit::Paint(leaf, door);
    // The leaf turns about its own centre, so the centre is worked out from the hinge at x -1.0:
    // half the width, 0.5, turned by 100 degrees is 0.087 further left and 0.49 into the room. A
    // new angle or width needs both numbers worked out again.
    Prop(parent, "Door", std::move(leaf), at + Vec3(-1.0f - 0.087f, 1.0f, 0.49f))
        .transform()
        .SetLocalEulerAngles({0, -100, 0});
    // Deeper than the wall, 0.32 against 0.25, so the bar shows on both faces and covers the
    // lintel's lower edge at 2.0.
    MeshData frame = kit::RoundedBox({2.35f, 0.14f, 0.32f}, 0.05f);
    kit::Paint(frame, door);
    Prop(parent, "Frame", std::move(frame), at + Vec3(0, 2.0f, -0.02f));
}

// The position is set before LookAt, which aims from where the object stands. Each shot is left
// inactive, so none takes the view until CutTo shows it.
Object& StationShot(Object& root, const char* name, Vec3 from, Vec3 lookAt, float fieldOfView = 50) {
    Object& o = root.AddChild(name);
    o.transform().localPosition = from;
    o.transform().LookAt(lookAt);
    auto& shot = o.Add<Shot>();
    shot.fieldOfView = fieldOfView;
    // A blend would sweep the view along the lawn past other stations and use up the waits that
    // Tour counts from the cut.
    shot.blendSeconds = 0;
    shot.blend = ShotBlend::Cut;
    o.SetActive(false);
    return o;
}

// Runs the show: each station in turn, cut to, set off and held at its best moment, which it names
// in `moment` for whoever is watching.
class GalleryDirector : public Component {
public:
    // Written by Tour and polled by the playtest, which also names its pictures after it. The
    // strings must match exactly on both sides, and each has to stand long enough to be seen
    // before the next replaces it.
    std::string moment;
    // Counts pieces landed, not money.
    int cashShown = 0;
    int landings = 0;

    // Indexed by StationIndex. BuildGallery adds the director before the things it refers to exist
    // and fills these fields in afterwards, so nothing may use them before OnStarted.
    Ref<Object> shots[StationCount];
    // Kept out of the array because it has no station of its own: it looks at the present again,
    // from higher and further back.
    Ref<Object> hudShot;
    Ref<ParticleSystem> confetti;
    Ref<ParticleSystem> sparkleBurst;
    Ref<ParticleSystem> runDust;
    Ref<effects::EffectGroup> landingDust;
    Ref<Transform> runner;
    Ref<Animator> runnerAnimator;
    Ref<Animator> hopperAnimator;
    Ref<Animator> dazedAnimator;
    Ref<effects::EffectGroup> tussle;
    Ref<effects::DizzyStars> stars;
    Ref<Transform> dazed;
    Ref<effects::DwellRing> dwell;
    Ref<Object> completion;
    Ref<effects::ConfettiRain> rain;
    Ref<effects::FlyingCash> cash;
    Ref<CashReadout> readout;
    Ref<Transform> present;

    // Runs once for each piece that lands. The amount is worked out afresh from the count, so
    // after the eighth coin it reads 1240 + 8 * 5 = 1280.
    void Counted() {
        ++cashShown;
        if (readout) readout->SetAmount(StartingCash + cashShown * CashPerPiece);
    }

private:
    // Not owned: the shot shown last, or null before the first cut.
    Object* live_ = nullptr;

    void OnStarted() override {
        // Subscribed before the tour starts, so no landing can go uncounted.
        if (cash) cash->pieceLanded.Add(this, &GalleryDirector::Counted);
        Run(Tour());
    }

    void OnFrame() override {
        // The dust doubles as the jogger's switch: the figure moves only while it plays, and the
        // angle keeps its value in between.
        if (runner && runDust && runDust->IsPlaying()) {
            // The runner circles the station at a jog.
            runAngle_ += RunSpeed / RunRadius * world().Time().deltaTime;
            Vec3 centre = Station(DustSpot) + RunCentre;
            // At the picture, 1.4 seconds after the dust starts, the angle is about 0.64 + 2.91 *
            // 1.4 = 4.71, three quarters of a turn. Cosine is then 0 and sine -1, which puts the
            // jogger at the point of the circle nearest the camera.
            Vec3 at = centre + Vec3(std::cos(runAngle_), 0, std::sin(runAngle_)) * RunRadius;
            // The direction of travel along the circle, a quarter turn ahead of the radius and
            // already of unit length.
            Vec3 heading{-std::sin(runAngle_), 0, std::cos(runAngle_)};
            runner->localPosition = at;
            runner->localRotation = LookRotation(-heading);
        }
    }
    // Starts where the jogger crosses in front of the camera at the moment of the picture.
    float runAngle_ = 0.64f;

    void CutTo(Object& shot) {
        // The new shot is shown before the old one is hidden, so there is no moment without a
        // shot. The check below keeps a cut to the shot already live from hiding it.
        shot.Show();
        if (live_ && live_ != &shot) live_->Hide();
        live_ = &shot;
    }

    // Runs alongside Tour. One hop takes 0.76 + 0.64 = 1.4 seconds, so the feet land about 0.76,
    // 2.16, 3.56 and 4.96 seconds after the start.
    Routine Hop() {
        for (int i = 0; i < 4; ++i) {
            hopperAnimator->SetTrigger("Jump");
            co_await Seconds(JumpLandsAt);
            landingDust->Play();
            ++landings;
            // Waits out the rest of the jump and 0.2 seconds on the ground, so the next trigger
            // comes after the clip has finished.
            co_await Seconds(JumpSeconds - JumpLandsAt + 0.2f);
        }
    }

    // The waits add up along the whole show, so lengthening one delays every later moment, and the
    // playtest gives each moment its own deadline.
    Routine Tour() {
        co_await NextFrame();

        CutTo(*shots[ConfettiSpot]);
        co_await Seconds(0.3f);
        confetti->Play();
        co_await Seconds(0.55f);
        moment = "01-confetti-burst";
        co_await Seconds(0.9f);
        moment = "02-confetti-falling";
        co_await Seconds(1.2f);

        CutTo(*shots[GiftSpot]);
        co_await Seconds(1.4f);
        moment = "03-sparkle-loop";
        co_await Seconds(0.2f);
        sparkleBurst->Play();
        co_await Seconds(0.14f);
        moment = "04-sparkle-burst";
        co_await Seconds(0.8f);

        CutTo(*shots[DustSpot]);
        runnerAnimator->SetBool("Run", true);
        // The clip gets the same speed that OnFrame moves the figure by, so the stride and the
        // ground covered change together.
        runnerAnimator->SetFloat("Speed", RunSpeed);
        runDust->Play();
        // Started while the jogger is still in view, so that the hopper is already in the middle
        // of its hops when the camera cuts to it.
        Run(Hop());
        co_await Seconds(1.4f);
        moment = "05-run-dust";
        co_await Seconds(0.1f);
        CutTo(*shots[HopSpot]);
        // Read right after the cut, so that only a landing seen by this shot ends the wait. The
        // cut comes about 1.5 seconds into the hops, with one landing past and the next due near
        // 2.16.
        int landed = landings;
        co_await Until{[&] { return landings > landed; }};
        co_await Seconds(0.12f);
        moment = "06-landing-dust";
        co_await Seconds(0.6f);
        runDust->Stop();
        runnerAnimator->SetBool("Run", false);

        CutTo(*shots[TussleSpot]);
        tussle->Play();
        co_await Seconds(1.2f);
        moment = "07-tussle-cloud";
        co_await Seconds(0.6f);
        tussle->Stop();

        CutTo(*shots[DizzySpot]);
        dazedAnimator->SetTrigger("Shock");
        stars->Play();
        co_await Seconds(0.8f);
        moment = "08-dizzy-stars";
        co_await Seconds(1.0f);

        CutTo(*shots[DoorSpot]);
        co_await Seconds(0.9f);
        moment = "09-entrance-markers";
        co_await Seconds(0.3f);

        CutTo(*shots[DwellSpot]);
        // Fills the ring over 1.6 seconds by game time. The loop ends once t passes 1.6, so
        // progress never exceeds 1 and may stop just short of it.
        for (float t = 0; t <= 1.6f; t += world().Time().deltaTime) {
            dwell->SetProgress(t / 1.6f);
            if (t > 1.0f && moment != "10-dwell-ring") moment = "10-dwell-ring";
            co_await NextFrame();
        }
        co_await Seconds(0.2f);

        CutTo(*shots[GuideSpot]);
        co_await Seconds(0.8f);
        moment = "11-guide-line";
        co_await Seconds(0.4f);

        CutTo(*hudShot);
        co_await Seconds(0.4f);
        // The cut to the present comes first, so it is in view when the coins leave it.
        cash->FlyFromWorld(present->Position() + Vec3(0, 0.5f, 0), 8);
        co_await Seconds(0.7f);
        moment = "12-cash-coins";
        // All coins are down before the look changes and the notes set off, which keeps the two
        // flights and their pictures apart.
        co_await Until{[this] { return !cash->IsFlying(); }};
        cash->look = effects::CashLook::Notes;
        cash->FlyFromWorld(present->Position() + Vec3(0, 0.5f, 0), 5);
        co_await Seconds(0.6f);
        moment = "13-cash-notes";
        co_await Until{[this] { return !cash->IsFlying(); }};
        moment = "14-cash-landed";
        co_await Seconds(0.3f);

        completion->Show();
        // From here the waits run on real time, so the ending does not depend on the game's clock
        // while the panel is up.
        co_await RealSeconds(1.3f);
        moment = "15-completion-rain";
        co_await RealSeconds(0.5f);
        moment = "done";
    }
};

void BuildGallery(Object& root) {
    World& world = root.world();
    effects::RegisterEffectResources(world);

    root.AddChild("Camera").Add<Camera>();
    // Ten spacings long, 240, and centred at 24 * 8 / 2 = 96, so it runs from -24 to 216, one
    // spacing past the first and last stations. Lowered by half its 0.4 thickness, its top lies at
    // height 0, where the figures stand.
    MeshData lawn = kit::RoundedBox({StationSpacing * (StationCount + 1), 0.4f, 60}, 0.15f);
    kit::PaintGradient(lawn, Palette::Grass.Scaled(0.88f), Palette::Grass);
    Object& ground = Prop(root, "Lawn", std::move(lawn), {StationSpacing * (StationCount - 1) * 0.5f, -0.2f, 0});
    // Prop switches this on for everything it makes; the lawn is the ground itself.
    ground.Get<MeshRenderer>()->castsBlobShadow = false;

    auto& director = root.Add<GalleryDirector>();

    // Confetti: a burst from a little stage.
    Vec3 c = Station(ConfettiSpot);
    MeshData stage = kit::Cylinder(1.1f, 0.3f, 0.06f, 32);
    kit::Paint(stage, Palette::Secondary);
    Prop(root, "Stage", std::move(stage), c);
    Figure(root, Cast::Kid(0, 0), c + Vec3(0, 0.3f, 0), 180);
    director.confetti = effects::AddConfettiBurst(root, c + Vec3(0, 0.4f, 0.2f));
    director.shots[ConfettiSpot] = StationShot(root, "ConfettiShot", c + Vec3(0, 3.0f, -8.5f), c + Vec3(0, 2.4f, 0));

    // Sparkles round a present, with a burst when it is picked.
    Vec3 g = Station(GiftSpot);
    Object& present = Present(root, g);
    director.present = present.transform();
    effects::AddSparkleLoop(present, 0.75f, {0, 0.2f, 0});
    director.sparkleBurst = effects::AddSparkleBurst(present, {0, 0.2f, 0});
    director.shots[GiftSpot] = StationShot(root, "GiftShot", g + Vec3(0, 1.8f, -4.6f), g + Vec3(0, 0.6f, 0), 40);

    // Dust: one child jogs a circle, another hops on the spot.
    Vec3 d = Station(DustSpot);
    // This place holds only until the dust plays; from then on OnFrame sets the position from its
    // own angle on the same circle.
    Object& runner = Figure(root, Cast::Kid(1, 0), d + RunCentre + Vec3(RunRadius, 0, 0));
    director.runner = runner.transform();
    director.runnerAnimator = *runner.Get<Animator>();
    director.runDust = effects::AddRunDust(runner);
    director.shots[DustSpot] =
        StationShot(root, "DustShot", d + Vec3(0, 2.6f, -5.0f), d + RunCentre + Vec3(0, 0.5f, 0));
    Vec3 h = Station(HopSpot);
    Object& hopper = Figure(root, Cast::Kid(3, 0), h, 200);
    director.hopperAnimator = *hopper.Get<Animator>();
    // The landing dust sits on an object of its own at ground level, so the hopper's turn of 200
    // degrees does not carry over to it.
    Object& hopSpot = root.AddChild("HopSpot");
    hopSpot.transform().localPosition = h;
    director.landingDust = effects::AddLandingDust(hopSpot);
    director.shots[HopSpot] = StationShot(root, "HopShot", h + Vec3(0, 1.9f, -4.6f), h + Vec3(0, 0.6f, 0), 40);

    // A tussle: two children vanish into a cloud.
    Vec3 t = Station(TussleSpot);
    // The two face each other across 0.75, with the cloud placed between them.
    Figure(root, Cast::Kid(4, 0), t + Vec3(-0.35f, 0, 0), 90);
    Figure(root, Cast::Bully(), t + Vec3(0.4f, 0, 0.1f), -90);
    director.tussle = effects::AddTussleCloud(root, t);
    director.shots[TussleSpot] = StationShot(root, "TussleShot", t + Vec3(0, 2.4f, -4.8f), t + Vec3(0, 0.9f, 0), 45);

    // Dazed: stars over a child's head after the glove.
    Vec3 z = Station(DizzySpot);
    Object& dazed = Figure(root, Cast::Kid(5, 0), z, 180);
    director.dazed = dazed.transform();
    director.dazedAnimator = *dazed.Get<Animator>();
    Object* head = dazed.FindDeep(std::string(CastBone::Head));
    // Without a head bone the stars hang from the figure's root instead, and the height grows from
    // 0.4 above the bone to 1.6 above the feet. The wobble below follows the same choice.
    director.stars = effects::AddDizzyStars(head ? *head : dazed, head ? 0.4f : 1.6f);
    director.stars->wobble = head ? head->transform() : dazed.transform();
    director.shots[DizzySpot] = StationShot(root, "DizzyShot", z + Vec3(0, 2.2f, -3.0f), z + Vec3(0, 1.15f, 0), 40);

    // Doors: markers in each classroom's colour, seen from the follow camera.
    Vec3 door = Station(DoorSpot);
    Doorway(root, door + Vec3(0, 0, 5.2f), Palette::ClothPink);
    effects::AddEntranceMarker(root, door + Vec3(0, 0, 3.8f), effects::EmojiIcon("🎨"), Palette::ClothPink);
    effects::AddEntranceMarker(root, door + Vec3(1.5f, 0, 1.0f), effects::EmojiIcon("🧪"), Palette::ClothTeal);
    Figure(root, Cast::FemaleTeacher(), door + Vec3(0, 0, -1.0f));
    director.shots[DoorSpot] =
        StationShot(root, "DoorShot", door + Vec3(0, 0, -1.0f) + FollowOffset, door + Vec3(0, 0.5f, 1.5f));

    // A dwell ring filling while the teacher waits in it, beside a reading desk.
    Vec3 w = Station(DwellSpot);
    MeshData desk = kit::RoundedBox({1.4f, 0.75f, 0.7f}, 0.05f);
    kit::Paint(desk, Palette::Wood);
    Prop(root, "Desk", std::move(desk), w + Vec3(0, 0.375f, 1.6f));
    Figure(root, Cast::MaleTeacher(), w);
    director.dwell = effects::AddDwellRing(root, w);
    director.shots[DwellSpot] = StationShot(root, "DwellShot", w + FollowOffset, w + Vec3(0, 0.5f, 1.5f));

    // The guide: from the teacher, round a bench, to a door.
    Vec3 p = Station(GuideSpot);
    Doorway(root, p + Vec3(1.2f, 0, 9), Palette::Secondary);
    // A stretch of the corridor's pale tiles, to show the guide reads on them as well as on grass. Its
    // top sits a hair above the lawn, under the guide.
    MeshData tiles = kit::RoundedBox({5, 0.04f, 4}, 0.015f, 1);
    kit::Paint(tiles, Palette::Paper);
    // Built without Prop, so no shade is baked in and it is not set to cast a blob shadow. At 0.04
    // thick and centred at -0.012, its top is 0.008 above the lawn.
    Object& floor = root.AddChild("Tiles");
    floor.transform().localPosition = p + Vec3(0.6f, -0.012f, 7.0f);
    floor.Add<MeshRenderer>(Mesh::Make(std::move(tiles)), Material::Lit());
    MeshData bench = kit::RoundedBox({2.0f, 0.5f, 0.6f}, 0.06f);
    kit::Paint(bench, Palette::Wood);
    Prop(root, "Bench", std::move(bench), p + Vec3(0.2f, 0.25f, 3.2f));
    Figure(root, Cast::FemaleTeacher(), p);
    // The bench's left end is at x -0.8, so the third point, at -1.3, carries the line past it
    // with half a metre to spare. The last point stops 0.3 short of the wall's middle.
    effects::AddGuideLine(root, {p + Vec3(0, 0, 0.6f), p + Vec3(-0.5f, 0, 2.2f), p + Vec3(-1.3f, 0, 3.4f),
                                 p + Vec3(-0.8f, 0, 5.0f), p + Vec3(0.6f, 0, 6.4f), p + Vec3(1.2f, 0, 7.6f),
                                 p + Vec3(1.2f, 0, 8.7f)});
    director.shots[GuideSpot] = StationShot(root, "GuideShot", p + FollowOffset, p + Vec3(0, 0.5f, 2.5f));

    director.hudShot = StationShot(root, "HudShot", g + Vec3(0, 3.4f, -5.5f), g + Vec3(0, 0.8f, 0), 50);

    // The interface: the cash counter, the flying cash and the completion panel with its confetti.
    Object& canvas = AddScreenCanvas(world, "Interface", 0, &root);
    Widgets::CashParts counter = Widgets::CashCounter(canvas, StartingCash);
    counter.root->Place({1, 1}, {-230, -110}, {360, 110});
    // Without this link Counted would still count the pieces, but the number on screen would stay
    // at its starting amount.
    director.readout = counter.readout;
    auto& cash = effects::AddFlyingCash(canvas);
    cash.counter = counter.root;
    director.cash = cash;

    UiRect& completion = AddUiChild(canvas, "Completion");
    completion.Stretch();
    Widgets::Overlay(completion.object(), 0.35f);
    Widgets::PanelParts panel = Widgets::Panel(completion.object(), "Lesson complete!", Palette::Go, {860, 760});
    Widgets::StarRow(panel.content->object(), 3);
    director.rain = effects::AddConfettiRain(completion.object());
    director.completion = completion.object();
    // The panel is built whole and then switched off. Tour only shows this object, which brings up
    // the overlay, the stars and the confetti together.
    completion.object().SetActive(false);
}

void UseGallery(PlayerSetup& setup) {
    // Must be the name registered on the next line, or the player would start in a scene that is
    // not the gallery.
    setup.firstScene = "EffectsGallery";
    setup.registerExtra = [](World& world) { world.RegisterScene("EffectsGallery", 92, BuildGallery); };
}

// The text completes "expected ...", so callers phrase it as the thing hoped for.
void Expect(bool holds, const std::string& what) {
    if (!holds) throw Failure("expected " + what);
}

} // namespace

PLAYTEST_PREPARED(EffectsGallery, "effects-gallery", "Each effect of the kit staged on a lawn, at its best moment",
                  UseGallery) {
    player.WaitUntil([&] { return player.world().FindComponent<GalleryDirector>() != nullptr; }, 5,
                     "the gallery's director");
    auto* director = player.world().FindComponent<GalleryDirector>();
    // The director sits on the gallery's root, so a search from here reaches every station.
    Object& stage = director->object();
    // Moments have to be asked for in the order Tour sets them: one that has been replaced does
    // not come back, and the wait would run into its deadline.
    auto at = [&](const std::string& moment, float deadline) {
        player.WaitUntil([&] { return director->moment == moment; }, deadline, "the moment " + moment);
        player.Shot(moment);
    };

    at("01-confetti-burst", 3);
    Expect(director->confetti->ParticleCount() > 100, "a full burst of confetti");
    at("02-confetti-falling", 3);
    at("03-sparkle-loop", 4);
    // Found by name because the director keeps no reference to the loop.
    Expect(stage.FindDeep("SparkleLoop")->Get<ParticleSystem>()->ParticleCount() > 5, "sparkles round the present");
    at("04-sparkle-burst", 2);
    Expect(director->sparkleBurst->ParticleCount() > 20, "a burst of sparkles");
    at("05-run-dust", 4);
    Expect(director->runDust->ParticleCount() > 4, "dust behind the runner");
    at("06-landing-dust", 4);
    at("07-tussle-cloud", 4);
    Expect(director->tussle->IsAlive(), "the tussle's cloud");
    at("08-dizzy-stars", 4);
    Expect(director->stars->IsPlaying(), "stars round the dazed head");
    at("09-entrance-markers", 4);
    at("10-dwell-ring", 4);
    // The moment is set just after 1.0 of 1.6 seconds, at about 0.63. The upper bound of 0.8 is
    // reached at 1.28, which leaves some 0.28 seconds for the picture and this check.
    Expect(director->dwell->Progress() > 0.6f && director->dwell->Progress() < 0.8f, "the dwell ring two-thirds full");
    at("11-guide-line", 4);
    at("12-cash-coins", 4);
    // Holds only while no coin has landed yet, so the 0.7 seconds Tour waits after the launch must
    // stay shorter than the quickest flight.
    Expect(director->cash->PiecesInFlight() == 8, "eight coins in the air");
    at("13-cash-notes", 6);
    at("14-cash-landed", 6);
    // Eight coins and five notes; a change to either flight in Tour changes this sum.
    Expect(director->cashShown == 13, fmt::format("every piece to land on the counter, saw {}", director->cashShown));
    at("15-completion-rain", 4);
    Expect(director->rain->PiecesShowing() > 20, "confetti raining over the panel");
    player.WaitUntil([&] { return director->moment == "done"; }, 3, "the end of the show");
}

} // namespace hr::playtest

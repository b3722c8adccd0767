/*
 * Builds the visible side of the country-name lesson and the small components that animate it.
 * StudentCostumes, StageAnswerBubble and ReactionMarker dress a student, StageMarkingInterface
 * lays out the player's prompts and buttons, and two functions make the teacher's and students'
 * state machines. The staging functions hide the parts they build and hand back references, so the
 * lesson's rules decide when each appears. Much of the motion hangs on that showing: PopOnShow,
 * FlagCard, ShotShake and TeacherBows start their work in OnEnabled. Models, meshes and
 * controllers are kept in static maps and shared between characters.
 */
#include "scenes/activities/countryname/CountryNameLook.h"

#include <cmath>
#include <map>

#include "activities/classroom/countryname/CountryNameEvents.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/CharacterRig.h"
#include "art/clips/CastClips.h"
#include "art/clips/Portrait.h"
#include "art/props/Flags.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/Panels.h"
#include "engine/animation/Animator.h"
#include "engine/render/RunCaches.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/activities/countryname/CountryNameStage.h"
#include "world/FaceCamera.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

using namespace Widgets;

// Metres from the bubble's middle: just over the child's head, between it and the bubble beside the
// tail, so the face reads as that child's rather than a neighbour's and the bubble hides none of it.
constexpr Vec3 MarkerOffset{0.12f, -0.3f, -0.02f};
constexpr float MarkerSize = 0.26f;
constexpr float BubbleHeight = 1.62f;
constexpr Vec2 BubblePixels{560, 300};
constexpr float BubbleMetresPerPixel = 0.0019f;

// One model and mesh per child, shared by every student who wears it and kept for the run. A child's
// mesh reaches the GPU the first time that child is drawn, however late, so it is noted with the
// run-wide caches.
struct KidLookCache {
    // Held by reference, so the figure handed out by SharedFigure has to outlive this cache.
    const CharacterModel& model;
    std::shared_ptr<Mesh> mesh;
};
// The costume is kid % CostumeCount, so kid 5 with 3 costumes wears costume 2. StudentCostumes
// repeats the same expression for the portrait, and the two must agree or the picture shows other
// clothes than the body. Callers may keep the returned reference, because a std::map does not move
// its entries when it grows.
const KidLookCache& KidModel(int kid) {
    static std::map<int, KidLookCache> cache;
    auto it = cache.find(kid);
    if (it == cache.end()) {
        const CharacterModel& model = SharedFigure(Cast::Kid(kid, kid % Cast::CostumeCount(kid)));
        it = cache.emplace(kid, KidLookCache{model, model.fullMesh}).first;
    }
    return it->second;
}

} // namespace

void PopOnShow::OnEnabled() {
    // The full size is read at the first showing and then kept. An object hidden halfway through
    // its pop still has a partial scale, and reading that as the rest size would leave it small
    // from then on.
    if (!haveRest_) rest_ = transform().localScale;
    haveRest_ = true;
    elapsed_ = 0;
    transform().localScale = Vec3(0.01f) * rest_;
}

void PopOnShow::OnFrame() {
    // A negative elapsed_ means the pop has finished, and the scale is left alone until the next
    // showing.
    if (elapsed_ < 0) return;
    elapsed_ += Time::DeltaTime();
    float t = std::min(elapsed_ / seconds, 1.0f);
    // Out-back: past full size and settling.
    const float overshoot = 1.8f;
    float u = t - 1;
    // With u running from -1 to 0, k starts at 1 - 2.8 + 1.8 = 0, reaches 1.1 at half time (1 -
    // 0.35 + 0.45), peaks near 1.11 and ends at exactly 1.
    float k = 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
    transform().localScale = rest_ * std::max(k, 0.01f);
    if (t >= 1) {
        transform().localScale = rest_;
        elapsed_ = -1;
    }
}

// A picture already on the card is kept, so a flag that comes round again is not drawn twice, and
// a flag that is never shown costs nothing.
void FlagCard::OnEnabled() {
    auto* card = object().Get<SpriteRenderer>();
    if (card && !card->picture && country) card->picture = FlagPicture(*country);
}

// This listens only while enabled, so it must sit on a different object from the caption: on the
// caption itself, hiding it would end the listening and the next spin would go unseen.
void SpinCaption::OnEnabled() {
    CountryNameEvents::OnGlobeStart.Add(this, &SpinCaption::Spinning);
    CountryNameEvents::OnGlobeStop.Add(this, &SpinCaption::Stopped);
}

void SpinCaption::OnDisabled() {
    CountryNameEvents::OnGlobeStart.Remove(this, &SpinCaption::Spinning);
    CountryNameEvents::OnGlobeStop.Remove(this, &SpinCaption::Stopped);
}

void SpinCaption::Spinning() {
    if (caption && !caption->ActiveSelf()) caption->Show();
}

void SpinCaption::Stopped() {
    if (caption) caption->Hide();
}

void ShotShake::OnEnabled() {
    // Read again at each showing, so a shot moved while hidden shakes about its new place.
    rest_ = transform().localPosition;
    elapsed_ = 0;
}

void ShotShake::OnFrame() {
    elapsed_ += Time::DeltaTime();
    float fade = std::max(0.0f, 1 - elapsed_ / seconds);
    // The two axes swing at different rates, 52 and 68 radians a second, so the path wanders
    // instead of running along one line. The fade falls evenly to 0 at `seconds`, which brings the
    // object back exactly to rest_; halfway through, the reach is half of `metres`.
    float t = elapsed_ * 40;
    transform().localPosition = rest_ + Vec3(std::sin(t * 1.3f), std::sin(t * 1.7f + 1), 0) * (metres * fade);
}

void TeacherBows::OnEnabled() {
    if (!teacher) return;
    Vec3 toCamera = transform().Position() - teacher->Position();
    // Dropping the height keeps the teacher upright instead of tilting towards a camera placed
    // above or below.
    toCamera.y = 0;
    facing_ = LookRotation(toCamera);
    // Fires the trigger that GlobeTeacherController answers from any state.
    if (animator) animator->SetTrigger("Done");
}

void TeacherBows::OnFrame() {
    // The turn is spread over frames at 360 degrees a second, so facing right about takes half a
    // second.
    if (teacher) teacher->SetRotation(RotateTowards(teacher->Rotation(), facing_, 360 * Time::DeltaTime()));
}

void WornPortrait::OnFrame() {
    // drawn_ is tested first so that a finished portrait takes no more turns from the others
    // waiting.
    if (drawn_ || !TakePortraitTurn(world())) return;
    // Set before the costume is looked up, so there is one attempt: the costume must already be
    // chosen by the time the turn comes, and a later change is not redrawn.
    drawn_ = true;
    auto* dress = object().Get<KidCustomization>();
    int shown = dress ? dress->ShownCostume() : -1;
    if (shown < 0 || shown >= static_cast<int>(costumes.size())) return;
    Costume& c = costumes[std::size_t(shown)];
    DrawPortrait(world(), SharedFigure(c.figure), c.picture, Expression::Happy, c.mesh);
}

// Fills three lists in step: index n is the same child in dress.kidCostumes, dress.costumeSprites
// and portraits.costumes. WornPortrait relies on this when it uses the shown costume's number as
// an index, so an entry added to or skipped in one list must be matched in the others.
void StudentCostumes(Object& student, KidCustomization& dress, WornPortrait& portraits) {
    for (int kid = 0; kid < Cast::KidCount(); ++kid) {
        const KidLookCache& look = KidModel(kid);
        CharacterRig rig = PlaceCharacter(student, look.model, look.mesh);
        rig.root->name = "Costume" + std::to_string(kid);
        Animator& animator = CastClips::Animate(rig, look.model.plan);
        animator.SetController(CountryStudentController(look.model.plan));
        dress.kidCostumes.push_back(rig.root);
        auto portrait = PortraitOf(Cast::Kid(kid, kid % Cast::CostumeCount(kid)));
        // Shares the picture before the next line moves it away; swapping the two would leave
        // WornPortrait with a null picture.
        portraits.costumes.push_back({Cast::Kid(kid, kid % Cast::CostumeCount(kid)), look.mesh, portrait});
        dress.costumeSprites.push_back({std::move(portrait), look.model.name});
    }
}

Ref<Object> ReactionMarker(Object& bubbleHolder, std::string name, const std::string& emoji) {
    // Beside the speech bubble's foot as the camera sees it, over the answering child.
    Object& marker = bubbleHolder.AddChild(std::move(name));
    marker.transform().localPosition = MarkerOffset;
    marker.Add<SpriteRenderer>(Fonts::Shared().EmojiPicture(emoji), MarkerSize);
    marker.Add<PopOnShow>();
    marker.Hide();
    return marker;
}

// The holder stays active and carries the turning to the camera, while the panel under it is what
// gets shown and hidden. The reaction markers hang on the holder too, so they can appear without
// the bubble.
AnswerBubble StageAnswerBubble(Object& student) {
    AnswerBubble parts;
    Object& holder = student.AddChild("AnswerBubble");
    holder.transform().localPosition = {0, BubbleHeight, 0};
    holder.Add<FaceCamera>();
    parts.holder = holder;

    Object& panel = holder.AddChild("AnswerPanel");
    panel.Add<UiRect>().sizeDelta = BubblePixels;
    panel.Add<Canvas>().space = CanvasSpace::World;
    // Turns pixels into metres: 560 by 300 becomes about 1.06 by 0.57. It is set before PopOnShow
    // is added, since that component takes the scale it first finds as full size.
    panel.transform().localScale = Vec3(BubbleMetresPerPixel);
    // The bubble's tail points down at the student from its bottom left.
    BubbleParts bubble = SpeechBubble(panel, "", {BubblePixels.x, BubblePixels.y - 80}, TailSide::Left, true);
    bubble.root->Place({0.5f, 1}, {0, 0}, bubble.root->Size());
    bubble.text->maxSize = 96;
    parts.text = bubble.text;
    panel.Add<PopOnShow>();
    panel.Hide();
    parts.panel = panel;
    return parts;
}

MarkingInterface StageMarkingInterface(Object& screen) {
    MarkingInterface parts;
    // The question, in the top quarter under the class's progress.
    RaisedStyle ribbon{.face = Palette::Secondary, .lip = Palette::Secondary.Scaled(Measure::LipShade), .radius = 70};
    RaisedParts prompt = Raised(screen, "WhichCountryIsIt", {840, 150}, ribbon);
    prompt.root->Place({0.5f, 1}, {0, -330}, prompt.root->Size());
    Label(*prompt.faceRect, "Which country is it?", 72, 36);
    prompt.root->object().Add<PopOnShow>().seconds = 0.25f;
    prompt.root->object().Hide();
    parts.prompt = prompt.root->object();

    // In the question's place while the globe spins: what to watch.
    RaisedStyle paper{.face = Palette::Paper, .lip = Palette::Paper.Scaled(Measure::LipShade), .radius = 60};
    RaisedParts watch = Raised(screen, "WatchTheGlobe", {720, 130}, paper);
    watch.root->Place({0.5f, 1}, {0, -340}, watch.root->Size());
    Text& watchText = Label(*watch.faceRect, "Watch the globe spin!", 60, 36);
    watchText.color = Palette::Ink;
    watchText.outlineWidth = 0;
    // With no outline and a fully clear shadow, the dark text lies flat on the paper.
    watchText.shadowColor = Color::Hex(0x2B2D5C, 0);
    watch.root->object().Add<PopOnShow>().seconds = 0.25f;
    watch.root->object().Hide();
    parts.spinCaption = watch.root->object();

    // Tick and cross over the thumbs, with a line that says what they are for.
    UiRect& buttons = PlacedChild(screen, "MarkingButtons", {0.5f, 0}, {1000, 420}, {0, 560});
    UiRect& ask = PlacedChild(buttons.object(), "IsItRight", {0.5f, 1}, {760, 110}, {0, -55});
    RoundBox(ask, Palette::Ink.WithAlpha(0.55f), 55);
    Label(ask, "Is the answer right?", 60, 40);
    const Vec2 buttonSize{480, 190};
    ButtonParts tick = PictureButton(buttons.object(), UiPictureNames::Tick, "Right", Palette::Go, buttonSize);
    // The buttons are 480 wide with centres 255 either side of the middle, which leaves a gap of
    // 30 between them and fits the pair, 990 across, into the row's 1000.
    tick.root->object().name = "CountryRight";
    tick.root->Place({0.5f, 0}, {-255, 120}, tick.root->Size());
    ButtonParts cross = PictureButton(buttons.object(), UiPictureNames::Cross, "Wrong", Palette::Danger, buttonSize);
    cross.root->object().name = "CountryWrong";
    cross.root->Place({0.5f, 0}, {255, 120}, cross.root->Size());
    MatchLabelSizes({tick.label, cross.label});
    buttons.object().Hide();
    parts.buttons = buttons.object();
    parts.tick = tick.button;
    parts.cross = cross.button;

    // After a marking: the screen's edge glows and a stamp lands over the globe.
    for (bool right : {true, false}) {
        UiRect& overlay = FillChild(screen, right ? "RightMarking" : "WrongMarking");
        Image& tint = overlay.object().Add<Image>();
        tint.color = (right ? Palette::Go : Palette::Danger).WithAlpha(0.18f);
        // The tint covers the whole screen and would otherwise catch presses meant for what lies
        // beneath.
        tint.raycastTarget = false;
        // Where the question stood, above the answer.
        UiRect& stamp = PlacedChild(overlay.object(), "Stamp", {0.5f, 0.5f}, Vec2(250), {0, 560});
        TickCrossStamp(stamp.object(), right, 250);
        stamp.object().Add<PopOnShow>();
        overlay.object().Hide();
        (right ? parts.rightOverlay : parts.wrongOverlay) = overlay.object();
    }
    return parts;
}

// Body plans that share a clip set share one controller, so its states must not be altered for a
// single teacher.
std::shared_ptr<const AnimatorController> GlobeTeacherController(const BodyPlan& plan) {
    static std::map<const CastClipSet*, std::shared_ptr<const AnimatorController>> made;
    const CastClipSet& clips = CastClips::For(plan);
    if (auto it = made.find(&clips); it != made.end()) return it->second;
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("MoveGlobe");
    c->AddTrigger("Done");
    c->AddState("Idle", clips.Get("Idle"));
    c->AddState("TurnGlobe", clips.Get("Talk"));
    c->AddState("Cheer", clips.Get("Victory"));
    // The cheer can interrupt a globe turn. It then returns to Idle, and since TurnGlobe is
    // entered from Idle alone, a MoveGlobe set during the cheer takes effect after it.
    c->AddAnyStateTransition("Cheer", 0.2f).If("Done");
    c->AddTransition("Cheer", "Idle", 0.3f).AtExitTime(0.95f);
    c->AddTransition("Idle", "TurnGlobe", 0.25f).If("MoveGlobe");
    c->AddTransition("TurnGlobe", "Idle", 0.35f).IfNot("MoveGlobe");
    made[&clips] = c;
    return c;
}

// There are no parameters here, and the one transition goes from Happy to HappyWalk. The other
// states are reached by being played by name, so renaming one breaks whoever plays it.
std::shared_ptr<const AnimatorController> CountryStudentController(const BodyPlan& plan) {
    static std::map<const CastClipSet*, std::shared_ptr<const AnimatorController>> made;
    const CastClipSet& clips = CastClips::For(plan);
    if (auto it = made.find(&clips); it != made.end()) return it->second;
    // The speeds the lesson moves a student at, metres a second: up the queue, off happy, off sad.
    constexpr float StepSpeed = 0.7f, HappySpeed = 1.0f, SadSpeed = 0.5f;
    // The cheer before a happy student walks off, seconds.
    constexpr float CheerSeconds = 1.5f;
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", clips.Get("Idle"));
    // Playback is scaled so the feet keep pace with the ground: a clip that walks at 1.4 metres a
    // second plays at half speed for a step of 0.7. If the lesson's movement speeds change, these
    // constants must follow or the feet slide.
    c->AddState("StepForward", clips.Get("Walk")).speed = StepSpeed / clips.walk.Speed();
    auto cheer = clips.Get("Cheer");
    c->AddState("Happy", cheer).looping = AnimatorState::Looping::Loop;
    c->AddState("HappyWalk", clips.Get("Walk")).speed = HappySpeed / clips.walk.Speed();
    c->AddState("Crying", clips.Get("Cry")).looping = AnimatorState::Looping::Loop;
    c->AddState("Angry", clips.Get("Rage"));
    c->AddState("DisappointmentWalk", clips.Get("SadWalk")).speed = SadSpeed / clips.sadWalk.Speed();
    // Exit time counts in laps of the clip, so a 0.6 second cheer leaves after 2.5 laps, which is
    // why Happy is made to loop. A missing or zero-length clip counts as one lap, which avoids
    // dividing by zero.
    float cheerLaps = cheer && cheer->Length() > 0 ? CheerSeconds / cheer->Length() : 1;
    c->AddTransition("Happy", "HappyWalk", 0.2f).AtExitTime(cheerLaps);
    made[&clips] = c;
    return c;
}

} // namespace hr

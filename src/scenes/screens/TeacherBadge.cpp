#include "scenes/screens/TeacherBadge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/cast/FaceRig.h"
#include "art/cast/FigureBuilder.h"
#include "art/clips/Portrait.h"
#include "art/ui/KitLayers.h"
#include "core/DBVariables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Renderer.h"
#include "engine/render/RunCaches.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"

namespace hr {
namespace {

using namespace Widgets;

// The badge: a rounded frame the teacher stands in, head and shoulders, the head above its top edge.
constexpr Vec2 FrameSize{200, 184};
constexpr float FrameCorner = 50;
constexpr float FrameRim = 12;
constexpr float PortraitPixels = 236; // on the panel, square
// The portrait is drawn a little finer than it is shown.
constexpr int PortraitDrawn = 256;
// What the clips move: the frame and the teacher in it, about the middle of its bottom edge.
constexpr const char* Body = "Figure";

// A key of the badge's body: how far it has risen (pixels), how far it leans (degrees, to the left)
// and how it is squashed (across, up).
struct BodyKey {
    float time = 0;
    float rise = 0;
    float lean = 0;
    Vec2 squash{1};
    Ease ease = Ease::InOutSine;
};

std::shared_ptr<const Clip> BodyClip(const char* name, float seconds, bool loop, Expression face,
                                     const std::vector<BodyKey>& keys) {
    auto clip = std::make_shared<Clip>(name, seconds, loop);
    std::vector<VectorKey> moves, turns, scales;
    for (const BodyKey& k : keys) {
        moves.push_back({k.time, {0, k.rise, 0}, k.ease});
        turns.push_back({k.time, {0, 0, k.lean}, k.ease});
        scales.push_back({k.time, {k.squash.x, k.squash.y, 1}, k.ease});
    }
    clip->Move(Body, moves).Rotate(Body, turns).Scale(Body, scales);
    clip->Steps(std::string(FaceRig::ExpressionValue), {{0, float(int(face))}});
    return clip;
}

// A calm breath: the chest fills and the badge rises a touch, around a pose that may be leaning.
std::shared_ptr<const Clip> Breath(const char* name, float seconds, Expression face, float rise = 0, float lean = 0,
                                   float sway = 0) {
    return BodyClip(name, seconds, true, face,
                    {{0, rise, lean, {1, 1}},
                     {seconds * 0.45f, rise + 5, lean + sway, {1.015f, 1.035f}},
                     {seconds, rise, lean, {1, 1}}});
}

// Two hops of joy, each crouched into and landed with a squash, leaning one way then the other.
std::shared_ptr<const Clip> Cheer() {
    return BodyClip("Victory", 1.5f, false, Expression::Happy,
                    {{0.00f, 0, 0, {1, 1}},
                     {0.12f, -8, 0, {1.1f, 0.88f}},
                     {0.36f, 70, 7, {0.93f, 1.1f}, Ease::OutSine},
                     {0.58f, 0, 2, {1.12f, 0.88f}, Ease::InSine},
                     {0.70f, 0, 0, {0.97f, 1.04f}},
                     {0.92f, 50, -6, {0.95f, 1.07f}, Ease::OutSine},
                     {1.12f, 0, 0, {1.1f, 0.9f}, Ease::InSine},
                     {1.50f, 0, 0, {1, 1}, Ease::OutBack}});
}

// A breath in, then a long sigh that sinks the badge and tips it over.
constexpr float SulkRise = -30, SulkLean = 9;
std::shared_ptr<const Clip> Droop() {
    return BodyClip("Disappointed", 1.4f, false, Expression::Sad,
                    {{0.0f, 0, 0, {1, 1}},
                     {0.3f, 8, -1, {0.99f, 1.04f}},
                     {1.0f, SulkRise - 6, SulkLean + 1, {1.05f, 0.92f}},
                     {1.4f, SulkRise, SulkLean, {1, 1}}});
}

std::shared_ptr<const AnimatorController> BadgeController() {
    static const std::shared_ptr<const AnimatorController> built = [] {
        auto c = std::make_shared<AnimatorController>();
        for (const char* trigger : {"Idle", "Victory", "Disappointed"}) c->AddTrigger(trigger);
        c->AddState("Waiting", Breath("Waiting", 2.6f, TeacherBadge::Faces[0]));
        c->AddState("Idle", Breath("Idle", 2.4f, TeacherBadge::Faces[1], 0, 0, 2));
        c->AddState("Victory", Cheer());
        c->AddState("Disappointed", Droop());
        c->AddState("Sulk", Breath("Sulk", 3.0f, TeacherBadge::Faces[2], SulkRise, SulkLean, -1));
        c->AddAnyStateTransition("Idle", 0.3f).If("Idle");
        c->AddAnyStateTransition("Victory", 0.08f).If("Victory");
        c->AddAnyStateTransition("Disappointed", 0.15f).If("Disappointed");
        c->AddTransition("Victory", "Idle", 0.2f).AtExitTime(1);
        c->AddTransition("Disappointed", "Sulk", 0.1f).AtExitTime(1);
        return c;
    }();
    return built;
}

std::size_t FaceIndex(Expression face) {
    const auto* at = std::find(TeacherBadge::Faces.begin(), TeacherBadge::Faces.end(), face);
    return at == TeacherBadge::Faces.end() ? 0 : static_cast<std::size_t>(at - TeacherBadge::Faces.begin());
}

Figure TeacherOf(bool male) {
    return male ? Cast::MaleTeacher() : Cast::FemaleTeacher();
}

} // namespace

void TeacherBadge::OnFrame() {
    if (!animator || !portrait) return;
    const long worn = std::lround(animator->Value(FaceRig::ExpressionValue));
    const Expression face = worn >= 0 && worn < ExpressionCount ? static_cast<Expression>(worn) : Faces[0];
    if (drawnOnce_ && face == shown_) return;
    std::shared_ptr<Picture>& picture = faces_[FaceIndex(face)];
    if (!picture) picture = PortraitOf(teacher, face, PortraitDrawn, PortraitDrawn);
    // Drawn ahead in the warm-up as a rule; drawn here only for a look the warm-up did not know.
    DrawPortrait(world(), SharedFigure(teacher), picture, face);
    portrait->picture = picture;
    shown_ = face;
    drawnOnce_ = true;
}

Ref<Animator> StageTeacherBadge(Object& parent, const Figure& teacher, Vec2 anchor, Vec2 offset) {
    UiRect& root = PlacedChild(parent, "Teacher", anchor, FrameSize);
    root.pivot = {0.5f, 0};
    root.SetAnchoredPosition(offset - Vec2(0, FrameSize.y * 0.5f));
    UiRect& body = PlacedChild(root.object(), Body, {0.5f, 0}, FrameSize);
    body.pivot = {0.5f, 0};
    body.SetAnchoredPosition(Vec2(0));

    SoftShadow(body, FrameCorner);
    RoundBox(body, Palette::Paper, FrameCorner);
    UiRect& inside = FillChild(body.object(), "Backing", FrameRim, FrameRim, FrameRim, FrameRim);
    RoundBox(inside, Palette::Secondary.Scaled(1.15f), FrameCorner - FrameRim, UiPictureNames::DiscFace);
    UiRect& face = PlacedChild(body.object(), "Portrait", {0.5f, 0}, Vec2(PortraitPixels));
    face.pivot = {0.5f, 0};
    face.SetAnchoredPosition({0, FrameRim});
    Image& picture = face.object().Add<Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;

    auto& animator = root.object().Add<Animator>();
    animator.SetController(BadgeController());
    auto& badge = root.object().Add<TeacherBadge>();
    badge.teacher = teacher;
    badge.animator = animator;
    badge.portrait = picture;
    return animator;
}

Figure ChosenTeacher(World& world) {
    const auto male = GameData::Flag(world, GameData::IsTeacherMale);
    return TeacherOf(male && male->GetValue());
}

int TeacherBadgeFaceCount() {
    return static_cast<int>(TeacherBadge::Faces.size());
}

void PrepareTeacherBadge(World& world, int face) {
    static std::vector<std::shared_ptr<Picture>> kept;
    if (face < 0 || face >= TeacherBadgeFaceCount()) return;
    const Figure teacher = ChosenTeacher(world);
    const Expression expression = TeacherBadge::Faces[static_cast<std::size_t>(face)];
    std::shared_ptr<Picture> picture = PortraitOf(teacher, expression, PortraitDrawn, PortraitDrawn);
    if (!DrawPortrait(world, SharedFigure(teacher), picture, expression)) return;
    if (std::find(kept.begin(), kept.end(), picture) == kept.end()) {
        kept.push_back(picture);
        RunCaches::NotePicture(picture);
    }
    if (auto* renderer = world.Module<Renderer>()) renderer->Prepare(picture, true);
}

} // namespace hr

#include "scenes/activities/principal/PrincipalStage.h"

#include <cmath>
#include <string>
#include <vector>

#include "activities/outdoor/principal/FindingActivityHandler.h"
#include "activities/outdoor/principal/FindingObjectCompleteTrigger.h"
#include "activities/outdoor/principal/LateTeacherUiManager.h"
#include "activities/outdoor/principal/PrincipleActivityHandler.h"
#include "activities/outdoor/principal/PrincipleHandler.h"
#include "activities/outdoor/principal/TeacherLateActivityManager.h"
#include "art/Palette.h"
#include "art/cast/Cast.h"
#include "art/clips/SlapClips.h"
#include "art/effects/Confetti.h"
#include "art/effects/DizzyStars.h"
#include "art/effects/GroundMarkers.h"
#include "art/effects/Sparkles.h"
#include "art/kit/Assembly.h"
#include "art/kit/Shapes.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "core/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shot.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "scenes/GameData.h"
#include "scenes/PlacedShot.h"
#include "scenes/activities/principal/PrincipalCast.h"
#include "scenes/school/SchoolStage.h"
#include "scenes/screens/ScreenStage.h"
#include "scenes/world/EntranceStage.h"
#include "world/IneractionActivity.h"
#include "world/NavmeshPathDraw.h"

namespace hr {
namespace {

using namespace Widgets;

// Sets an animator trigger each time its object is shown: a figure revealed by a shot starts its
// gesture then, not when the scene was built.
class GestureOnShow : public Component {
public:
    Ref<Animator> animator;
    std::string trigger;

protected:
    void OnEnabled() override {
        if (animator) animator->SetTrigger(trigger);
    }
};

void GestureWhenShown(const SceneFigure& figure, std::string trigger) {
    auto& gesture = figure.root->Add<GestureOnShow>();
    gesture.animator = figure.animator;
    gesture.trigger = std::move(trigger);
}

// Puts away the school's "come here" markers while its object shows, and brings back the ones it put
// away: the scolding is shot across the grounds, where the sports' markers would bob over the
// principal's head.
class MarkersAwayWhileShown : public Component {
protected:
    void OnEnabled() override {
        for (effects::EntranceMarker* marker : world().FindComponents<effects::EntranceMarker>()) {
            marker->object().Hide();
            away_.emplace_back(marker->object());
        }
    }
    void OnDisabled() override {
        for (const Ref<Object>& marker : away_)
            if (marker) marker->Show();
        away_.clear();
    }

private:
    std::vector<Ref<Object>> away_;
};

bool TeacherIsMale(World& world) {
    auto male = GameData::Flag(world, GameData::IsTeacherMale);
    return male && male->GetValue();
}

Figure TheTeacher(World& world) {
    return TeacherIsMale(world) ? Cast::MaleTeacher() : Cast::FemaleTeacher();
}

// --- The late-teacher scene ---
//
// Laid out around the principal's slap spot, which the rule fixes in the cast's frame: the cast
// stands on a frame raised so that spot is on the floor, the teacher a step in front of it.

constexpr float CastFloorY = -TeacherLateActivityManager::SlapPosition.y;
constexpr Vec3 Slap = TeacherLateActivityManager::SlapPosition;
constexpr Vec3 TeacherSpot{Slap.x, Slap.y, Slap.z - clips::SlapReach};
constexpr Vec3 PrincipalSpot{Slap.x, Slap.y, Slap.z + 1.35f};
constexpr Vec3 WalkOffSpot{Slap.x - 2.6f, Slap.y, Slap.z + 3.4f};

constexpr Vec3 Up(float y) {
    return {0, y, 0};
}

constexpr const char* Scolding = "You're late AGAIN!\nWhat is your excuse this time?";
constexpr const char* ApologyAnswer = "Say sorry";
constexpr Vec2 HeaderSize{980, 300};
constexpr Vec2 AnswerSize{860, 170};
constexpr float AnswerGap = 40;
constexpr float AnswerRise = 300; // from the options' foot to the lower answer

void StageLateAnswers(Object& root, TeacherLateActivityManager& scene) {
    World& world = root.world();
    Object& canvas = AddScreenCanvas(world, "LateAnswers", CanvasOrder::Hud + 1, &root);
    auto& ui = canvas.Add<LateTeacherUiManager>();
    ui.IsMaleTeacher = GameData::Flag(world, GameData::IsTeacherMale);

    BubbleParts header = SpeechBubble(canvas, Scolding, HeaderSize, TailSide::Middle);
    header.root->object().name = "Header";
    header.root->Place({0.5f, 1}, {0, LateTeacherUiManager::HeaderAwayY}, HeaderSize);
    header.root->object().Hide();
    ui.Header = header.root;

    // The answers stand above the display's skip button, which stays in the bottom corner.
    const Vec2 optionsSize{AnswerSize.x, AnswerRise + 2 * AnswerSize.y + AnswerGap};
    UiRect& options = PlacedChild(canvas, "Options", {0.5f, 0}, optionsSize);
    options.Place({0.5f, 0}, {0, LateTeacherUiManager::OptionsAwayY}, optionsSize);
    ButtonParts apology = AdButton(options.object(), ApologyAnswer, AnswerSize);
    apology.root->object().name = "LateAdAnswer";
    apology.root->Place({0.5f, 1}, {0, 0}, AnswerSize);
    apology.button->onClick.Add(&scene, &TeacherLateActivityManager::OnRadButtonPressed);
    ButtonParts excuse = PillButton(options.object(), LateTeacherUiManager::MaleAnswer, Palette::Danger, AnswerSize);
    excuse.root->object().name = "LateSlapAnswer";
    excuse.root->Place({0.5f, 1}, {0, -AnswerSize.y - AnswerGap}, AnswerSize);
    excuse.button->onClick.Add(&scene, &TeacherLateActivityManager::PunishTeacher);
    ui.MaleOption = excuse.label;
    options.object().Hide();
    ui.Options = options;
    scene.LateTeacherUiManager = ui;
}

void StageLateScene(Object& root) {
    World& world = root.world();
    auto& scene = root.Add<TeacherLateActivityManager>();
    scene.ActivityScore = GameData::ResultScore(world);
    root.Add<MarkersAwayWhileShown>();

    Object& cast = root.AddChild("Cast");
    cast.transform().localPosition = Up(CastFloorY);
    SceneFigure teacher = PlaceSceneFigure(cast, TheTeacher(world), SceneRole::Teacher, TeacherSpot, 0);
    SceneFigure principal = PlaceSceneFigure(cast, Cast::Principal(), SceneRole::ScoldingPrincipal, PrincipalSpot, 180);
    scene.Teacher = teacher.root->transform();
    scene.Principle = principal.root->transform();
    Object& walkOff = cast.AddChild("PrincipleWalkTo");
    walkOff.transform().localPosition = WalkOffSpot;
    walkOff.transform().localRotation = FromEuler({0, 255, 0});
    scene.principleWalkTransform = walkOff.transform();

    // Over the teacher's shoulder at the principal while he scolds, his face and chest between the
    // scolding above and the answers below; side on for the slap.
    const Vec3 teacherHead = TeacherSpot + Up(1.55f);
    const Vec3 principalHead = PrincipalSpot + Up(1.65f);
    Object& talk =
        PlaceShot(cast, "PrincipleCam", TeacherSpot + Vec3(-0.75f, 1.85f, -1.5f), principalHead + Up(-0.5f), 42, 0.6f);
    // It aims at a point that goes with him, so when he walks off after an apology the shot turns to
    // follow him past the teacher's shoulder instead of losing him at the edge.
    Object& talkAim = principal.root->AddChild("TalkShotAim");
    talkAim.transform().localPosition = principalHead + Up(-0.5f) - PrincipalSpot;
    talk.Get<Shot>()->lookAt = talkAim.transform();
    talk.Hide();
    scene.PrincipleCam = talk;
    const Vec3 between = (TeacherSpot + Slap) * 0.5f + Up(1.35f);
    Object& result = PlaceShot(cast, "ResultCam", between + Vec3(3.6f, 0.45f, 0.8f), between + Up(-0.1f), 42, 0.35f);
    result.Hide();
    scene.ResultCam = result;

    // The end shot faces the teacher; after an ad a cheering teacher stands there instead.
    Object& end = cast.AddChild("CompletedCam");
    PlaceShot(end, "Lens", TeacherSpot + Vec3(0.7f, 1.55f, 3.9f), teacherHead + Up(-0.6f), 42, 0.5f);
    SceneFigure winner = PlaceSceneFigure(end, TheTeacher(world), SceneRole::Teacher, TeacherSpot, 0);
    GestureWhenShown(winner, "Victory");
    effects::AddConfettiBurst(*winner.root, Up(2.2f));
    end.Hide();
    scene.CompletedCam = end;
    scene.CompleteCamTeacher = winner.root;

    // The bang at the teacher's cheek, and stars round the head after it.
    Object& bang = cast.AddChild("BangParticle");
    bang.transform().localPosition = teacherHead + Vec3(0, -0.05f, 0.2f);
    effects::AddSparkleBurst(bang).playOnShow = true;
    if (teacher.head) {
        auto& stars = effects::AddDizzyStars(*teacher.head);
        stars.playOnShow = true;
        stars.seconds = 0;
        stars.object().SetParent(&bang, true);
    }
    bang.Hide();
    scene.BangParticle = bang;

    StageLateAnswers(root, scene);
}

// --- The fetch errand ---

struct ErrandObject {
    const char* name;
    const char* emoji;
    const char* objective;
    const char* info;
};

// What the principal can send the teacher for, and how he asks.
constexpr ErrandObject ErrandObjects[] = {
    {"Globe", "🌍", "Find the globe", "I left the globe somewhere outside. Could you fetch it for me?"},
    {"Bell", "🔔", "Find the school bell", "The school bell has gone missing! Please bring it back."},
    {"Register", "📒", "Find the register", "I need the class register. I put it down somewhere..."},
    {"Trophy", "🏆", "Find the trophy", "Our football trophy is lost! Find it before the parents come."},
    {"Mug", "☕", "Find my mug", "Have you seen my coffee mug? I can't start the day without it."},
    {"Keys", "🔑", "Find the keys", "I dropped the school keys on my walk. Could you find them?"},
};

std::string ItemTemplate(const ErrandObject& o) {
    return std::string("FindItem") + o.name;
}

MeshData ItemMesh(std::string_view name) {
    using kit::Part;
    if (name == "Globe") {
        const Part parts[] = {{kit::Cylinder(0.14f, 0.03f), Palette::Wood, {0, 0, 0}},
                              {kit::Cylinder(0.02f, 0.16f), Palette::Reward, {0, 0.03f, 0}},
                              {kit::Sphere(0.2f), Palette::ClothBlue, {0, 0.38f, 0}},
                              {kit::Ellipsoid({0.12f, 0.09f, 0.1f}), Palette::Grass, {0.1f, 0.44f, -0.08f}},
                              {kit::Ellipsoid({0.09f, 0.12f, 0.1f}), Palette::Grass, {-0.12f, 0.32f, -0.07f}}};
        return kit::Assemble(parts);
    }
    if (name == "Bell") {
        const Part parts[] = {{kit::Frustum(0.2f, 0.1f, 0.3f), Palette::Reward, {0, 0.05f, 0}},
                              {kit::Sphere(0.06f), Palette::Reward, {0, 0.38f, 0}},
                              {kit::Cylinder(0.03f, 0.2f), Palette::Wood, {0, 0.4f, 0}},
                              {kit::Sphere(0.05f), Palette::ClothCharcoal, {0, 0.04f, 0}}};
        return kit::Assemble(parts);
    }
    if (name == "Register") {
        const Part parts[] = {
            {kit::RoundedBox({0.42f, 0.08f, 0.32f}, 0.015f), Palette::ClothRed, {0, 0.04f, 0}},
            {kit::RoundedBox({0.4f, 0.065f, 0.3f}, 0.005f), Palette::Paper, {0.012f, 0.04f, 0}},
            {kit::RoundedBox({0.05f, 0.082f, 0.322f}, 0.005f), Palette::ClothNavy, {-0.19f, 0.04f, 0}}};
        return kit::Assemble(parts);
    }
    if (name == "Trophy") {
        const Part parts[] = {{kit::RoundedBox({0.22f, 0.1f, 0.22f}, 0.01f), Palette::Wood, {0, 0.05f, 0}},
                              {kit::Cylinder(0.03f, 0.14f), Palette::Reward, {0, 0.1f, 0}},
                              {kit::Frustum(0.06f, 0.15f, 0.22f), Palette::Reward, {0, 0.24f, 0}},
                              {kit::Torus(0.06f, 0.015f), Palette::Reward, {0.15f, 0.36f, 0}, {90, 0, 0}},
                              {kit::Torus(0.06f, 0.015f), Palette::Reward, {-0.15f, 0.36f, 0}, {90, 0, 0}}};
        return kit::Assemble(parts);
    }
    if (name == "Mug") {
        const Part parts[] = {{kit::Cylinder(0.1f, 0.22f), Palette::White, {0, 0, 0}},
                              {kit::Cylinder(0.085f, 0.01f), Palette::ClothBrown, {0, 0.215f, 0}},
                              {kit::Torus(0.06f, 0.018f), Palette::White, {0.12f, 0.11f, 0}, {90, 0, 0}},
                              {kit::Cylinder(0.102f, 0.05f), Palette::ClothRed, {0, 0.12f, 0}}};
        return kit::Assemble(parts);
    }
    const Part keys[] = {
        {kit::Torus(0.09f, 0.018f), Palette::ClothGrey, {0, 0.1f, 0}, {90, 0, 0}},
        {kit::RoundedBox({0.05f, 0.22f, 0.02f}, 0.008f), Palette::Reward, {0.05f, 0.02f, 0.02f}, {0, 0, 20}},
        {kit::RoundedBox({0.05f, 0.2f, 0.02f}, 0.008f), Palette::ClothGrey, {-0.06f, 0.03f, -0.02f}, {0, 0, -25}},
        {kit::Cylinder(0.05f, 0.02f), Palette::ClothRed, {0, 0.19f, 0}, {90, 0, 0}}};
    return kit::Assemble(keys);
}

// How big a found object stands, so it reads from the follow camera, and how near counts as touching.
constexpr float ItemScale = 1.6f;
constexpr float ItemLift = 0.15f;
constexpr Vec3 TouchReach{1.4f, 2.0f, 1.4f};

void StageItem(Object& root, std::string_view name) {
    Object& model = root.AddChild("Model");
    model.transform().localPosition = Up(ItemLift);
    model.transform().localScale = Vec3(ItemScale);
    model.Add<MeshRenderer>(Mesh::Make(ItemMesh(name)), Material::Lit());
    model.Add<moveObstacle>().speed = 60;
    effects::AddSparkleLoop(root, 0.5f, Up(0.5f));
    auto& ring = effects::AddDwellRing(root, Up(0.03f));
    ring.fillColor = Palette::Reward;
    auto& box = root.Add<BoxCollider>();
    box.isTrigger = true;
    box.size = TouchReach;
    box.center = Up(TouchReach.y * 0.5f);
    root.Add<FindingObjectCompleteTrigger>();
}

// The principal's orders: a board at the bottom with the object's icon, his words and OK; then a strip
// at the top naming what to look for, with the hint button under it.
constexpr Vec2 OrderBoardSize{1000, 600};
constexpr float OrderBoardRise = 460;
constexpr float OkHeight = 150;
constexpr Vec2 ObjectiveSize{860, 150};
constexpr float IconSize = 170;

void StageErrandScreens(Object& root, FindingActivityHandler& errand) {
    World& world = root.world();
    Object& canvas = AddScreenCanvas(world, "ErrandCanvas", CanvasOrder::Hud + 1, &root);
    errand.TalkCanvas = canvas;

    // Above the display's skip button, which stays usable in the bottom corner.
    PanelParts board = Panel(canvas, "Principal", Palette::Secondary, OrderBoardSize);
    board.root->Place({0.5f, 0}, {0, OrderBoardRise}, OrderBoardSize);
    board.root->object().name = "ErrandOrders";
    Object& content = board.content->object();
    UiRect& icon = PlacedChild(content, "Icon", {0, 1}, Vec2(IconSize), {IconSize * 0.5f + 20, -IconSize * 0.5f - 20});
    errand.BottomIcon = icon.object().Add<Image>();
    UiRect& words = FillChild(content, "Words", IconSize + 50, OkHeight + 50, 20, 10);
    Text& info = Label(words, "", 52);
    info.color = Palette::Ink;
    info.outlineWidth = 0;
    info.alignment = Alignment::MiddleLeft;
    errand.InfoText = info;
    ButtonParts ok = PillButton(content, "OK, I'll find it!", Palette::Go, {560, OkHeight});
    ok.root->object().name = "ErrandOk";
    ok.root->Place({0.5f, 0}, {0, 30}, ok.root->Size());
    errand.OkButton = ok.button;
    board.root->object().Hide();
    errand.BottomBG = board.root->object();

    UiRect& strip = PlacedChild(canvas, "Objective", {0.5f, 1}, ObjectiveSize, {0, -300});
    RoundBox(strip, Palette::Ink, 70);
    UiRect& stripIcon = PlacedChild(strip.object(), "Icon", {0, 0.5f}, Vec2(110), {80, 0});
    errand.ObjectiveIcon = stripIcon.object().Add<Image>();
    UiRect& goal = PlacedChild(strip.object(), "Goal", {0, 0.5f}, {ObjectiveSize.x - 190, 110},
                               {150 + (ObjectiveSize.x - 190) * 0.5f, 0});
    Text& goalText = Label(goal, "", 58);
    goalText.alignment = Alignment::MiddleLeft;
    errand.ObjectiveText = goalText;
    strip.object().Hide();
    errand.ObjectiveBG = strip.object();

    ButtonParts hint = AdButton(canvas, "Hint", {360, 140});
    hint.root->object().name = "ErrandHint";
    hint.root->Place({1, 1}, {-220, -470}, hint.root->Size());
    errand.HintButton = hint.button;
}

// The errand's briefing: the principal at his spot giving the order to the teacher, framed from the
// side. Once the teacher says OK the player's own figure and camera take over and this goes.
class ErrandBriefing : public Component {
public:
    Ref<Button> ok;
    Ref<Object> briefing;

protected:
    void OnEnabled() override {
        if (ok) ok->onClick.Add(this, &ErrandBriefing::Dismiss);
    }
    void OnDisabled() override {
        if (ok) ok->onClick.Remove(this, &ErrandBriefing::Dismiss);
    }

private:
    void Dismiss() {
        if (briefing) briefing->Hide();
    }
};

constexpr Vec3 BriefTeacher{0.9f, 0, -0.2f};
constexpr Vec3 BriefPrincipal{-0.6f, 0, 0.6f};
// The briefing over the teacher's shoulder, a little higher than her head and aimed low, so the
// principal stands to his chest above the order's panel with his waving hand, under a strip of sky.
constexpr Vec3 BriefingCamera{2.35f, 2.1f, -3.4f};
constexpr Vec3 BriefingLooksAt{-0.35f, 0.55f, 0.5f};
constexpr float BriefingFieldOfView = 44;

} // namespace

int ErrandIconCount() {
    return static_cast<int>(std::size(ErrandObjects));
}

void PrepareErrandIcon(int index) {
    if (index >= 0 && index < ErrandIconCount()) effects::EmojiIcon(ErrandObjects[index].emoji);
}

namespace {

void StageErrand(Object& root) {
    World& world = root.world();
    auto& errand = root.Add<FindingActivityHandler>();
    errand.ActivityResultScore = GameData::ResultScore(world);
    for (const ErrandObject& o : ErrandObjects)
        errand.FindingObjectData.push_back({o.objective, o.info, ItemTemplate(o), effects::EmojiIcon(o.emoji)});
    if (auto* places = world.FindComponent<ErrandPlaces>(true)) {
        errand.FindingObjectsPos = places->places;
        errand.NavMesh = places->guides;
    }

    Object& briefing = root.AddChild("Briefing");
    const float towardsTeacher =
        180.0f / 3.14159265f * std::atan2(BriefTeacher.x - BriefPrincipal.x, BriefTeacher.z - BriefPrincipal.z);
    SceneFigure principal =
        PlaceSceneFigure(briefing, Cast::Principal(), SceneRole::Principal, BriefPrincipal, towardsTeacher);
    principal.animator->SetBool("Talk", true);
    PlaceSceneFigure(briefing, TheTeacher(world), SceneRole::Teacher, BriefTeacher, towardsTeacher + 180);
    errand.TeacherAnimator = principal.animator;
    PlaceShot(briefing, "BriefingShot", BriefingCamera, BriefingLooksAt, BriefingFieldOfView, 0.6f);

    // The completion view: moved to wherever the teacher found the object.
    Object& done = root.AddChild("CompleteActivity");
    SceneFigure finder = PlaceSceneFigure(done, TheTeacher(world), SceneRole::Teacher, Vec3(0), 180);
    GestureWhenShown(finder, "Victory");
    effects::AddConfettiBurst(done, Up(2.3f));
    PlaceShot(done, "FoundShot", {1.2f, 1.7f, -3.4f}, Up(1.0f), 40, 0.5f);
    done.Hide();
    errand.CompleteActivity = done.transform();

    StageErrandScreens(root, errand);
    auto& brief = root.Add<ErrandBriefing>();
    brief.ok = errand.OkButton;
    brief.briefing = briefing;
}

// --- In the school ---

// The hint over a hiding place: a tall bobbing marker seen from across the grounds.
void StageHidingPlace(Object& place, ErrandPlaces& list) {
    Object* hint = place.Children().empty() ? nullptr : place.Children().front().get();
    if (hint) {
        hint->transform().localPosition = Vec3(0);
        auto& marker = effects::AddEntranceMarker(*hint, Vec3(0), effects::EmojiIcon("❗"), Palette::Danger);
        marker.arrowHeight = 1.6f;
        hint->Hide();
    }
    NavmeshPathDraw& guide = AddNavmeshGuide(place, nullptr);
    list.places.push_back(place);
    list.guides.push_back(guide);
    place.Hide();
}

} // namespace

void RegisterPrincipalTemplates(World& world) {
    world.RegisterTemplate(std::string(NameOf(Activities::TeacherComingLate)), StageLateScene);
    world.RegisterTemplate(std::string(NameOf(Activities::FindingActivity)), StageErrand);
    for (const ErrandObject& o : ErrandObjects) {
        const std::string_view name = o.name;
        world.RegisterTemplate(ItemTemplate(o), [name](Object& root) { StageItem(root, name); });
    }
}

StagedPrincipal StagePrincipal(Object& sceneRoot, const StagedSchool& school, Ref<Transform> player) {
    World& world = sceneRoot.world();
    StagedPrincipal staged;
    Object& outdoor = sceneRoot.AddChild("OutdoorActivity");
    staged.outdoorActivity = outdoor;

    // The outdoor points open together once the first class and the unlock are done.
    for (const Ref<Object>& point : {school.gym, school.football, school.basketball, school.cycling})
        if (point) point->SetParent(&outdoor, true);

    // His two scenes' points and their turn-taking.
    Object& scenes = outdoor.AddChild("PrincipleActivity");
    staged.principleActivity = scenes;
    auto& turns = scenes.Add<PrincipleActivityHandler>();
    turns.IsTeacherLateActivity = GameData::Flag(world, GameData::IsTeacherLateActivity);
    turns.IsIntroFTUE = GameData::Flag(world, GameData::IsIntroFTUE);
    if (school.principalLate) {
        school.principalLate->SetParent(&scenes, true);
        StageInteractionPoint(*school.principalLate, Activities::TeacherComingLate, "⏰", player);
        turns.TeacherLateInteraction = school.principalLate;
        staged.lateTrigger = school.principalLate->Find("InteractionTrigger");
    }
    if (school.principalFind) {
        school.principalFind->SetParent(&scenes, true);
        StageInteractionPoint(*school.principalFind, Activities::FindingActivity, "🔍", player);
        turns.FindingObjectInteraction = school.principalFind;
        staged.findTrigger = school.principalFind->Find("InteractionTrigger");
    }
    if (school.principalLateSpot) turns.LateTransform = school.principalLateSpot->transform();
    if (school.principalFindSpot) turns.FindTransform = school.principalFindSpot->transform();

    // The school's principal, in his corner; his points stand beside him, not on him.
    Object& figureHolder = outdoor.AddChild("SchoolPrincipal");
    if (school.principal) {
        figureHolder.transform().SetPosition(school.principal->transform().Position());
        figureHolder.transform().SetRotation(school.principal->transform().Rotation());
    }
    PlaceSceneFigure(figureHolder, Cast::Principal(), SceneRole::Principal, Vec3(0), 0);
    turns.Principle = figureHolder.transform();
    staged.principal = figureHolder;
    sceneRoot.AddChild("PrincipleHandler").Add<PrincipleHandler>().Principle = figureHolder;
    outdoor.Hide();

    auto& places = sceneRoot.AddChild("ErrandPlaces").Add<ErrandPlaces>();
    for (const Ref<Object>& place : school.hidingPlaces)
        if (place) StageHidingPlace(*place, places);
    return staged;
}

} // namespace hr

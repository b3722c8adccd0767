#include "art/Palette.h"
#include "art/effects/Confetti.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "core/SoundManager.h"
#include "core/screens/CompletionPanelController.h"
#include "core/screens/OutDoorPanelFailed.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/RunCaches.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/GameData.h"
#include "scenes/screens/CashBurst.h"
#include "scenes/screens/CashCorner.h"
#include "scenes/screens/ScreenStage.h"
#include "scenes/screens/TeacherBadge.h"

namespace hr {
namespace {

using namespace Widgets;

constexpr Vec2 PanelSize{960, 1480};
constexpr float StudentSize = 132;
constexpr float GradeStarSize = 160;
constexpr int CoinCount = 12;
constexpr const char* StudentRowTemplate = "StudentRow";
// The teacher's badge stands over the panel's top left corner, from that corner.
constexpr Vec2 TeacherBadgeAt{64, -24};

Text& InkLabel(Object& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 offset, float maxSize) {
    UiRect& rect = PlacedChild(parent, std::move(name), anchor, size, offset);
    Text& label = Label(rect, std::move(text), maxSize);
    label.color = Palette::Ink;
    label.outlineWidth = 0;
    return label;
}

// The coins paid out: they burst from the reward and fly to the cash counter `landing`.
Ref<Object> Coins(Object& parent, Vec2 from, Ref<UiRect> landing) {
    UiRect& burst = PlacedChild(parent, "CashParticles", {0.5f, 0.5f}, Vec2(10), from);
    auto& shower = burst.object().Add<CashBurst>();
    for (int i = 0; i < CoinCount; ++i) {
        UiRect& coin = PlacedChild(burst.object(), "Coin", {0.5f, 0.5f}, Vec2(96));
        PictureImage(coin, UiPictureNames::Coin).raycastTarget = false;
        shower.coins.push_back(coin);
    }
    shower.landing = landing;
    burst.object().Hide();
    return burst.object();
}

// A see-through cover over everything, so no touch reaches a button once the payout has begun.
Ref<Object> TouchBlocker(Object& parent) {
    UiRect& rect = FillChild(parent, "PayoutBlocker");
    Image& image = rect.object().Add<Image>();
    image.color = Color(0, 0, 0, 0);
    rect.object().Hide();
    return rect.object();
}

// A payout panel's screen: over everything else, the game dimmed behind it and the cash counter
// bright above the dimming, where the paid coins land: the counter is returned.
Ref<UiRect> RewardScreen(Object& root) {
    root.Add<UiRect>().Stretch();
    root.Add<Canvas>().sortOrder = CanvasOrder::Reward;
    Overlay(root, 0.6f);
    return StageCashCorner(root).root;
}

struct RewardParts {
    Text* amount = nullptr;
    ButtonParts doubled, collect;
};

// The pay at a panel's foot, placed up from its bottom edge: a coin and the amount, the offer to double
// it behind an ad, and the collect button, which grows in later.
RewardParts StageReward(Object& content, float amountAt, float doubledAt, float collectAt) {
    UiRect& salary = PlacedChild(content, "Salary", {0.5f, 0}, {400, 150}, {0, amountAt});
    UiRect& coin = PlacedChild(salary.object(), "Coin", {0, 0.5f}, Vec2(140), {70, 0});
    PictureImage(coin, UiPictureNames::Coin);
    UiRect& amount = FillChild(salary.object(), "Amount", 160, 0, 0, 0);
    RewardParts parts;
    parts.amount = &Label(amount, "0", 120);
    parts.amount->color = Palette::Reward;
    parts.amount->alignment = Alignment::MiddleLeft;

    parts.doubled = AdButton(content, "0", {620, 170});
    parts.doubled.root->object().name = "DoubleRewardButton";
    parts.doubled.root->Place({0.5f, 0}, {0, doubledAt}, parts.doubled.root->Size());

    parts.collect = PillButton(content, "Collect", Palette::Go, {440, 150});
    parts.collect.root->Place({0.5f, 0}, {0, collectAt}, parts.collect.root->Size());
    parts.collect.root->transform().localScale = Vec3(0);
    return parts;
}

} // namespace

void StageCompletionPanel(Object& root) {
    World& world = root.world();
    const Ref<UiRect> cashCounter = RewardScreen(root);

    auto& panel = root.Add<CompletionPanelController>();
    auto& buttons = root.Add<SequentialButtonAnimation>();
    buttons.SetEnabled(false);
    auto& cheer = root.Add<EnableConfetti>();

    PanelParts board = Panel(root, panel.indoorTitle, Palette::Secondary, PanelSize);
    // Low enough that the teacher's badge over its corner clears the cash counter above.
    board.root->SetAnchoredPosition({0, -90});
    panel.titleText = board.title;
    Object& content = board.content->object();
    const int score = GameData::ResultScore(world) ? GameData::ResultScore(world)->GetValue() : 0;

    // The grade: stars and its word, with a fail ribbon in the stars' place when the activity was lost.
    UiRect& grade = PlacedChild(content, "Grade", {0.5f, 1}, {600, 200}, {0, -100});
    panel.gradeStars = StarRow(grade.object(), std::clamp(score, 0, 3), GradeStarSize)->object();
    panel.feedbackText = &InkLabel(content, "Feedback", "", {0.5f, 1}, {760, 120}, {0, -270}, 100);
    RaisedStyle failStyle{.face = Palette::Danger, .lip = Palette::Danger.Scaled(Widgets::Measure::LipShade)};
    RaisedParts failed = Raised(grade.object(), "FailedHeader", {640, 130}, failStyle);
    Label(*failed.faceRect, "Activity Failed", 64, 20);
    failed.root->object().Hide();
    panel.FailedHeader = failed.root->object();

    // The class, one portrait a student with a tick or a cross.
    UiRect& students = PlacedChild(content, "Students", {0.5f, 1}, {860, 290}, {0, -475});
    auto& grid = students.object().Add<GridLayoutGroup>();
    grid.cellSize = Vec2(StudentSize);
    grid.spacing = {14, 14};
    grid.childAlignment = Alignment::MiddleCenter;
    panel.studentImageParent = students.object();
    panel.studentImagePrefab = StudentRowTemplate;
    panel.StudentDataRef = students.object();
    buttons.StudentDataRef = students.object();
    panel.tickSprite = world.Load<Picture>(std::string("ui/") + UiPictureNames::Tick);
    panel.crossSprite = world.Load<Picture>(std::string("ui/") + UiPictureNames::Cross);

    // The reward: a coin and the amount, and the offer to double it.
    RewardParts reward = StageReward(content, 560, 260, 70);
    panel.SalaryEarned = reward.amount;
    reward.doubled.button->onClick.Add(&panel, &CompletionPanelController::CollectDoubleCash);
    panel.doubleRewardButton = reward.doubled.root->object();
    panel.doubleRewardedText = reward.doubled.label;
    buttons.buttons.push_back(reward.doubled.root->object());
    reward.collect.button->onClick.Add(&panel, &CompletionPanelController::CollectCash);
    panel.singleRewardButton = reward.collect.root->object();

    // The player's teacher reacting beside the grade, and confetti either side.
    Object& top = board.root->object();
    cheer._teacher = StageTeacherBadge(top, ChosenTeacher(world), {0, 1}, TeacherBadgeAt);
    cheer.teacher = cheer._teacher->object();
    cheer.teacher->Hide();
    // The confetti: a popper by the title and paper raining over the whole panel.
    Object& confetti = FillChild(root, "Confetti").object();
    UiRect& popper =
        PlacedChild(confetti, "Popper", {0.5f, 0.5f}, Vec2(200), {PanelSize.x * 0.5f - 60, PanelSize.y * 0.5f + 10});
    panel.board = board.root;
    panel.byTopEdge = {popper};
    panel.outdoorHeightCut = students.Size().y;
    Text& popperGlyph = popper.object().Add<Text>();
    popperGlyph.text = "🎉";
    popperGlyph.fontSize = 160;
    popperGlyph.wrap = false;
    // A lost activity gets its confetti, but no party popper beside "Nice Try!".
    if (score < 1) popper.object().Hide();
    effects::AddConfettiRain(confetti);
    confetti.Hide();
    cheer.confetti = confetti;
    cheer.ActivityResultScore = GameData::ResultScore(world);

    panel.particleObject = Coins(root, {0, -170}, cashCounter);
    panel.overlayPanel = TouchBlocker(root);
    panel.currencyManager = GameData::Cash(world);
    panel.ActivityResultScore = GameData::ResultScore(world);
    panel.IsTutorialFinish = GameData::Flag(world, GameData::IsTutorialFinish);
    panel.IsIntroFTUE = GameData::Flag(world, GameData::IsIntroFTUE);
}

void PrepareCompletionPanel(World& world) {
    static std::vector<std::shared_ptr<const Picture>> kept;
    if (kept.empty()) {
        // The panel's pieces that show pictures, staged as the panel stages them.
        Object& scratch = AddScreenCanvas(world, "CompletionPictures", CanvasOrder::Reward);
        StarRow(scratch, 3, GradeStarSize);
        StageReward(scratch, 0, 0, 0);
        Coins(scratch, {}, nullptr);
        world.Instantiate(StudentRowTemplate, &scratch);
        kept = PicturesIn(scratch);
        for (const char* mark : {UiPictureNames::Tick, UiPictureNames::Cross})
            if (auto picture = world.Load<Picture>(std::string("ui/") + mark)) kept.push_back(picture);
        for (const auto& picture : kept) RunCaches::NotePicture(picture);
        scratch.Hide();
        scratch.Destroy();
    }
    if (auto* renderer = world.Module<Renderer>())
        for (const auto& picture : kept) renderer->Prepare(picture, true);
}

void StageOutdoorFailedPanel(Object& root) {
    World& world = root.world();
    const Ref<UiRect> cashCounter = RewardScreen(root);
    auto& panel = root.Add<OutDoorPanelFailed>();

    PanelParts board = Panel(root, "So Close!", Palette::Danger, {940, 1200});
    Object& content = board.content->object();
    UiRect& face = PlacedChild(content, "Face", {0.5f, 1}, Vec2(220), {0, -140});
    Text& faceGlyph = face.object().Add<Text>();
    faceGlyph.text = "😅";
    faceGlyph.fontSize = 180;
    InkLabel(content, "Message", "Here is something for trying!", {0.5f, 1}, {780, 110}, {0, -330}, 64);

    RewardParts reward = StageReward(content, 520, 250, 60);
    panel.salaryEarned = *reward.amount;
    reward.doubled.button->onClick.Add(&panel, &OutDoorPanelFailed::CollectDoubleCash);
    panel.doubleRewardedText = reward.doubled.label;
    reward.collect.button->onClick.Add(&panel, &OutDoorPanelFailed::CollectCash);
    panel.singleRewardButton = reward.collect.root->object();

    panel.particleObject = Coins(root, {0, -80}, cashCounter);
    panel.overlayPanel = TouchBlocker(root);
    panel.currencyManager = GameData::Cash(world);
}

void RegisterScreenTemplates(World& world) {
    world.RegisterTemplate("OutDoorPanelFailed", StageOutdoorFailedPanel);
    RegisterHudTemplates(world);
    world.RegisterTemplate("Completion", StageCompletionPanel);
    // A student's row: the portrait on the row itself and the mark as its first child, in the corner.
    world.RegisterTemplate(StudentRowTemplate, [](Object& root) {
        UiRect& rect = root.Add<UiRect>();
        rect.sizeDelta = Vec2(StudentSize);
        Image& portrait = root.Add<Image>();
        portrait.preserveAspect = true;
        portrait.raycastTarget = false;
        Ref<TickCross> mark = TickCrossStamp(root, true, StudentSize * 0.5f);
        UiRect* markRect = mark->object().Get<UiRect>();
        markRect->anchorMin = markRect->anchorMax = {1, 0};
        markRect->SetAnchoredPosition({-StudentSize * 0.1f, StudentSize * 0.1f});
    });
}

} // namespace hr

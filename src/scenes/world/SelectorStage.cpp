// The activity selector at an open classroom's door: the room seen from its back in a shot of its
// own (the player's camera is off while the selector shows), and over it a panel of choices, the ad
// choice always second, with a button to walk on without teaching.

#include <algorithm>

#include "art/Palette.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/Panels.h"
#include "core/MetaData.h"
#include "engine/render/Shot.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/GameData.h"
#include "scenes/screens/ScreenStage.h"
#include "scenes/world/EntranceStage.h"
#include "world/ActivitySelector.h"
#include "world/ActivitySelectorButton.h"

namespace hr {

void RegisterUnlockPanelTemplate(World& world);

namespace {

using namespace Widgets;

constexpr const char* FreeButtonTemplate = "ActivitySelectorButton";
constexpr const char* AdButtonTemplate = "ActivitySelectorRadButton";
constexpr Vec2 PanelSize{920, 1150};
constexpr float PanelY = -350;
constexpr Vec2 ChoiceSize{720, 150};
constexpr float ChoiceSpacing = 26;
constexpr float ChoicesHeight = 680; // room for four choices
constexpr Vec2 SkipSize{420, 140};
constexpr float SkipGap = 40;
constexpr float HandHeight = 200;

// The room from above its back wall, looking down so the board and the front desks fill the screen
// above the panel.
constexpr Vec3 ShotAt{0, 3.0f, -4.0f};
constexpr Vec3 ShotLooksAt{0, -1.2f, 4.0f};
constexpr float ShotFieldOfView = 58;
constexpr float ShotBlendSeconds = 0.4f;

// Fits the board to the choices the class offers and to whether "Not now" shows (it does not in
// the tutorial), keeping its top edge where it is, so a short list leaves no empty board below it.
class SelectorBoardFit : public Component {
public:
    Ref<UiRect> board;
    Ref<Object> choices;
    Ref<Object> skip;

protected:
    void OnLateFrame() override {
        if (!board || !choices || !skip) return;
        int shown = 0;
        for (const auto& child : choices->Children()) shown += child->ActiveSelf() ? 1 : 0;
        const float used =
            shown > 0 ? static_cast<float>(shown) * ChoiceSize.y + static_cast<float>(shown - 1) * ChoiceSpacing : 0;
        float height = PanelSize.y - std::max(0.0f, ChoicesHeight - used);
        if (!skip->ActiveSelf()) height -= SkipSize.y + SkipGap;
        if (board->Size().y == height) return;
        board->SetSize({PanelSize.x, height});
        board->SetAnchoredPosition({0, PanelY + (PanelSize.y - height) * 0.5f});
    }
};

void StageChoice(Object& root, bool behindAd) {
    UiRect& rect = root.Add<UiRect>();
    rect.sizeDelta = ChoiceSize;
    ButtonParts parts = behindAd ? AdButton(root, "", ChoiceSize) : PillButton(root, "", Palette::Go, ChoiceSize);
    auto& choice = root.Add<ActivitySelectorButton>();
    choice.ActivityButton = parts.button;
    choice.ActivityName = parts.label;
    choice.behindAd = behindAd;
}

void StageSelector(Object& root) {
    World& world = root.world();
    Object& shot = root.AddChild("SelectorShot");
    shot.transform().localPosition = ShotAt;
    shot.transform().localRotation = LookRotation(ShotLooksAt - ShotAt);
    auto& view = shot.Add<Shot>();
    view.fieldOfView = ShotFieldOfView;
    view.blendSeconds = ShotBlendSeconds;

    Object& canvas = AddScreenCanvas(world, "SelectorCanvas", CanvasOrder::Popup, &root);
    auto& selector = root.Add<ActivitySelector>();
    PanelParts board = Panel(canvas, "Pick a Lesson", Palette::Secondary, PanelSize);
    board.root->SetAnchoredPosition({0, PanelY});
    selector.Panel = board.root;
    Object& content = board.content->object();

    UiRect& list = PlacedChild(content, "Choices", {0.5f, 1}, {ChoiceSize.x, ChoicesHeight}, {0, -375});
    auto& column = list.object().Add<VerticalLayoutGroup>();
    column.spacing = ChoiceSpacing;
    column.childAlignment = Alignment::UpperCenter;
    selector.ActivityTransformParent = list.transform();

    ButtonParts skip = PillButton(content, "Not now", Palette::Danger, SkipSize);
    skip.root->object().name = "SkipActivity";
    skip.root->Place({0.5f, 0}, {0, 80}, skip.root->Size());
    selector.SkipButton = skip.button;

    auto& fit = root.Add<SelectorBoardFit>();
    fit.board = board.root;
    fit.choices = list.object();
    fit.skip = skip.button->object();

    Ref<UiRect> hand = PointingHand(canvas, HandHeight);
    hand->object().name = "SelectorHand";
    hand->object().Hide();
    selector.TutorialHand = hand;

    auto meta = world.Load<MetaData>("MetaData");
    if (meta) {
        selector.ClassMeta = meta->ClassMeta;
        selector.ActivityTitle = meta->ActivityTitle;
    }
    selector.ActivitySelectorButton = FreeButtonTemplate;
    selector.ActivitySelectorRadButton = AdButtonTemplate;
    selector.IsTutorialFinish = GameData::Flag(world, GameData::IsTutorialFinish);
    selector.IsIntroFTUE = GameData::Flag(world, GameData::IsIntroFTUE);
}

} // namespace

void RegisterEntranceTemplates(World& world) {
    world.RegisterTemplate("ActivitySelector", StageSelector);
    world.RegisterTemplate(FreeButtonTemplate, [](Object& root) { StageChoice(root, false); });
    world.RegisterTemplate(AdButtonTemplate, [](Object& root) { StageChoice(root, true); });
    RegisterUnlockPanelTemplate(world);
}

} // namespace hr

// The unlock panel at a locked classroom's door: the class's name on the ribbon, a padlock, and two
// ways in, cash for good or an ad for one visit, with the close button in the corner.

#include "art/Palette.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameData.h"
#include "scenes/screens/CashBurst.h"
#include "scenes/screens/CashCorner.h"
#include "scenes/screens/ScreenStage.h"
#include "scenes/world/EntranceStage.h"
#include "world/ClassUnlockPanel.h"

namespace hr {
namespace {

using namespace Widgets;

constexpr Vec2 PanelSize{900, 1120};
constexpr Vec2 ChoiceSize{680, 170};
constexpr float PadlockSize = 250;
constexpr float HandHeight = 220;
constexpr int PaymentCoinCount = 10;
// From the cash button's middle to the padlock's.
constexpr Vec2 CashToPadlock{0, 560};
// The hand rests on the cash button's right end, its fingertip at the button's middle height.
constexpr Vec2 HandFromButton{230, -110};

// A see-through cover that takes every touch once the payment has begun.
Ref<Object> TouchBlocker(Object& parent) {
    UiRect& rect = FillChild(parent, "PaymentBlocker");
    Image& image = rect.object().Add<Image>();
    image.color = Color(0, 0, 0, 0);
    rect.object().Hide();
    return rect.object();
}

// The price paid: coins spring out of the cash button and fly into the padlock.
Ref<Object> PaymentCoins(Object& parent, Vec2 toPadlock) {
    UiRect& burst = PlacedChild(parent, "PaymentCoins", {0.5f, 0.5f}, Vec2(10));
    auto& shower = burst.object().Add<CashBurst>();
    for (int i = 0; i < PaymentCoinCount; ++i) {
        UiRect& coin = PlacedChild(burst.object(), "Coin", {0.5f, 0.5f}, Vec2(90));
        PictureImage(coin, UiPictureNames::Coin).raycastTarget = false;
        shower.coins.push_back(coin);
    }
    shower.target = toPadlock;
    shower.spreadPixels = 200;
    burst.object().Hide();
    return burst.object();
}

void StageUnlockPanel(Object& root) {
    World& world = root.world();
    root.Add<UiRect>();
    root.Add<Canvas>().sortOrder = CanvasOrder::Popup;
    Overlay(root, 0.55f);
    StageCashCorner(root); // the price leaves it

    auto& panel = root.Add<ClassUnlockPanel>();
    PanelParts board = Panel(root, "Class", Palette::Brick, PanelSize, true);
    board.root->SetAnchoredPosition({0, -20});
    panel.Popup = board.root;
    panel.ClassName = board.title;
    panel.CloseButton = board.close;
    board.close->object().name = "CloseUnlock";
    Object& content = board.content->object();

    UiRect& lock = PlacedChild(content, "Padlock", {0.5f, 1}, Vec2(PadlockSize), {0, -PadlockSize * 0.5f - 20});
    PictureImage(lock, UiPictureNames::Lock);
    UiRect& line = PlacedChild(content, "Offer", {0.5f, 1}, {760, 110}, {0, -360});
    Text& offer = Label(line, "Unlock it to teach here!", 58);
    offer.color = Palette::Ink;
    offer.outlineWidth = 0;

    ButtonParts cash = PictureButton(content, UiPictureNames::Coin, "Unlock " + std::to_string(ClassUnlockPrice),
                                     Palette::Go, ChoiceSize);
    cash.root->object().name = "UnlockCash";
    cash.root->Place({0.5f, 0}, {0, 270}, cash.root->Size());
    ButtonParts ad = AdButton(content, "Visit once", ChoiceSize);
    ad.root->object().name = "UnlockAd";
    ad.root->Place({0.5f, 0}, {0, 70}, ad.root->Size());
    MatchLabelSizes({cash.label, ad.label});
    panel.UnlockCoinButton = cash.button;
    panel.UnlockRadButton = ad.button;
    panel.CoinButtonImage = cash.face->object().Get<Image>();
    panel.RadButtonImage = ad.face->object().Get<Image>();

    UiRect& hand = PlacedChild(root, "UnlockHand", {0.5f, 0.5f}, Vec2(10));
    PointingHand(hand.object(), HandHeight)->SetAnchoredPosition(HandFromButton);
    hand.object().Hide();
    panel.HandTutorial = hand;

    panel.particleObject = PaymentCoins(cash.root->object(), CashToPadlock);
    panel.overlayPanel = TouchBlocker(root);
    panel.UnlockAmount = ClassUnlockPrice;
    panel.CurrencyManager = GameData::Cash(world);
    panel.IsLockTutorialComplete = GameData::Flag(world, GameData::IsLockTutorialComplete);
}

} // namespace

void RegisterUnlockPanelTemplate(World& world) {
    world.RegisterTemplate("ClassUnlockPanel", StageUnlockPanel);
}

} // namespace hr

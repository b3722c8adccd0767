/*
 * Builds the heads-up display and its popups, and ties them to one UiManager. StageHud creates the
 * manager first; each helper then stages one piece, connects its buttons and stores references to
 * it in the manager's fields. The panels and popups are left hidden, so what the player sees
 * depends on which of those references is later shown. The class-quit popup is the exception: it
 * is registered as a template, and the manager holds only its name.
 */
#include <memory>

#include "art/Palette.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Marks.h"
#include "art/ui/Meters.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "core/screens/QuitPanels.h"
#include "core/screens/SettingsPopup.h"
#include "core/screens/ShopHandler.h"
#include "core/screens/UiManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/Services.h"
#include "scenes/GameData.h"
#include "scenes/screens/CashBurst.h"
#include "scenes/screens/CashCorner.h"
#include "scenes/screens/ScreenStage.h"

namespace hr {
namespace {

using namespace Widgets;

// StageHud gives this name to the manager and RegisterHudTemplates registers the popup under it,
// so both must use the same constant.
constexpr const char* ClassQuitTemplate = "ClassQuit";
constexpr float IconSize = 150;
constexpr float Margin = 40;
constexpr Vec2 ProgressPlateSize{860, 150};
// The shop button's caption and the reward handed to ShopHandler both come from this number, so
// the offer reads "+100" when the reward is 100.
constexpr int FreeCashReward = 100;
constexpr Vec2 ToastSize{920, 150};
constexpr float ToastTop = 30; // pixels below the screen's top edge

// Gives a layer its own canvas, stretched over the parent. The sort order decides what covers what
// across layers: the display is at 10, popups at 30 and the toast at 45, whatever order they are
// staged in.
Object& ScreenLayer(Object& parent, std::string name, int sortOrder) {
    Object& layer = parent.AddChild(std::move(name));
    layer.Add<UiRect>().Stretch();
    layer.Add<Canvas>().sortOrder = sortOrder;
    return layer;
}

// A round icon button in a corner of its parent, `down` buttons below the corner.
ButtonParts CornerIcon(Object& parent, std::string_view glyph, Color colour, Vec2 corner, int down = 0) {
    ButtonParts icon = IconButton(parent, glyph, colour, IconSize);
    const float x = corner.x == 0 ? Margin : -Margin;
    // Offsets run inward from the side but always downward, so only the top corners suit. In the
    // top right corner with `down` 1, x is -40 and y is -40 - 174 = -214, which leaves 24 pixels
    // between the two buttons.
    const float y = -Margin - static_cast<float>(down) * (IconSize + 24);
    icon.root->Place(corner, {x, y}, icon.root->Size());
    return icon;
}

// The cash counter with a plus that opens the shop: the player panel.
void StagePlayerPanel(Object& hud, UiManager& manager) {
    UiRect& panel = FillChild(hud, "PlayerPanel");
    CashParts cash = StageCashCorner(panel.object());
    ButtonParts plus = IconButton(panel.object(), UiPictureNames::Plus, Palette::Go, 110);
    // Just right of the counter and level with its top: 60 + 380 + 16 puts its left edge at x 456.
    // It follows the constants, so moving or resizing the counter moves the plus too.
    plus.root->Place({0, 1}, CashCorner::Corner + Vec2(CashCorner::Size.x + 16, 0), plus.root->Size());
    plus.button->onClick.Add(&manager, &UiManager::OnShopButtonPressed);
    // Only the button component is switched off, not its object. The click is already connected,
    // so enabling CashButton is all it takes to make the plus work.
    plus.button->SetEnabled(false);
    manager.PlayerPanel = panel.object();
    manager.CashUI = cash.root->object();
    manager.CashButton = plus.button;
    panel.object().Hide();
}

// Settings and leaving the school, in the top right: the gameplay panel.
void StageGameplayPanel(Object& hud, UiManager& manager) {
    UiRect& panel = FillChild(hud, "GameplayPanel");
    ButtonParts settings = CornerIcon(panel.object(), UiPictureNames::Settings, Palette::Secondary, {1, 1});
    settings.root->object().name = "SettingsButton";
    settings.button->onClick.Add(&manager, &UiManager::SettingButtonClick);
    ButtonParts exit = CornerIcon(panel.object(), UiPictureNames::Home, Palette::Brick, {1, 1}, 1);
    exit.root->object().name = "ExitSchoolButton";
    exit.button->onClick.Add(&manager, &UiManager::Instantiate_SchoolQuitPanel);
    manager.GameplayPanel = panel.object();
    manager.exitSchoolBtn = exit.root->object();
    panel.object().Hide();
}

// The class's progress along the top, with its bell and the class-quit button: shown only in an
// activity.
void StageProgress(Object& hud, UiManager& manager) {
    // The offset is to the plate's middle: 40 of margin plus 75, half its height, puts the top
    // edge 40 pixels below the screen's. The 75 here and the corner radius below must follow
    // ProgressPlateSize.y if that changes.
    UiRect& plate = PlacedChild(hud, "ClassProgress", {0.5f, 1}, ProgressPlateSize, {0, -(Margin + 75)});
    Image& back = RoundBox(plate, Palette::Ink.WithAlpha(0.55f), 75);
    manager.progressBg = back;

    UiRect& bell = PlacedChild(plate.object(), "Bell", {0, 0.5f}, Vec2(120), {85, 0});
    Text& bellGlyph = bell.object().Add<Text>();
    bellGlyph.text = "🔔";
    bellGlyph.fontSize = 96;
    manager.bell = &bell.transform();

    // Across the 860 pixel plate the bell takes 25 to 145, the bar 160 to 680 and the pause button
    // 714 to 846, so the bar has 34 pixels to grow before it meets the button.
    MeterParts bar = ProgressBar(plate.object(), {520, 70}, Palette::Go, "0%");
    bar.root->Place({0, 0.5f}, {160, 0}, bar.root->Size());
    manager.progressBar = bar.fill;
    manager.percentageText = bar.label;

    ButtonParts quit = IconButton(plate.object(), UiPictureNames::Pause, Palette::Danger, 132);
    quit.root->object().name = "ClassQuitButton";
    quit.root->Place({1, 0.5f}, {-14, 0}, quit.root->Size());
    quit.button->onClick.Add(&manager, &UiManager::Instantiate_QuitPanel);
    plate.object().Hide();
}

// The button goes to two places: the manager, and through the return value into StagedHud for the
// caller of StageHud.
Ref<Button> StageSkipButton(Object& hud, UiManager& manager) {
    ButtonParts skip = PillButton(hud, "Skip", Palette::Secondary, {300, 140});
    skip.root->object().name = "ActivitySkipButton";
    skip.root->Place({1, 0}, {-Margin, Margin + 260}, skip.root->Size());
    skip.button->onClick.Add(&manager, &UiManager::OnActivitySkipButtonPressed);
    skip.root->object().Hide();
    manager.ActivitySkipButton = skip.button;
    return skip.button;
}

void StageSchoolQuit(Object& popups, UiManager& manager) {
    PopupParts quit =
        Popup(popups, "Leave School?", "Head home and start the school day over?", "Yes", "No", Palette::Brick);
    // The panel component is given the two buttons themselves and no click is connected here,
    // unlike the class-quit popup, which connects its own clicks while it is staged.
    auto& panel = quit.root->object().Add<SchoolQuitPanel>();
    panel.yesBtn = quit.yes;
    panel.noBtn = quit.no;
    quit.yes->object().name = "SchoolQuitYes";
    quit.no->object().name = "SchoolQuitNo";
    quit.root->object().Hide();
    manager.schoolQuitPanel = quit.root->object();
}

// One switch of the settings: a label and a round button whose glyph shows whether it is on.
Ref<Button> SettingSwitch(Object& content, std::string name, float y, std::string_view onGlyph,
                          std::string_view offGlyph, Ref<Image>& on, Ref<Image>& off) {
    // `name` serves three times: "Music" gives the row "MusicRow", the caption "Music" and the
    // button "MusicSwitch". Changing the caption therefore renames the objects as well.
    UiRect& row = PlacedChild(content, name + "Row", {0.5f, 1}, {720, 170}, {0, y});
    UiRect& text = PlacedChild(row.object(), "Label", {0, 0.5f}, {420, 120}, {210, 0});
    Text& label = Label(text, name, 72);
    label.color = Palette::Ink;
    label.outlineWidth = 0;
    label.alignment = Alignment::MiddleLeft;
    ButtonParts toggle = IconButton(row.object(), onGlyph, Palette::Secondary, 150);
    toggle.root->object().name = name + "Switch";
    toggle.root->Place({1, 0.5f}, {-85, 0}, toggle.root->Size());
    // The icon button's own glyph is the "on" picture; the "off" one lies over it.
    Object* glyph = toggle.face->object().Find("Glyph");
    on = glyph ? glyph->Get<Image>() : nullptr;
    UiRect& offRect = PlacedChild(toggle.face->object(), "Off", {0.5f, 0.5f}, glyph->Get<UiRect>()->Size());
    Image& offImage = PictureImage(offRect, offGlyph);
    // The picture lies over the button's face, so it must let touches through to the button.
    offImage.raycastTarget = false;
    // `on` and `off` refer to the popup's own fields, so filling them here hands it both pictures.
    // Neither is hidden here.
    off = offImage;
    return toggle.button;
}

void StageSettings(Object& popups, UiManager& manager) {
    UiRect& screen = FillChild(popups, "SettingsPopup");
    Overlay(screen.object());
    PanelParts board = Panel(screen.object(), "Settings", Palette::Secondary, {860, 1040}, true);
    auto& settings = screen.object().Add<SettingsPopup>();
    Object& content = board.content->object();
    // Rows are 170 tall and 190 apart, which leaves a gap of 20. A third switch would go at -490.
    SettingSwitch(content, "Music", -110, UiPictureNames::Sound, UiPictureNames::Mute, settings.musicOn,
                  settings.musicOff)
        ->onClick.Add(&settings, &SettingsPopup::OnMusicChange);
    SettingSwitch(content, "Sound", -300, UiPictureNames::Sound, UiPictureNames::Mute, settings.soundOn,
                  settings.soundOff)
        ->onClick.Add(&settings, &SettingsPopup::OnSoundChange);
    ButtonParts consent = PillButton(content, "Ad Consent", Palette::Secondary, {560, 150});
    consent.root->object().name = "ConsentButton";
    consent.root->Place({0.5f, 0}, {0, 300}, consent.root->Size());
    consent.button->onClick.Add(&settings, &SettingsPopup::UpdateConsent);
    ButtonParts privacy = PillButton(content, "Privacy Policy", Palette::Secondary, {560, 150});
    privacy.root->object().name = "PrivacyButton";
    privacy.root->Place({0.5f, 0}, {0, 130}, privacy.root->Size());
    privacy.button->onClick.Add(&settings, &SettingsPopup::PrivacyPolicy);
    // Without services the popup keeps whatever page opener and address it started with.
    if (auto* services = Services::Of(popups.world())) {
        settings.pageOpener = services->pages;
        settings.privacyPolicyUrl = services->privacyPage;
    }
    UiRect& version = PlacedChild(content, "Version", {0.5f, 0}, {600, 70}, {0, 40});
    Text& versionText = Label(version, "V", 44);
    versionText.color = Palette::Ink.WithAlpha(0.6f);
    versionText.outlineWidth = 0;
    settings.gameVersion = versionText;
    // The version is passed on only when the world has one; otherwise the component's own value
    // stands.
    if (auto v = popups.world().Load<std::string>("ApplicationVersion")) settings.applicationVersion = *v;
    board.close->object().name = "SettingsClose";
    board.close->onClick.Add(&settings, &SettingsPopup::BackButton);
    screen.object().Hide();
    // SettingButton holds the whole settings screen, not the round button that opens it, which
    // StageGameplayPanel makes.
    manager.SettingButton = screen.object();
}

void StageShop(Object& popups, UiManager& manager) {
    UiRect& screen = FillChild(popups, "Shop");
    Overlay(screen.object());
    // Staged after the overlay so that it lies above the dimming. This copy, not the display's
    // counter, is where the shop's coins land.
    CashParts cash = StageCashCorner(screen.object());
    PanelParts board = Panel(screen.object(), "Shop", Palette::Reward, {860, 900}, true);
    auto& shop = screen.object().Add<ShopHandler>();
    Object& content = board.content->object();
    Widgets::Rays(content, {0.5f, 1}, {0, -170}, 520, Palette::Reward);
    UiRect& coins = PlacedChild(content, "Coins", {0.5f, 1}, Vec2(260), {0, -170});
    PictureImage(coins, UiPictureNames::Coin);
    UiRect& caption = PlacedChild(content, "Caption", {0.5f, 1}, {700, 110}, {0, -340});
    Text& captionText = Label(caption, "Watch a video for free cash!", 60);
    captionText.color = Palette::Ink;
    captionText.outlineWidth = 0;
    ButtonParts free = AdButton(content, "+" + std::to_string(FreeCashReward), {560, 170});
    free.root->object().name = "FreeCashButton";
    free.root->Place({0.5f, 0}, {0, 90}, free.root->Size());
    shop.freeCash = free.button;
    shop.currencyManager = GameData::Cash(popups.world());
    shop.rewards = std::make_shared<CurrencyRewards>(CurrencyRewards{FreeCashReward});
    shop.delay = 2;
    board.close->object().name = "ShopClose";
    board.close->onClick.Add(&shop, &ShopHandler::OnBackShopButtonPressed);

    // A tiny rectangle that only marks where the coins start: the middle of the screen.
    UiRect& burst = PlacedChild(screen.object(), "ShopCoins", {0.5f, 0.5f}, Vec2(10));
    auto& shower = burst.object().Add<CashBurst>();
    // A set landing overrides the burst's fixed target, so the coins still find the counter if
    // either is moved.
    shower.landing = cash.root;
    for (int i = 0; i < 10; ++i) {
        UiRect& coin = PlacedChild(burst.object(), "Coin", {0.5f, 0.5f}, Vec2(90));
        PictureImage(coin, UiPictureNames::Coin).raycastTarget = false;
        shower.coins.push_back(coin);
    }
    // Showing this object is what plays the burst, so it stays hidden until it is wanted.
    burst.object().Hide();
    shop.particleObject = burst.object();
    // Staged last so that it covers the board and its buttons. Its image is fully transparent but
    // still takes touches, so anything added to the shop after it would stay pressable during a
    // payout.
    UiRect& blocker = FillChild(screen.object(), "PayoutBlocker");
    blocker.object().Add<Image>().color = Color(0, 0, 0, 0);
    blocker.object().Hide();
    shop.overlayPanel = blocker.object();
    screen.object().Hide();
    manager.ShopPanel = screen.object();
}

} // namespace

// The manager must exist before any helper runs, since each one writes into it. Within the HUD
// canvas the staging order is also the layering, so moving a call changes what covers what.
StagedHud StageHud(Object& parent) {
    World& world = parent.world();
    Object& hud = ScreenLayer(parent, "HUD", CanvasOrder::Hud);
    auto& manager = hud.Add<UiManager>();
    manager.v_IsTutorialFinish = GameData::Flag(world, GameData::IsTutorialFinish);
    manager.classQuitPanel = ClassQuitTemplate;

    // The walking stick's layer lies under every button, so a button always takes its own touch.
    UiRect& controls = FillChild(hud, "PlayerControls");
    StagePlayerPanel(hud, manager);
    StageGameplayPanel(hud, manager);
    StageProgress(hud, manager);
    Ref<Button> skip = StageSkipButton(hud, manager);

    // The toast answers buttons on the reward panels too, so it lies over them. It drops in along the
    // top edge, where no panel keeps what the player is choosing between, and only tells: a touch on
    // it reaches the button under it.
    Object& toastLayer = ScreenLayer(parent, "ToastLayer", CanvasOrder::Reward + 5);
    UiRect& toastSlot = PlacedChild(toastLayer, "ToastSlot", {0.5f, 1}, ToastSize, {0, -ToastTop - ToastSize.y * 0.5f});
    toastSlot.object().Add<CanvasGroup>().blocksRaycasts = false;
    ToastParts toast = Toast(toastSlot.object(), "No video yet. Try again soon!", UiPictureNames::AdBadge, ToastSize);
    // Only the toast moves; the slot stays put, and its group lets touches through wherever the
    // toast is.
    toast.root->SetAnchoredY(UiManager::ToastHiddenY);
    toast.root->object().Hide();
    manager.AdToast = toast.root;

    // Over the display while a door unlocks or a ring is entered: it takes the touches and greys the
    // buttons a little, but leaves the door's own shot bright.
    Ref<Image> overlay = Overlay(hud, 0.2f);
    overlay->object().Hide();
    manager.OverlayPanel = overlay;

    // The three popups share this canvas, so their staging order settles which is on top: the shop
    // lies over the settings, and those over the school-quit popup.
    Object& popups = ScreenLayer(parent, "Popups", CanvasOrder::Popup);
    StageSchoolQuit(popups, manager);
    StageSettings(popups, manager);
    StageShop(popups, manager);
    return {hud, controls.object(), skip};
}

// Has to run before the class-quit popup is first made by name; RegisterScreenTemplates calls it
// along with the other templates.
void RegisterHudTemplates(World& world) {
    world.RegisterTemplate(ClassQuitTemplate, [](Object& root) {
        root.Add<UiRect>().Stretch();
        // The popup is built on its own root, outside the "Popups" layer, so it needs a canvas of
        // its own at the same order.
        root.Add<Canvas>().sortOrder = CanvasOrder::Popup;
        PopupParts quit =
            Popup(root, "Leave Class?", "Leave now and this class pays nothing.", "Leave", "Stay", Palette::Danger);
        auto& panel = root.Add<ClassQuitPanel>();
        // Looked up when the popup is made, from the world it is made in, so registering the
        // template does not need the flag.
        panel.IsIntroFTUE = GameData::Flag(root.world(), GameData::IsIntroFTUE);
        quit.yes->object().name = "ClassQuitYes";
        quit.no->object().name = "ClassQuitNo";
        quit.yes->onClick.Add(&panel, &ClassQuitPanel::OnPress_Yes);
        quit.no->onClick.Add(&panel, &ClassQuitPanel::OnPress_No);
    });
}

} // namespace hr

/*
 * Lays out sample screens of the kit's widgets with fixed texts and amounts: a finished lesson's
 * results, a spread of separate controls, and a popup over a splash picture. Each sheet adds its
 * background first and then its widgets, so the order of calls is also the stacking order. The
 * completion and popup sheets return the parts of their main panel to the caller.
 */
#include "art/ui/KitSheets.h"

#include "art/Palette.h"
#include "art/ui/Branding.h"
#include "art/ui/Marks.h"
#include "art/ui/Meters.h"
#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace hr::Widgets {

void SheetBackdrop(Object& canvas, Color colour) {
    UiRect& r = AddUiChild(canvas, "Backdrop");
    r.Stretch();
    r.object().Add<Image>().color = colour;
}

// Moves a finished widget so its centre lies `centre` away from the parent's bottom left corner,
// whatever anchor it was built with. It suits widgets of fixed size: with both anchors at one
// point, `sizeDelta` alone gives the size.
void PlaceAt(UiRect& rect, Vec2 centre) {
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0.5f, 0.5f};
    rect.SetAnchoredPosition(centre);
}

PanelParts CompletionSheet(Object& canvas) {
    SheetBackdrop(canvas, Palette::SkyHigh);
    Overlay(canvas, 0.45f);
    PanelParts board = Panel(canvas, "Perfect!", Palette::Go, {940, 1180}, true);
    board.root->SetAnchoredPosition({0, 140});
    Object& content = board.content->object();
    auto stars = StarRow(content, 3);
    UiRect& starRect = *stars->object().Get<UiRect>();
    // Anchored to the top edge of the content, so the -110 below counts down from there.
    starRect.anchorMin = starRect.anchorMax = {0.5f, 1};
    starRect.SetAnchoredPosition({0, -110});
    CashCounter(content, 100, {380, 120}).root->SetAnchoredPosition({0, 200});
    for (int i = 0; i < 4; ++i) {
        auto row = ResultRow(content, UiPictures::Shared().Get(UiPictureNames::Emblem, 180), i != 2, 170);
        // Puts the four results at x = -300, -100, 100 and 300; the third is the one marked wrong.
        row.root->SetAnchoredPosition({-300.0f + 200 * static_cast<float>(i), 10});
    }
    auto twice = AdButton(content, "Double cash", {600, 170}, Palette::Secondary);
    twice.root->anchorMin = twice.root->anchorMax = {0.5f, 0};
    // Both buttons are measured from the content's bottom edge. This one spans 165 to 335 and
    // Collect spans 0 to 160, which leaves 5 between them, so a taller button needs new offsets.
    twice.root->SetAnchoredPosition({0, 250});
    auto collect = PillButton(content, "Collect", Palette::Go, {460, 160});
    collect.root->anchorMin = collect.root->anchorMax = {0.5f, 0};
    collect.root->SetAnchoredPosition({0, 80});
    return board;
}

void ControlsSheet(Object& canvas) {
    SheetBackdrop(canvas, Palette::Grass);
    PlaceAt(*CashCounter(canvas, 12500).root, {230, 1810});
    const char* glyphs[] = {UiPictureNames::Settings, UiPictureNames::Sound, UiPictureNames::Pause};
    // Runs from right to left at x = 980, 810 and 640; buttons 150 wide leave gaps of 20.
    for (int i = 0; i < 3; ++i)
        PlaceAt(*IconButton(canvas, glyphs[i], i == 0 ? Palette::Secondary : Palette::Reward).root,
                {980.0f - 170 * static_cast<float>(i), 1810});
    auto progress = ProgressBar(canvas, {760, 84}, Palette::Go, "40%");
    PlaceAt(*progress.root, {540, 1650});
    // The caption and the fill are set separately, so the "40%" above and this 0.4 must be changed
    // together; the ring meter below works the same way.
    progress.fill->SetFillAmount(0.4f);

    PlaceAt(*SpeechBubble(canvas, "Is the answer to 7 x 8 really 54?", {680, 250}).root, {390, 1410});
    PlaceAt(*SpeechBubble(canvas, "It's 56, Miss!", {520, 190}, TailSide::Right, true).root, {640, 1150});
    auto ring = RingMeter(canvas, 230, Palette::Reward, "65%");
    PlaceAt(*ring.root, {930, 1420});
    ring.fill->SetFillAmount(0.65f);

    PlaceAt(*TickCrossStamp(canvas, true, 170)->object().Get<UiRect>(), {130, 940});
    PlaceAt(*TickCrossStamp(canvas, false, 170)->object().Get<UiRect>(), {320, 940});
    PlaceAt(*StarRow(canvas, 2, 150)->object().Get<UiRect>(), {760, 930});
    PlaceAt(*Toast(canvas, "No video right now, try again soon", UiPictureNames::AdBadge).root, {540, 770});

    const std::pair<const char*, Color> pills[] = {
        {"Yes", Palette::Go}, {"No", Palette::Danger}, {"Unlock", Palette::Reward}, {"Later", Palette::Secondary}};
    for (int i = 0; i < 4; ++i) {
        // Fills two columns row by row: Yes at (290, 600), No at (790, 600), Unlock at (290, 430),
        // Later at (790, 430). The next row, at 260, keeps the same step of 170.
        const int row = i / 2;
        PlaceAt(*PillButton(canvas, pills[i].first, pills[i].second, {440, 150}).root,
                {i % 2 ? 790.0f : 290.0f, 600.0f - 170 * static_cast<float>(row)});
    }
    PlaceAt(*PictureButton(canvas, UiPictureNames::Coin, "250", Palette::Go, {440, 150}).root, {290, 260});
    auto off = PillButton(canvas, "Locked", Palette::Go, {440, 150});
    PlaceAt(*off.root, {790, 260});
    // Enough to show the locked look, because the button's `LockedLook` reads this switch every
    // frame and greys the face and lip.
    off.button->interactable = false;
    PlaceAt(*PillButton(canvas, "Play", Palette::Go, {520, 160}).root, {430, 95});
    // Added after the Play button so it lies above it, then turned 35 degrees about its own
    // centre, which `PlaceAt` made the pivot.
    auto hand = PointingHand(canvas, 200);
    PlaceAt(*hand, {800, 80});
    hand->object().transform().SetLocalEulerAngles({0, 0, 35});
}

PopupParts PopupSheet(Object& canvas) {
    SplashPicture(canvas, 0);
    // Added before the popup, so the popup is stacked over the counter as well as the splash
    // picture.
    PlaceAt(*CashCounter(canvas, 320).root, {230, 1810});
    return Popup(canvas, "Leave class?", "The lesson is not over. Leave now and earn nothing?", "Stay", "Leave");
}

} // namespace hr::Widgets

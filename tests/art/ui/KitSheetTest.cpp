// Lays out every kit widget on the 1080 x 1920 screen as staging would, draws the sheets through the
// real renderer and keeps them for a person to look at (in the temporary folder, "homeroom-kit-*").
// The checks hold the kit to its own rules: touch targets, text sizes, fitting, and the look of a
// pressed button.

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "art/ui/Branding.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/KitSheets.h"
#include "art/ui/Marks.h"
#include "art/ui/Meters.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "engine/scene/Object.h"

namespace hr {
namespace {

using namespace Widgets;
using testing::AtReference;
using testing::Near;

class KitSheet : public testing::KitTest {
protected:
    void SetUp() override { ASSERT_NE(testing::SharedWindow(), nullptr); }
};

TEST_F(KitSheet, ACompletionBoardReadsAsAFinishedScreen) {
    PanelParts board = CompletionSheet(canvas);
    Settle();
    ExpectReadableAndTouchable();
    Picture p = Render();
    testing::Keep(p, "kit-completion");
    // The board is cream, its ribbon green, and the dimmed sky around it darker than the sky itself.
    Vec2 contentCorner = board.content->ScreenCorners()[0];
    EXPECT_TRUE(Near(AtReference(p, contentCorner + Vec2(12, 12)), Palette::Paper));
    EXPECT_LT(testing::Brightness(AtReference(p, {40, 40})), testing::Brightness(Palette::SkyHigh) - 0.2f);
}

TEST_F(KitSheet, TheHeadsUpKitSitsOnTheGameWithEveryControlInReach) {
    ControlsSheet(canvas);
    Settle(1.55f);
    ExpectReadableAndTouchable();

    // Hold "Yes" down so the sheet shows the pressed look beside the others.
    Button& yes = *canvas.FindDeep("Yes Button")->Get<Button>();
    PressAndHold(*yes.object().Get<UiRect>(), 3);
    Picture p = Render();
    testing::Keep(p, "kit-hud");
    testing::Keep(testing::Crop(p, 40, 1200, 520, 520), "kit-hud-close");
    testing::Keep(testing::Crop(p, 20, 560, 1040, 520), "kit-hud-bubbles");
}

TEST_F(KitSheet, AQuitPopupAsksOverADimmedSchoolAndAnswersBothWays) {
    PopupParts quit = PopupSheet(canvas);
    Settle(0.1f);
    ExpectReadableAndTouchable();
    Picture p = Render();
    testing::Keep(p, "kit-popup");
    testing::Keep(testing::Crop(p, 120, 1050, 840, 280), "kit-popup-answers");
    int yes = 0, no = 0;
    struct Count {
        int& n;
        void Add() { ++n; }
    } countYes{yes}, countNo{no};
    quit.yes->onClick.Add(&countYes, &Count::Add);
    quit.no->onClick.Add(&countNo, &Count::Add);
    Tap(quit.yes->object().Get<UiRect>()->ScreenCenter());
    Tap(quit.no->object().Get<UiRect>()->ScreenCenter());
    Tap({540, 100}); // the dimmed screen below the popup takes the touch and does nothing
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    auto label = [](Button& b) { return b.object().GetInChildren<Text>(); };
    EXPECT_EQ(label(*quit.yes)->FontSizeUsed(), label(*quit.no)->FontSizeUsed()) << "both answers read alike";
    quit.yes->onClick.Remove(&countYes, &Count::Add);
    quit.no->onClick.Remove(&countNo, &Count::Add);
}

TEST_F(KitSheet, ALockedButtonTurnsGreyAndTakesItsColourBackWhenUnlocked) {
    auto pill = PillButton(canvas, "Unlock", Palette::Reward);
    Image& face = *pill.face->object().Get<Image>();
    Frame();
    EXPECT_EQ(face.color, Palette::Reward);
    pill.button->interactable = false;
    Frame();
    EXPECT_NE(face.color, Palette::Reward);
    EXPECT_NEAR(face.color.r, face.color.b, 0.1f) << "locked reads as grey, whatever the colour";
    pill.button->interactable = true;
    Frame();
    EXPECT_EQ(face.color, Palette::Reward);
}

TEST_F(KitSheet, EveryGlyphReadsOnItsRoundButton) {
    Backdrop(Palette::Wall);
    const char* glyphs[] = {UiPictureNames::Close, UiPictureNames::Back,     UiPictureNames::Plus,
                            UiPictureNames::Pause, UiPictureNames::Settings, UiPictureNames::Home,
                            UiPictureNames::Sound, UiPictureNames::Mute,     UiPictureNames::Shop};
    const Color colours[] = {Palette::Danger, Palette::Secondary, Palette::Go};
    for (int i = 0; i < 9; ++i)
        At(*IconButton(canvas, glyphs[i], colours[i % 3], 170).root, {220.0f + 320 * (i % 3), 1600.0f - 260 * (i / 3)});
    const char* pictures[] = {UiPictureNames::Lock, UiPictureNames::Coin, UiPictureNames::AdBadge};
    for (int i = 0; i < 3; ++i) {
        UiRect& r = AddUiChild(canvas, pictures[i]);
        At(r, {220.0f + 320 * i, 780});
        r.sizeDelta = Vec2(170);
        PictureImage(r, pictures[i]);
    }
    Settle(0.1f);
    ExpectReadableAndTouchable();
    testing::Keep(Render(540, 960), "kit-icons");
}

TEST_F(KitSheet, APressedPillSinksItsFaceOntoTheLipWhileTheRimStays) {
    Backdrop(Palette::Wall);
    auto pill = PillButton(canvas, "Go", Palette::Go, {480, 160});
    ui.Refresh();
    Vec2 centre = pill.root->ScreenCenter();
    Picture up = Render();
    PressAndHold(*pill.root, 1);
    EXPECT_TRUE(pill.button->IsPressed());
    EXPECT_EQ(pill.face->drawOffset, Vec2(0, -pill.button->pressDepth));
    EXPECT_EQ(pill.root->drawOffset, Vec2(0));
    Picture down = Render();
    // Just under the rim's top the bright face shows when up and the darker lip when the face has
    // sunk; the rim at the very bottom is ink both times.
    Vec2 underTop{centre.x, centre.y + pill.root->Size().y * 0.5f - Measure::Rim - pill.button->pressDepth * 0.6f};
    EXPECT_GT(testing::Brightness(AtReference(up, underTop)), testing::Brightness(AtReference(down, underTop)) + 0.05f)
        << "the face should sink below the rim's top and uncover the lip";
    Vec2 rimPoint{centre.x, centre.y - pill.root->Size().y * 0.5f + 2};
    EXPECT_TRUE(Near(AtReference(up, rimPoint), AtReference(down, rimPoint), 0.08f));
    ui.PointerUp(1, centre);
    ui.Refresh();
    EXPECT_EQ(pill.face->drawOffset, Vec2(0));
}

TEST_F(KitSheet, TheOverlayTakesEveryTouchMeantForWhatLiesBehind) {
    int clicks = 0;
    struct Counter {
        int& n;
        void Count() { ++n; }
    };
    auto behind = PillButton(canvas, "Behind", Palette::Go);
    ui.Refresh();
    Vec2 at = behind.root->ScreenCenter();
    Counter counter{clicks};
    behind.button->onClick.Add(&counter, &Counter::Count);
    Tap(at);
    EXPECT_EQ(clicks, 1);
    Overlay(canvas);
    ui.Refresh();
    Tap(at);
    EXPECT_EQ(clicks, 1) << "a tap on the overlay must not reach the button behind it";
    behind.button->onClick.Remove(&counter, &Counter::Count);
}

TEST_F(KitSheet, LongWordsShrinkToFitTheirButtonAndBubble) {
    auto pill = PillButton(canvas, "Extraordinary", Palette::Reward, {360, 150});
    auto bubble =
        SpeechBubble(canvas, "Why is the sky blue and the grass green and the chalkboard green too?", {600, 240});
    ui.Refresh();
    EXPECT_TRUE(pill.label->Layout().fits);
    EXPECT_LT(pill.label->FontSizeUsed(), pill.label->maxSize);
    EXPECT_GE(pill.label->FontSizeUsed(), Measure::MinText);
    EXPECT_TRUE(bubble.text->Layout().fits);
    EXPECT_GT(bubble.text->LineCount(), 1);
}

TEST_F(KitSheet, ButtonsSmallerThanAFingerAreRaisedToTheSmallestTouch) {
    auto tiny = PillButton(canvas, "OK", Palette::Go, {80, 60});
    auto icon = IconButton(canvas, UiPictureNames::Close, Palette::Danger, 90);
    ui.Refresh();
    EXPECT_GE(tiny.root->Size().y, Measure::MinTouch);
    EXPECT_GE(tiny.root->Size().x, Measure::MinTouch);
    EXPECT_GE(icon.root->Size().x, Measure::MinTouch);
}

TEST_F(KitSheet, RightAndWrongDifferInShapeAsWellAsColour) {
    auto mark = TickCrossStamp(canvas, true);
    ASSERT_NE(mark->tick, nullptr);
    ASSERT_NE(mark->cross, nullptr);
    EXPECT_EQ(mark->image->picture, mark->tick);
    mark->Show(false);
    EXPECT_EQ(mark->image->picture, mark->cross);
    // The tick sits in a circle, the cross in a rounded square: a corner of the cross's box is
    // filled where the tick's is empty.
    const Picture& tick = *mark->tick;
    const Picture& cross = *mark->cross;
    int corner = static_cast<int>(tick.width * 0.14f);
    EXPECT_LT(tick.At(corner, tick.height - corner).a, 0.2f);
    EXPECT_GT(cross.At(corner, cross.height - corner).a, 0.8f);
}

TEST_F(KitSheet, StarsPopInOneAfterAnotherUpToTheGrade) {
    auto stars = StarRow(canvas, 0);
    auto shown = [&] {
        int n = 0;
        for (auto& s : stars->stars) n += s->object().ActiveInHierarchy();
        return n;
    };
    const std::pair<int, int> grades[] = {{0, 0}, {1, 1}, {3, 3}, {5, 3}, {-1, 0}};
    for (auto [grade, expected] : grades) {
        stars->SetStars(grade);
        RunFor(1.0f);
        EXPECT_EQ(shown(), expected) << "grade " << grade;
    }
    stars->SetStars(3);
    EXPECT_EQ(shown(), 1) << "the first star lands at once, the others after it";
}

TEST(CashReadout, GroupsThousandsForTheCounter) {
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},          {999, "999"},           {1000, "1,000"},
                                                          {12500, "12,500"}, {1234567, "1,234,567"}, {-1500, "-1,500"}};
    for (auto [amount, text] : cases) EXPECT_EQ(CashReadout::Format(amount), text);
}

TEST(UiPictures, EveryPictureInTheCatalogueLoadsAtItsWidth) {
    for (const auto& [name, width] : UiPictures::Catalogue()) {
        auto picture = UiPictures::Shared().Get(name, width);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->width, width) << name;
    }
}

TEST_F(KitSheet, RulesLoadKitPicturesFromTheWorldByName) {
    RegisterPictures(world);
    auto tick = world.Load<Picture>("ui/tick");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->width, UiPictures::Catalogue().at(UiPictureNames::Tick));
    EXPECT_NE(world.Load<Picture>("ui/cross"), nullptr);
    EXPECT_EQ(world.Load<Picture>("ui/no-such-picture"), nullptr);
}

class Branding : public testing::KitTest {
protected:
    void SetUp() override { ASSERT_NE(testing::SharedWindow(), nullptr); }
};

TEST_F(Branding, EachSplashPictureCarriesTheLogoAndALoadingBar) {
    for (int i = 0; i < SplashPictureCount; ++i) {
        Object& screen = AddUiChild(canvas, "Splash").object();
        screen.Get<UiRect>()->Stretch();
        SplashPicture(screen, i);
        auto logo = Logo(screen, 900);
        logo->Place({0.5f, 1}, {0, -150}, logo->Size());
        auto bar = ProgressBar(screen, {720, 80}, Palette::Go, "Loading...");
        bar.root->Place({0.5f, 0}, {0, 220}, {720, 80});
        bar.fill->SetFillAmount(0.3f + 0.3f * i);
        Settle(0.1f);
        ExpectReadableAndTouchable();
        Picture p = Render();
        testing::Keep(p, "kit-splash-" + std::to_string(i));
        EXPECT_GT(p.At(540, 60).a, 0.99f);
        screen.Destroy();
        Frame();
    }
}

TEST_F(Branding, TheWindowIconIsASquarePictureTheWindowCanShow) {
    auto icon = UiPictures::Shared().Get(UiPictureNames::WindowIcon, 256);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, icon->height);
    EXPECT_GT(icon->At(128, 128).a, 0.99f);
    testing::Keep(*icon, "kit-window-icon");
}

} // namespace
} // namespace hr

/*
 * Runs UiTween's move, fill, typing and fade tweens on real UI objects and checks the values they
 * leave. Starting a tween only sets it up; RunFor then advances time, usually a little past the
 * tween's length so that the final value can be compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiTween.h"

namespace hr {
namespace {

using testing::UiTest;

class UiTweens : public UiTest {
protected:
    // The base fixture is constructed before this member, so ScreenCanvas() can already be called
    // here, and each test gets its own canvas.
    Object& canvas = ScreenCanvas();
};

TEST_F(UiTweens, AToastSlidesToItsAnchoredPlaceWithTheDefaultEasing) {
    UiRect& toast = Box(canvas, "Toast", {0, 1200}, {600, 140});
    UiTween::MoveAnchoredY(toast, 0, 0.5f);
    RunFor(0.25f);
    float halfway = toast.AnchoredPosition().y;
    EXPECT_GT(halfway, 0);
    // At half time quadratic out has covered three quarters of the way, so about 300 of the 1200
    // remain.
    EXPECT_LT(halfway, 600); // quadratic out: past the middle already
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(toast.AnchoredPosition().y, 0);
}

TEST_F(UiTweens, AFillTweenStaysInsideZeroToOne) {
    Image& bar = Panel(canvas, "Bar", {0, 0}, {100, 20});
    bar.SetFillAmount(0.2f);
    // The target lies beyond a full bar on purpose; the amount must end at exactly 1.
    UiTween::Fill(bar, 1.5f, 0.2f);
    RunFor(0.3f);
    EXPECT_EQ(bar.FillAmount(), 1);
}

TEST_F(UiTweens, TypedTextRevealsAtAnEvenPaceAndThenShowsAll) {
    FontMetrics m;
    if (!Fonts::Shared().Metrics(FontNames::Rounded, 48, m)) GTEST_SKIP() << "the fonts are not in the asset folder";
    Text& line = Box(canvas, "Line", {0, 0}, {900, 200}).object().Add<Text>();
    line.text = "Old line";
    UiTween::Type(line, "Welcome to school!", 1);
    EXPECT_EQ(line.text, "Welcome to school!");
    EXPECT_EQ(line.maxVisibleCharacters, 0);
    RunFor(0.5f);
    // Half of the 18 characters are due at half time, give or take one for the frame steps.
    EXPECT_NEAR(line.maxVisibleCharacters, 9, 1);
    RunFor(0.6f);
    EXPECT_EQ(line.maxVisibleCharacters, line.CharacterCount());
}

TEST_F(UiTweens, FadesReachTheirOpacityAndEndQuietlyWithTheirTarget) {
    Image& heart = Panel(canvas, "Heart", {0, 0}, {100, 100});
    auto& group = canvas.Add<CanvasGroup>();
    UiTween::Fade(Ref<Graphic>(&heart), 0, 0.5f);
    UiTween::Fade(group, 0.25f, 0.5f);
    RunFor(0.6f);
    EXPECT_EQ(heart.color.a, 0);
    EXPECT_EQ(group.alpha, 0.25f);

    UiTween::Fade(Ref<Graphic>(&heart), 1, 0.5f);
    // The second fade is still pending when its target goes, so the run below drives a tween
    // without a target. The lookup is by name because heart must not be used any more.
    heart.object().Destroy();
    RunFor(0.6f);
    EXPECT_EQ(canvas.FindDeep("Heart"), nullptr);
}

} // namespace
} // namespace hr

/*
 * Runs the confetti and flying-cash effects on a test canvas, stepping time with Frame and RunFor
 * and then reading back the children, flags and callbacks. Each test adds its effect, adjusts
 * public fields or the clock, and lets one frame pass before it checks or launches anything.
 * Confetti starts by being shown, while cash has to be launched with Fly. Both keep their pieces
 * as children of the effect's object, which is how the tests reach them.
 */
#include <gtest/gtest.h>

#include "art/effects/Confetti.h"
#include "art/effects/FlyingCash.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

namespace hr {
namespace {

// Counts what a payout reports.
struct Tally {
    int landed = 0;
    int allLanded = 0;
    void Landed() { ++landed; }
    void AllLanded() { ++allLanded; }
};

class ScreenEffects : public testing::UiTest {
protected:
    Object& canvas = ScreenCanvas();

    // Counts direct children by their own active flag, so a piece that was put away but is still
    // in the list adds 0.
    int ShownChildren(const Object& o) const {
        int n = 0;
        for (auto& child : o.Children()) n += child->ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(ScreenEffects, ConfettiRainsWhenShownThenEveryPieceLeavesByTheBottom) {
    effects::ConfettiRain& rain = effects::AddConfettiRain(canvas);
    rain.seconds = 1;
    Frame();
    EXPECT_TRUE(rain.IsPlaying());
    // At 1.2 s the one-second shower has ended, yet pieces already released are still falling;
    // that is why many show while IsPlaying turns false below.
    RunFor(1.2f);
    EXPECT_GT(rain.PiecesShowing(), rain.pieces / 2) << "a shower, not a trickle";
    for (auto& piece : rain.object().Children())
        EXPECT_FALSE(piece->Get<Image>()->raycastTarget) << "paper never takes a tap meant for a button";
    EXPECT_FALSE(rain.IsPlaying());
    // IsAlive lasts until the final pieces are gone, unlike IsPlaying, so it needs these extra
    // seconds to turn false.
    RunFor(6);
    EXPECT_FALSE(rain.IsAlive());
    EXPECT_EQ(ShownChildren(rain.object()), 0);
}

TEST_F(ScreenEffects, ConfettiKeepsFallingOverAPausedGameAndStartsAgainWhenShownAgain) {
    effects::ConfettiRain& rain = effects::AddConfettiRain(canvas);
    // A scale of 0 stops scaled game time, so movement seen after this has to come from unscaled
    // time.
    world.Time().timeScale = 0;
    Frame();
    auto* first = rain.object().Children().front().get();
    float before = first->Get<UiRect>()->AnchoredPosition().y;
    RunFor(0.5f);
    // The y axis points up, so a falling piece has a smaller y than before.
    EXPECT_LT(first->Get<UiRect>()->AnchoredPosition().y, before - 100);

    world.Time().timeScale = 1;
    rain.seconds = 0.2f;
    RunFor(8);
    // The first shower must be completely over before hiding, or its leftover pieces could satisfy
    // the restart checks below.
    ASSERT_FALSE(rain.IsAlive());
    rain.object().Hide();
    Frame();
    rain.object().Show();
    Frame();
    EXPECT_TRUE(rain.IsPlaying());
    EXPECT_GT(rain.PiecesShowing(), 0);
}

TEST_F(ScreenEffects, CashFliesToTheCounterAndTellsOfEachPieceAndOfTheLast) {
    UiRect& counter = Box(canvas, "Counter", {800, 1750}, {240, 100});
    effects::FlyingCash& cash = effects::AddFlyingCash(canvas);
    cash.counter = counter;
    Tally tally;
    // Both callbacks are bound before Fly, so no landing can go uncounted.
    cash.pieceLanded.Add(&tally, &Tally::Landed);
    cash.allLanded.Add(&tally, &Tally::AllLanded);
    Frame();

    cash.Fly({540, 600}, 6);
    EXPECT_EQ(cash.PiecesInFlight(), 6);
    // An early look catches a landing reported at launch; the longer run after it covers all six
    // flights.
    RunFor(0.2f);
    EXPECT_EQ(tally.landed, 0);
    RunFor(3);
    EXPECT_EQ(tally.landed, 6);
    EXPECT_EQ(tally.allLanded, 1);
    EXPECT_FALSE(cash.IsFlying());
    EXPECT_EQ(ShownChildren(cash.object()), 0) << "landed pieces are put away";
    EXPECT_NEAR(counter.transform().localScale.x, 1, 1e-3f) << "the counter settles back after its bounces";
}

TEST_F(ScreenEffects, APieceInFlightIsOnItsWayFromWhereTheCashWasEarnedToTheCounter) {
    UiRect& counter = Box(canvas, "Counter", {800, 1750}, {240, 100});
    effects::FlyingCash& cash = effects::AddFlyingCash(canvas);
    cash.counter = counter;
    cash.staggerSeconds = 0;
    Frame();
    cash.Fly({300, 400}, 1);
    // Stops after the pop and nine tenths of the flight, while the piece is still in the air.
    RunFor(cash.popSeconds + cash.flySeconds * 0.9f);
    UiRect* piece = cash.object().Children().front()->Get<UiRect>();
    Vec2 at = piece->ScreenCenter();
    // With 90% of the flight time gone, under 40% of the distance may remain; the wide margin
    // allows for a path that is curved or unevenly paced.
    EXPECT_LT(glm::distance(at, counter.ScreenCenter()), glm::distance(Vec2(300, 400), counter.ScreenCenter()) * 0.4f);
}

TEST_F(ScreenEffects, CashPiecesAreReusedFromOnePayoutToTheNext) {
    effects::FlyingCash& cash = effects::AddFlyingCash(canvas);
    // No counter is set in this test, so the pieces head for a plain position instead.
    cash.target = {900, 1800};
    Frame();
    cash.Fly({540, 900}, 5);
    RunFor(3);
    // Taken once the first five have landed, so an equal count after the second payout means that
    // no new piece was made, even though the look changed.
    std::size_t made = cash.object().Children().size();
    cash.look = effects::CashLook::Notes;
    cash.Fly({540, 900}, 5);
    RunFor(3);
    EXPECT_EQ(cash.object().Children().size(), made);

    // Notes rock as they fly; coins that reuse their pieces spin upright.
    cash.look = effects::CashLook::Coins;
    // These pieces last flew as notes, so any tilt left on them has to be gone by the first frame.
    // Quat takes w first, which makes the value compared below the identity rotation.
    cash.Fly({540, 900}, 5);
    Frame();
    for (auto& piece : cash.object().Children())
        EXPECT_EQ(piece->transform().localRotation, Quat(1, 0, 0, 0)) << piece->name;
}

} // namespace
} // namespace hr

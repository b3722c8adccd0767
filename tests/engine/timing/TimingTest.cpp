/*
 * Checks everything that runs over time: routines, delayed and repeating calls, tweens, sequences,
 * the clock's handling of long frames, and seeded random numbers. One actor component supplies the
 * routines and callbacks and logs what ran. The tests advance a simulated clock by frames or
 * seconds and then read the log, the counters or the transform. Many durations stop slightly past
 * a deadline, so that frame rounding can't decide the result.
 */
#include <gtest/gtest.h>

#include "engine/WorldFixture.h"
#include "engine/scene/Transform.h"
#include "engine/timing/CallScheduler.h"
#include "engine/timing/Routine.h"
#include "engine/timing/RoutineScheduler.h"
#include "engine/timing/Tween.h"

namespace hr {
namespace {

class Actor : public Component {
public:
    std::vector<std::string> log;
    int calls = 0;

    // Waits in turn for 0.5 s of scaled time, for a nested routine that waits in real time, and
    // for one frame. The log shows which wait it has reached.
    Routine Steps() {
        log.push_back("begin");
        co_await Seconds(0.5f);
        log.push_back("half");
        co_await Inner();
        log.push_back("after inner");
        co_await NextFrame();
        log.push_back("end");
    }
    Routine Inner() {
        log.push_back("inner");
        co_await RealSeconds(0.25f);
        log.push_back("inner done");
    }
    Routine HideSelf() {
        co_await NextFrame();
        // Hiding the object stops the routine that is running this very line. It still runs on to
        // its next wait, so "hid" is logged, but it is never resumed after that.
        object().Hide();
        log.push_back("hid");
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    void Call() { ++calls; }
    // A repeating call that fills the list of calls while it runs.
    int crowds = 0;
    void Crowd() {
        ++crowds;
        // The 10 s delay outlasts the test, so these calls stay pending and calls remains 0.
        for (int i = 0; i < 8; ++i) Invoke(&Actor::Call, 10.0f);
    }
};

class Timing : public testing::WorldTest {
protected:
    Actor& MakeActor() { return world.CreateObject("actor").Add<Actor>(); }
};

TEST_F(Timing, ARoutineRunsAtOnceToItsFirstWaitAndThenByTheClock) {
    Actor& a = MakeActor();
    a.Run(a.Steps());
    EXPECT_EQ(a.log, (std::vector<std::string>{"begin"}));
    Frames(29); // 0.483 s
    EXPECT_EQ(a.log.size(), 1u);
    // 31 frames come to about 0.517 s, just past the half second. The nested routine starts in the
    // same frame, so "half" and "inner" arrive together.
    Frames(2);
    EXPECT_EQ(a.log, (std::vector<std::string>{"begin", "half", "inner"}));
    RunFor(0.3f);
    EXPECT_EQ(a.log.back(), "end");
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Timing, ScaledWaitsStandStillWhilePausedAndRealOnesDoNot) {
    Actor& a = MakeActor();
    a.Run(a.Steps());
    world.Time().timeScale = 0;
    RunFor(2.0f);
    EXPECT_EQ(a.log.size(), 1u);
    world.Time().timeScale = 1;
    RunFor(0.52f);
    ASSERT_GE(a.log.size(), 3u);
    world.Time().timeScale = 0;
    // 0.3 s covers the 0.25 s real-time wait and the single frame after it, though scaled time
    // stands still.
    RunFor(0.3f); // the inner wait is in real time, and so is a frame
    EXPECT_EQ(a.log.back(), "end");
}

TEST_F(Timing, HidingStopsARoutineButDisablingTheComponentDoesNot) {
    Actor& a = MakeActor();
    a.Run(a.Forever());
    a.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(a.log.size(), 2u);
    a.object().Hide();
    Frames(2);
    a.object().Show();
    Frames(2);
    // The count is still 2: showing the object again doesn't revive a routine that hiding stopped.
    EXPECT_EQ(a.log.size(), 2u);
    // Run returns a nonzero id for a routine that started, and 0 for one that was refused.
    EXPECT_EQ(a.Run(a.Forever()) != 0, true);
    a.object().Hide();
    EXPECT_EQ(a.Run(a.Forever()), 0u); // cannot start on a hidden object
}

TEST_F(Timing, ARoutineMayHideItsOwnObject) {
    Actor& a = MakeActor();
    a.Run(a.HideSelf());
    Frames(3);
    EXPECT_EQ(a.log, (std::vector<std::string>{"hid"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Timing, DelayedCallsSurviveHidingWaitAFrameAtZeroAndEndWithTheComponent) {
    Actor& a = MakeActor();
    a.Invoke(&Actor::Call, 0);
    EXPECT_EQ(a.calls, 0);
    Frame();
    EXPECT_EQ(a.calls, 1);
    a.Invoke(&Actor::Call, 0.5f);
    // Unlike a routine, a delayed call keeps counting down while its object is hidden.
    a.object().Hide();
    RunFor(0.6f);
    EXPECT_EQ(a.calls, 2);
    a.Invoke(&Actor::Call, 0.1f);
    EXPECT_TRUE(a.IsInvoking(&Actor::Call));
    a.CancelInvoke(&Actor::Call);
    RunFor(0.2f);
    EXPECT_EQ(a.calls, 2);
    a.Invoke(&Actor::Call, 0.1f);
    a.object().Destroy();
    RunFor(0.2f);
    EXPECT_EQ(world.Calls().Count(), 0u);
}

TEST_F(Timing, ARepeatingCallRunsEveryIntervalUntilCancelledThoughItAddsCalls) {
    Actor& a = MakeActor();
    a.InvokeRepeating(&Actor::Crowd, 0.1f, 0.2f);
    // The calls fall due at 0.1, 0.3 and 0.5 s; the next would be at 0.7 s.
    RunFor(0.55f);
    EXPECT_EQ(a.crowds, 3);
    a.CancelInvoke(&Actor::Crowd);
    RunFor(0.5f);
    EXPECT_EQ(a.crowds, 3);
    // Cancelling goes by method: Crowd is gone while the calls it added are still waiting.
    EXPECT_TRUE(a.IsInvoking(&Actor::Call));
    EXPECT_EQ(a.calls, 0);
}

TEST_F(Timing, TweensPlayAtOnceEaseAndEndWithTheirTarget) {
    Actor& a = MakeActor();
    Ref<Transform> t(a.transform());
    bool done = false;
    Tween::MoveLocal(t, {2, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    RunFor(0.5f);
    // Halfway through a linear move to 2, x is about 1. One frame moves it by about 0.033, so the
    // tolerance allows for a frame of rounding.
    EXPECT_NEAR(t->localPosition.x, 1.0f, 0.05f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(t->localPosition.x, 2.0f);
    EXPECT_TRUE(done);

    Tween::MoveLocal(t, {5, 0, 0}, 1.0f);
    // The tween has most of its second left, so only the loss of its target can end it.
    a.object().Destroy();
    RunFor(0.2f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Timing, KillingATweenDoesNotCompleteItAndMayHappenInItsOwnCallback) {
    Actor& a = MakeActor();
    Ref<Transform> t(a.transform());
    int completes = 0, updates = 0;
    TweenHandle h = Tween::MoveLocal(t, {1, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
    RunFor(0.2f);
    h.Kill();
    RunFor(1.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_LT(t->localPosition.x, 1.0f);

    // Declared before the tween is made, because the callback captures it by reference and kills
    // the tween through it.
    TweenHandle self;
    self = Tween::Scale(t, 2.0f, 1.0f).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    RunFor(0.5f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self.Active());
}

TEST_F(Timing, ASequenceRunsItsPartsInTimelineOrder) {
    Actor& a = MakeActor();
    Ref<Transform> t(a.transform());
    std::vector<std::string> order;
    // The timeline: move from 0 to 0.5 s, "moved" at 0.5, a gap until 1.0, then scale and the
    // joined y move side by side until 1.5, and "done".
    Sequence s = Sequence::Make(a);
    s.Append(Tween::MoveLocal(t, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { order.push_back("moved"); })
        .AppendInterval(0.5f)
        .Append(Tween::Scale(t, 3.0f, 0.5f))
        .Join(Tween::MoveLocalY(t, 2.0f, 0.5f))
        .AppendCallback([&] { order.push_back("done"); });
    RunFor(0.55f);
    EXPECT_EQ(order, (std::vector<std::string>{"moved"}));
    // At 0.55 s the sequence is inside the gap, so the scale tween hasn't touched its target yet.
    EXPECT_FLOAT_EQ(t->localScale.x, 1.0f);
    RunFor(1.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "done"}));
    EXPECT_FLOAT_EQ(t->localScale.x, 3.0f);
    EXPECT_FLOAT_EQ(t->localPosition.y, 2.0f);
    EXPECT_FALSE(s.Active());
}

// Parts added from a sequence's own callback join its timeline: one already due runs on the next frame,
// a later one in its turn; a looping sequence runs its callbacks again each round.
TEST_F(Timing, ASequenceGrownWhileItPlaysRunsWhatWasAdded) {
    Actor& a = MakeActor();
    std::vector<std::string> order;
    Sequence s = Sequence::Make(a);
    s.AppendInterval(0.2f)
        .AppendCallback([&] {
            order.push_back("first");
            // 0.1 s already lies behind the playhead, which is at about 0.2 s. The other insert,
            // at 0.35 s, is still ahead and within the 0.4 s total.
            s.InsertCallback(0.1f, [&] { order.push_back("due"); });
            s.InsertCallback(0.35f, [&] { order.push_back("later"); });
        })
        .AppendInterval(0.2f);
    RunFor(0.25f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "due"}));
    RunFor(0.3f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "due", "later"}));
    EXPECT_FALSE(s.Active());

    order.clear();
    Sequence looped = Sequence::Make(a);
    // Three rounds of 0.3 s start at 0, 0.3 and 0.6 s and are over by 0.9 s, within the second
    // that is run.
    looped.AppendCallback([&] { order.push_back("round"); }).AppendInterval(0.3f).SetLoops(3);
    RunFor(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"round", "round", "round"}));
}

TEST_F(Timing, RealTimeTweensPlayWhilePaused) {
    Actor& a = MakeActor();
    Ref<Transform> t(a.transform());
    world.Time().timeScale = 0;
    Tween::Scale(t, 2.0f, 0.5f).SetRealTime();
    Tween::MoveLocal(t, {1, 0, 0}, 0.5f);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(t->localScale.x, 2.0f);
    // The tween without SetRealTime follows scaled time and hasn't moved at all.
    EXPECT_FLOAT_EQ(t->localPosition.x, 0.0f);
}

TEST_F(Timing, ALongStallCountsAsOneShortFrame) {
    Frame(5.0f);
    // A 5 s frame is replaced by the minimum frame length, so timers don't leap ahead after a
    // stall, while 0.1 s passes through unchanged.
    EXPECT_FLOAT_EQ(world.Time().deltaTime, Time::MinFrameSeconds);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(world.Time().deltaTime, 0.1f);
}

TEST_F(Timing, RandomRangesExcludeTheUpperBoundAndRepeatForASeed) {
    std::vector<int> first;
    Random::Seed(42);
    for (int i = 0; i < 200; ++i) {
        int v = Random::Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        first.push_back(v);
    }
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    Random::Seed(42);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(Random::Range(3, 6), first[i]);
}

} // namespace
} // namespace hr

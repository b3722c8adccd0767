/*
 * Plays a gym bout with scripted fingers and simulated frames, then checks its meter, clock,
 * combo, score and announcements. The fixture wires the manager to its UI and a shared score while
 * the object is hidden, and subscribes static counters to the global events. A test that needs a
 * running bout calls Begin first and may then overwrite the manager's public fields to jump near
 * an ending. Frames carry the input into the bout, and the results are read back from the fields,
 * the score and the counters.
 */
#include "activities/outdoor/gym/GymActivityManager.h"

#include <gtest/gtest.h>

#include "activities/outdoor/gym/GymActivityEvents.h"
#include "activities/outdoor/gym/GymUiHandler.h"
#include "core/GameEvent.h"
#include "core/Variables.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameServicesFixture.h"

namespace hr {
namespace {

// What the bout announced, counted.
struct Outcomes {
    // The events take plain functions, so the counts have to be static. They outlive a test, and
    // SetUp must reset them.
    static inline int meterFull = 0, timeIsOver = 0, exits = 0, failed = 0, popups = 0;
    static void Reset() { meterFull = timeIsOver = exits = failed = popups = 0; }
    static void MeterFull() { ++meterFull; }
    static void TimeIsOver() { ++timeIsOver; }
    static void Exit() { ++exits; }
    static void Failed() { ++failed; }
    static void Popup(bool) { ++popups; }
};

class GymBoutTest : public testing::GameServicesTest {
protected:
    GymActivityManager* bout = nullptr;
    GymUiHandler* ui = nullptr;
    // Starts at -1 so that a written score of 0 can be told from no score at all.
    std::shared_ptr<Int> score = std::make_shared<Int>(-1);

    void SetUp() override {
        GameServicesTest::SetUp();
        world->AddModule<InputModule>();
        Outcomes::Reset();
        GymActivityEvents::OnMeterFull.Add(&Outcomes::MeterFull);
        GymActivityEvents::TimeIsOver.Add(&Outcomes::TimeIsOver);
        GameEvent::OnExitClass.Add(&Outcomes::Exit);
        GameEvent::OnActivityFailed.Add(&Outcomes::Failed);
        GameEvent::PopupInstantiate.Add(&Outcomes::Popup);

        Object& canvas = AddScreenCanvas(*world, "Gym");
        Object& screens = canvas.AddChild("Screens");
        ui = &screens.Add<GymUiHandler>();
        ui->meterFillImage = canvas.AddChild("Meter").Add<Image>();
        ui->clockImage = canvas.AddChild("Clock").Add<Image>();
        ui->timerText = canvas.AddChild("Time").Add<Text>();
        ui->countdownText = canvas.AddChild("Countdown").Add<Text>();
        // Wired before it goes live, as its template is.
        Object& gym = world->CreateObject("GymActivity");
        gym.Hide();
        bout = &gym.Add<GymActivityManager>();
        bout->gymUi = *ui;
        bout->activityScore = score;
        gym.Show();
    }
    void TearDown() override {
        // The events are static too: a handler left here would still be subscribed when the next
        // test's SetUp adds it again.
        GymActivityEvents::OnMeterFull.Remove(&Outcomes::MeterFull);
        GymActivityEvents::TimeIsOver.Remove(&Outcomes::TimeIsOver);
        GameEvent::OnExitClass.Remove(&Outcomes::Exit);
        GameEvent::OnActivityFailed.Remove(&Outcomes::Failed);
        GameEvent::PopupInstantiate.Remove(&Outcomes::Popup);
        GameServicesTest::TearDown();
    }

    InputModule& Fingers() { return *world->Module<InputModule>(); }
    // A tap: the finger comes down in one frame and lifts in the next.
    void Tap(float frameSeconds = 1.0f / 60.0f) {
        // Press and lift need a frame each, so one tap lasts two frames, about 0.033 s at the
        // default length.
        Fingers().PointerDown(0, {540, 960});
        Frame(frameSeconds);
        Fingers().PointerUp(0, {540, 960});
        Frame(frameSeconds);
    }
    void Begin() {
        Frame();
        bout->StartActivity();
    }
};

TEST_F(GymBoutTest, AMeterFilledInTheLastFrameWinsAndNeverTimesOut) {
    Begin();
    // The clock runs out at about 1, not 0. With a frame of 1/60 s, 1.005 drops to about 0.988, so
    // the time ends in the very frame whose tap lifts the fill from 0.99 past 1.
    bout->timeOfGymActivity = 1.005f;
    bout->currentFill = 0.99f;
    Fingers().PointerDown(0, {540, 960});
    Frame();
    RunFor(3.5f);
    EXPECT_EQ(Outcomes::meterFull, 1);
    EXPECT_EQ(Outcomes::timeIsOver, 0);
    EXPECT_EQ(Outcomes::failed, 0);
    EXPECT_EQ(score->GetValue(), 3);
    EXPECT_EQ(Outcomes::popups, 1);
}

// The control for the test above: the same clock and fill without the press lose at once, which
// shows that the two endings really compete for one frame.
TEST_F(GymBoutTest, WithoutThatTapTheSameFrameTimesOut) {
    Begin();
    bout->timeOfGymActivity = 1.005f;
    bout->currentFill = 0.99f;
    Frame();
    EXPECT_EQ(Outcomes::meterFull, 0);
    EXPECT_EQ(Outcomes::timeIsOver, 1);
    EXPECT_EQ(score->GetValue(), 0);
    EXPECT_EQ(Outcomes::popups, 1);
    EXPECT_EQ(Outcomes::failed, 1);
}

TEST_F(GymBoutTest, ALostBoutLeavesOnlyThroughItsPanel) {
    Begin();
    RunFor(30);
    ASSERT_EQ(Outcomes::timeIsOver, 1);
    // The failure animation ending must not take the player out behind the panel's back.
    ui->OnFailAnimiationComplete();
    RunFor(5);
    EXPECT_EQ(Outcomes::exits, 0);
    EXPECT_EQ(Outcomes::timeIsOver, 1);
    EXPECT_EQ(Outcomes::popups, 1);
}

TEST_F(GymBoutTest, TheBoutLastsJustOverTwentyNineSeconds) {
    EXPECT_EQ(ui->timerText->text, "30");
    Begin();
    Frame();
    // The text drops the fraction: one frame into the bout about 29.98 s remain, shown as 29.
    EXPECT_EQ(ui->timerText->text, "29");
    RunFor(28.9f);
    EXPECT_EQ(Outcomes::timeIsOver, 0);
    // Timing out is expected between roughly 28.9 s and 29.1 s after the start, counting the
    // single frame above.
    RunFor(0.2f);
    EXPECT_EQ(Outcomes::timeIsOver, 1);
}

TEST_F(GymBoutTest, ATapGainsMoreAtALowerFrameRateAndAHeldFingerDrains) {
    struct Case {
        float frameSeconds;
        float gain;
    };
    // A press adds a net 2 per second of frame time: about 0.033 at 1/60 s and 0.067 at 1/30 s.
    for (Case c : {Case{1.0f / 60.0f, 2.0f / 60.0f}, Case{1.0f / 30.0f, 2.0f / 30.0f}}) {
        SCOPED_TRACE(c.frameSeconds);
        Begin();
        bout->currentFill = 0.5f;
        Fingers().PointerDown(0, {540, 960});
        Frame(c.frameSeconds);
        EXPECT_NEAR(bout->currentFill, 0.5f + c.gain, 1e-4f);
        // Held down, it drains like no touch at all.
        const float before = bout->currentFill;
        Frame(c.frameSeconds);
        EXPECT_NEAR(bout->currentFill, before - bout->drainSpeed * c.frameSeconds, 1e-4f);
        // Without this lift the second case would begin with the finger still down, and its press
        // would not be a new one.
        Fingers().PointerUp(0, {540, 960});
        Frame(c.frameSeconds);
    }
}

TEST_F(GymBoutTest, LaterLeavesTheGymWithoutPlaying) {
    StartAnalytics();
    int leaves = 0;
    static int* counter = nullptr;
    counter = &leaves;
    // The lambda may capture nothing, because unary plus must turn it into a plain function
    // pointer that Add and Remove both receive. It reaches the local count through the static
    // pointer instead.
    auto leave = [] { ++*counter; };
    GameEvent::OnClassLeave.Add(+leave);
    ui->OnPress_LaterBtn();
    GameEvent::OnClassLeave.Remove(+leave);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(analytics->Events(), std::vector<std::string>{"design ActivitiesOnRad:GymActivity:Later"});
    EXPECT_EQ(Outcomes::exits, 0);
}

TEST_F(GymBoutTest, QuickTapsBuildTheComboAndAPauseStartsItOver) {
    Begin();
    struct Step {
        int count;
        float speed;
    };
    // The count stops at 3 while the speed keeps rising by 0.1 a tap, so the fourth tap gives 3
    // and 1.4.
    for (Step step : {Step{1, 1.1f}, Step{2, 1.2f}, Step{3, 1.3f}, Step{3, 1.4f}}) {
        Tap();
        EXPECT_EQ(bout->punchCount, step.count);
        EXPECT_NEAR(bout->animationSpeed, step.speed, 1e-4f);
    }
    RunFor(1.1f);
    EXPECT_EQ(bout->punchCount, 0);
    EXPECT_FLOAT_EQ(bout->animationSpeed, 1);
    // At 0.1 a tap, fifteen taps would reach 2.5 from 1 if nothing held the speed at maxSpeed.
    for (int i = 0; i < 15; ++i) Tap();
    EXPECT_FLOAT_EQ(bout->animationSpeed, bout->maxSpeed);
}

} // namespace
} // namespace hr

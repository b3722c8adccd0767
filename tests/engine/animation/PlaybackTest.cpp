/*
 * Drives Playback over small controllers and checks which state is current, what pose comes out
 * and which notices are reported. Play() cuts time into steps of at most MaxStepSeconds and
 * empties the notice queue after each one, giving a log of entries, exits and event names in
 * order. The arm clips hold a constant roll, so ArmRoll reads the mix of two states straight from
 * the pose. Play and CrossFade act between steps, and their notices turn up in the log of the next
 * Play() helper call. Controllers are shared with the playback, which keeps its own parameter
 * values.
 */
#include "engine/animation/Playback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hr {
namespace {

// A clip that holds one bone at one roll angle, so a pose tells which clips are playing and how much.
std::shared_ptr<Clip> HoldArm(const char* name, float rollDegrees, float seconds = 1, bool loop = true) {
    auto clip = std::make_shared<Clip>(name, seconds, loop);
    // Both ends carry the same angle, so the moment of sampling does not matter and any change in
    // the pose comes from blending.
    clip->Rotate("Arm", {{0, Vec3(0, 0, rollDegrees)}, {seconds, Vec3(0, 0, rollDegrees)}});
    return clip;
}

// Builds the controller that many tests share. Its five states roll the arm by 0, 20, 40, 60 and
// 80 degrees, so one number tells them apart. Idle is added first, and that is the state play
// begins in.
std::shared_ptr<AnimatorController> KidController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Happy");
    c->AddBool("Walk");
    c->AddInt("PunchCount");
    c->AddFloat("Speed");
    c->AddState("Idle", HoldArm("Idle", 0));
    c->AddState("Walk", HoldArm("Walk", 20));
    c->AddState("Run", HoldArm("Run", 40));
    c->AddState("Punch", HoldArm("Punch", 60, 1, false));
    c->AddState("Happy", HoldArm("Happy", 80, 1, false));
    c->AddTransition("Idle", "Walk", 0).If("Walk");
    c->AddTransition("Walk", "Idle", 0).IfNot("Walk");
    // Strictly greater: a Speed of exactly 0.5 keeps walking.
    c->AddTransition("Walk", "Run", 0).Greater("Speed", 0.5f);
    c->AddTransition("Idle", "Punch", 0).Equals("PunchCount", 2);
    c->AddTransition("Punch", "Idle", 0).AtExitTime(1);
    c->AddAnyStateTransition("Happy", 0).If("Happy");
    // Exit times are fractions of the clip, so in this one-second clip Happy can leave after 0.9
    // s.
    c->AddTransition("Happy", "Idle", 0).AtExitTime(0.9f);
    return c;
}

// Runs `seconds` of play the way an animator does, in short steps, collecting what happened.
std::vector<std::string> Play(Playback& playback, float seconds) {
    std::vector<std::string> log;
    // Repeated float subtraction can leave a tiny remainder instead of zero. Stopping below a
    // microsecond avoids an extra step for it.
    while (seconds > 1e-6f) {
        float step = std::min(seconds, Playback::MaxStepSeconds);
        playback.Step(step);
        seconds -= step;
        StateNotice n;
        const auto& states = playback.Controller().States();
        // Emptied after every step, so that IsPlaying below answers for the moment the step
        // reached and not for the end of the whole stretch.
        while (playback.PopNotice(n)) {
            switch (n.kind) {
            case StateNotice::Kind::Enter: log.push_back("enter " + states[n.state].name); break;
            case StateNotice::Kind::Exit: log.push_back("exit " + states[n.state].name); break;
            // Updates are dropped, which is why the expected logs list only entries, exits and
            // events.
            case StateNotice::Kind::Update: break;
            case StateNotice::Kind::Event:
                // An event counts only while the visit that raised it is still playing, and a
                // state fading out still is. The check is on the visit, not the state, as the same
                // state can be entered more than once.
                if (playback.IsPlaying(n.visit)) log.push_back(n.event->name);
                break;
            }
        }
    }
    return log;
}

// The argument is an extra speed that scales the reported length. It has no bearing on the name,
// so 1 will do.
std::string Current(const Playback& p) {
    return std::string(p.CurrentInfo(1).name);
}

// Evaluates first, so the pose matches the time reached. Slot 0 is the arm because the controllers
// used with this helper animate nothing else.
float ArmRoll(Playback& p) {
    p.Evaluate();
    Vec4 v = p.Pose()[0];
    Vec3 euler = ToEuler(Quat(v.w, v.x, v.y, v.z));
    // Brings angles above a half turn to their negative equal, so a roll of 359.99 reads as -0.01
    // and stays near 0 in the comparisons.
    return euler.z > 180 ? euler.z - 360 : euler.z;
}

TEST(AnimatorTransitions, FollowTheParametersTheGameSets) {
    struct Case {
        const char* what;
        // Runs on a new playback before its first step.
        std::function<void(Playback&)> set;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing set stays in the default state", [](Playback&) {}, "Idle"},
        {"a true bool walks", [](Playback& p) { p.SetParameter("Walk", ParameterType::Bool, 1); }, "Walk"},
        {"a number past its threshold runs, one transition a step",
         [](Playback& p) {
             p.SetParameter("Walk", ParameterType::Bool, 1);
             // Walk alone leads only as far as Walk. With 0.8 above the 0.5 threshold, the
             // following step goes on to Run.
             p.SetParameter("Speed", ParameterType::Float, 0.8f);
         },
         "Run"},
        {"a number under its threshold keeps walking",
         [](Playback& p) {
             p.SetParameter("Walk", ParameterType::Bool, 1);
             p.SetParameter("Speed", ParameterType::Float, 0.5f);
         },
         "Walk"},
        {"an integer equal to its value punches",
         [](Playback& p) { p.SetParameter("PunchCount", ParameterType::Int, 2); }, "Punch"},
        {"another integer does not", [](Playback& p) { p.SetParameter("PunchCount", ParameterType::Int, 3); }, "Idle"},
        {"a trigger reaches its state from any state",
         [](Playback& p) {
             p.SetParameter("Walk", ParameterType::Bool, 1);
             p.SetParameter("Happy", ParameterType::Trigger, 1);
         },
         "Happy"},
        {"a parameter set as the wrong type changes nothing",
         [](Playback& p) { EXPECT_FALSE(p.SetParameter("Walk", ParameterType::Float, 1)); }, "Idle"},
    };
    auto controller = KidController();
    for (const Case& c : cases) {
        // A new playback for each case, so parameters set by one row cannot reach the next
        // although the controller is shared.
        Playback p(controller);
        c.set(p);
        // Long enough to go from Idle through Walk to Run, yet too short for Punch or Happy to
        // reach its exit time and fall back to Idle.
        Play(p, 0.3f);
        EXPECT_EQ(Current(p), c.expected) << c.what;
    }
}

TEST(AnimatorTransitions, UseATriggerUpOnceItIsTakenAndKeepItUntilThen) {
    Playback p(KidController());
    p.SetParameter("Happy", ParameterType::Trigger, 1);
    Play(p, 0.05f);
    EXPECT_EQ(Current(p), "Happy");
    // Starts at 1 so that the 0 expected below must have been written by GetParameter.
    float trigger = 1;
    ASSERT_TRUE(p.GetParameter("Happy", ParameterType::Trigger, trigger));
    EXPECT_EQ(trigger, 0);
    // Happy plays to 0.9 of its clip, then goes back to idle; the used trigger does not bring it back.
    Play(p, 0.8f);
    EXPECT_EQ(Current(p), "Happy");
    // Brings the time in Happy to about 1.05 s, past its exit at 0.9. The check before it stood at
    // 0.85, still short of it.
    Play(p, 0.2f);
    EXPECT_EQ(Current(p), "Idle");
    Play(p, 1.0f);
    EXPECT_EQ(Current(p), "Idle");
}

TEST(AnimatorTransitions, OfferThoseFromAnyStateFirstAndTakeOnesAddedAfterPlayBegan) {
    auto c = KidController();
    Playback p(c);
    p.SetParameter("Walk", ParameterType::Bool, 1);
    p.SetParameter("Happy", ParameterType::Trigger, 1);
    // Both Idle -> Walk and the any-state Happy hold: the any-state one wins.
    Play(p, 0.05f);
    EXPECT_EQ(Current(p), "Happy");
    // Happy leaves at 0.9 for Idle, and Walk, still true, leads straight on. A bool stays set,
    // unlike the trigger.
    Play(p, 1.0f);
    EXPECT_EQ(Current(p), "Walk");

    // A transition the controller gains while it plays is offered from the next step.
    p.SetParameter("Speed", ParameterType::Float, 0.3f);
    Play(p, 0.05f);
    EXPECT_EQ(Current(p), "Walk");
    // The playback holds this same controller, so the addition reaches it without being rebuilt.
    c->AddTransition("Walk", "Punch", 0).Less("Speed", 0.4f);
    Play(p, 0.05f);
    EXPECT_EQ(Current(p), "Punch");
}

TEST(AnimatorTransitions, ReportExitBeforeEntryAndEachVisitOnce) {
    Playback p(KidController());
    EXPECT_EQ(Play(p, 0.1f), (std::vector<std::string>{"enter Idle"}));
    p.SetParameter("PunchCount", ParameterType::Int, 2);
    EXPECT_EQ(Play(p, 0.1f), (std::vector<std::string>{"exit Idle", "enter Punch"}));
    // Without the reset, the count would still be 2 on the return to Idle and would start another
    // punch.
    p.SetParameter("PunchCount", ParameterType::Int, 0);
    // Punch plays once and leaves at its end.
    EXPECT_EQ(Play(p, 1.05f), (std::vector<std::string>{"exit Punch", "enter Idle"}));
    // Walk would now take Idle to Walk, but Play moves to Run before another step is made. The log
    // therefore shows no visit to Walk, and nothing set here leads out of Run.
    p.SetParameter("Walk", ParameterType::Bool, 1);
    p.Play(p.Controller().FindState("Run"));
    EXPECT_EQ(Play(p, 0.1f), (std::vector<std::string>{"exit Idle", "enter Run"}));
}

TEST(AnimatorCrossFade, BlendsThePosesOfBothClipsOverItsLength) {
    Playback p(KidController());
    Play(p, 0.5f);
    EXPECT_NEAR(ArmRoll(p), 0, 0.01f);
    // The arm goes from 0 to 80 over 0.4 s: a quarter of the way after 0.1 s gives 20, half gives
    // 40, and the full length gives 80 and ends the transition. Happy is then only 0.4 s in, well
    // before its exit time.
    p.CrossFade(p.Controller().FindState("Happy"), 0.4f);
    EXPECT_EQ(Current(p), "Happy"); // the state asked for is current at once
    EXPECT_TRUE(p.InTransition());
    Play(p, 0.1f);
    EXPECT_NEAR(ArmRoll(p), 20, 0.1f);
    Play(p, 0.1f);
    EXPECT_NEAR(ArmRoll(p), 40, 0.1f);
    Play(p, 0.2f);
    EXPECT_NEAR(ArmRoll(p), 80, 0.1f);
    EXPECT_FALSE(p.InTransition());
}

TEST(AnimatorCrossFade, AnInterruptionFadesOnFromThePoseAsItStoodWithoutAJump) {
    Playback p(KidController());
    p.CrossFade(p.Controller().FindState("Happy"), 0.4f);
    Play(p, 0.2f);
    float before = ArmRoll(p);
    EXPECT_NEAR(before, 40, 0.1f);
    // Keeps the playback in Walk once it gets there. With the flag false, the transition back to
    // Idle would hold and spoil the last two checks.
    p.SetParameter("Walk", ParameterType::Bool, 1);
    p.CrossFade(p.Controller().FindState("Walk"), 0.2f);
    // No time has passed since the reading before the interruption, so any difference would be a
    // visible jump.
    EXPECT_NEAR(ArmRoll(p), before, 0.1f);
    Play(p, 0.1f);
    EXPECT_NEAR(ArmRoll(p), 30, 0.1f); // half way from the frozen 40 to walking's 20
    Play(p, 0.1f);
    EXPECT_NEAR(ArmRoll(p), 20, 0.1f);
}

TEST(AnimatorCrossFade, ToTheStateAlreadyPlayingLeavesItRunning) {
    Playback p(KidController());
    Play(p, 0.5f);
    p.CrossFade(p.Controller().FindState("Idle"), 0.2f);
    EXPECT_FALSE(p.InTransition());
    EXPECT_NEAR(p.CurrentInfo(1).normalizedTime, 0.5f, 1e-4f);
    // Play, by contrast, starts the state again.
    p.Play(p.Controller().FindState("Idle"));
    EXPECT_NEAR(p.CurrentInfo(1).normalizedTime, 0.0f, 1e-4f);
}

TEST(AnimatorCrossFade, BlendsNamedValuesButSwitchesSteppedOnesHalfWay) {
    // Makes a one-second face with a stepped expression and a blended smile, so a single fade
    // shows both kinds of value side by side.
    auto face = [](const char* name, float expression, float smile) {
        auto clip = std::make_shared<Clip>(name, 1, true);
        clip->Steps("Expression", {{0, expression}});
        clip->Curve("Smile", {{0, smile}, {1, smile}});
        return clip;
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Neutral", face("Neutral", 0, 0));
    controller->AddState("Happy", face("Happy", 1, 1));
    Playback p(controller);
    // Slots index the pose and are looked up by name. A negative one would mean the name was not
    // found, so both are asserted before use.
    int expression = p.ValueSlot("Expression");
    int smile = p.ValueSlot("Smile");
    ASSERT_GE(expression, 0);
    ASSERT_GE(smile, 0);

    p.CrossFade(controller->FindState("Happy"), 0.4f);
    // A quarter of the fade: the smile has come 0.25 of the way, while the expression still
    // belongs to the old state.
    Play(p, 0.1f);
    p.Evaluate();
    EXPECT_NEAR(p.Pose()[smile].x, 0.25f, 1e-4f);
    EXPECT_EQ(p.Pose()[expression].x, 0);
    // Now 0.3 of 0.4 s, or 0.75: past half way, so the expression has switched whole to 1 and
    // never shows a value in between.
    Play(p, 0.2f);
    p.Evaluate();
    EXPECT_NEAR(p.Pose()[smile].x, 0.75f, 1e-4f);
    EXPECT_EQ(p.Pose()[expression].x, 1);
}

TEST(AnimatorEvents, FireOnceEachInOrderHoweverTheTimeIsCut) {
    auto controller = std::make_shared<AnimatorController>();
    auto walk = HoldArm("Walk", 0, 1, true);
    walk->AddEvent(0.0f, "Left").AddEvent(0.5f, "Right");
    controller->AddState("Walk", walk);

    // Each row adds up to 1.7 s, which passes Left at 0 and 1 and Right at 0.5 and 1.5. The rows
    // differ in where the calls end: some stop right on an event, which must neither repeat nor
    // get lost.
    const std::vector<float> cuts[] = {
        {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
        {0.033f, 0.467f, 0.5f, 0.05f, 0.05f, 0.6f},
        {0.5f, 0.5f, 0.7f},
        {1.7f},
    };
    for (const auto& cut : cuts) {
        Playback p(controller);
        std::vector<std::string> fired;
        for (float seconds : cut) {
            auto log = Play(p, seconds);
            fired.insert(fired.end(), log.begin(), log.end());
        }
        EXPECT_EQ(fired, (std::vector<std::string>{"enter Walk", "Left", "Right", "Left", "Right"}))
            << cut.size() << " cuts";
    }
}

TEST(AnimatorEvents, AStateLeftKeepsFiringOnlyWhileItFadesOut) {
    auto controller = std::make_shared<AnimatorController>();
    auto throwClip = HoldArm("Throw", 90, 1, false);
    // The fade starts at 0.5 and lasts until 0.7. Release at 0.55 falls inside it and fires, while
    // 0.9 comes after the state has gone.
    throwClip->AddEvent(0.55f, "Release").AddEvent(0.9f, "TooLate");
    controller->AddState("Throw", throwClip);
    controller->AddState("Idle", HoldArm("Idle", 0));
    Playback p(controller);
    Play(p, 0.5f);
    p.CrossFade(controller->FindState("Idle"), 0.2f);
    // The exit is reported when the fade begins, not when it ends, so Release comes after both the
    // exit and the entry.
    EXPECT_EQ(Play(p, 0.6f), (std::vector<std::string>{"exit Throw", "enter Idle", "Release"}));
}

TEST(AnimatorStateInfo, MeasuresLapsAndTheLengthAtTheCurrentSpeeds) {
    auto controller = std::make_shared<AnimatorController>();
    // The default of 2 is what the test relies on, as Pace is not set again. Together with the
    // speed of 0.5 the clip runs at its natural rate, so 3 s of play is 1.5 laps of 2 s.
    controller->AddFloat("Pace", 2);
    AnimatorState& jog = controller->AddState("Jog", HoldArm("Jog", 0, 2, true));
    jog.speed = 0.5f;
    jog.speedParameter = "Pace";
    controller->AddState("Wait", nullptr);
    Playback p(controller);
    Play(p, 3);
    // The 2 is a further speed that only shortens the reported length. The laps already played
    // stay at 1.5.
    AnimatorStateInfo info = p.CurrentInfo(2);
    EXPECT_TRUE(info.IsName("Jog"));
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-3f);
    EXPECT_NEAR(info.length, 1.0f, 1e-4f); // 2 s of clip at 0.5 x 2 x 2
    // A state without a clip has no length and counts as finished at once, so its normalized time
    // is 1, not a division by zero.
    p.Play(controller->FindState("Wait"));
    EXPECT_EQ(p.CurrentInfo(1).length, 0);
    EXPECT_EQ(p.CurrentInfo(1).normalizedTime, 1);
}

TEST(AnimatorTransitions, AMisspeltNameNeverMakesATransitionFreeToTake) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Walk");
    controller->AddState("Idle", HoldArm("Idle", 0));
    controller->AddState("Walk", HoldArm("Walk", 20));
    // The state names are right but the parameter is not. The transition is kept, with a condition
    // that cannot hold. If the unknown condition were dropped instead, nothing would stop the move
    // to Walk.
    controller->AddTransition("Idle", "Walk", 0).If("Wlak");
    // Here the target state is the wrong name, so the transition is not added. AddTransition must
    // still return something that If can be called on.
    controller->AddTransition("Idle", "Wakl", 0).If("Walk");
    EXPECT_EQ(controller->Transitions().size(), 1u);
    Playback p(controller);
    p.SetParameter("Walk", ParameterType::Bool, 1);
    Play(p, 0.5f);
    EXPECT_EQ(Current(p), "Idle");
}

TEST(AnimatorTransitions, ALoopOffersItsExitTimeOnceALap) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Done");
    controller->AddState("Loop", HoldArm("Loop", 0, 1, true));
    controller->AddState("After", HoldArm("After", 10));
    // Both conditions have to hold in the same step: the lap passing 0.5 and the flag being set.
    controller->AddTransition("Loop", "After", 0).AtExitTime(0.5f).If("Done");
    Playback p(controller);
    Play(p, 0.7f);
    // The moment passed without the flag: it waits for the next lap's 0.5.
    p.SetParameter("Done", ParameterType::Bool, 1);
    // Reaches 1.4 s, which is 0.4 into the second lap. The 0.2 s after that passes 1.5, where the
    // exit is offered again.
    Play(p, 0.7f);
    EXPECT_EQ(Current(p), "Loop");
    Play(p, 0.2f);
    EXPECT_EQ(Current(p), "After");
}

} // namespace
} // namespace hr

/*
 * Plays small hand-built clips on a three-bone figure and checks the animator's states, events,
 * poses and callbacks. Most tests build a controller, give it to an animator through AddAnimator
 * and then step the world, while a few call Update directly to force one long step. Waver supplies
 * the controller most of them use: a looping idle, and a wave that a trigger starts and that
 * returns to idle by itself. Results are read from the arm's roll, the current state, a listener's
 * list or a journal written by state behaviours.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/WorldFixture.h"
#include "engine/animation/AnimationModule.h"
#include "engine/scene/Object.h"

namespace hr {
namespace {

using testing::Journal;

// A little figure: Body (the animator) > Hips > Arm.
class AnimatorTest : public testing::WorldTest {
protected:
    Object* body = nullptr;
    Object* hips = nullptr;
    Object* arm = nullptr;
    Journal journal; // outlives the world, whose teardown still tells behaviours their state is left

    void SetUp() override {
        world.AddModule<AnimationModule>(world);
        body = &world.CreateObject("Body");
        hips = &body->AddChild("Hips");
        hips->transform().localPosition = {0, 1, 0};
        arm = &hips->AddChild("Arm");
        // No clip in these tests rolls the arm to 5 degrees, so reading 5 means the bone is back
        // in the pose it was built in.
        arm->transform().localRotation = FromEuler({0, 0, 5});
    }

    // Called after SetUp has built the bones, so the controller finds the whole figure in place.
    // The template test covers the opposite order.
    Animator& AddAnimator(std::shared_ptr<const AnimatorController> controller) {
        auto& animator = body->Add<Animator>();
        animator.SetController(std::move(controller));
        return animator;
    }

    float ArmRoll() const {
        float z = arm->transform().LocalEulerAngles().z;
        // Folds the angle into the range from -180 to 180, so a small negative roll reported as
        // 350 reads as -10.
        return z > 180 ? z - 360 : z;
    }
};

// Writes a line for each entry and exit. The journal is borrowed, so it has to outlive every
// animator whose controller holds this behaviour.
struct Recorder : StateBehaviour {
    explicit Recorder(Journal* journal) : journal(journal) {}
    Journal* journal;
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { journal->Add("enter " + std::string(s.name)); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { journal->Add("exit " + std::string(s.name)); }
};

// Reports once a visit when the state has played through, as a state that signals its clip's end would.
struct ReportEnd : StateBehaviour {
    explicit ReportEnd(Journal* journal) : journal(journal) {}
    Journal* journal;
    bool reported = false;
    void OnStateUpdate(Animator& a, const AnimatorStateInfo& s) override {
        // Updates can keep coming once the time has passed 1, so the flag limits the report to one
        // per visit. Leaving the state clears it for the next visit.
        if (s.normalizedTime < 1 || reported) return;
        reported = true;
        journal->Add("ended on " + a.object().name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { reported = false; }
};

// An idle that rolls the arm from 10 to 30 degrees over a second, and a wave that holds it at 90.
// With a journal, both states record their visits and the wave reports its end.
std::shared_ptr<AnimatorController> Waver(Journal* journal = nullptr) {
    auto idle = std::make_shared<Clip>("Idle", 1.0f, true);
    // The linear ease makes the roll climb 20 degrees a second, from 10 at the start through 20 at
    // the half to 30. Tests use this to turn elapsed time into an expected angle.
    idle->Rotate("Hips/Arm", {{0, Vec3(0, 0, 10)}, {1, Vec3(0, 0, 30), Ease::Linear}});
    // The clip lasts one second, so seconds and fractions of a lap are the same number throughout
    // these tests.
    idle->AddEvent(0.5f, "Breath");
    auto wave = std::make_shared<Clip>("Wave", 1.0f, false);
    wave->Rotate("Hips/Arm", {{0, Vec3(0, 0, 90)}, {1, Vec3(0, 0, 90)}});
    // The three events carry an int, a string and an int that the listener takes as a bool, so
    // each kind of handler argument is covered.
    wave->AddEvent(0.25f, "Hello", 3).AddEvent(0.5f, "Say", std::string("hi")).AddEvent(0.75f, "Grounded", 1);

    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Wave");
    AnimatorState& idleState = c->AddState("Idle", idle);
    // Both state references are used after this call, so adding a state must leave earlier ones
    // where they are.
    AnimatorState& waveState = c->AddState("Wave", wave);
    if (journal) {
        idleState.AddBehaviour<Recorder>(journal);
        waveState.AddBehaviour<Recorder>(journal).AddBehaviour<ReportEnd>(journal);
    }
    // The change is immediate, without a blend, so a few frames after the trigger the arm reads
    // exactly 90.
    c->AddTransition("Idle", "Wave", 0).If("Wave");
    // Needs no trigger: after one full play, one second, the wave gives way to idle.
    c->AddTransition("Wave", "Idle", 0).AtExitTime(1);
    return c;
}

// Its handlers take nothing, an int, a string or a bool, and the animator has to pass each event's
// argument in the matching form.
struct Listener : Component {
    std::vector<std::string> heard;
    void Breath() { heard.push_back("Breath"); }
    void Hello(int n) { heard.push_back("Hello " + std::to_string(n)); }
    void Say(const std::string& s) { heard.push_back("Say " + s); }
    void Grounded(bool on) { heard.push_back(on ? "Grounded" : "Airborne"); }
    void HideOnBreath() { object().Hide(); }
};

TEST_F(AnimatorTest, AFrameLongerThanALoopFiresEachLapsEvent) {
    Animator& animator = AddAnimator(Waver());
    auto& listener = body->Add<Listener>();
    animator.OnEvent("Breath", &listener, &Listener::Breath);
    // A single step of 1.5 seconds passes 0.5 in the first lap and lands on 0.5 in the second, so
    // the event is due twice. The normalized time keeps counting laps and reads 1.5, not 0.5.
    animator.Update(1.5f);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Breath", "Breath"}));
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, EventsReachTheGameOnceEachWithTheirArgumentsWhetherOrNotAnythingIsDrawn) {
    Animator& animator = AddAnimator(Waver());
    auto& listener = body->Add<Listener>();
    animator.OnEvent("Breath", &listener, &Listener::Breath);
    animator.OnEvent("Hello", &listener, &Listener::Hello);
    animator.OnEvent("Say", &listener, &Listener::Say);
    animator.OnEvent("Grounded", &listener, &Listener::Grounded);
    std::vector<std::string> raised;
    struct Tap {
        std::vector<std::string>* into;
        // EventFired passes on every event whatever its name, so this list also shows that named
        // handlers do not use events up.
        void Heard(const AnimationEvent& e) { into->push_back(e.name); }
    } tap{&raised};
    animator.EventFired.Add(&tap, &Tap::Heard);

    RunFor(0.6f);
    animator.SetTrigger("Wave");
    // The wave ends after one second, leaving idle about 0.2 seconds in, short of its next Breath
    // at 0.5. That is why Breath is heard only once.
    RunFor(1.2f);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Breath", "Hello 3", "Say hi", "Grounded"}));
    EXPECT_EQ(raised, (std::vector<std::string>{"Breath", "Hello", "Say", "Grounded"}));
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, AHandlerThatHidesTheObjectStopsThePlayAndShowingStartsItAgain) {
    Animator& animator = AddAnimator(Waver());
    auto& listener = body->Add<Listener>();
    // The hiding handler is registered first, so it runs before the one that records.
    animator.OnEvent("Breath", &listener, &Listener::HideOnBreath);
    animator.OnEvent("Breath", &listener, &Listener::Breath);
    // Three seconds would cross Breath at 0.5, 1.5 and 2.5. Hiding at the first stops the rest of
    // the step, but the second handler still hears that same event.
    animator.Update(3.0f);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Breath"}));
    body->Show();
    // No frame runs after Show, so showing must itself reset the state and apply its first pose.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0, 1e-6f);
    EXPECT_NEAR(ArmRoll(), 10, 0.01f);
}

TEST_F(AnimatorTest, AHandlerEndsWithItsDestroyedTarget) {
    Animator& animator = AddAnimator(Waver());
    Object& ear = world.CreateObject("Ear");
    auto& listener = ear.Add<Listener>();
    animator.OnEvent("Breath", &listener, &Listener::Breath);
    ear.Destroy();
    // Long enough to reach Breath at 0.5, when the listener no longer exists. The listener
    // reference must not be read after the destruction, so only the animator is checked.
    RunFor(0.6f);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

// Swaps its animator to another controller as soon as its state is entered, as a rule reacting to
// the state might.
struct SwapOnEnter : StateBehaviour {
    explicit SwapOnEnter(std::shared_ptr<const AnimatorController>* next) : next(next) {}
    std::shared_ptr<const AnimatorController>* next;
    void OnStateEnter(Animator& a, const AnimatorStateInfo&) override {
        // The exchange empties the test's slot before SetController runs, so the swap can happen
        // only once. The controller is replaced while one of its own behaviours is still being
        // called, which the animator has to survive.
        if (*next) a.SetController(std::exchange(*next, nullptr));
    }
};

TEST_F(AnimatorTest, ABehaviourMaySwapTheControllerThatCalledIt) {
    std::shared_ptr<const AnimatorController> next = Waver();
    auto first = std::make_shared<AnimatorController>();
    auto wave = std::make_shared<Clip>("Wave", 1.0f, true);
    wave->Rotate("Hips/Arm", {{0, Vec3(0, 0, 60)}});
    first->AddState("Wave", wave).AddBehaviour<SwapOnEnter>(&next);
    Animator& animator = AddAnimator(first);
    Frames(3);
    EXPECT_FALSE(next);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    // Idle turns 20 degrees a second, so at most three frames of it put the arm between 10 and 11,
    // far from the first controller's 60.
    EXPECT_NEAR(ArmRoll(), 10.5f, 0.5f); // the new idle, a few frames in
}

TEST_F(AnimatorTest, HidingAndShowingRestartsFromTheDefaultStateAtTheStart) {
    Animator& animator = AddAnimator(Waver());
    RunFor(0.5f);
    animator.SetTrigger("Wave");
    Frames(3);
    ASSERT_TRUE(animator.CurrentState().IsName("Wave"));
    EXPECT_NEAR(ArmRoll(), 90, 0.01f);

    body->Hide();
    RunFor(0.3f);
    // Half a second of idle was played before the wave, so a time of 0 shows that play restarts
    // and does not resume.
    body->Show();
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0, 1e-6f);
    EXPECT_NEAR(ArmRoll(), 10, 0.01f);

    // Switching the animator itself off and on does the same.
    animator.SetTrigger("Wave");
    Frames(3);
    animator.SetEnabled(false);
    // No frame runs between switching off and on, so the reset cannot depend on an update in
    // between.
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, RebindPutsTheBonesBackAndForgetsTheParameters) {
    Animator& animator = AddAnimator(Waver());
    animator.SetTrigger("Wave");
    Frames(5);
    EXPECT_NEAR(ArmRoll(), 90, 0.01f);
    // The wave has no transition that uses this trigger, so it would stay pending. If Rebind kept
    // it, idle would go straight back to the wave within the five frames below.
    animator.SetTrigger("Wave");
    animator.SetEnabled(false);
    // The animator is off, so no clip can write over the restored pose before it is read.
    animator.Rebind();
    EXPECT_NEAR(ArmRoll(), 5, 0.01f); // as the figure was built
    animator.SetEnabled(true);
    Frames(5);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, ATemplateMayGiveTheControllerBeforeItBuildsTheBones) {
    auto controller = Waver();
    Object& kid = world.Spawn("Kid", [&](Object& root) {
        // At this moment the root has no children, so the animator must look for the bones later
        // than SetController.
        root.Add<Animator>().SetController(controller);
        root.AddChild("Hips").AddChild("Arm").transform().localRotation = FromEuler({0, 0, 5});
    });
    Frame();
    EXPECT_NEAR(kid.Find("Hips/Arm")->transform().LocalEulerAngles().z, 10, 0.5f);
    kid.Get<Animator>()->Rebind();
    // The built pose has to include the roll set after the controller was given, since Rebind
    // returns the arm to 5.
    EXPECT_NEAR(kid.Find("Hips/Arm")->transform().LocalEulerAngles().z, 5, 0.01f);
}

TEST_F(AnimatorTest, ABoneOnlyAnotherClipMovesRestsInThePoseItWasBuiltIn) {
    auto nod = std::make_shared<Clip>("Nod", 1.0f, true);
    // Nod moves only the hips and Still turns only the arm, so each state leaves one bone that the
    // controller animates elsewhere.
    nod->Move("Hips", {{0, Vec3(0, 1.2f, 0)}, {1, Vec3(0, 1.2f, 0)}});
    auto still = std::make_shared<Clip>("Still", 1.0f, true);
    still->Rotate("Hips/Arm", {{0, Vec3(0, 0, 40)}, {1, Vec3(0, 0, 40)}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Nod", nod);
    c->AddState("Still", still);
    Animator& animator = AddAnimator(c);
    Frames(2);
    EXPECT_NEAR(hips->transform().localPosition.y, 1.2f, 1e-5f);
    EXPECT_NEAR(ArmRoll(), 5, 0.01f);
    animator.Play("Still");
    Frames(2);
    // The hips must drop from 1.2 back to their built height of 1; without that they would stay
    // where Nod left them.
    EXPECT_NEAR(hips->transform().localPosition.y, 1.0f, 1e-5f);
    EXPECT_NEAR(ArmRoll(), 40, 0.01f);
}

// A face reads the same value every frame; the animator must still answer for the value asked and for
// the controller it plays now, whose values sit elsewhere in its pose.
TEST_F(AnimatorTest, NamedValuesFollowTheNameAskedAndTheControllerPlaying) {
    auto faceClip = [](float smile, float blink, bool armFirst) {
        auto clip = std::make_shared<Clip>("Face", 1.0f, true);
        // A track placed ahead of the curves shifts where Smile and Blink sit, so a position
        // remembered from the first controller would read the wrong value from the second.
        if (armFirst) clip->Rotate("Hips/Arm", {{0, Vec3(0, 0, 10)}, {1, Vec3(0, 0, 10)}});
        clip->Curve("Smile", {{0, smile}, {1, smile}}).Curve("Blink", {{0, blink}, {1, blink}});
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Face", clip);
        return c;
    };
    Animator& animator = AddAnimator(faceClip(0.25f, 0.5f, false));
    Frames(1);
    EXPECT_FLOAT_EQ(animator.Value("Smile"), 0.25f);
    EXPECT_FLOAT_EQ(animator.Value("Blink"), 0.5f);
    EXPECT_FLOAT_EQ(animator.Value("Frown"), 0);
    // Smile is asked again after other names, including one no clip has, so a remembered lookup
    // has to be checked against the name. An unknown name reads 0.
    EXPECT_FLOAT_EQ(animator.Value("Smile"), 0.25f);
    animator.SetController(faceClip(0.75f, 1.0f, true));
    Frames(1);
    EXPECT_FLOAT_EQ(animator.Value("Smile"), 0.75f);
    EXPECT_FLOAT_EQ(animator.Value("Blink"), 1.0f);
    EXPECT_FLOAT_EQ(animator.Value("Frown"), 0);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectInsteadOfTheRootBone) {
    // A stride that carries the hips one metre forward a lap and bobs them up and down.
    auto walk = std::make_shared<Clip>("Walk", 1.0f, true);
    walk->Move("Hips",
               {{0, Vec3(0, 1, 0)}, {0.5f, Vec3(0, 1.1f, 0.5f), Ease::Linear}, {1, Vec3(0, 1, 1), Ease::Linear}});
    auto c = std::make_shared<AnimatorController>();
    c->rootBone = "Hips";
    c->AddState("Walk", walk);

    body->transform().SetLocalEulerAngles({0, 90, 0}); // facing +x
    Animator& animator = AddAnimator(c);
    animator.applyRootMotion = true;
    // Two and a quarter laps at one metre each carry the object 2.25 along x. Each wrap from z 1
    // back to 0 must add to the distance and not pull the object back.
    RunFor(2.25f);
    Vec3 p = body->transform().localPosition;
    EXPECT_NEAR(p.x, 2.25f, 0.02f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // The bone stays over the object but still bobs.
    EXPECT_NEAR(hips->transform().localPosition.z, 0.0f, 1e-5f);
    // A quarter into the lap the height is halfway between 1 and 1.1.
    EXPECT_NEAR(hips->transform().localPosition.y, 1.05f, 0.01f);

    animator.applyRootMotion = false;
    RunFor(0.5f);
    EXPECT_NEAR(body->transform().localPosition.x, p.x, 1e-4f);
    // Play now stands at 2.75 laps, so with root motion off the bone itself carries the 0.75 and
    // the object stays put.
    EXPECT_NEAR(hips->transform().localPosition.z, 0.75f, 0.02f);
}

TEST_F(AnimatorTest, StateBehavioursHearEntryAndExitInOrderAndBelongToTheirOwnAnimator) {
    auto c = Waver(&journal);
    Animator& animator = AddAnimator(c);
    Object& twin = world.CreateObject("Twin");
    twin.AddChild("Hips").AddChild("Arm");
    auto& other = twin.Add<Animator>();
    // Both animators share one controller object, yet each must track and report its own visits.
    other.SetController(c);

    Frame();
    animator.SetTrigger("Wave");
    other.SetTrigger("Wave");
    // The wave takes one second and idle fills the rest, so each figure reports one end and one
    // return.
    RunFor(1.5f);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"enter Idle", "enter Idle",                           // first frame
                                        "exit Idle", "enter Wave", "exit Idle", "enter Wave", // the triggers
                                        "ended on Body", "exit Wave", "enter Idle",           // a second on
                                        "ended on Twin", "exit Wave", "enter Idle"}));
}

TEST_F(AnimatorTest, HidingLeavesTheStateAndShowingEntersTheDefaultOnce) {
    Animator& animator = AddAnimator(Waver(&journal));
    Frame();
    animator.SetTrigger("Wave");
    Frames(10);
    body->Hide();
    // The last exit is already in the journal with no frame since Hide, so hiding itself leaves
    // the state.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Wave", "exit Wave"}));
    journal.lines.clear();
    Frames(3);
    body->Show();
    Frames(3);
    // Showing and the frames after it must add one entry between them, not one each.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter Idle"}));
}

TEST_F(AnimatorTest, InterfaceAnimationPlaysWhileTheGameIsPaused) {
    Animator& game = AddAnimator(Waver());
    Object& badge = world.CreateObject("Badge");
    badge.AddChild("Hips").AddChild("Arm");
    auto& ui = badge.Add<Animator>();
    ui.SetController(Waver());
    // Unscaled play follows the clock and ignores the time scale, so half a second is half a lap
    // even at scale 0.
    ui.updateMode = AnimatorUpdateMode::Unscaled;
    world.Time().timeScale = 0;
    RunFor(0.5f);
    EXPECT_NEAR(game.CurrentState().normalizedTime, 0, 1e-6f);
    EXPECT_NEAR(ui.CurrentState().normalizedTime, 0.5f, 0.02f);
}

TEST_F(AnimatorTest, SpeedScalesPlayAndZeroHoldsThePose) {
    Animator& animator = AddAnimator(Waver());
    animator.speed = 0.5f;
    // The reported length allows for speed: one second at half speed takes two. It is right before
    // any frame has run.
    EXPECT_NEAR(animator.CurrentState().length, 2.0f, 1e-5f);
    RunFor(1.0f);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 0.02f);
    float roll = ArmRoll();
    // The pose must hold at about 20 degrees, where half a lap left it; another second at the old
    // speed would have moved it on.
    animator.speed = 0;
    RunFor(1.0f);
    EXPECT_NEAR(ArmRoll(), roll, 1e-4f);
}

} // namespace
} // namespace hr

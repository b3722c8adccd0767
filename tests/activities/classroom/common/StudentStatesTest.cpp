/*
 * Tests the state machine by itself with states that write to a journal, then the real student
 * states on an animated kid. The machine tests compare whole journals, so the order of calls and
 * the moment a state is freed both count. In the student tests Play() runs a frame and then the
 * machine. The states move the kid in its parent's space and answer through the controller, whose
 * flags and walk-off count the tests read.
 */
#include "activities/classroom/common/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/classroom/common/AngryState.h"
#include "activities/classroom/common/CryingState.h"
#include "activities/classroom/common/DisappointmentWalkState.h"
#include "activities/classroom/common/HappyState.h"
#include "activities/classroom/common/IdleState.h"
#include "activities/classroom/common/StepForwardState.h"
#include "activities/classroom/common/StudentController.h"
#include "engine/WorldFixture.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {
namespace {

using testing::Journal;

// Writes every call it receives into a journal, and can change the machine from inside Execute.
class ProbeState : public IState {
public:
    ProbeState(std::string name, Journal* journal) : name(std::move(name)), journal(journal) {}
    // Written when the last handle goes. The journal must therefore outlive the states, so the
    // tests declare it before the machine.
    ~ProbeState() override { journal->Add(name + " freed"); }
    void Enter() override { journal->Add(name + " enter"); }
    void Exit() override { journal->Add(name + " exit"); }
    void Execute() override {
        journal->Add(name + " execute");
        // Without a machine and a next state the probe just records its calls. Clearing next
        // afterwards makes the change happen once.
        if (machine && next) {
            machine->ChangeState(next);
            next.reset();
            // Still this state's own memory: the machine must not have freed it.
            journal->Add(name + " still here");
        }
    }

    std::string name;
    Journal* journal;
    StateMachine* machine = nullptr;
    std::shared_ptr<IState> next;
};

TEST(StateMachineTest, ChangingExitsTheOldStateThenEntersTheNewOneEvenWhenTheyAreTheSame) {
    Journal journal;
    StateMachine machine;
    auto a = std::make_shared<ProbeState>("a", &journal);
    auto b = std::make_shared<ProbeState>("b", &journal);
    machine.ChangeState(a);
    machine.ChangeState(b);
    // A change to the current state is not skipped: it leaves and enters again, which is how a
    // reaction can be restarted.
    machine.ChangeState(b);
    machine.Update();
    // No "freed" lines appear because the local handles a and b still hold both states.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"a enter", "a exit", "b enter", "b exit", "b enter", "b execute"}));
}

TEST(StateMachineTest, ChangingToNoStateExitsTheCurrentOneAndLeavesNothingToRun) {
    Journal journal;
    StateMachine machine;
    // The machine has the only handle here, so dropping the state must free it at once, after its
    // exit.
    machine.ChangeState(std::make_shared<ProbeState>("a", &journal));
    machine.ChangeState(nullptr);
    // Updating an empty machine must do nothing, so the journal gains no line.
    machine.Update();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a enter", "a exit", "a freed"}));
    EXPECT_FALSE(machine.currentState);
    EXPECT_FALSE(machine.IsIn<ProbeState>());
}

TEST(StateMachineTest, AStateThatChangesTheMachineFromItsExecuteLivesUntilThatExecuteReturns) {
    Journal journal;
    StateMachine machine;
    {
        // The block ends the test's own handle, leaving the machine as the only owner. Only then
        // can the change inside Execute threaten the running state.
        auto first = std::make_shared<ProbeState>("first", &journal);
        first->machine = &machine;
        first->next = std::make_shared<ProbeState>("second", &journal);
        machine.ChangeState(first);
    }
    machine.Update();
    // The second state enters while the first is still executing, but does not execute in the same
    // Update. The first is freed last, after its "still here" line.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first enter", "first execute", "first exit", "second enter",
                                                       "first still here", "first freed"}));
    EXPECT_TRUE(machine.IsIn<ProbeState>());
    machine.ChangeState(nullptr);
}

// A student of a queue: owns its machine as an activity's controller does, and counts its walk-offs.
class QueueStudent : public StudentController {
public:
    StateMachine stateMachine;
    int walkOffs = 0;
    bool PendingIdle() const { return isTransitioningToIdle; }
    // The reaction states reach this through the base class. If one calls it from its Execute, the
    // state is replaced while it still runs, which the machine has to allow.
    void GoToDisappointmentWalkState() override {
        ++walkOffs;
        stateMachine.ChangeState(
            std::make_shared<DisappointmentWalkState>(object().Get<Animator>(), Ref<Transform>(&transform())));
    }
};

// A student standing in a classroom that faces along the room's z; the room is turned, so "the
// parent's x" and the world's x differ.
class StudentStatesTest : public testing::WorldTest {
protected:
    Object* room = nullptr;
    Object* kid = nullptr;
    Animator* animator = nullptr;
    QueueStudent* student = nullptr;

    void SetUp() override {
        world.AddModule<AnimationModule>(world);
        auto controller = std::make_shared<AnimatorController>();
        // The states have no clips. The names are enough for the student states to play them and
        // for Playing() to report them.
        for (const char* state : {"Idle", "StepForward", "Happy", "Crying", "Angry", "DisappointmentWalk"})
            controller->AddState(state, nullptr);
        room = &world.CreateObject("Room");
        room->transform().localRotation = FromEuler({0, 30, 0});
        kid = &room->AddChild("Kid");
        animator = &kid->Add<Animator>();
        animator->SetController(controller);
        student = &kid->Add<QueueStudent>();
        Frame();
    }
    Transform& Kid() const { return kid->transform(); }
    std::string Playing() const { return std::string(animator->CurrentState().name); }
    Ref<Transform> KidRef() const { return Ref<Transform>(&kid->transform()); }

    // Runs the student's machine once a frame until `seconds` have passed.
    void Play(float seconds) {
        // The small margin keeps rounding in the summed t from adding a frame: Play(0.05f) gives 3
        // frames and Play(1) about 60. The frame comes before the update, so the states see the
        // new time.
        for (float t = 0; t < seconds - 1e-5f; t += 1.0f / 60) {
            Frame();
            student->stateMachine.Update();
        }
    }
};

TEST_F(StudentStatesTest, CryingAndAngryStudentsWalkOffOnceTheirReactionHasPlayed) {
    struct Case {
        const char* name;
        std::shared_ptr<IState> (*make)(Ref<Animator>, Ref<StudentController>);
        const char* animation;
        float seconds;
    };
    const Case cases[] = {
        {"crying",
         [](Ref<Animator> a, Ref<StudentController> c) -> std::shared_ptr<IState> {
             return std::make_shared<CryingState>(a, c);
         },
         "Crying", 1.1f},
        {"angry",
         [](Ref<Animator> a, Ref<StudentController> c) -> std::shared_ptr<IState> {
             return std::make_shared<AngryState>(a, c);
         },
         "Angry", 1.3f},
    };
    for (const Case& c : cases) {
        student->walkOffs = 0;
        // The case before has walked the kid about two metres, and the distance check below counts
        // from zero.
        Kid().localPosition = {0, 0, 0};
        student->stateMachine.ChangeState(c.make(Ref<Animator>(animator), Ref<StudentController>(student)));
        Frame();
        EXPECT_EQ(Playing(), c.animation) << c.name;
        // Together with Play(0.1f) below this brackets the reaction: crying must not have ended at
        // 1.05 s and must have by 1.15 s.
        Play(c.seconds - 0.05f);
        EXPECT_EQ(student->walkOffs, 0) << c.name;
        Play(0.1f);
        EXPECT_EQ(student->walkOffs, 1) << c.name << " walks off once, and then for good";
        EXPECT_TRUE(student->stateMachine.IsIn<DisappointmentWalkState>()) << c.name;
        Frame();
        EXPECT_EQ(Playing(), "DisappointmentWalk") << c.name;
        // Four seconds at that pace make 2 m. The tolerance of 0.1 leaves room for the short walk
        // before this call.
        Play(4);
        EXPECT_EQ(student->walkOffs, 1) << c.name;
        EXPECT_NEAR(Kid().localPosition.x, 2.0f, 0.1f) << c.name << " trudges at half a metre a second";
    }
}

TEST_F(StudentStatesTest, AHappyStudentCheersThenTurnsToTheRoomsXAndWalksOffThatWay) {
    // Starts well away from the final heading of 90 degrees, so the turn has to happen for the
    // angle check to pass.
    Kid().localRotation = FromEuler({0, 200, 0});
    student->stateMachine.ChangeState(std::make_shared<HappyState>(Ref<Animator>(animator), KidRef()));
    Frame();
    EXPECT_EQ(Playing(), "Happy");
    EXPECT_TRUE(animator->applyRootMotion);
    Play(1.45f);
    EXPECT_EQ(Kid().localPosition, Vec3(0)) << "still cheering";
    // Having stood still for the first 1.45 s, the kid covers about 2.9 m in these three, close to
    // a metre a second.
    Play(3);
    EXPECT_NEAR(Kid().localPosition.x, 2.9f, 0.15f);
    EXPECT_NEAR(Kid().localPosition.z, 0.0f, 1e-4f);
    EXPECT_NEAR(Angle(Kid().localRotation, FromEuler({0, 90, 0})), 0.0f, 1.0f);
    // A second cheer starts the wait over.
    Vec3 before = Kid().localPosition;
    student->stateMachine.ChangeState(std::make_shared<HappyState>(Ref<Animator>(animator), KidRef()));
    // One second is shorter than the cheer, so any movement here would mean that the wait had not
    // started again.
    Play(1);
    EXPECT_EQ(Kid().localPosition, before);
}

TEST_F(StudentStatesTest, AStudentWaitingInTheQueueStepsForAFixedTimeThenAsksForIdle) {
    Kid().localRotation = FromEuler({0, 0, 0});
    student->stateMachine.ChangeState(
        std::make_shared<StepForwardState>(Ref<Animator>(animator), KidRef(), Ref<StudentController>(student)));
    Frame();
    EXPECT_EQ(Playing(), "StepForward");
    student->SetDestinationReached(true); // somebody else reached the spot: not this student's concern
    // The step must still be going at 1.69 s and be over by 1.74 s. 1.2 m in about 1.7 s is some
    // 0.7 m a second.
    Play(1.69f);
    EXPECT_FALSE(student->PendingIdle());
    Play(0.05f);
    EXPECT_TRUE(student->PendingIdle());
    EXPECT_FALSE(student->IsMixingStart());
    EXPECT_NEAR(Kid().localPosition.z, 1.2f, 0.03f);
    EXPECT_NEAR(Kid().localPosition.x, 0.0f, 1e-4f);
    // Further updates must not carry the kid on once the step has ended.
    Play(1);
    EXPECT_NEAR(Kid().localPosition.z, 1.2f, 0.03f) << "the step is over";
}

TEST_F(StudentStatesTest, TheStudentWhoseTurnItIsWalksUntilItReachesTheSpotThenStartsThePause) {
    // Having the turn is what sets this student apart from the waiting one: the fixed time no
    // longer applies and the reached spot does.
    student->SetActive(true);
    student->stateMachine.ChangeState(
        std::make_shared<StepForwardState>(Ref<Animator>(animator), KidRef(), Ref<StudentController>(student)));
    // Far beyond the 1.7 s of a waiting student's step, yet it is still walking: 5 s at 0.7 m a
    // second make 3.5 m.
    Play(5);
    EXPECT_FALSE(student->PendingIdle());
    EXPECT_NEAR(Kid().localPosition.z, 3.5f, 0.05f);
    student->SetDestinationReached(true);
    // A single update is enough to notice the spot.
    Play(1.0f / 60);
    EXPECT_TRUE(student->PendingIdle());
    EXPECT_TRUE(student->IsMixingStart());
    // The state clears the flag as it acts on it, so it does not linger after the arrival.
    EXPECT_FALSE(student->IsDestinationReached());
}

TEST_F(StudentStatesTest, AnIdleStudentFadesToIdle) {
    // Begins in another animation, so that ending in Idle proves a real change.
    student->stateMachine.ChangeState(
        std::make_shared<AngryState>(Ref<Animator>(animator), Ref<StudentController>(student)));
    Frame();
    student->stateMachine.ChangeState(std::make_shared<IdleState>(Ref<Animator>(animator)));
    // Only frames run here, not the machine, so entering the state must be enough to start the
    // fade, and ten frames enough to finish it.
    Frames(10);
    EXPECT_EQ(Playing(), "Idle");
}

} // namespace
} // namespace hr

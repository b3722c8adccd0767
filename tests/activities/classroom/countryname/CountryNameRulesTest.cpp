// The country-name lesson's rules on a manual clock, without its art: the globe's questions, the
// teacher's markings and the students' turns.

#include <gtest/gtest.h>

#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/common/IdleState.h"
#include "activities/classroom/countryname/AIControllerCountryName.h"
#include "activities/classroom/countryname/CountryNameActivity.h"
#include "activities/classroom/countryname/CountryNameEvents.h"
#include "activities/classroom/countryname/CountryNameStates.h"
#include "activities/classroom/countryname/CountryNameUIHandler.h"
#include "activities/classroom/countryname/GlobeRotation.h"
#include "core/CurrencyManager.h"
#include "core/GameEvent.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "support/GameServicesFixture.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

// Counts what the lesson's hub raises.
struct HubCounts {
    int globeStarts = 0, globeStops = 0, happy = 0, crying = 0, angry = 0, right = 0, wrong = 0, markings = 0;
    std::vector<std::string> answers;

    // The hub's events call static functions here, so this pointer leads each call back to the
    // live counter. It holds one counter at a time, and a second one made alongside would take
    // over every count.
    static inline HubCounts* current = nullptr;
    // Clears the numbers but leaves the handlers registered, so a loop over cases can go on with
    // the same counter.
    void Reset() {
        globeStarts = globeStops = happy = crying = angry = right = wrong = markings = 0;
        answers.clear();
    }
    // Sets the pointer before the first handler is added, because the handlers use it without
    // checking for null.
    HubCounts() {
        current = this;
        using E = CountryNameEvents;
        E::OnGlobeStart.Add(&Start);
        E::OnGlobeStop.Add(&Stop);
        E::OnCorrectMarkingByTeacher.Add(&Happy);
        E::OnWrongMarkingByTeacher.Add(&Crying);
        E::GiveWrongMarking.Add(&Angry);
        E::CorrectMarking.Add(&Right);
        E::WrongMarking.Add(&Wrong);
        E::OnAnswering.Add(&Answer);
        GameEvent::OnTeacherMarking.Add(&Marking);
    }
    // Takes off the same functions the constructor added, and clears the pointer last, so no
    // handler is still registered once it is null. The hubs are static and outlive a test, so a
    // handler left behind would fire in the next one.
    ~HubCounts() {
        using E = CountryNameEvents;
        E::OnGlobeStart.Remove(&Start);
        E::OnGlobeStop.Remove(&Stop);
        E::OnCorrectMarkingByTeacher.Remove(&Happy);
        E::OnWrongMarkingByTeacher.Remove(&Crying);
        E::GiveWrongMarking.Remove(&Angry);
        E::CorrectMarking.Remove(&Right);
        E::WrongMarking.Remove(&Wrong);
        E::OnAnswering.Remove(&Answer);
        GameEvent::OnTeacherMarking.Remove(&Marking);
        current = nullptr;
    }
    static void Start() { ++current->globeStarts; }
    static void Stop() { ++current->globeStops; }
    static void Happy() { ++current->happy; }
    static void Crying() { ++current->crying; }
    static void Angry() { ++current->angry; }
    static void Right() { ++current->right; }
    static void Wrong() { ++current->wrong; }
    static void Marking() { ++current->markings; }
    static void Answer(const std::string& name) { current->answers.push_back(name); }
};

std::shared_ptr<FlagCollection> Countries() {
    auto c = std::make_shared<FlagCollection>();
    // A position in this list is the number RandomCountry gives back. Peru's 350 degrees is the
    // same turn as -10, so a resting globe has to be compared by the angle between rotations, not
    // by its raw Euler numbers.
    c->flagsList = {{{0, 0, 0}, "France"}, {{0, 90, 0}, "Japan"}, {{30, 200, 0}, "Brazil"}, {{350, 10, 0}, "Peru"}};
    return c;
}

class CountryNameRulesTest : public testing::GameServicesTest {
protected:
    std::shared_ptr<FlagCollection> flags = Countries();
    // Held by pointer so that it can be made after the base fixture's setup and dropped before its
    // teardown.
    std::unique_ptr<HubCounts> hub;
    Object* lesson = nullptr;
    CountryNameActivity* activity = nullptr;
    GlobeRotation* globe = nullptr;
    // Kept in the order of flagsList, so one index means the same country in both.
    std::vector<Object*> flagMarkers;

    // Builds the lesson with its globe and no students or screen; a test adds those it needs. The
    // base setup runs first because the world comes from it.
    void SetUp() override {
        GameServicesTest::SetUp();
        hub = std::make_unique<HubCounts>();
        lesson = &world->CreateObject("Lesson");
        activity = &lesson->Add<CountryNameActivity>();
        Object& ball = lesson->AddChild("Ball");
        globe = &ball.Add<GlobeRotation>();
        globe->flagCollection = flags;
        globe->countryName = activity;
        globe->rotationSpeed = 300;
        globe->delayBetweenRotations = 0.5f;
        // Each marker starts hidden, so one found active after a question was shown by the globe.
        for (const FlagData& f : flags->flagsList) {
            Object& marker = ball.AddChild(f.countryName);
            marker.Hide();
            flagMarkers.push_back(&marker);
            globe->flags.push_back(marker);
        }
    }
    void TearDown() override {
        hub.reset();
        GameServicesTest::TearDown();
    }
    // Runs until the globe has stopped, or fails after `seconds`.
    void RunUntilStopped(float seconds = 15) {
        // Measured against the count on entry, so a test can call this once for each question
        // without resetting the counter.
        int stops = hub->globeStops;
        // Each frame counts as a sixtieth of a second, so the default 15 seconds allow about 900
        // frames before the wait gives up.
        for (float t = 0; t < seconds && hub->globeStops == stops; t += 1.0f / 60) Frame();
        // A fatal assertion ends only the function it stands in, so the calling test still runs
        // its next lines after this one fails.
        ASSERT_GT(hub->globeStops, stops) << "the globe never stopped";
    }
    // Makes a student that shares the globe's flag collection, so the names it can answer with
    // come from the same list as the questions. The collection is set after Add, and so is there
    // by the student's first frame but not while the component is being added.
    AIControllerCountryName& Student(std::string name, Vec3 at = Vec3(0)) {
        Object& s = lesson->AddChild(std::move(name));
        s.transform().localPosition = at;
        auto& c = s.Add<AIControllerCountryName>();
        c.flagCollection = flags;
        return c;
    }
};

// Asks two questions of the same globe, with one spin and then three. The second pass therefore
// also checks that the first flag is hidden again, unless the same country is drawn twice.
TEST_F(CountryNameRulesTest, AQuestionSpinsAsOftenAsSetThenStopsOnceOnTheChosenFlagAlone) {
    for (int spins : {1, 3}) {
        globe->numberOfRotations = spins;
        hub->globeStarts = hub->globeStops = 0;
        CountryNameEvents::OnAskCNInvoke();
        RunUntilStopped();
        // One more second, twice the 0.5 second rest between spins, gives a surplus spin or a
        // second stop time to show up in the counts.
        RunFor(1);
        EXPECT_EQ(hub->globeStarts, spins);
        EXPECT_EQ(hub->globeStops, 1);
        const int chosen = globe->RandomCountry();
        // Without an argument OnGlobeCountryName reads the name in question; the tests below pass
        // one to set it.
        EXPECT_EQ(activity->OnGlobeCountryName(), flags->flagsList[std::size_t(chosen)].countryName);
        EXPECT_LT(Angle(globe->transform().localRotation, FromEuler(flags->flagsList[std::size_t(chosen)].rotation)),
                  0.3f);
        for (std::size_t i = 0; i < flagMarkers.size(); ++i)
            EXPECT_EQ(flagMarkers[i]->ActiveSelf(), int(i) == chosen) << flags->flagsList[i].countryName;
    }
}

TEST_F(CountryNameRulesTest, TheTunedSpinAsksAQuestionInAboutSixSecondsWithTheAnswer) {
    globe->numberOfRotations = 3;
    double start = world->Time().time;
    CountryNameEvents::OnAskCNInvoke();
    RunUntilStopped();
    // No student is in this lesson to answer, so the answer's delay is added as a constant to the
    // measured time.
    double toStop = world->Time().time - start + AIControllerCountryName::AnswerDelaySeconds;
    // Three spins of 90 to 360 degrees at 300 a second, their rests, and the settling.
    EXPECT_GT(toStop, 3.5);
    // At 300 a second, three spins of 90 degrees take 0.9 seconds and three of 360 take 3.6; the
    // rests, the settling and the answer's delay come on top. The wide bounds leave room for the
    // random length of each spin.
    EXPECT_LT(toStop, 8.5);
}

// The four ways a press can go, against the truth.
struct MarkingCase {
    // The truth is whether the two names match apart from letter case, and rightMarking is whether
    // the tick agrees with it. The reactions follow another rule: a tick makes the student happy
    // even when the answer was wrong, a cross on a wrong answer brings tears, and a cross on a
    // right answer brings anger.
    const char* globeCountry;
    const char* answer;
    bool tick;
    bool rightMarking;
    int happy, crying, angry;
};

TEST_F(CountryNameRulesTest, APressIsRightWhenItMatchesTheTruthWhateverTheLetterCase) {
    const MarkingCase cases[] = {
        {"France", "france", true, true, 1, 0, 0},
        {"France", "Japan", true, false, 1, 0, 0},
        {"France", "Japan", false, true, 0, 1, 0},
        {"Peru", "PERU", false, false, 0, 0, 1},
    };
    for (const MarkingCase& c : cases) {
        SCOPED_TRACE(std::string(c.globeCountry) + " / " + c.answer + (c.tick ? " ticked" : " crossed"));
        // Each case gets its own screen and score, so both totals start from nothing and can be
        // compared with 1 or 0.
        Object& screen = world->CreateObject("Screen");
        auto& ui = screen.Add<CountryNameUIHandler>();
        ui.countryName = activity;
        auto score = std::make_shared<TeacherScore>();
        ui.teacherScore = score;
        HubCounts& counts = *hub;
        counts.Reset();
        // The globe's country and the student's answer both go in before the press, because the
        // press is judged by comparing them.
        activity->OnGlobeCountryName(c.globeCountry);
        CountryNameEvents::OnAnsweringInvoke(c.answer);
        c.tick ? ui.OnPress_Correct() : ui.OnPress_Wrong();
        EXPECT_EQ(counts.happy, c.happy);
        EXPECT_EQ(counts.crying, c.crying);
        EXPECT_EQ(counts.angry, c.angry);
        EXPECT_EQ(counts.right, c.rightMarking ? 1 : 0);
        EXPECT_EQ(counts.wrong, c.rightMarking ? 0 : 1);
        EXPECT_EQ(counts.markings, 1);
        EXPECT_EQ(ui.ActivityScore(), c.rightMarking ? 1 : 0);
        EXPECT_EQ(score->GetScore(), c.rightMarking ? 1 : 0);
        // The activity is shared by all four cases, so only the last row is looked at, the one
        // this press has just added.
        EXPECT_EQ(activity->studentResults.back().isAnswerCorrect, c.rightMarking);
        // The old screen goes before the next case makes its own, so that a single handler deals
        // with each answer.
        screen.Destroy();
        Frame();
    }
}

// Both students hear the globe stop, but only the one set active may speak. The front student is
// made sure to answer right, which makes its answer predictable: the country the globe was given.
TEST_F(CountryNameRulesTest, OnlyTheFrontStudentAnswersAndOnlyAfterTheGlobeHasRestedAMoment) {
    auto& front = Student("Front");
    auto& behind = Student("Behind");
    front.SetActive(true);
    front.WillGiveCorrectAnswer(true);
    Frame();
    activity->OnGlobeCountryName("Brazil");
    CountryNameEvents::OnGlobeStopInvoke();
    // The two waits bracket the pause: nothing may be said 1.0 second after the stop, and the
    // answer must be there by 1.3.
    RunFor(1.0f);
    EXPECT_TRUE(hub->answers.empty()) << "answered before the pause was over";
    RunFor(0.3f);
    ASSERT_EQ(hub->answers.size(), 1u) << "one answer, from the front student only";
    EXPECT_EQ(hub->answers[0], "Brazil");
    EXPECT_TRUE(dynamic_cast<AnsweringState*>(front.stateMachine.currentState.get()));
    EXPECT_FALSE(dynamic_cast<AnsweringState*>(behind.stateMachine.currentState.get()));

    // Reactions are the front student's alone, and show its marker.
    Object& cry = front.object().AddChild("Cry");
    // Both markers start hidden, so the one that is active afterwards was shown by the reaction.
    cry.Hide();
    front.cryEmoji = cry;
    Object& otherCry = behind.object().AddChild("Cry");
    otherCry.Hide();
    behind.cryEmoji = otherCry;
    // Raised directly on the hub, with no screen or press. No frame runs before the checks, so the
    // marker and the state have to change within the call itself.
    CountryNameEvents::OnWrongMarkingByTeacherInvoke();
    EXPECT_TRUE(cry.ActiveSelf());
    EXPECT_FALSE(otherCry.ActiveSelf());
    EXPECT_TRUE(dynamic_cast<CryingStateCountryName*>(front.stateMachine.currentState.get()));
}

TEST_F(CountryNameRulesTest, TheQueueStepsUpAStudentLengthWhileTheNewFrontWalksUntilItArrives) {
    auto& front = Student("Front", {0, 0, 0});
    // Stands 0.7 behind the front, the same length as one step of the queue, so a full step ends
    // at zero where the front student began.
    auto& behind = Student("Behind", {0, 0, -0.7f});
    Frame();
    front.SetActive(true);
    CountryNameEvents::OnCompletedNameInvoke();
    // At about 0.7 m a second, two seconds take the front student to roughly 1.4, past the 1.3
    // checked below, while the one behind stops after its first second.
    RunFor(2.0f);
    // The one behind walks for its second, about 0.7 m, and stands idle again.
    EXPECT_NEAR(behind.transform().localPosition.z, 0.0f, 0.05f);
    EXPECT_TRUE(dynamic_cast<IdleState*>(behind.stateMachine.currentState.get()));
    // The front one keeps going until a body reaches the answering spot.
    EXPECT_GT(front.transform().localPosition.z, 1.3f);
    // Raised by hand in place of a body arriving. The two frames let the change take hold before
    // the position is noted, and from then on it must not move at all.
    CountryNameEvents::OnTriggeredInvoke();
    Frame();
    Frame();
    float stoppedAt = front.transform().localPosition.z;
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(front.transform().localPosition.z, stoppedAt);
    EXPECT_TRUE(dynamic_cast<IdleState*>(front.stateMachine.currentState.get()));
}

// A state that hands over to the walk away from inside its own Execute, as tears and tantrums do, and
// notes whether it was still alive when the hand-over returned.
class HandOverProbe : public IState {
public:
    // Static, because the probe may already be gone when the test reads them.
    static inline int destroyed = 0;
    // Starts at -1, so an Execute that never ran cannot pass for the expected 0.
    static inline int destroyedBeforeReturn = -1;
    AIControllerCountryName* controller = nullptr;
    ~HandOverProbe() override { ++destroyed; }
    void Enter() override {}
    void Exit() override {}
    void Execute() override {
        int before = destroyed;
        // This swaps the machine's current state while the old state's own Execute is still on the
        // stack. If the machine dropped its last hold here, the rest of the call would run on a
        // destroyed object.
        controller->GoToDisappointmentWalkStateState();
        // Uses only statics and a local after the hand-over, so the count can be written even if
        // the probe was destroyed during the call.
        destroyedBeforeReturn = destroyed - before;
    }
};

TEST_F(CountryNameRulesTest, AStateThatReplacesItselfFromItsExecuteLivesUntilThatCallReturns) {
    auto& student = Student("Front");
    Frame();
    student.SetActive(true);
    {
        // The inner block ends this test's own hold on the probe. With it still held, the probe
        // would outlive the frame whatever the machine did, and the count below would stay at 0.
        auto probe = std::make_shared<HandOverProbe>();
        probe->controller = &student;
        student.stateMachine.ChangeState(probe);
    }
    // Reset just before the frame, so the count covers the hand-over and nothing earlier.
    HandOverProbe::destroyed = 0;
    Frame();
    EXPECT_EQ(HandOverProbe::destroyedBeforeReturn, 0);
    EXPECT_EQ(HandOverProbe::destroyed, 1) << "released once its Execute was over";
    EXPECT_TRUE(dynamic_cast<DisappointmentWalkStateCountryName*>(student.stateMachine.currentState.get()));
}

TEST_F(CountryNameRulesTest, TearsAndTantrumsTurnIntoTheWalkAwayAfterTheirOwnTimes) {
    struct Case {
        bool angry;
        float seconds;
    };
    // Each time is checked from both sides, 0.1 seconds before and 0.15 after: tears must end
    // between 1.0 and 1.25 seconds, a tantrum between 1.2 and 1.45.
    for (Case c : {Case{false, 1.1f}, Case{true, 1.3f}}) {
        auto& student = Student(c.angry ? "Angry" : "Crying");
        Frame();
        student.SetActive(true);
        c.angry ? student.GoToAngryState() : student.GoToCryingState();
        RunFor(c.seconds - 0.1f);
        EXPECT_FALSE(dynamic_cast<DisappointmentWalkStateCountryName*>(student.stateMachine.currentState.get()));
        RunFor(0.25f);
        EXPECT_TRUE(dynamic_cast<DisappointmentWalkStateCountryName*>(student.stateMachine.currentState.get()));
        // Noted once the walk is under way, so the next second measures its speed alone, about 0.5
        // along x.
        Vec3 was = student.transform().localPosition;
        RunFor(1.0f);
        EXPECT_NEAR(student.transform().localPosition.x - was.x, 0.5f, 0.05f) << "walks off along +x";
    }
}

// What the completion panel is handed, in order.
struct Completion {
    // Popup and results go into one list, so the test can check their order as well as their
    // arrival.
    static inline std::vector<std::string> steps;
    // A copy of the rows, so they can still be read after the event has returned.
    static inline StudentResults results;
    static void Popup(bool indoor) { steps.push_back(indoor ? "popup indoor" : "popup outdoor"); }
    static void Complete(const StudentResults& r) {
        steps.push_back("results");
        results = r;
    }
};

// Plays a whole lesson from seating to results. The activity drives the questions and turns by
// itself; the test only waits for each answer and presses a button.
TEST_F(CountryNameRulesTest, EachStudentTakesAQuestionInTurnAndTheClassEndsWithOneRowEachInMarkingOrder) {
    // Three students, each with its own portrait, seated by the shared seating.
    world->RegisterTemplate("Student", [](Object& s) {
        s.Add<AIControllerCountryName>();
        // Every student spawned gets a new picture, so comparing pointers later tells whose
        // portrait a result row carries.
        s.Add<KidsSprite>().kidImage = std::make_shared<Picture>(4, 4);
    });
    Object& students = lesson->AddChild("Students");
    auto& seating = lesson->AddChild("Seating").Add<ArrangeStudentInClass>();
    seating.studentPrefab = "Student";
    seating.StudentParent = students;
    seating.numberOfStudentsToSpawn = 3;
    for (int i = 0; i < 3; ++i) {
        Object& seat = lesson->AddChild("Seat" + std::to_string(i));
        // The seats stand 0.7 apart in a line, matching the length of the queue's step.
        seat.transform().localPosition = {0, 0, -0.7f * float(i)};
        seating.spawnPoints.push_back(seat.transform());
    }
    activity->arrangeStudent = seating;
    activity->ActivityResultScore = std::make_shared<Int>(0);
    Object& screen = lesson->AddChild("Screen");
    auto& ui = screen.Add<CountryNameUIHandler>();
    // The activity and the screen's handler need each other, so the link is set both ways before
    // the first frame runs.
    ui.countryName = activity;
    activity->countryNameUIHandler = ui;
    GameEvent::PopupInstantiate.Add(&Completion::Popup);
    GameEvent::ActivityComplete.Add(&Completion::Complete);
    // The list is static and would otherwise keep steps from an earlier run in the same process.
    Completion::steps.clear();

    RunFor(CountryNameActivity::CollectSeconds + 0.1f);
    // A copy of the queue at the start, so each student can still be found by its turn after it
    // has been marked and has left.
    const auto queue = activity->InstantiatedStudents();
    ASSERT_EQ(queue.size(), 3u);
    int sure = 0;
    for (const Ref<Object>& s : queue) sure += s->Get<AIControllerCountryName>()->WillGiveCorrectAnswer() ? 1 : 0;
    EXPECT_EQ(sure, 1) << "exactly one student is sure to answer right";
    EXPECT_TRUE(queue[0]->Get<AIControllerCountryName>()->IsActive());
    EXPECT_FALSE(queue[1]->Get<AIControllerCountryName>()->IsActive());

    // Tick the first, cross the second, tick the third, whatever they say.
    std::vector<bool> expected;
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE("student " + std::to_string(turn + 1));
        std::size_t answers = hub->answers.size();
        for (float t = 0; t < 15 && hub->answers.size() == answers; t += 1.0f / 60) Frame();
        ASSERT_GT(hub->answers.size(), answers) << "no answer came";
        // Read before the press, since the next question replaces both names. A plain comparison
        // is enough here because the students answer from the globe's own list, spelled the same
        // way.
        bool truth = activity->OnGlobeCountryName() == activity->StudentAnswerCountryName();
        bool tick = turn != 1;
        tick ? ui.OnPress_Correct() : ui.OnPress_Wrong();
        // A marking is right when it agrees with the truth, so crossing a wrong answer counts too:
        // false equals false gives true.
        expected.push_back(tick == truth);
        RunFor(CountryNameActivity::ReactionSeconds + 0.1f);
        // This lesson has no watch places, so a marked student is hidden once its reaction is
        // over.
        EXPECT_FALSE(queue[std::size_t(turn)]->ActiveSelf()) << "the marked student leaves the queue";
        RunFor(CountryNameActivity::NextQuestionSeconds);
    }
    RunFor(CountryNameActivity::CompletionViewSeconds + 0.2f);
    EXPECT_EQ(Completion::steps, (std::vector<std::string>{"popup indoor", "results"}));
    ASSERT_EQ(Completion::results.size(), 3u);
    int right = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // The cast turns the proxy that vector<bool> hands out into a plain bool for the
        // comparison.
        EXPECT_EQ(Completion::results[i].isAnswerCorrect, bool(expected[i]));
        EXPECT_EQ(Completion::results[i].studentImage, queue[i]->Get<KidsSprite>()->kidImage);
        right += expected[i] ? 1 : 0;
    }
    EXPECT_EQ(activity->ActivityResultScore->GetValue(), right);
    // Both handlers have to come off, or lessons finished in later tests would go on writing to
    // these statics.
    GameEvent::PopupInstantiate.Remove(&Completion::Popup);
    GameEvent::ActivityComplete.Remove(&Completion::Complete);
}

// The same lesson with a place to watch from: a marked student walks there and stays visible
// instead of being hidden, and must then ignore everything meant for the queue.
TEST_F(CountryNameRulesTest, AMarkedStudentWalksToItsPlaceAndWatchesOutOfTheQueueAndTheMarkings) {
    world->RegisterTemplate("Student", [](Object& s) { s.Add<AIControllerCountryName>(); });
    Object& students = lesson->AddChild("Students");
    auto& seating = lesson->AddChild("Seating").Add<ArrangeStudentInClass>();
    seating.studentPrefab = "Student";
    seating.StudentParent = students;
    seating.numberOfStudentsToSpawn = 2;
    for (int i = 0; i < 2; ++i) {
        Object& seat = lesson->AddChild("Seat" + std::to_string(i));
        seat.transform().localPosition = {0, 0, -0.7f * float(i)};
        seating.spawnPoints.push_back(seat.transform());
    }
    Object& place = lesson->AddChild("Watch");
    place.transform().localPosition = {2, 0, 0.3f};
    // Turned away from the default facing, so the direction check below cannot pass by chance with
    // a student that walked here but never turned.
    place.transform().localRotation = AngleAxis(270, Axis::Up);
    activity->arrangeStudent = seating;
    activity->watchPlaces = {place.transform()};
    activity->ActivityResultScore = std::make_shared<Int>(0);
    auto& ui = lesson->AddChild("Screen").Add<CountryNameUIHandler>();
    ui.countryName = activity;
    activity->countryNameUIHandler = ui;

    RunFor(CountryNameActivity::CollectSeconds + 0.1f);
    const auto queue = activity->InstantiatedStudents();
    ASSERT_EQ(queue.size(), 2u);
    auto& first = *queue[0]->Get<AIControllerCountryName>();
    RunUntilStopped();
    RunFor(AIControllerCountryName::AnswerDelaySeconds + 0.1f);
    ui.OnPress_Correct();
    // Four seconds beyond the reaction leave time for the walk to the place and the turn at its
    // end.
    RunFor(CountryNameActivity::ReactionSeconds + 4);
    EXPECT_TRUE(queue[0]->ActiveSelf()) << "it stays in sight";
    EXPECT_TRUE(first.IsWatching());
    EXPECT_FALSE(first.IsActive());
    EXPECT_LT(glm::distance(first.transform().Position(), place.transform().Position()), 0.05f);
    // A dot product above 0.99 means the two directions differ by about 8 degrees at most.
    EXPECT_GT(glm::dot(first.transform().Forward(), place.transform().Forward()), 0.99f) << "turned to watch";
    EXPECT_TRUE(queue[1]->Get<AIControllerCountryName>()->IsActive()) << "the next one's turn";

    // The next marking and the queue's step leave the watcher where it stands.
    const int happy = hub->happy;
    RunUntilStopped();
    RunFor(AIControllerCountryName::AnswerDelaySeconds + 0.1f);
    ui.OnPress_Correct();
    // Exactly one more, from the second student's marking, while the watcher stays in its own
    // state.
    EXPECT_EQ(hub->happy, happy + 1);
    // Asks the queue to step up. A waiting student would walk for a second, so the 1.5 seconds
    // that follow would show a watcher that joined in.
    CountryNameEvents::OnCompletedNameInvoke();
    RunFor(1.5f);
    EXPECT_TRUE(first.stateMachine.IsIn<WalkToWatchState>());
    EXPECT_LT(glm::distance(first.transform().Position(), place.transform().Position()), 0.05f);
}

} // namespace
} // namespace hr

/*
 * Runs a paper-marking lesson and checks what a verdict does to the queue of children, the
 * results, the stamps and the end of the lesson. Start builds the scene, UntilButtons or
 * PressAfterQueue waits until a paper is ready, and the tests then call the lesson's click
 * handlers directly. Events the lesson raises go to free functions, which forward them through one
 * global pointer to the Hub of the running test. The class name, score and bank are shared with
 * the lesson, so a test that needs another class or picture changes them before Start.
 */
#include "activities/classroom/paperchecking/PaperCheckingActivityManager.h"

#include <gtest/gtest.h>

#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/paperchecking/PaperSheetHander.h"
#include "activities/classroom/paperchecking/PaperViews.h"
#include "activities/classroom/paperchecking/StudentPaperChecking.h"
#include "core/GameEvent.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

// What the lesson tells the rest of the game.
struct Hub {
    int markings = 0;
    int exits = 0;
    // Keeps the flag of each popup and not just a count, so a test can check the value and the
    // number of calls together.
    std::vector<bool> popups;
    std::vector<StudentResults> completions;

    void Marking() { ++markings; }
    void Exit() { ++exits; }
    void Popup(bool indoor) { popups.push_back(indoor); }
    void Complete(const StudentResults& results) { completions.push_back(results); }
};
// Free functions have no fixture to write to, so SetUp must point this at the fixture's events
// before a lesson can raise anything.
Hub* hub = nullptr;
void Marking() {
    hub->Marking();
}
void Exit() {
    hub->Exit();
}
void Popup(bool indoor) {
    hub->Popup(indoor);
}
void Complete(const StudentResults& results) {
    hub->Complete(results);
}

// A lesson of three children over a one-row-per-kind bank, with plain widgets for its views.
class PaperCheckingTest : public testing::UiTest {
protected:
    Hub events;
    PaperCheckingActivityManager* lesson = nullptr;
    std::shared_ptr<String> className = std::make_shared<String>("Art");
    std::shared_ptr<Int> score = std::make_shared<Int>(0);
    std::shared_ptr<PaperCheckingQuestions> bank = std::make_shared<PaperCheckingQuestions>();
    Object* canvas = nullptr;

    void SetUp() override {
        hub = &events;
        GameEvent::OnTeacherMarking.Add(&Marking);
        GameEvent::OnExitClass.Add(&Exit);
        GameEvent::PopupInstantiate.Add(&Popup);
        GameEvent::ActivityComplete.Add(&Complete);
        bank->ClassName = ClassName::Art;
        using T = QuestionsType;
        // Each kind gets a single row whose last string, sky, names its picture. The two resources
        // below and the diagram template in Start are registered under that same name, so papers
        // of these rows find what they show.
        for (T type : {T::FillInBlanks, T::Drawing, T::Labeling, T::PictureName})
            bank->QuestionsData.push_back({type, {{"The sky is _.", "blue", "green", "red", "pink", "sky"}}});
        world.RegisterTemplate("Kid", [](Object& kid) {
            auto& student = kid.Add<StudentPaperChecking>();
            kid.Add<KidsSprite>().kidImage = std::make_shared<Picture>(4, 4);
            student.HappyEmoji = kid.AddChild("Happy");
            student.SadEmoji = kid.AddChild("Sad");
            student.AngryEmoji = kid.AddChild("Angry");
            // The faces start hidden, so one that is active after a press was shown by the
            // verdict.
            for (const char* emoji : {"Happy", "Sad", "Angry"}) kid.Find(emoji)->Hide();
        });
        canvas = &ScreenCanvas();
        for (const char* picture : {"Vector2/sky", "Drawings/sky"})
            world.RegisterResource<Picture>(picture, [] { return std::make_shared<Picture>(4, 4); });
    }
    // The events are static and outlive the fixture, so each handler added in SetUp is taken off
    // here, by the same function pointer, before the base class tears down.
    void TearDown() override {
        GameEvent::OnTeacherMarking.Remove(&Marking);
        GameEvent::OnExitClass.Remove(&Exit);
        GameEvent::PopupInstantiate.Remove(&Popup);
        GameEvent::ActivityComplete.Remove(&Complete);
        UiTest::TearDown();
    }

    Ref<Text> AddText(Object& parent, const char* name) {
        return Box(parent, name, {0, 0}, {800, 200}).object().Add<Text>();
    }

    // Builds a complete new lesson and points the lesson member at it. A test may call this again
    // after destroying the previous one, but pointers into the old lesson are then no longer
    // valid.
    void Start(int students = 3) {
        world.Spawn("Lesson", [&](Object& root) {
            auto& l = root.Add<PaperCheckingActivityManager>();
            l.ClassName = className;
            l.ActivityResultScore = score;
            l.ClassQuestions = {bank};
            auto& seating = root.AddChild("Seating").Add<ArrangeStudentInClass>();
            seating.studentPrefab = "Kid";
            seating.StudentParent = root.AddChild("Queue");
            seating.numberOfStudentsToSpawn = students;
            for (int i = 0; i < students; ++i) {
                Object& spot = root.AddChild("Spot");
                // Spots stand half a unit apart along z: three children get 0.5, 1.0 and 1.5.
                spot.transform().localPosition = {0, 0, 0.5f * float(i + 1)};
                seating.spawnPoints.push_back(&spot.transform());
            }
            l.ArrangeStudentInClass = seating;

            Object& sheet = Box(*canvas, "Sheet", {0, 0}, {1000, 1000}).object();
            auto& views = sheet.Add<PaperSheetHander>();
            auto& fill = Box(sheet, "Fill", {0, 0}, {1000, 1000}).object().Add<FillInBlankPaper>();
            fill.Question = AddText(fill.object(), "Question");
            fill.Answer = AddText(fill.object(), "Answer");
            auto& drawing = Box(sheet, "Drawing", {0, 0}, {1000, 1000}).object().Add<DrawingPaper>();
            drawing.Question = AddText(drawing.object(), "Task");
            auto& guess = Box(sheet, "Guess", {0, 0}, {1000, 1000}).object().Add<GuessTheImage>();
            guess.Answer = AddText(guess.object(), "Answer");
            views.FillInBlankPaper = fill;
            views.DrawingPaper = drawing;
            views.GuessTheImage = guess;
            views.LabelingPaper = Box(sheet, "Labels", {0, 0}, {1000, 1000}).object().Add<LabelingPaper>();
            l.PaperSheetHander = views;

            l.RightButton = Box(*canvas, "Right", {0, 0}, {200, 200}).object().Add<Button>();
            l.WrongButton = Box(*canvas, "Wrong", {300, 0}, {200, 200}).object().Add<Button>();
            // Both buttons start hidden, because ButtonsShown takes an active right button as the
            // sign that a paper is ready to be marked.
            l.RightButton->object().Hide();
            l.WrongButton->object().Hide();
            l.Tick = &root.AddChild("Tick").transform();
            l.Cross = &root.AddChild("Cross").transform();
            l.BadMarkingObj = &root.AddChild("BadMarking").transform();
            l.BadMarkingObj->object().Hide();
            lesson = &l;
        });
        // A labeling paper takes its diagram from this template. It has no label texts, since
        // these tests look at the marking and not at the drawn labels.
        world.RegisterTemplate("LabelingPrefabs/sky", [](Object& root) { root.Add<LabelObject>(); });
    }

    bool ButtonsShown() const { return lesson->RightButton->object().ActiveSelf(); }
    // Runs until the marking buttons come up (the queue has stepped).
    void UntilButtons() {
        // The limit of 600 frames turns a lesson that never shows its buttons into a failure
        // instead of an endless loop.
        for (int i = 0; i < 600 && !ButtonsShown(); ++i) Frame();
        ASSERT_TRUE(ButtonsShown()) << "the buttons never came up";
        ASSERT_FALSE(lesson->TeacherMarkingReport.empty()) << "the buttons came up before a paper";
    }
    // Whether a child's answer is right is drawn at random, so the newest report entry is
    // overwritten just before the press. The outcome then depends on the two arguments alone.
    void PressAfterQueue(bool right, bool answerRight) {
        UntilButtons();
        // A failed ASSERT in UntilButtons returns from that helper only, so this check is what
        // keeps back() off an empty report.
        if (lesson->TeacherMarkingReport.empty()) return;
        lesson->TeacherMarkingReport.back().StudentAnswerIsRight = answerRight;
        if (right)
            lesson->OnClickRightBtn();
        else
            lesson->OnClickWrongBtn();
    }
};

TEST_F(PaperCheckingTest, TheChildReactsToTheVerdictAndABadMarkingIsSigned) {
    struct Case {
        bool answerRight, pressedRight;
        bool good;
        const char* face;
    };
    // A marking is good when the press agrees with the truth, but the face follows the press
    // first. A tick makes the child Happy even for a wrong answer, which is still a bad marking; a
    // cross gives Angry if the answer was right and Sad if it was wrong.
    const Case cases[] = {{true, true, true, "Happy"},
                          {false, true, false, "Happy"},
                          {true, false, false, "Angry"},
                          {false, false, true, "Sad"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "answer right " << c.answerRight << ", pressed right " << c.pressedRight);
        Start();
        // The children are in AllStudent only once the collection delay has passed, hence the
        // small margin on top of it.
        RunFor(PaperCheckingActivityManager::CollectionDelaySeconds + 0.05f);
        ASSERT_EQ(lesson->AllStudent.size(), 3u);
        // Taken before the press, because marking removes the front child from AllStudent and its
        // face is checked afterwards.
        StudentPaperChecking* front = lesson->AllStudent.front().Get();
        PressAfterQueue(c.pressedRight, c.answerRight);
        EXPECT_FALSE(ButtonsShown());
        ASSERT_EQ(lesson->studentResults.size(), 1u);
        EXPECT_EQ(lesson->studentResults[0].isAnswerCorrect, c.good);
        EXPECT_NE(lesson->studentResults[0].studentImage, nullptr);
        for (const char* face : {"Happy", "Sad", "Angry"})
            EXPECT_EQ(front->object().Find(face)->ActiveSelf(), std::string(face) == c.face) << face;
        EXPECT_EQ(lesson->BadMarkingObj->object().ActiveSelf(), !c.good);
        EXPECT_EQ(lesson->AllStudent.size(), 2u);
        // The stamp grows over time, so its scale is read after 0.8 seconds and not straight after
        // the press.
        RunFor(0.8f);
        EXPECT_GT((c.pressedRight ? lesson->Tick : lesson->Cross)->localScale.x, 0.5f) << "the stamp did not land";
        lesson->object().Destroy();
        Frames(2);
    }
    // The hub belongs to the fixture and not to a lesson, so it adds up over the loop: four cases
    // with one marking each.
    EXPECT_EQ(events.markings, 4);
}

// A press while the queue steps up used to change the queue under the walk and mark one paper twice.
TEST_F(PaperCheckingTest, PressesWhileTheQueueStepsUpMarkNothing) {
    Start();
    PressAfterQueue(true, true);
    // The queue starts to walk after QueueMovesSeconds; 0.1 seconds more lands in the middle of
    // the walk, which the next line confirms.
    RunFor(PaperCheckingActivityManager::QueueMovesSeconds + 0.1f);
    ASSERT_TRUE(lesson->QueueStepping());
    EXPECT_FALSE(ButtonsShown());
    // Calling the handlers directly goes past the hidden buttons, so the lesson itself has to
    // ignore the press.
    lesson->OnClickWrongBtn();
    lesson->OnClickRightBtn();
    EXPECT_EQ(lesson->studentResults.size(), 1u);
    EXPECT_EQ(lesson->AllStudent.size(), 2u);
    EXPECT_EQ(events.markings, 1);

    UntilButtons();
    EXPECT_FALSE(lesson->QueueStepping());
    // One entry for the marked child and one for the new front child; the two ignored presses
    // added none.
    EXPECT_EQ(lesson->TeacherMarkingReport.size(), 2u);
    lesson->OnClickRightBtn();
    EXPECT_EQ(lesson->studentResults.size(), 2u);
    EXPECT_EQ(lesson->AllStudent.size(), 1u);
}

TEST_F(PaperCheckingTest, EveryChildSeenRightScoresThreeAndClosesOnce) {
    Start();
    // Each press matches the truth, so the child with the wrong answer also counts as a good
    // marking. That is why the score is 3 although only two answers were right.
    for (bool answerRight : {true, false, true}) PressAfterQueue(answerRight, answerRight);
    EXPECT_TRUE(lesson->AllStudent.empty());
    RunFor(PaperCheckingActivityManager::QueueMovesSeconds + 1.0f);
    EXPECT_EQ(score->GetValue(), 3);
    EXPECT_TRUE(lesson->activityCompleted);
    EXPECT_FALSE(lesson->PaperSheetHander->FillInBlankPaper->object().ActiveSelf());
    EXPECT_FALSE(ButtonsShown());
    EXPECT_TRUE(events.popups.empty()) << "the panel came before the end view had a moment";
    RunFor(PaperCheckingActivityManager::LeaverSettleSeconds + PaperCheckingActivityManager::CompletionDelaySeconds);
    EXPECT_EQ(events.popups, std::vector<bool>{true});
    ASSERT_EQ(events.completions.size(), 1u);
    EXPECT_EQ(events.completions[0].size(), 3u);
    for (const StudentResult& row : events.completions[0]) EXPECT_TRUE(row.isAnswerCorrect);
    // Five idle seconds more would reveal a second popup.
    RunFor(5);
    EXPECT_EQ(events.popups.size(), 1u);
}

TEST_F(PaperCheckingTest, AClassWithoutPapersIsReportedAndLeft) {
    testing::LogCapture log;
    // The only bank in ClassQuestions is for Art, so this name finds none. The lesson then raises
    // the exit event once, and a later press leaves no result.
    className->SetValue("GK");
    Start();
    RunFor(1);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "no paper bank for the GK class"));
    EXPECT_EQ(events.exits, 1);
    EXPECT_FALSE(ButtonsShown());
    lesson->OnClickRightBtn();
    EXPECT_TRUE(lesson->studentResults.empty());
}

TEST_F(PaperCheckingTest, APaperWhosePictureIsMissingIsReportedAndStillMarked) {
    testing::LogCapture log;
    // Row 0 is the fill-in-the-blanks kind, which the first child hands in. The missing picture is
    // logged, yet the paper is shown and can be marked.
    bank->QuestionsData[0].QuestionsInfo[0].SpriteName = "unicorn";
    Start();
    PressAfterQueue(false, false);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "the picture \"Vector2/unicorn\" is missing"));
    EXPECT_TRUE(lesson->PaperSheetHander->FillInBlankPaper->object().ActiveSelf());
    EXPECT_EQ(lesson->studentResults.size(), 1u);
}

TEST_F(PaperCheckingTest, AnswersAreRightOneTimeInTwoForDiagramsAndInFourOtherwise) {
    // Many papers without children marking them: each start shows the next one.
    Start(1);
    RunFor(1);
    // Only one child exists; the count is raised so that it agrees with the 800 questions drawn on
    // the next line.
    lesson->ArrangeStudentInClass->numberOfStudentsToSpawn = 800;
    lesson->QuestionsInfo = bank->GetRandomQuestions(800);
    // Drops the entry of the paper already shown, so that entry i belongs to the i-th start below.
    lesson->TeacherMarkingReport.clear();
    for (int i = 0; i < 800; ++i) lesson->OnClickStartButton();
    ASSERT_EQ(lesson->TeacherMarkingReport.size(), 800u);
    int right[4] = {};
    // Papers go through the four kinds in turn, so i % 4 is the kind: entries 0, 4, 8 and so on
    // add to right[0], giving 200 papers for each.
    for (int i = 0; i < 800; ++i) right[i % 4] += lesson->TeacherMarkingReport[std::size_t(i)].StudentAnswerIsRight;
    // With 200 papers at one in two, the standard deviation of the share is about 0.035, so 0.12
    // leaves more than three of them on either side. For one in four it is about 0.031 against a
    // tolerance of 0.1.
    EXPECT_NEAR(right[int(QuestionsType::Labeling)] / 200.0, 0.5, 0.12);
    for (QuestionsType t : {QuestionsType::FillInBlanks, QuestionsType::Drawing, QuestionsType::PictureName})
        EXPECT_NEAR(right[int(t)] / 200.0, 0.25, 0.1) << NameOf(t);
}

} // namespace
} // namespace hr

/*
 * Plays a question-and-answer lesson on a manual clock: a question is asked, hands go up, a tapped
 * student answers and the marking panel takes the verdict. Build connects students, panel and
 * lesson through shared values, so the question index and the answer index reach each of them
 * without direct calls. Answer and Mark drive one round and wait long enough for the lesson to
 * move on, which makes the order Build, wait for hands, Answer, Mark necessary. LessonLog records
 * the raised events in static members that SetUp resets. A separate test checks how many of the
 * raised hands know the answer.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "activities/classroom/questionanswer/ClassData.h"
#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "activities/classroom/questionanswer/GK_TeacherMarking.h"
#include "activities/classroom/questionanswer/Gk_UiManager.h"
#include "activities/classroom/questionanswer/QA_ActivityManager.h"
#include "activities/classroom/questionanswer/StudentAction.h"
#include "activities/classroom/questionanswer/TutorialQAActivity.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "support/GameServicesFixture.h"
#include "support/LogCapture.h"

namespace hr::testing {
namespace {

// Counts what the lesson raises on the hubs.
struct LessonLog {
    // Static members let plain function pointers serve as handlers, but they also keep their
    // values from one test to the next.
    static inline int finishes = 0, answers = 0, markings = 0, popups = 0;
    static inline std::vector<int> totals;
    static inline StudentResults results;
    static void Finish() { ++finishes; }
    static void Answer() { ++answers; }
    static void Marking() { ++markings; }
    static void Popup(bool) { ++popups; }
    static void Total(int n) { totals.push_back(n); }
    static void Results(const StudentResults& r) { results = r; }
};

// The first answer is the right one and the others are wrong; nullopt stands for an answer that is
// absent.
QuestionInfo Question(std::string text, std::vector<std::optional<std::string>> answers) {
    return {std::move(text), std::move(answers)};
}

class LessonTest : public GameServicesTest {
protected:
    std::shared_ptr<QuestionMeta> bank = std::make_shared<QuestionMeta>();
    std::shared_ptr<DBBool> tutorialShown = std::make_shared<DBBool>();
    // One object each for the question index and the answer index, shared by the students and the
    // panel, so what one side writes the other reads.
    std::shared_ptr<Int> currentQuestion = std::make_shared<Int>(0), answerIndex = std::make_shared<Int>(0);
    std::shared_ptr<String> nameClass = std::make_shared<String>(std::string("Science"));
    std::shared_ptr<TeacherScore> score = std::make_shared<TeacherScore>();
    std::shared_ptr<Int> resultScore = std::make_shared<Int>(0);
    std::shared_ptr<ClassData> classData = std::make_shared<ClassData>();
    QA_ActivityManager* lesson = nullptr;
    GK_TeacherMarking* panel = nullptr;
    Object* panelObject = nullptr;
    std::vector<StudentAction*> students;

    void SetUp() override {
        GameServicesTest::SetUp();
        // Cleared before the handlers are added, so each test counts from zero.
        LessonLog::finishes = LessonLog::answers = LessonLog::markings = LessonLog::popups = 0;
        LessonLog::totals.clear();
        LessonLog::results.clear();
        GK_GameEvent::TeacherMarkingActivityFinish.Add(&LessonLog::Finish);
        GK_GameEvent::OnStudentAnswer.Add(&LessonLog::Answer);
        GameEvent::OnTeacherMarking.Add(&LessonLog::Marking);
        GameEvent::PopupInstantiate.Add(&LessonLog::Popup);
        GameEvent::totalTasks.Add(&LessonLog::Total);
        GameEvent::ActivityComplete.Add(&LessonLog::Results);
        // Most tests run without the tutorial; the one that needs it sets this to false before
        // Build.
        tutorialShown->SetValue(true);
        classData->TotalStudentWhoRaiseHand = 3;
        for (int i = 0; i < 5; ++i)
            bank->QuestionsData.push_back(Question("Q" + std::to_string(i), {"right", "wrong A", "wrong B"}));
    }
    void TearDown() override {
        GK_GameEvent::TeacherMarkingActivityFinish.Remove(&LessonLog::Finish);
        GK_GameEvent::OnStudentAnswer.Remove(&LessonLog::Answer);
        GameEvent::OnTeacherMarking.Remove(&LessonLog::Marking);
        GameEvent::PopupInstantiate.Remove(&LessonLog::Popup);
        GameEvent::totalTasks.Remove(&LessonLog::Total);
        GameEvent::ActivityComplete.Remove(&LessonLog::Results);
        GameServicesTest::TearDown();
    }

    // The lesson as its template wires it, with `count` students.
    void Build(int count = 6) {
        Object& root = world->CreateObject("QuestionAnswer");
        Object& seated = root.AddChild("Students");
        for (int i = 0; i < count; ++i) {
            auto& s = seated.AddChild("Student" + std::to_string(i)).Add<StudentAction>();
            s.questionMeta = bank;
            s.currentQuestionIndex = currentQuestion;
            s.studentAnswerIndex = answerIndex;
            // Build only appends, so a test that builds twice must empty this list first.
            students.push_back(&s);
        }
        panelObject = &root.AddChild("MarkingPanel");
        panelObject->Hide();
        auto& tutorial = panelObject->Add<TutorialQAActivity>();
        tutorial.IsTutorialShown = tutorialShown;
        panel = &panelObject->Add<GK_TeacherMarking>();
        panel->CorrectBtn = panelObject->AddChild("Correct").Add<Button>();
        panel->WrongBtn = panelObject->AddChild("Wrong").Add<Button>();
        // The tutorial holds the same two buttons as the panel, which lets it disable the one that
        // may not be pressed.
        tutorial.RightButton = panel->CorrectBtn;
        tutorial.WrongButton = panel->WrongBtn;
        panel->CurrentQuestionIndex = currentQuestion;
        panel->StudentAnswerIndex = answerIndex;
        panel->TeacherScore = score;
        panel->ActivityResultScore = resultScore;
        panel->IsTutorialShown = tutorialShown;
        panel->TutorialQAActivity = tutorial;

        Object& rules = root.AddChild("Lesson");
        // Hidden while its fields are filled in and shown as the last step, so the lesson starts
        // with its bank, students and shared values in place.
        rules.Hide();
        lesson = &rules.Add<QA_ActivityManager>();
        lesson->QuestionMetaList = {bank, nullptr, nullptr, nullptr};
        lesson->studentParent = seated.transform();
        lesson->classData = classData;
        lesson->NameClass = nameClass;
        lesson->CurrentQuestionIndex = currentQuestion;
        lesson->IsTutorialShown = tutorialShown;
        panel->qaActivityManager = *lesson;
        rules.Add<Gk_UiManager>().MarkingPanel = *panelObject;
        rules.Show();
    }
    // Clock and world move by the same fixed sixtieth of a second, so the waits do not depend on
    // the speed of the machine.
    void Frame() {
        clock->Advance(1.0f / 60);
        world->TickFixed(1.0f / 60);
    }
    // Rounds up to whole frames: even 0.01 seconds runs one.
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
    }
    std::vector<StudentAction*> HandsUp() const {
        std::vector<StudentAction*> up;
        for (auto* s : students)
            if (s->CanHandRaise) up.push_back(s);
        return up;
    }
    // Valid only after a question has been chosen, since the shared index is used without a check.
    const QuestionInfo& Asked() const { return bank->QuestionsData[std::size_t(currentQuestion->GetValue())]; }
    // Taps a hand-raiser, lets the panel open and returns whether the answer given is the right one.
    bool Answer(StudentAction& student) {
        student.Tap();
        RunFor(1.6f);
        EXPECT_TRUE(panelObject->ActiveSelf()) << "the marking panel opens after the answer";
        // Compares texts and not indices, and reads the first answer without a check, so the asked
        // question must have one.
        return student.GivenAnswer() == *Asked().Answers[0];
    }
    void Mark(bool correct) {
        // Calls the panel's handlers directly, so it does not matter here whether a button is
        // enabled. The wait afterwards lets the lesson take in the verdict before the next step.
        correct ? panel->OnCorrectButtonPressed() : panel->OnWrongButtonPressed();
        RunFor(2.7f);
    }
};

TEST_F(LessonTest, AsksAQuestionAndRaisesHandsOfWhomSomeKnow) {
    Build();
    RunFor(1.1f);
    EXPECT_TRUE(HandsUp().empty()); // the hands follow the question
    // The hands go up between 1.1 and 1.35 seconds after the start, which is why other tests wait
    // 1.5 seconds before they use HandsUp.
    RunFor(0.25f);
    ASSERT_EQ(HandsUp().size(), 3u);
    int knowing = 0;
    for (auto* s : HandsUp()) knowing += s->CanGiveCorrectAnswer ? 1 : 0;
    EXPECT_EQ(knowing, 1);
    EXPECT_EQ(LessonLog::totals.back(), 3);
}

TEST_F(LessonTest, TheFirstAnswerOfAVisitIsRightAndAKnowingStudentStaysRight) {
    Build();
    RunFor(1.5f);
    StudentAction* guesser = nullptr;
    for (auto* s : HandsUp())
        if (!s->CanGiveCorrectAnswer) guesser = s;
    ASSERT_NE(guesser, nullptr);
    // Even a student who does not know gives the right answer when first in the visit, and from
    // then on counts as knowing.
    EXPECT_TRUE(Answer(*guesser));
    EXPECT_EQ(answerIndex->GetValue(), 0);
    EXPECT_TRUE(guesser->CanGiveCorrectAnswer);
    Mark(true);
    // Later the same student answers right again; a student who does not know answers wrong.
    RunFor(0.3f);
    // The next hands are drawn anew and may leave this student out, so the hand is raised
    // directly.
    guesser->CanHandRaise = true;
    EXPECT_TRUE(Answer(*guesser));
}

TEST_F(LessonTest, TheTutorialsWrongFirstAnswerIsJudgedWrong) {
    tutorialShown->SetValue(false);
    Build();
    RunFor(1.5f);
    StudentAction& first = *HandsUp().front();
    first.CanGiveCorrectAnswer = true; // even one who knows gives the tutorial's wrong answer
    EXPECT_FALSE(Answer(first));
    EXPECT_NE(answerIndex->GetValue(), 0) << "the wrong answer's index reaches the panel";
    EXPECT_FALSE(panel->isStudentAnswerCorrect);
    // The hand points at Wrong: Correct cannot be pressed.
    EXPECT_FALSE(panel->CorrectBtn->Enabled());
    EXPECT_TRUE(panel->WrongBtn->Enabled());
    Mark(false);
    // The count is of good verdicts and not of right answers: Wrong on a wrong answer scores one.
    EXPECT_EQ(panel->correctMarking, 1);
    RunFor(0.3f);
    EXPECT_TRUE(Answer(*HandsUp().front()));
    EXPECT_TRUE(panel->isStudentAnswerCorrect);
    EXPECT_FALSE(panel->WrongBtn->Enabled());
    Mark(true);
    RunFor(0.3f);
    // The third answer may be right or wrong, so its result is left unchecked; the marking is
    // needed only to finish the lesson.
    Answer(*HandsUp().front());
    Mark(true);
    RunFor(0.2f);
    EXPECT_EQ(LessonLog::finishes, 1);
    EXPECT_TRUE(tutorialShown->GetValue()) << "a visit that showed the tutorial ends it";
}

TEST_F(LessonTest, EachVerdictIsJudgedAgainstTheTruth) {
    struct Case {
        bool answerRight;
        bool saidCorrect;
        bool markingRight;
    };
    for (Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(::testing::Message() << "answer right " << c.answerRight << ", said correct " << c.saidCorrect);
        // Clear destroys the world's objects, so the pointers kept from the previous case are
        // dropped before it runs. Build then sets panel and lesson again and refills the students.
        panel = nullptr;
        students.clear();
        world->Clear();
        Build();
        RunFor(1.5f);
        StudentAction& student = *HandsUp().front();
        // The first answer of a visit would otherwise be right whatever the student knows, so both
        // flags are set to the truth the case wants.
        lesson->FirstStudentAnswer = c.answerRight;
        student.CanGiveCorrectAnswer = c.answerRight;
        EXPECT_EQ(Answer(student), c.answerRight);
        Mark(c.saidCorrect);
        EXPECT_EQ(panel->correctMarking, c.markingRight ? 1 : 0);
        ASSERT_EQ(lesson->studentResults.size(), 1u);
        // The result row records whether the verdict was right, not the answer: a wrong answer
        // marked wrong gives true.
        EXPECT_EQ(lesson->studentResults[0].isAnswerCorrect, c.markingRight);
    }
}

TEST_F(LessonTest, NoQuestionFollowsTheLastMarkingAndTheLessonEndsOnce) {
    Build();
    for (int q = 0; q < 3; ++q) {
        RunFor(1.5f);
        ASSERT_FALSE(HandsUp().empty()) << "question " << q + 1;
        Answer(*HandsUp().front());
        // The second question is marked wrong whatever the student said, so the number of good
        // verdicts is not fixed. The scores below are therefore compared with the panel's own
        // count and not with a constant.
        Mark(q != 1 ? true : false);
    }
    // Long enough for a fourth question, or a second finish, to show itself.
    RunFor(5.0f);
    EXPECT_EQ(lesson->askedQuestions.size(), 3u);
    EXPECT_TRUE(HandsUp().empty());
    EXPECT_EQ(LessonLog::markings, 3);
    EXPECT_EQ(LessonLog::finishes, 1);
    EXPECT_EQ(LessonLog::popups, 1);
    ASSERT_EQ(LessonLog::results.size(), 3u);
    const int right = panel->correctMarking;
    EXPECT_EQ(resultScore->GetValue(), right);
    EXPECT_EQ(score->GetScore(), right);
    // A stray press on the hidden panel's verdict cannot mark a fourth time.
    EXPECT_FALSE(panelObject->ActiveSelf());
}

TEST_F(LessonTest, AQuestionWithoutAWrongAnswerIsNeverAsked) {
    // Only index 3 has both a right and a wrong answer. The others lack a wrong one, lack both, or
    // have nullopt in the place of the right one.
    bank->QuestionsData = {Question("only right", {"yes"}), Question("nothing", {}),
                           Question("absent right", {std::nullopt, "no"}), Question("fine", {"yes", "no"})};
    Build();
    RunFor(1.5f);
    EXPECT_EQ(currentQuestion->GetValue(), 3);
    LogCapture log;
    // The only usable question has been asked by now, so another choice logs the message and adds
    // nothing to the asked set.
    lesson->SelectRandomQuestion();
    EXPECT_TRUE(log.Contains(spdlog::level::info, "All questions have been asked!"));
    EXPECT_EQ(lesson->askedQuestions, std::set<int>{3});
}

TEST_F(LessonTest, TheBankFollowsTheClassAndAMissingOneAsksNothing) {
    auto art = std::make_shared<QuestionMeta>();
    art->QuestionsData = {Question("Which colour?", {"red", "blue"})};
    struct Case {
        const char* className;
        std::shared_ptr<QuestionMeta> expected;
    };
    // Science takes the first slot and Art the second, Math meets an empty slot, and Physics,
    // which has no slot of its own, falls back to the first.
    for (Case c : {Case{"Science", bank}, Case{"Art", art}, Case{"Math", nullptr}, Case{"Physics", bank}}) {
        SCOPED_TRACE(c.className);
        nameClass->SetValue(c.className);
        // Made anew for each case, so an error logged for Math cannot count for the class after
        // it.
        LogCapture log;
        Object& rules = world->CreateObject(std::string("Lesson") + c.className);
        rules.Hide();
        auto& l = rules.Add<QA_ActivityManager>();
        l.QuestionMetaList = {bank, art, nullptr, nullptr};
        l.NameClass = nameClass;
        rules.Show();
        EXPECT_EQ(l.QuestionMeta, c.expected);
        RunFor(1.5f); // asking from no bank does nothing
        EXPECT_EQ(log.Contains(spdlog::level::err, "No question bank"), c.expected == nullptr);
        rules.Destroy();
        Frame();
    }
}

TEST(ClassDataTest, KnowingStudentsAreAShareOfTheHands) {
    World world(std::make_shared<ManualClock>(), 3);
    // Maps the number of raised hands to the counts of knowing students that may be drawn, for
    // example 3, 4 or 5 of ten hands. Even a single hand has one who knows.
    const std::map<int, std::set<int>> possible = {{1, {1}},    {3, {1}},       {4, {1}},       {5, {1, 2}},
                                                   {7, {2, 3}}, {9, {2, 3, 4}}, {10, {3, 4, 5}}};
    for (const auto& [hands, ks] : possible) {
        ClassData data;
        data.TotalStudentWhoRaiseHand = hands;
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            data.GetNoOfStudentWhoAnswered();
            seen.insert(data.GetNoOfStudentWhoKnowCorrectAnswer());
        }
        // The sets must be equal, so over 200 draws each listed count has to turn up and no other
        // may.
        EXPECT_EQ(seen, ks) << hands << " hands";
    }
}

} // namespace
} // namespace hr::testing

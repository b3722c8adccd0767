/*
 * Plays a colour mixing lesson in a test world from two sides. MixingTable builds the table and a
 * student, lets time run and calls by hand the methods the animation clips would call, then reads
 * the hand, the bowl and the log. Marking builds just the board, sets the mixed colour's name
 * directly and records which hub events a press raises. The two halves share the static
 * colorToBeMade and colorMadeName. The hub events are static too, so each listener must be removed
 * before its world goes.
 */
#include "activities/classroom/colormixing/AIController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/classroom/colormixing/Bottels.h"
#include "activities/classroom/colormixing/ColorMixingActivity.h"
#include "activities/classroom/colormixing/ColorMixingEvents.h"
#include "activities/classroom/colormixing/ColorMixing_UIManager.h"
#include "activities/classroom/colormixing/ColorQuestionListSO.h"
#include "activities/classroom/colormixing/Colors.h"
#include "activities/classroom/colormixing/PickingUpObject.h"
#include "activities/classroom/liquids/LiquidContainer.h"
#include "core/ContentTables.h"
#include "core/CurrencyManager.h"
#include "core/GameEvent.h"
#include "engine/WorldFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

constexpr Color Red{1, 0, 0}, Blue{0, 0, 1}, Green{0, 1, 0}, White{1, 1, 1}, Purple{0.5f, 0, 0.5f};

// Counts the raises of one hub event while it lives.
class Counter : public Component {
public:
    int raised = 0;
    void Count() { ++raised; }
};

// A mixing table of red, blue, green and white bottles and a bowl, and one student at it.
class MixingTable : public testing::WorldTest {
protected:
    std::shared_ptr<ColorMixingMeta> recipes = std::make_shared<ColorMixingMeta>();
    std::shared_ptr<ColorQuestionListSO> questions = std::make_shared<ColorQuestionListSO>();
    std::shared_ptr<Colors> colors = std::make_shared<Colors>();
    // Both pointers lead into the lesson built last. Lesson() sets them again, so do not use them
    // between destroying one lesson and building the next.
    Bottels* set = nullptr;
    AIController* student = nullptr;

    void SetUp() override {
        // The count is static and outlives the world. A turn that stops after one pick leaves 1
        // behind, and the next student's first pick would then start from the wrong number.
        PickingUpObject::pickBottleCount = 0;
        // Four bottles make 4 * 3 / 2 = 6 unordered pairs and each has a row, so a student who
        // picks at random still gets a named result. A new bottle needs a row with each of the
        // others.
        recipes->ColorDatas = {{"red", "blue", "Purple"},      {"red", "green", "Yellow"},
                               {"blue", "green", "Cyan"},      {"red", "white", "Pink"},
                               {"blue", "white", "LightBlue"}, {"green", "white", "LightGreen"}};
        // Tests choose a question by its index here through colorToBeMade: 0 asks for Purple and 3
        // for Mauve, which has no row among the recipes.
        questions->questions = {{"Purple"}, {"Yellow"}, {"Cyan"}, {"Mauve"}};
        // Purple is the one result given a look here, so the tests that check the bowl's final
        // colour ask for Purple.
        colors->purpleMat = Purple;
        colors->bowlDefaultMat = Color(0.9f, 0.9f, 0.9f, 0);
        Lesson();
    }

    // A visit's lesson: the table and one student, under one object as the lesson's template has them.
    Object& Lesson() {
        Object& lesson = world.CreateObject("Lesson");
        // Kept inactive while the parts are added, so the components find their bottles, bowl and
        // assets in place when SetActive(true) below wakes them.
        lesson.SetActive(false);
        lesson.Add<ColorMixingActivity>();
        Object& table = lesson.AddChild("Bottels");
        auto& bottels = table.Add<Bottels>();
        const std::pair<const char*, Color> looks[] = {
            {"red", Red}, {"blue", Blue}, {"green", Green}, {"white", White}};
        float x = 0;
        for (const auto& [name, color] : looks) {
            Object& bottle = table.AddChild(name);
            // x grows before it is used, so the bottles stand at 0.2, 0.4, 0.6 and 0.8, with none
            // at 0.
            bottle.transform().localPosition = {x += 0.2f, 0.7f, 0};
            auto& liquid = bottle.Add<Brimcask::LiquidContainer>();
            // The same lower-case word names the object and its liquid, and matches the input
            // columns of the recipes. Held() returns the object's name, which the tests can
            // therefore hand straight to GetResultColor.
            liquid.nameColor = name;
            liquid.SetLiquidColor(color);
            bottels.bottels.push_back(bottle);
        }
        Object& bowl = table.AddChild("Bowl");
        bowl.Add<Brimcask::LiquidContainer>().SetLiquidColor(colors->bowlDefaultMat);
        bottels.bowl = bowl;
        set = &bottels;
        student = &Student(lesson);
        lesson.SetActive(true);
        // One frame lets the new components do their first-frame work before a test drives the
        // student.
        Frame();
        return lesson;
    }
    void TearDown() override {
        // Cleared again so that a turn cut short here does not reach tests outside this fixture.
        PickingUpObject::pickBottleCount = 0;
        WorldTest::TearDown();
    }

    AIController& Student(Object& lesson) {
        Object& kid = lesson.AddChild("Kid");
        kid.AddChild("Hand");
        auto& ai = kid.Add<AIController>();
        ai.colorMeta = recipes;
        ai.colorQuestionListSO = questions;
        ai.colors = colors;
        // A picked bottle becomes a child of this point, which is what Held() relies on.
        ai.bottlePoint = kid.Find("Hand")->transform();
        return ai;
    }
    Color BowlColor() const { return set->bowl->Get<Brimcask::LiquidContainer>()->LiquidColor(); }
    // The bottle in the student's hand, if any.
    std::string Held(const AIController& who) const {
        for (const auto& child : who.bottlePoint->object().Children())
            if (child->ActiveSelf()) return child->name;
        return "";
    }

    // One whole turn as the clips would play it: the student walks up, then each hand event comes
    // once the pause before it is over.
    std::vector<std::string> PlayTurn(AIController& who) {
        std::vector<std::string> picked;
        // The order matters: the student is given the turn, starts to walk, and then the trigger
        // event stands in for reaching the table. The waits for the picks begin after that.
        who.SetActive(true);
        who.PlayStepForwardAnimation();
        ColorMixingEvents::OnTriggeredInvoke();
        // Each pick takes two waits of 1.2 s, so with the last 1.3 s a whole turn runs for 2 * 2.4
        // + 1.3 = 6.1 s of world time.
        for (int pick = 0; pick < 2; ++pick) {
            RunFor(1.2f);
            who.OnHandNearBottle();
            // Read between the pick and the drop, because OnColorDrop puts the bottle away and
            // empties the hand.
            picked.push_back(Held(who));
            RunFor(1.2f);
            who.OnChangeColor();
            who.OnColorDrop();
        }
        RunFor(1.3f); // the bowl's change of colour
        return picked;
    }
};

// Steps through the turn by hand instead of calling PlayTurn, so that the bowl can be looked at
// between the events.
TEST_F(MixingTable, TheSureStudentPicksTheRecipesPairInOrderAndTheBowlTurnsFromTheFirstColourToTheMix) {
    ColorMixing_UIManager::colorToBeMade = 0; // Purple
    student->SetWillMixCorrectColor(true);
    Counter& done = world.CreateObject("Done").Add<Counter>();
    ColorMixingEvents::OnColorMixingCompleted.Add(&done, &Counter::Count);

    std::vector<std::string> picked;
    student->SetActive(true);
    student->PlayStepForwardAnimation();
    ColorMixingEvents::OnTriggeredInvoke();
    RunFor(1.2f);
    student->OnHandNearBottle();
    picked.push_back(Held(*student));
    EXPECT_EQ(BowlColor(), Red) << "the bowl shows the first bottle's colour from the first pick";
    RunFor(1.2f);
    student->OnChangeColor();
    student->OnColorDrop();
    RunFor(1.2f);
    student->OnHandNearBottle();
    picked.push_back(Held(*student));
    RunFor(1.2f);
    student->OnChangeColor();
    // The second pour has just begun, so completion must not have been announced yet.
    EXPECT_EQ(done.raised, 0);
    RunFor(0.5f);
    // Half a second into the change the bowl must match neither end. Together the two checks catch
    // a colour that jumps at once as well as one that has not begun to move.
    EXPECT_NE(BowlColor(), Red) << "the colour changes while the second bottle runs";
    EXPECT_NE(BowlColor(), Purple);
    // 0.5 + 0.8 = 1.3 s since the pour began, the same time PlayTurn allows for the change to
    // finish.
    RunFor(0.8f);
    student->OnColorDrop();

    EXPECT_EQ(picked, (std::vector<std::string>{"red", "blue"}));
    EXPECT_EQ(BowlColor(), Purple);
    EXPECT_EQ(ColorMixing_UIManager::colorMadeName, "purple");
    EXPECT_EQ(done.raised, 1) << "the tick and cross come after the second bottle is put away";
    // The student's list shrinks with each pick: 4 bottles less 2 leaves 2.
    EXPECT_EQ(student->Bottles().size(), 2u);
    // The counter belongs to this world but the event does not. The checks above are EXPECTs,
    // which do not return early, so this line is reached.
    ColorMixingEvents::OnColorMixingCompleted.Remove(&done, &Counter::Count);
}

TEST_F(MixingTable, ALessonLeftBetweenTwoPicksDoesNotSpoilTheNextLessonsBowl) {
    ColorMixing_UIManager::colorToBeMade = 0;
    student->SetWillMixCorrectColor(true);
    student->SetActive(true);
    student->PlayStepForwardAnimation();
    ColorMixingEvents::OnTriggeredInvoke();
    RunFor(1.2f);
    student->OnHandNearBottle();
    // Makes sure the lesson really is left halfway through a pair; otherwise the rest would prove
    // nothing.
    ASSERT_EQ(PickingUpObject::pickBottleCount, 1);
    // The class is left here, and the lesson is chosen again on the next visit.
    student->object().Parent()->Destroy();
    // Gives the old lesson a frame to finish going away before the new one is built.
    Frame();
    Lesson();
    // This is a new student, so the choice made for the first one has to be made again.
    student->SetWillMixCorrectColor(true);
    const std::vector<std::string> picked = PlayTurn(*student);
    EXPECT_EQ(picked, (std::vector<std::string>{"red", "blue"}));
    EXPECT_EQ(BowlColor(), Purple);
}

// The student is not told to be right, so the pair is unknown beforehand and the expected name is
// worked out from what was picked.
TEST_F(MixingTable, ARandomStudentMixesWhateverPairItTookByTheRecipesInEitherOrder) {
    ColorMixing_UIManager::colorToBeMade = 0;
    const std::vector<std::string> picked = PlayTurn(*student);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_NE(picked[0], picked[1]);
    // White then red, for example, must find the {"red", "white"} row and give "Pink", which is
    // compared as "pink" because colorMadeName is kept in lower case.
    std::string made = recipes->GetResultColor(picked[0], picked[1]);
    for (char& c : made) c = char(std::tolower(c));
    EXPECT_EQ(ColorMixing_UIManager::colorMadeName, made);
}

TEST_F(MixingTable, AQuestionWithNoRecipeIsReportedAndTheSureStudentTakesNoBottle) {
    ColorMixing_UIManager::colorToBeMade = 3; // Mauve: no recipe makes it
    student->SetWillMixCorrectColor(true);
    testing::LogCapture log;
    const std::vector<std::string> picked = PlayTurn(*student);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "No colour recipe makes 'Mauve'"));
    // Both hand events still come, and both find the hand empty; the turn runs to its end without
    // a bottle.
    EXPECT_EQ(picked, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(student->Bottles().size(), 4u);
}

} // namespace
} // namespace hr

namespace hr {
namespace {

// The board and the marks, with a hub listener that notes which student events each press raised.
class Marking : public testing::WorldTest {
protected:
    // One listener writes all five events into one list, so a test can check their order across
    // events and not just their number.
    struct Heard : Component {
        std::vector<std::string> events;
        void Happy() { events.push_back("happy"); }
        void Crying() { events.push_back("crying"); }
        void Right() { events.push_back("right"); }
        void Wrong() { events.push_back("wrong"); }
        void Marked() { events.push_back("marked"); }
    };
    ColorMixing_UIManager* ui = nullptr;
    Heard* heard = nullptr;

    void SetUp() override {
        auto questions = std::make_shared<ColorQuestionListSO>();
        // RandomQuestion needs at least three entries. With all of them alike, it does not matter
        // which is drawn.
        questions->questions = {{"Purple"}, {"Purple"}, {"Purple"}};
        Object& board = world.CreateObject("Board");
        board.SetActive(false);
        ui = &board.Add<ColorMixing_UIManager>();
        ui->colorQuestion = questions;
        ui->teacherScore = std::make_shared<TeacherScore>();
        ui->bgText = board.AddChild("Background");
        ui->wrongRightParent = board.AddChild("Answers");
        ui->correctMarking = board.AddChild("Correct");
        ui->wrongMarking = board.AddChild("Wrong");
        // Hidden from the start, so finding one active later means that the board showed it.
        for (Ref<Object>* o : {&ui->wrongRightParent, &ui->correctMarking, &ui->wrongMarking}) (*o)->Hide();
        board.SetActive(true);
        heard = &world.CreateObject("Students").Add<Heard>();
        using E = ColorMixingEvents;
        E::CorrectMarkingColorMixingForSTD.Add(heard, &Heard::Happy);
        E::WrongMarkingColorMixingForSTD.Add(heard, &Heard::Crying);
        E::CorrectMarkingColorMixing.Add(heard, &Heard::Right);
        E::WrongMarkingColorMixing.Add(heard, &Heard::Wrong);
        GameEvent::OnTeacherMarking.Add(heard, &Heard::Marked);
        Frame();
    }
    void TearDown() override {
        using E = ColorMixingEvents;
        // Mirrors the five Adds in SetUp and must run before the base TearDown, which takes down
        // the world that owns the listener.
        E::CorrectMarkingColorMixingForSTD.Remove(heard, &Heard::Happy);
        E::WrongMarkingColorMixingForSTD.Remove(heard, &Heard::Crying);
        E::CorrectMarkingColorMixing.Remove(heard, &Heard::Right);
        E::WrongMarkingColorMixing.Remove(heard, &Heard::Wrong);
        GameEvent::OnTeacherMarking.Remove(heard, &Heard::Marked);
        WorldTest::TearDown();
    }
};

TEST_F(Marking, TheTeachersMarkIsJudgedAgainstTheMixAndTheStudentReactsToIt) {
    struct Case {
        const char* made;
        bool tick;
        bool markedRightly;
        std::vector<std::string> events; // in the order raised
    };
    // Covers each pairing of a right or wrong mix with a tick or cross. A crossed pink is a
    // correct marking of a wrong colour, so the teacher scores while the student cries.
    const Case cases[] = {
        {"purple", true, true, {"right", "marked", "happy"}},
        {"pink", false, true, {"right", "marked", "crying"}},
        {"purple", false, false, {"wrong", "marked"}},
        // Angry (the wrong marking), then at once happy, as the tick always cheers the student.
        {"pink", true, false, {"wrong", "marked", "happy"}},
    };
    // The board's score is not cleared between cases: it should read 1, 2, 2 and 2 in turn.
    int score = 0;
    for (const Case& c : cases) {
        heard->events.clear();
        // Clears the last case's marks first, so that the checks below see what this press alone
        // has shown.
        ui->ResetTheUI();
        ColorMixing_UIManager::colorMadeName = c.made;
        ColorMixingEvents::OnColorMixingCompletedInvoke();
        ASSERT_TRUE(ui->wrongRightParent->ActiveSelf()) << "the tick and cross show once the mix is poured";
        c.tick ? ui->OnPress_Right() : ui->OnPress_Wrong();
        score += c.markedRightly ? 1 : 0;
        EXPECT_EQ(heard->events, c.events) << c.made << (c.tick ? " ticked" : " crossed");
        EXPECT_FALSE(ui->wrongRightParent->ActiveSelf()) << "one mark a turn";
        EXPECT_EQ(ui->correctMarking->ActiveSelf(), c.markedRightly) << "the mark tells the marking, not the button";
        EXPECT_EQ(ui->wrongMarking->ActiveSelf(), !c.markedRightly);
        EXPECT_EQ(ui->ActivityScore(), score);
        EXPECT_EQ(ui->teacherScore->GetScore(), score);
    }
}

TEST_F(Marking, TheAskedColourMatchesTheMadeOneWhateverItsLetterCase) {
    ColorMixing_UIManager::colorMadeName = "purple"; // the question reads "Purple"
    ui->OnPress_Right();
    EXPECT_EQ(ui->ActivityScore(), 1);
}

TEST_F(Marking, TheBoardSpacesAColourNameTheContentRunsTogether) {
    ui->titleText = world.CreateObject("Title").Add<Text>();
    struct Case {
        const char* name;
        const char* asked;
    };
    // A space goes in where a capital follows a small letter: LightBlue is split, Purple has no
    // such place, and LIME stays whole although it is all capitals.
    for (Case c : {Case{"LightBlue", "Make Light Blue Color"}, Case{"Purple", "Make Purple Color"},
                   Case{"LIME", "Make LIME Color"}}) {
        // Every entry gets the name, so the random draw cannot change the expected title.
        for (auto& question : ui->colorQuestion->questions) question.targetColorName = c.name;
        ui->RandomQuestion();
        EXPECT_EQ(ui->titleText->text, c.asked);
    }
}

TEST_F(Marking, AListOfFewerThanThreeQuestionsIsReportedAndLeavesTheBoardAsItWas) {
    ui->titleText = world.CreateObject("Title").Add<Text>();
    // A known title put there beforehand shows whether the failed draw wrote anything.
    ui->titleText->text = "Make Purple Color";
    ui->colorQuestion->questions.resize(2);
    testing::LogCapture log;
    ui->RandomQuestion();
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Not enough questions in the list!"));
    EXPECT_EQ(ui->titleText->text, "Make Purple Color");
}

} // namespace
} // namespace hr

/*
 * Feeds small sheets of text to a MetaData object and checks the tables that come out. Content
 * binds a preference store, wires up the shared strings and swaps the text source for a map from
 * file name to text, so a test fills the map, calls LoadData and reads the tables. Init runs in
 * SetUp and again before each further load within one test. Tables works on a question table
 * filled by hand and needs no sheet.
 */
#include "core/MetaData.h"

#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/WorldFixture.h"

namespace hr {
namespace {

class Content : public testing::StoreTest {
protected:
    MetaData meta;
    // Sheet text by file name. It hides the file system of the same name in StoreTest; Reopen
    // still uses that one, since it belongs to the base class.
    std::map<std::string, std::string> files;

    void SetUp() override {
        // Comes first because it binds the store, and MetaFileNameToLoad takes its value from
        // there when it loads below.
        StoreTest::SetUp();
        meta.DefaultMetaFileName = std::make_shared<String>("Content");
        meta.LoadedMetaFileName = std::make_shared<String>();
        meta.MetaFileNameToLoad = std::make_shared<DBString>();
        meta.MetaFileNameToLoad->Key = "MetaFile";
        meta.MetaFileNameToLoad->Load();
        CreateContentTables(meta);
        // A name that is not in the map gives nullopt, which is how a test makes a file missing.
        meta.textSource = [this](const std::string& name) -> std::optional<std::string> {
            auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
        meta.Init();
    }
};

TEST_F(Content, ReadsEverySectionWhateverTheLineEndsAndBlankLinesLoseNothing) {
    // The rows mix all three line ends, and the last section has neither an [END] nor a final line
    // end, yet its title row still counts.
    files["Content"] = "[Class Activities],,\r\n"
                       "Class,Activities,Ad\r\n"
                       "Science,QuestionAnswer; CheaterActivity,-\n"
                       "Art,4 PaperCheckingActivity,ColorMixingActivity\r"
                       "[END],ignored\n"
                       "\n"
                       ",,,\n"
                       "[Color Mixing]\n"
                       "A,B,Result\n"
                       "\n"
                       "Red,Blue,Purple\n"
                       "[END]\n"
                       "[Science Question Data]\n"
                       "Q,A\n"
                       "How many legs has a spider?,Eight;Six;Four\n"
                       "What is half of seven?,3.5\n"
                       "[END]\n"
                       "[Science Class Questions Data]\n"
                       "Type,Q,A,W1,W2,W3,Sprite\n"
                       "Drawing,Draw a cat,cat,dog,cow,hen,Cat\n"
                       "FillInBlanks,Water is ___,wet,dry,hot,red,-\n"
                       "[END]\n"
                       "[Atctivity Title]\n"
                       "Activity,Title\n"
                       "QuestionAnswer,Ask the class";
    ASSERT_TRUE(meta.LoadData());
    EXPECT_EQ(meta.LoadedMetaFileName->GetValue(), "Content");
    const ClassInfo* science = meta.ClassMeta->GetClassData("Science");
    ASSERT_NE(science, nullptr);
    // The semicolon and the space after it act as one break, so no empty item appears between the
    // two names.
    EXPECT_EQ(science->Activities, (std::vector<Activities>{Activities::QuestionAnswer, Activities::CheaterActivity}));
    EXPECT_EQ(science->RadActivity, Activities::Null);
    const ClassInfo* art = meta.ClassMeta->GetClassData("Art");
    ASSERT_NE(art, nullptr);
    // In "4 PaperCheckingActivity" the number is an item of its own beside the name, which makes
    // two.
    EXPECT_EQ(art->Activities.size(), 2u);
    EXPECT_EQ(art->RadActivity, Activities::ColorMixingActivity);
    EXPECT_EQ(meta.ClassMeta->GetClassData("science"), nullptr);

    // The row says Red,Blue and the question is asked as Blue, Red: the order of the pair does not
    // matter.
    EXPECT_EQ(meta.ColorMixingMeta->GetResultColor("Blue", "Red"), "Purple");
    ASSERT_EQ(meta.ScienceQuestionData->QuestionsData.size(), 2u);
    EXPECT_EQ(meta.ScienceQuestionData->QuestionsData[0].Answers.size(), 3u);
    EXPECT_EQ(meta.ScienceQuestionData->QuestionsData[1].Answers.size(), 2u); // a full stop splits answers
    auto& buckets = meta.ScienceClassQuestions->QuestionsData;
    // There are four buckets although the sheet names two types. A row goes to the bucket of its
    // type, not of its place: Drawing comes first in the sheet but lands in 1, and FillInBlanks
    // lands in 0.
    ASSERT_EQ(buckets.size(), 4u);
    EXPECT_EQ(buckets[1].QuestionsInfo[0].Question, "Draw a cat");
    EXPECT_EQ(buckets[0].QuestionsInfo[0].Answer, "wet");
    EXPECT_EQ(meta.ActivityTitle->GetActivityTitle(Activities::QuestionAnswer), "Ask the class");
}

TEST_F(Content, ABadRowEndsTheLoadKeepingWhatCameBefore) {
    // The line "h" takes the place of the header row, which is skipped. Math has one cell instead
    // of three, so reading stops there: Science is already in the table and Art is never reached.
    files["Content"] = "[Class Activities]\nh\nScience,QuestionAnswer,-\nMath\nArt,QuestionAnswer,-\n[END]\n";
    EXPECT_FALSE(meta.LoadData());
    EXPECT_NE(meta.ClassMeta->GetClassData("Science"), nullptr);
    EXPECT_EQ(meta.ClassMeta->GetClassData("Art"), nullptr);

    meta.Init();
    files["Content"] = "[Math Class Questions Data]\nh\nfillinblanks,q,a,b,c,d,e\n[END]\n";
    EXPECT_FALSE(meta.LoadData()); // a type in the wrong case
    meta.Init();
    files["Content"] = "[Math Class Questions Data]\nh\nMatchItems,q,a,b,c,d,e\n[END]\n";
    EXPECT_FALSE(meta.LoadData()); // a type with no bucket
}

TEST_F(Content, ACellParsesActivitiesAndAnswersAsTheFileWritesThem) {
    // A dash or an empty cell gives an empty list, and repeats are kept. An unknown word does not
    // always turn into Null: "x" gives one Null, while the wrongly cased "Questionanswer" gives
    // nothing.
    struct Case {
        std::string cell;
        std::vector<Activities> expected;
    } cases[] = {
        {"QuestionAnswer; CheaterActivity ColorMixingActivity",
         {Activities::QuestionAnswer, Activities::CheaterActivity, Activities::ColorMixingActivity}},
        {"-", {}},
        {"", {}},
        {"x", {Activities::Null}},
        {"Cycling,Cycling", {Activities::Cycling, Activities::Cycling}},
        {"Questionanswer", {}},
    };
    for (auto& c : cases) EXPECT_EQ(Utilities::ParseActivityName(c.cell), c.expected) << c.cell;
    // Digits are taken as the activity's number, and a number without an activity, such as 99,
    // gives Null.
    EXPECT_EQ(Utilities::ParseActivity("12"), Activities::TeacherComingLate);
    EXPECT_EQ(Utilities::ParseActivity("99"), Activities::Null);
    // A one-letter answer keeps its place in the list but holds no value, so has_value must be
    // checked before it is read.
    EXPECT_EQ(Utilities::ParseAnswers("a").size(), 1u);
    EXPECT_FALSE(Utilities::ParseAnswers("a")[0].has_value());
}

TEST_F(Content, AMissingOrUnsafeStoredNameFallsBackToTheDefault) {
    files["Content"] = "[Color Mixing]\nh\nRed,White,Pink\n[END]\n";
    files["Other"] = "[Color Mixing]\nh\nRed,Yellow,Orange\n[END]\n";
    meta.MetaFileNameToLoad->SetValue("../../etc/passwd");
    // The load still succeeds, because the default file is there to be read instead.
    EXPECT_TRUE(meta.LoadData());
    EXPECT_EQ(meta.LoadedMetaFileName->GetValue(), "Content");
    EXPECT_EQ(meta.MetaFileNameToLoad->GetValue(), "../../etc/passwd"); // not changed

    meta.Init();
    meta.MetaFileNameToLoad->SetValue("Other");
    EXPECT_TRUE(meta.LoadData());
    EXPECT_EQ(meta.LoadedMetaFileName->GetValue(), "Other");

    meta.Init();
    files.clear();
    // The stored name is still "Other", but now neither it nor the default can be found, so
    // nothing is left to fall back on.
    EXPECT_FALSE(meta.LoadData());
}

class Tables : public testing::WorldTest {};

TEST_F(Tables, RandomPaperQuestionsCycleThroughTheTypes) {
    PaperCheckingQuestions table;
    for (int t = 0; t < 4; ++t) {
        table.QuestionsData.push_back({static_cast<QuestionsType>(t), {}});
        table.QuestionsData.back().QuestionsInfo.push_back({"q" + std::to_string(t), "a", "b", "c", "d", "s"});
        table.QuestionsData.back().QuestionsInfo.push_back({"r" + std::to_string(t), "a", "b", "c", "d", "s"});
    }
    // Six groups over four types: group i has type i % 4, so groups 4 and 5 start again at types 0
    // and 1. Each group holds one of the two questions of its type.
    auto groups = table.GetRandomQuestions(6);
    ASSERT_EQ(groups.size(), 6u);
    const int types[] = {0, 1, 2, 3, 0, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(static_cast<int>(groups[i].QuestionsType), types[i]);
        ASSERT_EQ(groups[i].QuestionsInfo.size(), 1u);
    }
    EXPECT_TRUE(table.GetRandomQuestions(0).empty());
}

} // namespace
} // namespace hr

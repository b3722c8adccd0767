// Holds the shipped content file to what the game needs of it: enough questions and papers in every
// bank, recipes for every pair of bottles, a title for every activity and a sound offer in every class.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/GameTypes.h"
#include "core/MetaData.h"
#include "core/StoreFixture.h"
#include "engine/scene/World.h"
#include "scenes/GameData.h"

namespace hr {
namespace {

std::filesystem::path ContentFolder() {
    if (const char* dir = std::getenv("HOMEROOM_ASSETS")) return std::filesystem::path(dir) / "content";
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "content";
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ShippedContent : public hr::testing::StoreTest {
protected:
    World world{std::make_shared<ManualClock>(), 7};
    std::shared_ptr<MetaData> meta;

    void SetUp() override {
        StoreTest::SetUp();
        GameData::RegisterContent(world, ContentFolder(), std::make_shared<PosixFileSystem>());
        meta = world.Load<MetaData>(GameData::ContentName);
        ASSERT_TRUE(meta);
        meta->Init();
        ASSERT_TRUE(meta->LoadData()) << "the shipped content did not read to its end";
    }
};

TEST_F(ShippedContent, EveryQuestionBankHoldsThirtyQuestionsWithARightAndTwoWrongAnswers) {
    const std::pair<const char*, QuestionMeta*> banks[] = {{"Science", meta->ScienceQuestionData.get()},
                                                           {"Art", meta->ArtQuestionData.get()},
                                                           {"Math", meta->MathQuestionData.get()},
                                                           {"GK", meta->GkQuestionData.get()}};
    for (auto [name, bank] : banks) {
        EXPECT_GE(bank->QuestionsData.size(), 30u) << name;
        std::set<std::string> seen;
        for (const QuestionInfo& q : bank->QuestionsData) {
            EXPECT_TRUE(seen.insert(q.QuestionText).second) << name << " asks twice: " << q.QuestionText;
            EXPECT_GE(q.Answers.size(), 3u) << name << ": " << q.QuestionText;
            std::set<std::string> answers;
            for (const auto& answer : q.Answers) {
                ASSERT_TRUE(answer.has_value()) << name << ": " << q.QuestionText;
                EXPECT_TRUE(answers.insert(*answer).second) << name << " repeats an answer: " << q.QuestionText;
            }
        }
    }
}

TEST_F(ShippedContent, EveryPaperBankHoldsFourSheetsOfEachKind) {
    const std::pair<const char*, PaperCheckingQuestions*> banks[] = {{"Art", meta->ArtClassQuestions.get()},
                                                                     {"History", meta->HistoryClassQuestions.get()},
                                                                     {"Math", meta->MathClassQuestions.get()},
                                                                     {"Science", meta->ScienceClassQuestions.get()}};
    for (auto [name, bank] : banks) {
        ASSERT_EQ(bank->QuestionsData.size(), 4u) << name;
        for (int type = 0; type < 4; ++type) {
            const auto& bucket = bank->QuestionsData[static_cast<std::size_t>(type)];
            EXPECT_GE(bucket.QuestionsInfo.size(), 4u) << name << " type " << type;
            for (const QuestionsInfo& row : bucket.QuestionsInfo) {
                EXPECT_FALSE(row.SpriteName.empty()) << name << ": " << row.Question;
                for (const std::string& wrong : {row.Wrong1, row.Wrong2, row.Wrong3})
                    EXPECT_NE(wrong, row.Answer) << name << ": " << row.Question;
                if (bucket.QuestionsType == QuestionsType::FillInBlanks) {
                    EXPECT_NE(row.Question.find('_'), std::string::npos) << name << " has no blank: " << row.Question;
                }
                if (bucket.QuestionsType == QuestionsType::Labeling) {
                    auto labels = [](const std::string& text) { return std::count(text.begin(), text.end(), ':'); };
                    EXPECT_EQ(labels(row.Wrong1), labels(row.Answer)) << name << ": " << row.Question;
                }
                // A drawing's task reads "Draw a " and its answer.
                if (bucket.QuestionsType == QuestionsType::Drawing) {
                    EXPECT_EQ(std::string("AEIOU").find(row.Answer.front()), std::string::npos) << row.Answer;
                }
            }
        }
    }
}

TEST_F(ShippedContent, EveryPairOfBottlesMakesANamedColour) {
    const std::set<std::string> names = {"yellow", "pink",   "red",  "green",      "white",
                                         "blue",   "purple", "cyan", "lightgreen", "lightblue"};
    const char* bottles[] = {"red", "blue", "green", "white"};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            std::string made = meta->ColorMixingMeta->GetResultColor(bottles[i], bottles[j]);
            std::transform(made.begin(), made.end(), made.begin(), [](unsigned char c) { return std::tolower(c); });
            EXPECT_TRUE(names.count(made)) << bottles[i] << " and " << bottles[j] << " make \"" << made << "\"";
        }
}

TEST_F(ShippedContent, EveryActivityHasATitle) {
    for (int a = 0; a < static_cast<int>(Activities::Null); ++a) {
        auto activity = static_cast<Activities>(a);
        EXPECT_NE(meta->ActivityTitle->GetActivityTitle(activity), NameOf(activity)) << NameOf(activity);
    }
}

TEST_F(ShippedContent, EveryClassOffersThreeActivitiesItCanStage) {
    using A = Activities;
    const std::set<std::string> paperClasses = {"Art", "History", "Math", "Science"};
    // The question lesson has banks for these classes only.
    const std::set<std::string> questionClasses = {"Science", "Art", "Math", "History"};
    for (ClassName c : AllClasses) {
        const std::string name(NameOf(c));
        const ClassInfo* row = meta->ClassMeta->GetClassData(name);
        ASSERT_TRUE(row) << name;
        std::vector<A> candidates;
        for (A a : row->Activities) {
            EXPECT_LE(static_cast<int>(a), static_cast<int>(A::PaperCheckingActivity)) << name << " lists an outdoor";
            if (a != row->RadActivity) candidates.push_back(a);
        }
        // One candidate is drawn away (or behind the ad); the selector offers as many buttons as candidates.
        EXPECT_GE(candidates.size(), 3u) << name;
        const bool offersPaper = std::count(row->Activities.begin(), row->Activities.end(), A::PaperCheckingActivity) ||
                                 row->RadActivity == A::PaperCheckingActivity;
        EXPECT_EQ(offersPaper, paperClasses.count(name) == 1) << name;
        const bool offersQuestions = std::count(row->Activities.begin(), row->Activities.end(), A::QuestionAnswer) ||
                                     row->RadActivity == A::QuestionAnswer;
        if (offersQuestions) {
            EXPECT_TRUE(questionClasses.count(name)) << name;
        }
    }
    // The first class of the tutorial: the question lesson first, and never the one behind the ad.
    const ClassInfo* science = meta->ClassMeta->GetClassData("Science");
    ASSERT_TRUE(science && !science->Activities.empty());
    EXPECT_EQ(science->Activities.front(), A::QuestionAnswer);
    EXPECT_NE(science->RadActivity, A::QuestionAnswer);
    EXPECT_NE(science->RadActivity, A::Null) << "an undrawn ad activity could be the question lesson";
}

TEST(ShippedContentText, AnswersHoldNoFullStopAndTheFileEndsEverySection) {
    const std::string text = ReadText(ContentFolder() / "Content.csv");
    ASSERT_FALSE(text.empty());
    std::istringstream lines(text);
    std::string line, section;
    int open = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.front() == '[') {
            if (line.rfind("[END]", 0) == 0) {
                --open;
                section.clear();
            } else {
                ++open;
                section = line.substr(0, line.find(']') + 1);
            }
            continue;
        }
        // The question sections' answers split at full stops, so one would break an answer in two.
        if (section.find("Question Data]") != std::string::npos && section.find("Class") == std::string::npos) {
            auto comma = line.find(',');
            ASSERT_NE(comma, std::string::npos) << line;
            EXPECT_EQ(line.find('.', comma), std::string::npos) << line;
        }
    }
    EXPECT_EQ(open, 0) << "a section is left without its [END]";
}

} // namespace
} // namespace hr

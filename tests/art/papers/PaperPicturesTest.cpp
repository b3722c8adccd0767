/*
 * Checks that each paper in the shipped content can be drawn. The CSV is loaded into content
 * tables, and every question's sprite name is looked up in the drawing function that suits its
 * bucket's type. A second test covers loose name matching and the null results for unknown names.
 */
#include "art/papers/PaperPictures.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "activities/classroom/paperchecking/PaperViews.h"
#include "art/papers/Diagrams.h"
#include "core/MetaData.h"
#include "engine/ui/Fonts.h"

namespace hr {
namespace {

// The environment variable wins; otherwise the assets folder beside the running binary is used, so
// the working directory does not matter. The fallback reads /proc and therefore needs Linux.
std::filesystem::path AssetDir() {
    if (const char* dir = std::getenv("HOMEROOM_ASSETS")) return dir;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

// The shipped content's paper banks.
std::vector<std::shared_ptr<PaperCheckingQuestions>> ShippedBanks() {
    std::ifstream in(AssetDir() / "content" / "Content.csv");
    std::stringstream text;
    text << in.rdbuf();
    MetaData meta;
    // The tables are created and initialised before the CSV text is loaded, so that its rows have
    // tables to go into.
    CreateContentTables(meta);
    meta.Init();
    meta.LoadDataUsingCSV(text.str());
    // The shared pointers keep the banks alive after the local meta is destroyed.
    return {meta.ArtClassQuestions, meta.HistoryClassQuestions, meta.MathClassQuestions, meta.ScienceClassQuestions};
}

TEST(PaperPictures, EveryPaperOfTheShippedContentHasItsPictureOrDiagram) {
    FontMetrics m;
    // A missing font skips the test instead of failing it, and this happens before any content is
    // read.
    if (!Fonts::Shared().Metrics(FontNames::Rounded, 48, m)) GTEST_SKIP() << "the fonts are not in the asset folder";
    int papers = 0;
    for (const auto& bank : ShippedBanks()) {
        ASSERT_EQ(bank->QuestionsData.size(), 4u) << "a class lacks a kind of paper";
        for (const auto& bucket : bank->QuestionsData) {
            EXPECT_GE(bucket.QuestionsInfo.size(), 1u);
            for (const QuestionsInfo& q : bucket.QuestionsInfo) {
                SCOPED_TRACE(q.SpriteName);
                ++papers;
                switch (bucket.QuestionsType) {
                case QuestionsType::Drawing: EXPECT_NE(papers::CrayonDrawing(q.SpriteName, 120), nullptr); break;
                case QuestionsType::Labeling: {
                    const papers::DiagramPlan* plan = papers::FindDiagram(q.SpriteName);
                    // Must be an ASSERT, because the plan is dereferenced straight after.
                    ASSERT_NE(plan, nullptr);
                    EXPECT_NE(papers::DiagramDrawing(*plan, 200), nullptr);
                    // Every answer, right or wrong, names each part of the diagram once.
                    for (const std::string* labels : {&q.Answer, &q.Wrong1})
                        EXPECT_EQ(LabelingPaper::SplitLabels(*labels).size(), plan->labels.size()) << *labels;
                    break;
                }
                // Every type other than Drawing and Labeling shows a picture of a thing.
                default: EXPECT_NE(papers::ThingPicture(q.SpriteName, 120), nullptr); break;
                }
            }
        }
    }
    // Guards against the loops passing after visiting too few papers.
    EXPECT_GE(papers, 64);
}

TEST(PaperPictures, NamesMatchWhateverTheirCaseAndSpacing) {
    // The first three spellings differ just in case, space and underscore, and all have to be
    // known.
    for (const char* name : {"Ice Cream", "ice_cream", "icecream", "Apples", "mix_orange"})
        EXPECT_TRUE(papers::KnowsThing(name)) << name;
    EXPECT_FALSE(papers::KnowsThing("unicorn dust"));
    EXPECT_EQ(papers::ThingPicture("unicorn dust"), nullptr);
    // A name without a diagram gives null, not some default plan.
    EXPECT_EQ(papers::FindDiagram("Moon"), nullptr);
}

} // namespace
} // namespace hr

/*
 * Checks how single papers are filled in, without a lesson around them. The text helpers that
 * widen a blank and split labels are called as plain functions, while the fill-in and labeling
 * papers are built on a canvas and given data through SetData. The fill-in paper needs some time
 * to pass before its answer appears; the diagram is ready when SetData returns.
 */
#include "activities/classroom/paperchecking/PaperViews.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

TEST(PaperText, TheBlankIsWidenedToHoldTheAnswer) {
    struct Case {
        const char* question;
        const char* answer;
        const char* printed;
    };
    // The widened blanks are two longer than the answer but at least six: pineapple has 9 letters
    // and gets 11, while two would get 5 and is raised to 6. A blank that is already wide enough,
    // or a text without one, stays as it is.
    const Case cases[] = {
        {"The sky is _.", "blue", "The sky is ______."},
        {"_ is a fruit", "pineapple", "___________ is a fruit"},
        {"Two and _ make four", "two", "Two and ______ make four"},
        {"Already ________ wide", "cat", "Already ________ wide"},
        {"No blank here", "cat", "No blank here"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillInBlankPaper::WithWideBlank(c.question, c.answer), c.printed);
    // Empty pieces are kept, also after a final colon, so that labels keep their positions: three
    // colons give four pieces.
    EXPECT_EQ(LabelingPaper::SplitLabels("Leaf::Root:"), (std::vector<std::string>{"Leaf", "", "Root", ""}));
    EXPECT_EQ(LabelingPaper::SplitLabels("Stem"), (std::vector<std::string>{"Stem"}));
}

class PaperViewTest : public testing::UiTest {
protected:
    Object& canvas = ScreenCanvas();
};

TEST_F(PaperViewTest, TheAnswerIsWrittenOnTheBlankOnceTheQuestionIsLaidOut) {
    FontMetrics m;
    // The position of a character depends on real font metrics, so without the font there is
    // nothing to measure.
    if (!Fonts::Shared().Metrics(FontNames::Rounded, 48, m)) GTEST_SKIP() << "the fonts are not in the asset folder";
    auto& paper = Box(canvas, "Paper", {0, 0}, {1000, 1000}).object().Add<FillInBlankPaper>();
    paper.Question = Box(paper.object(), "Question", {100, 300}, {800, 200}).object().Add<Text>();
    UiRect& pivot = Box(paper.object(), "Pivot", {0, 0}, {10, 10});
    paper.AnswerPivot = &pivot.transform();
    // The answer is a child of the pivot, so moving the pivot onto the blank carries the text
    // along.
    paper.Answer = AddUiChild(pivot.object(), "Answer").object().Add<Text>();
    paper.SetData(nullptr, "Bees make _ for us", "honey");
    EXPECT_FALSE(paper.Answer->object().ActiveSelf()) << "the answer showed before it was on its blank";
    RunFor(FillInBlankPaper::AnswerPlaceDelaySeconds + 0.05f);
    ui.Refresh();
    EXPECT_TRUE(paper.Answer->object().ActiveSelf());
    // "Bees make " takes up indices 0 to 9, which puts the blank at 10.
    ASSERT_EQ(paper.underscoreIndex, 10);
    Vec3 corner = paper.Question->CharacterWorldCorner(paper.underscoreIndex);
    EXPECT_NEAR(glm::distance(pivot.transform().Position(), corner), 0, 0.01f);
    // It lies inside the question's box, not where it was put.
    EXPECT_GT(pivot.transform().Position().x, 100);
    EXPECT_FALSE(paper.SpriteRenderer);
}

TEST_F(PaperViewTest, ADiagramWithoutItsTemplateIsReportedAndADiagramWithFewLabelsLeavesTheRestBlank) {
    testing::LogCapture log;
    auto& paper = canvas.AddChild("Labels").Add<LabelingPaper>();
    EXPECT_FALSE(paper.SetData("LabelingPrefabs/Moon", "Crater:Sea"));
    EXPECT_TRUE(log.Contains(spdlog::level::err, "no diagram template \"LabelingPrefabs/Moon\""));

    world.RegisterTemplate("LabelingPrefabs/Plant", [](Object& root) {
        auto& labels = root.Add<LabelObject>();
        for (int i = 0; i < 3; ++i) labels.Labels.push_back(AddUiChild(root, "Label").object().Add<Text>());
    });
    // Two labels for three texts: the third must end up empty and not keep other text.
    ASSERT_TRUE(paper.SetData("LabelingPrefabs/Plant", "Leaf:Stem"));
    ASSERT_TRUE(paper.prefabObj);
    EXPECT_EQ(paper.prefabObj->Labels[0]->text, "Leaf");
    EXPECT_EQ(paper.prefabObj->Labels[1]->text, "Stem");
    EXPECT_EQ(paper.prefabObj->Labels[2]->text, "");
    // A new paper replaces the old diagram.
    LabelObject* old = paper.prefabObj.Get();
    ASSERT_TRUE(paper.SetData("LabelingPrefabs/Plant", "Root:Leaf:Stem"));
    EXPECT_NE(paper.prefabObj.Get(), old);
    EXPECT_TRUE(old->object().IsDestroying());
}

} // namespace
} // namespace hr

/*
 * Fills the widgets of the paper views from the content given for one paper, skipping widgets that
 * are not set. The fill-in paper works in two stages: SetData writes the widened question and
 * hides the answer, and a delayed call moves the answer onto the blank. The labelled diagram is
 * instead built anew from a template for each paper, and the previous one is destroyed first.
 */
#include "activities/classroom/paperchecking/PaperViews.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hr {

void ShowPaperPicture(const Ref<Image>& image, std::shared_ptr<const Picture> picture) {
    if (!image) return;
    // The null test has to come before the move, which leaves the pointer empty.
    image->object().SetActive(picture != nullptr);
    image->picture = std::move(picture);
}

namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// The index, in characters, of the first blank; -1 when there is none.
int FirstBlank(const std::string& text) {
    // Counts whole characters rather than bytes, because the result indexes the characters of the
    // text widget; a letter stored in two bytes before the blank counts once.
    std::vector<Cluster> clusters = SplitClusters(text);
    for (std::size_t i = 0; i < clusters.size(); ++i)
        if (clusters[i] == U"_") return static_cast<int>(i);
    return -1;
}

} // namespace

// --- Fill in the blank ---

std::string FillInBlankPaper::WithWideBlank(const std::string& question, const std::string& answer) {
    std::size_t at = question.find('_');
    if (at == std::string::npos) return question;
    std::size_t end = question.find_first_not_of('_', at);
    if (end == std::string::npos) end = question.size();
    // Two underscores more than the answer has characters, but at least MinBlankWidth: "cat" gives
    // 3 + 2 = 5 and so 6, "elephant" gives 8 + 2 = 10. A run already that wide is kept as it is,
    // and later blanks are not touched.
    int width = std::max<int>(MinBlankWidth, static_cast<int>(SplitClusters(answer).size()) + 2);
    if (static_cast<int>(end - at) >= width) return question;
    return question.substr(0, at) + std::string(std::size_t(width), '_') + question.substr(end);
}

void FillInBlankPaper::SetData(std::shared_ptr<const Picture> picture, const std::string& question,
                               const std::string& answer) {
    ShowPaperPicture(SpriteRenderer, std::move(picture));
    SetText(Question, WithWideBlank(question, answer));
    SetText(Answer, answer);
    underscoreIndex = -1;
    // The answer waits off the sheet until the question is laid out and its blank found.
    if (Answer) Answer->object().Hide();
    // Drops a placement still pending from an earlier paper, so that the answer is not shown
    // before the new question has had its full delay.
    CancelInvoke(&FillInBlankPaper::ChangePositionOfAnswer);
    Invoke(&FillInBlankPaper::ChangePositionOfAnswer, AnswerPlaceDelaySeconds);
}

void FillInBlankPaper::ChangePositionOfAnswer() {
    // Shown before the checks below, so a question without a blank still shows its answer, with
    // the pivot left where it was.
    if (Answer) Answer->object().Show();
    if (!Question || Question->text.empty()) return;
    underscoreIndex = FirstBlank(Question->text);
    if (underscoreIndex < 0) return;
    // The index comes from the text, so it is checked against what the widget laid out before its
    // corner is asked for.
    if (underscoreIndex >= Question->CharacterCount() || !Question->CharacterVisible(underscoreIndex)) return;
    if (AnswerPivot) AnswerPivot->SetPosition(Question->CharacterWorldCorner(underscoreIndex));
}

// --- Drawing and picture naming ---

void DrawingPaper::SetData(std::shared_ptr<const Picture> drawing, const std::string& task) {
    ShowPaperPicture(SpriteRenderer, std::move(drawing));
    SetText(Question, task);
}

void GuessTheImage::SetData(std::shared_ptr<const Picture> picture, const std::string& answer) {
    ShowPaperPicture(SpriteRenderer, std::move(picture));
    SetText(Answer, answer);
}

// --- Labelled diagram ---

std::vector<std::string> LabelingPaper::SplitLabels(const std::string& labels) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        // Empty parts are kept so that later labels hold their places: "a::c" gives "a", "" and
        // "c", and an empty text gives one empty part.
        std::size_t colon = labels.find(':', from);
        parts.push_back(labels.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) return parts;
        from = colon + 1;
    }
}

bool LabelingPaper::SetData(const std::string& templateName, const std::string& labels) {
    // The old diagram goes before the template is looked up, so a failure leaves prefabObj empty
    // rather than showing the last paper's diagram.
    if (prefabObj) prefabObj->object().Destroy();
    prefabObj.Reset();
    if (!world().HasTemplate(templateName)) {
        spdlog::error("Paper checking: no diagram template \"{}\"; register it with the paper pictures", templateName);
        return false;
    }
    Object* diagram = world().Instantiate(templateName, &object());
    LabelObject* label = diagram ? diagram->GetInChildren<LabelObject>(true) : nullptr;
    if (!label) {
        spdlog::error("Paper checking: the diagram template \"{}\" has no labels", templateName);
        // Without labels the new diagram is of no use, and prefabObj does not hold it yet, so it
        // is destroyed here.
        if (diagram) diagram->Destroy();
        return false;
    }
    prefabObj = label;
    std::vector<std::string> parts = SplitLabels(labels);
    // Goes by the diagram's labels, so parts beyond them are dropped.
    for (std::size_t i = 0; i < label->Labels.size(); ++i)
        SetText(label->Labels[i], i < parts.size() ? parts[i] : std::string());
    return true;
}

} // namespace hr

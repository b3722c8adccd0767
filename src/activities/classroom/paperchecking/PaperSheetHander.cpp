#include "activities/classroom/paperchecking/PaperSheetHander.h"

#include "activities/classroom/paperchecking/PaperViews.h"
#include "engine/scene/Object.h"

namespace hr {
namespace {

template <typename T>
void SetShown(const Ref<T>& view, bool shown) {
    if (view) view->object().SetActive(shown);
}

} // namespace

void PaperSheetHander::HideAllPapers() {
    SetShown(FillInBlankPaper, false);
    SetShown(DrawingPaper, false);
    SetShown(GuessTheImage, false);
    SetShown(LabelingPaper, false);
}

// The fill-in and labelling views are shown before their data is set, so that the question is laid
// out in a live view and a diagram is built under a shown parent.
void PaperSheetHander::SetFillInBlankPaperData(std::shared_ptr<const Picture> picture, const std::string& question,
                                               const std::string& answer) {
    HideAllPapers();
    SetShown(FillInBlankPaper, true);
    if (FillInBlankPaper) FillInBlankPaper->SetData(std::move(picture), question, answer);
}

void PaperSheetHander::SetDrawingPaperData(std::shared_ptr<const Picture> drawing, const std::string& text) {
    HideAllPapers();
    if (DrawingPaper) DrawingPaper->SetData(std::move(drawing), text);
    SetShown(DrawingPaper, true);
}

void PaperSheetHander::SetGuessTheImagePaperData(std::shared_ptr<const Picture> picture, const std::string& text) {
    HideAllPapers();
    if (GuessTheImage) GuessTheImage->SetData(std::move(picture), text);
    SetShown(GuessTheImage, true);
}

bool PaperSheetHander::SetLabelingPaperData(const std::string& templateName, const std::string& labels) {
    HideAllPapers();
    SetShown(LabelingPaper, true);
    return LabelingPaper && LabelingPaper->SetData(templateName, labels);
}

} // namespace hr

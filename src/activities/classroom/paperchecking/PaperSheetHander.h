#pragma once

// The big sheet in front of the teacher: it shows the paper the front child handed in, in the one
// view its kind needs, with the others hidden.

#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class DrawingPaper;
class FillInBlankPaper;
class GuessTheImage;
class LabelingPaper;

class PaperSheetHander : public Component {
public:
    Ref<hr::FillInBlankPaper> FillInBlankPaper;
    Ref<hr::DrawingPaper> DrawingPaper;
    Ref<hr::GuessTheImage> GuessTheImage;
    Ref<hr::LabelingPaper> LabelingPaper;

    void SetFillInBlankPaperData(std::shared_ptr<const Picture> picture, const std::string& question,
                                 const std::string& answer);
    void SetDrawingPaperData(std::shared_ptr<const Picture> drawing, const std::string& text);
    void SetGuessTheImagePaperData(std::shared_ptr<const Picture> picture, const std::string& text);
    bool SetLabelingPaperData(const std::string& templateName, const std::string& labels);
    void HideAllPapers();
};

} // namespace hr

#pragma once

// The four kinds of paper a child hands in, each a view on the big sheet the teacher reads:
// - a fill-in-the-blank question with a picture, the child's answer written on the blank;
// - a drawing task ("Draw a cat") above the child's drawing;
// - a picture with the child's name for it;
// - a labelled diagram, built from its own template, with the child's labels.
// A view holds the widgets it fills; the sheet's holder shows one view at a time.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Image;
class Text;

// Shows a picture, or hides its image when there is none (an empty image would paint a plain box).
void ShowPaperPicture(const Ref<Image>& image, std::shared_ptr<const Picture> picture);

class FillInBlankPaper : public Component {
public:
    static constexpr float AnswerPlaceDelaySeconds = 0.1f;
    // The blank is drawn at least this many underscores wide, and wider for a long answer, so the
    // answer written on it never runs into the words after it.
    static constexpr int MinBlankWidth = 6;

    Ref<Image> SpriteRenderer;
    Ref<Text> Question;
    Ref<Text> Answer;
    // Carries the answer; moved onto the blank once the question is laid out.
    Ref<Transform> AnswerPivot;
    int underscoreIndex = -1;

    void SetData(std::shared_ptr<const Picture> picture, const std::string& question, const std::string& answer);
    // Puts the answer on the first blank of the question, when the question has one on show.
    void ChangePositionOfAnswer();

    // The question as the sheet prints it: its first blank widened to fit `answer`.
    static std::string WithWideBlank(const std::string& question, const std::string& answer);
};

class DrawingPaper : public Component {
public:
    Ref<Image> SpriteRenderer;
    Ref<Text> Question;

    void SetData(std::shared_ptr<const Picture> drawing, const std::string& task);
};

class GuessTheImage : public Component {
public:
    Ref<Image> SpriteRenderer;
    Ref<Text> Answer;

    void SetData(std::shared_ptr<const Picture> picture, const std::string& answer);
};

// The labels of one diagram, in the order the content lists them.
class LabelObject : public Component {
public:
    std::vector<Ref<Text>> Labels;
};

class LabelingPaper : public Component {
public:
    Ref<LabelObject> prefabObj;

    // Replaces the diagram with the template `templateName` and writes the labels (":"-separated) on
    // it in order. False, with the reason logged, when there is no such template; a diagram with
    // more labels than the text has parts leaves the rest blank.
    bool SetData(const std::string& templateName, const std::string& labels);

    static std::vector<std::string> SplitLabels(const std::string& labels);
};

} // namespace hr

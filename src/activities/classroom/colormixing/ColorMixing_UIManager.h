#pragma once

// The board and the teacher's tick and cross. The board asks for a colour ("Make Purple Color"); once
// the student has poured its second bottle the tick and the cross appear, and the teacher's press is
// judged against what the student made: a tick on the asked colour or a cross on any other is a right
// marking. Each marking shows the right or wrong mark, moves the class progress bar and tells the
// activity and the students; the next turn clears the marks and asks a new colour.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Button;
class ColorMixingActivity;
class ColorQuestionListSO;
class Object;
class TeacherScore;
class Text;

class ColorMixing_UIManager : public Component {
public:
    // The board's question, by index into the question list; shared with the students.
    static inline int colorToBeMade = 0;
    // The lower-case name of the colour the current student made.
    static inline std::string colorMadeName;

    Ref<Button> rightBtn, wrongBtn;
    Ref<Text> titleText;
    // The board's background; showing it plays the board's title animation.
    Ref<Object> bgText;
    Ref<Object> wrongRightParent;
    // Shown after a marking: whether the teacher's marking was right, not which button was pressed.
    Ref<Object> wrongMarking, correctMarking;
    std::shared_ptr<TeacherScore> teacherScore;
    std::shared_ptr<ColorQuestionListSO> colorQuestion;
    Ref<ColorMixingActivity> mixingActivity;

    int ActivityScore() const { return activityScore; }
    int UniqueNumber() const { return uniqueNumber; }

    void RandomQuestion();
    void EnableTheAnswers();
    void OnPress_Right();
    void OnPress_Wrong();
    void CorrectMarking();
    void WrongMarking();
    void ResetTheUI();
    void ActiveDeactiveObj();
    // The end of the board's title animation.
    void OnTextAnimationCompleted();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    bool MixIsRight() const;

    int activityScore = 0;
    int uniqueNumber = 0;
};

} // namespace hr

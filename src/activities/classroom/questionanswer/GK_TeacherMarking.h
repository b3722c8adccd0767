#pragma once

// The question-and-answer lesson's marking panel: Correct or Wrong on the answer just given. The
// verdict is compared with the truth, the student reacts, and the next question follows; the last
// marking adds the right markings to the teacher score, sets the result score and closes the lesson.

#include <memory>

#include "activities/classroom/common/TeacherMarking.h"
#include "core/ContentTables.h"
#include "core/CurrencyManager.h"
#include "core/DBVariables.h"
#include "core/Variables.h"

namespace hr {

class QA_ActivityManager;
class TutorialQAActivity;

class GK_TeacherMarking : public TeacherMarking {
public:
    // From a verdict to the student's reaction, and from it to the next question, seconds.
    static constexpr float ReactionDelay = 0.5f;
    static constexpr float NextQuestionDelay = 2.5f;

    std::shared_ptr<Int> CurrentQuestionIndex, StudentAnswerIndex;
    Ref<QA_ActivityManager> qaActivityManager;
    Ref<Object> CorrectMarkingUi, WrongMarkingUi;
    std::shared_ptr<hr::TeacherScore> TeacherScore;
    std::shared_ptr<Int> ActivityResultScore;
    std::shared_ptr<DBBool> IsTutorialShown;
    Ref<hr::TutorialQAActivity> TutorialQAActivity;
    int noOfquestionAsk = 3;

    bool isStudentAnswerCorrect = false;
    int totalMarkingCount = 0, correctMarking = 0, wrongMarking = 0;
    std::shared_ptr<const hr::QuestionMeta> QuestionMeta;

    void OnCorrectButtonPressed() override;
    void OnWrongButtonPressed() override;
    // Lets another hand-raiser answer the same question.
    void NextStudentTurnButSameQuestion();
    void DisableMarkingUi();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool TutorialRunning() const { return IsTutorialShown && !IsTutorialShown->GetValue(); }
    void ShowButtons(bool shown);
    void ShowHappyKid();
    void ShowSadKid();
    void ShowAngryKid();
    void HandleQuestionFlow();
    void CheckActivityFinish();

    bool finished_ = false;
};

} // namespace hr

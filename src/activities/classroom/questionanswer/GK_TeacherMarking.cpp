/*
 * Runs the marking panel of the question-and-answer lesson. Enabling it works out whether the
 * student's answer is right; a button press then compares the teacher's verdict with that, counts
 * and records the marking, and schedules the student's reaction and the next step. That step hides
 * the panel and either asks another question or closes the lesson. The counts carry over from one
 * opening of the panel to the next, since they are what tells it when the last question is done.
 */
#include "activities/classroom/questionanswer/GK_TeacherMarking.h"

#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "activities/classroom/questionanswer/QA_ActivityManager.h"
#include "activities/classroom/questionanswer/TutorialQAActivity.h"
#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace hr {

void GK_TeacherMarking::OnEnabled() {
    if (CorrectBtn) CorrectBtn->onClick.Add<TeacherMarking>(this, &TeacherMarking::OnCorrectButtonPressed);
    if (WrongBtn) WrongBtn->onClick.Add<TeacherMarking>(this, &TeacherMarking::OnWrongButtonPressed);
    if (qaActivityManager) QuestionMeta = qaActivityManager->QuestionMeta;
    // Stays false when the question or the given index is missing or out of range, so such an
    // answer counts as wrong.
    isStudentAnswerCorrect = false;
    if (QuestionMeta && CurrentQuestionIndex && StudentAnswerIndex)
        if (const QuestionInfo* q = QuestionMeta->GetQuestionDataByIndex(CurrentQuestionIndex->GetValue())) {
            const int given = StudentAnswerIndex->GetValue();
            if (!q->Answers.empty() && given >= 0 && given < static_cast<int>(q->Answers.size()))
                isStudentAnswerCorrect = q->Answers[0] == q->Answers[std::size_t(given)];
        }
    if (TutorialRunning() && TutorialQAActivity) TutorialQAActivity->SetQuestionResult(isStudentAnswerCorrect);
    ShowButtons(true);
}

void GK_TeacherMarking::OnDisabled() {
    // Names the same type and method as the Add, so that the binding is taken off and the next
    // opening does not add a second one.
    if (CorrectBtn) CorrectBtn->onClick.Remove<TeacherMarking>(this, &TeacherMarking::OnCorrectButtonPressed);
    if (WrongBtn) WrongBtn->onClick.Remove<TeacherMarking>(this, &TeacherMarking::OnWrongButtonPressed);
}

void GK_TeacherMarking::ShowButtons(bool shown) {
    if (CorrectBtn) CorrectBtn->object().SetActive(shown);
    if (WrongBtn) WrongBtn->object().SetActive(shown);
}

void GK_TeacherMarking::OnCorrectButtonPressed() {
    if (TutorialRunning() && TutorialQAActivity) TutorialQAActivity->DisableHand();
    GameEvent::OnTeacherMarkingInvoke();
    // Hidden at once, because the panel itself stays up until NextQuestionDelay has passed and
    // another press would count a second marking.
    ShowButtons(false);
    TeacherMarking::OnCorrectButtonPressed();
    ++totalMarkingCount;
    if (isStudentAnswerCorrect) {
        SoundManager::InvokePlaySound("MarkCorrect1");
        ++correctMarking;
    } else {
        SoundManager::InvokePlaySound("MarkInCorrect");
        ++wrongMarking;
    }
    // The count has already gone up, so the first marking is stored at index 0. The value says
    // whether the marking was good, which for a "right" stamp is the same as the answer being
    // right.
    if (qaActivityManager) qaActivityManager->AddStudentResult(totalMarkingCount - 1, isStudentAnswerCorrect);
    // The student is happy to be marked right even when the answer was wrong.
    Invoke(&GK_TeacherMarking::ShowHappyKid, ReactionDelay);
    Invoke(&GK_TeacherMarking::HandleQuestionFlow, NextQuestionDelay);
}

void GK_TeacherMarking::OnWrongButtonPressed() {
    if (TutorialRunning() && TutorialQAActivity) TutorialQAActivity->DisableHand();
    GameEvent::OnTeacherMarkingInvoke();
    ShowButtons(false);
    ++totalMarkingCount;
    if (isStudentAnswerCorrect) {
        SoundManager::InvokePlaySound("MarkInCorrect");
        // A right answer marked wrong makes the student angry; one that really was wrong only
        // makes it sad.
        Invoke(&GK_TeacherMarking::ShowAngryKid, ReactionDelay);
        ++wrongMarking;
    } else {
        SoundManager::InvokePlaySound("MarkCorrect1");
        Invoke(&GK_TeacherMarking::ShowSadKid, ReactionDelay);
        ++correctMarking;
    }
    GK_GameEvent::InvokeHappyParticles();
    // Negated, because marking wrong is good just when the answer was wrong.
    if (qaActivityManager) qaActivityManager->AddStudentResult(totalMarkingCount - 1, !isStudentAnswerCorrect);
    Invoke(&GK_TeacherMarking::HandleQuestionFlow, NextQuestionDelay);
    TeacherMarking::OnWrongButtonPressed();
}

void GK_TeacherMarking::ShowHappyKid() {
    GK_GameEvent::InvokeHappyKid(true);
}

void GK_TeacherMarking::ShowSadKid() {
    GK_GameEvent::InvokeHappyKid(false);
}

void GK_TeacherMarking::ShowAngryKid() {
    GK_GameEvent::InvokeAngryKid();
}

void GK_TeacherMarking::HandleQuestionFlow() {
    // The last marking is followed by the lesson's end, not by another question.
    if (totalMarkingCount < noOfquestionAsk) {
        GK_GameEvent::InvokeShowNextQuestion();
        GK_GameEvent::InvokeStudentColliders(true);
    }
    object().Hide();
    // Comes after the next question has been raised and the panel hidden, and relies on the call
    // still running once the object is hidden.
    Invoke(&GK_TeacherMarking::CheckActivityFinish, 0);
}

void GK_TeacherMarking::CheckActivityFinish() {
    // The flag lets the end run once only; a second pass would add the score to TeacherScore
    // again.
    if (totalMarkingCount >= noOfquestionAsk && !finished_) {
        finished_ = true;
        if (TeacherScore) TeacherScore->AddScore(correctMarking);
        if (ActivityResultScore) ActivityResultScore->SetValue(correctMarking);
        // A visit that showed the tutorial has taught it.
        if (TutorialRunning() && TutorialQAActivity) TutorialQAActivity->SetTutorialComplete();
        GK_GameEvent::InvokeTeacherMarkingActivity();
    }
    // Raised after every marking: hands go up while questions remain and down after the last.
    GK_GameEvent::InvokeHandsRaise(totalMarkingCount < noOfquestionAsk);
}

void GK_TeacherMarking::NextStudentTurnButSameQuestion() {
    // The counts are left alone, so passing the question to another student does not use up one of
    // the lesson's markings.
    GK_GameEvent::InvokeOnAskOtherStudent();
    GK_GameEvent::InvokeStudentColliders(true);
    object().Hide();
}

void GK_TeacherMarking::DisableMarkingUi() {
    if (CorrectMarkingUi) CorrectMarkingUi->Hide();
    if (WrongMarkingUi) WrongMarkingUi->Hide();
}

} // namespace hr

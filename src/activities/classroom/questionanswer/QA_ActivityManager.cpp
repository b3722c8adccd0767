/*
 * Runs the lesson from question to question over the GK_GameEvent hub. A question is drawn from
 * the bank, its index goes into a shared Int, and a short routine then picks the hand raisers and
 * asks for the students' colliders to be switched on. After that, events drive it: they come back
 * here as sitting down, a reaction, the next question or the finish. The bank has to be chosen in
 * OnCreated, because StudentManager copies it when it starts.
 */
#include "activities/classroom/questionanswer/QA_ActivityManager.h"

#include <algorithm>
#include <numeric>

#include <spdlog/spdlog.h>

#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "activities/classroom/questionanswer/StudentAction.h"
#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"
#include "engine/ui/Text.h"

namespace hr {

// A Fisher-Yates shuffle from the last slot down; the upper bound of Range is exclusive. For n =
// 3, slot 2 swaps with one of slots 0 to 2, then slot 1 with slot 0 or 1. Zero or a negative n
// gives an empty list.
std::vector<int> QA_ActivityManager::ShuffledIndices(int n) {
    std::vector<int> indices(std::size_t(std::max(n, 0)));
    std::iota(indices.begin(), indices.end(), 0);
    for (int m = n; m >= 2; --m) std::swap(indices[std::size_t(m - 1)], indices[std::size_t(Random::Range(0, m))]);
    return indices;
}

// Entry 0 is the right answer and any entry may be empty: {a, empty, c} can be asked, {a} and
// {empty, b} can't.
bool QA_ActivityManager::CanBeAsked(const QuestionInfo& question) {
    if (question.Answers.empty() || !question.Answers[0]) return false;
    for (std::size_t i = 1; i < question.Answers.size(); ++i)
        if (question.Answers[i]) return true;
    return false;
}

// --- Lifetime ---

void QA_ActivityManager::OnCreated() {
    Subscribe(true);
    const std::string name = NameClass ? NameClass->GetValue() : std::string();
    std::size_t entry = 0;
    if (name == NameOf(ClassName::Science))
        entry = 0;
    else if (name == NameOf(ClassName::Art))
        entry = 1;
    else if (name == NameOf(ClassName::Math))
        entry = 2;
    else if (name == NameOf(ClassName::History))
        entry = 3;
    else
        spdlog::warn("No question data found for the class \"{}\"; asking the first bank's questions", name);
    // A list too short for the entry leaves the bank null; SelectRandomQuestion then counts zero
    // questions and returns.
    QuestionMeta = entry < QuestionMetaList.size() ? QuestionMetaList[entry] : nullptr;
    if (!QuestionMeta) spdlog::error("No question bank for the class \"{}\": the lesson asks nothing", name);
    ActivityStarted();
}

void QA_ActivityManager::OnDestroyed() {
    Subscribe(false);
}

void QA_ActivityManager::Subscribe(bool add) {
    using E = GK_GameEvent;
    using M = QA_ActivityManager;
    if (add) {
        E::HandsRaise.Add(this, &M::HandRaiseDown);
        E::TeacherMarkingActivityFinish.Add(this, &M::ActivityComplete);
        E::HappyKid.Add(this, &M::KidHappyAnimation);
        E::AngryKid.Add(this, &M::KidAngryAnimation);
        E::ShowNextQuestion.Add(this, &M::SelectRandomQuestion);
    } else {
        E::HandsRaise.Remove(this, &M::HandRaiseDown);
        E::TeacherMarkingActivityFinish.Remove(this, &M::ActivityComplete);
        E::HappyKid.Remove(this, &M::KidHappyAnimation);
        E::AngryKid.Remove(this, &M::KidAngryAnimation);
        E::ShowNextQuestion.Remove(this, &M::SelectRandomQuestion);
    }
}

void QA_ActivityManager::OnStarted() {
    // The 3 equals the default noOfquestionAsk of GK_TeacherMarking, which is a separate number,
    // so a change of lesson length has to touch both.
    GameEvent::totalTasksInvoke(3);
    if (classData && studentParent)
        classData->SetTotalNoOfStudent(static_cast<int>(studentParent->object().Children().size()));
    Invoke(&QA_ActivityManager::OnAskTheQuestionImageClick, FirstQuestionDelay);
    SoundManager::InvokePlaySound("BgMain");
}

void QA_ActivityManager::OnAskTheQuestionImageClick() {
    AllStudents.clear();
    if (studentParent)
        for (StudentAction* student : studentParent->object().GetAllInChildren<StudentAction>())
            AllStudents.push_back(*student);
    SelectRandomQuestion();
}

// --- Questions ---

void QA_ActivityManager::SelectRandomQuestion() {
    const int count = QuestionMeta ? static_cast<int>(QuestionMeta->QuestionsData.size()) : 0;
    // Drawing only among the open questions needs no retry. With five askable questions and 1 and
    // 3 already asked, open is {0, 2, 4}, and a drawn position 2 asks question 4.
    std::vector<int> open;
    for (int i = 0; i < count; ++i)
        if (!askedQuestions.contains(i) && CanBeAsked(QuestionMeta->QuestionsData[std::size_t(i)])) open.push_back(i);
    if (open.empty()) {
        spdlog::info("All questions have been asked!");
        return;
    }
    const int index = open[std::size_t(Random::Range(0, static_cast<int>(open.size())))];
    askedQuestions.insert(index);
    SoundManager::InvokePlaySound("AsktheQuestion");
    if (questionText) questionText->text = QuestionMeta->QuestionsData[std::size_t(index)].QuestionText;
    if (questionContainer) questionContainer->Show();
    if (CurrentQuestionIndex) CurrentQuestionIndex->SetValue(index);
    Run(RaiseHands());
}

Routine QA_ActivityManager::RaiseHands() {
    // Students handle ShowNextQuestion too, by sitting down and clearing CanHandRaise. The wait
    // lets them finish first; without it, a student reached after this manager would lose the hand
    // it had just raised.
    co_await Seconds(HandRaiseDelay);
    studentIndices = ShuffledIndices(studentParent ? static_cast<int>(studentParent->object().Children().size()) : 0);
    ChooseHandRaisers();
    GK_GameEvent::InvokeStudentColliders(true);
}

void QA_ActivityManager::ChooseHandRaisers() {
    HandRaiseStudents.clear();
    const int h = classData ? classData->GetNoOfStudentWhoAnswered() : 0;
    // An index without a student is skipped and not replaced, so fewer than h hands may go up.
    // With h = 3 and the order {4, 0, 2, 1, 3}, students 4, 0 and 2 raise theirs.
    for (int i = 0; i < h && i < static_cast<int>(studentIndices.size()); ++i) {
        const int at = studentIndices[std::size_t(i)];
        if (at >= static_cast<int>(AllStudents.size()) || !AllStudents[std::size_t(at)]) continue;
        StudentAction& student = *AllStudents[std::size_t(at)];
        HandRaiseStudents.push_back(student);
        student.CanHandRaise = true;
        student.RaiseHand();
    }
    // The list is already in random order, so taking the knowing students from its front needs no
    // second draw, and they can't outnumber the raised hands.
    const int knowing = classData ? classData->GetNoOfStudentWhoKnowCorrectAnswer() : 0;
    for (int i = 0; i < knowing && i < static_cast<int>(HandRaiseStudents.size()); ++i)
        if (HandRaiseStudents[std::size_t(i)]) HandRaiseStudents[std::size_t(i)]->CanGiveCorrectAnswer = true;
}

// --- Results ---

void QA_ActivityManager::AddStudentResult(int index, bool isCorrect) {
    // Rows are appended as answers are given, so the index counts answers from 0, not seats; one
    // outside the list is ignored.
    if (index < 0 || index >= static_cast<int>(studentResults.size())) return;
    studentResults[std::size_t(index)] = {studentResults[std::size_t(index)].studentImage, isCorrect};
}

void QA_ActivityManager::AddStudentResult(std::shared_ptr<const Picture> image, bool isCorrect) {
    studentResults.push_back({std::move(image), isCorrect});
}

// --- Reactions ---

void QA_ActivityManager::HandRaiseDown(bool status) {
    // With true, those still allowed to answer raise their hands and the others sit; with false
    // everyone sits. The selected student is exempt from sitting, so it stays on its feet while it
    // answers.
    for (const Ref<StudentAction>& student : HandRaiseStudents) {
        if (!student) continue;
        if (status && student->CanHandRaise)
            student->RaiseHand();
        else if (!student->isStdSelected())
            student->Sit();
    }
}

void QA_ActivityManager::KidHappyAnimation(bool status) {
    for (const Ref<StudentAction>& student : HandRaiseStudents)
        if (student && student->isStdSelected()) {
            // False is a reaction of its own, Sad, and not the absence of one.
            status ? student->Happy() : student->Sad();
            return;
        }
}

void QA_ActivityManager::KidAngryAnimation() {
    for (const Ref<StudentAction>& student : HandRaiseStudents)
        if (student && student->isStdSelected()) student->Angry();
}

// --- The end ---

void QA_ActivityManager::ActivityComplete() {
    // Once a visit, however often the finish is raised.
    if (completing_) return;
    completing_ = true;
    Run(CompletionSequence());
}

Routine QA_ActivityManager::CompletionSequence() {
    if (activityCompleted) activityCompleted->Show();
    for (std::size_t i = 0; i < ObjOffOnCompletionPanel.size(); i += 2)
        if (ObjOffOnCompletionPanel[i]) ObjOffOnCompletionPanel[i]->Hide();
    co_await Seconds(CompletionDelay);
    GameEvent::InvokeCompletionPopup(true);
    ActivityCompleted();
    GameEvent::InvokeActivityComplete(studentResults);
}

} // namespace hr

#pragma once

// The question-and-answer lesson. The teacher asks a question from the visited class's bank; a few
// students raise their hands (some of them know the answer); the player taps one, who stands and
// answers in a close-up; the marking panel judges it. Three markings close the lesson.
//
//     auto& lesson = root.Add<QA_ActivityManager>();
//     lesson.QuestionMetaList = {science, art, math, gk};   // by class: Science, Art, Math, History
//     lesson.studentParent = seating.students->transform();
//     ...

#include <memory>
#include <set>
#include <vector>

#include "activities/classroom/questionanswer/ClassData.h"
#include "core/ActivityManager.h"
#include "core/ContentTables.h"
#include "core/DBVariables.h"
#include "core/GameTypes.h"
#include "core/Variables.h"
#include "engine/scene/Ref.h"
#include "engine/timing/Routine.h"

namespace hr {

class StudentAction;
class Text;
class Transform;

class QA_ActivityManager : public ActivityManager {
public:
    // How long after a question the hands go up, seconds.
    static constexpr float HandRaiseDelay = 0.2f;
    // How long after the lesson starts the first question comes.
    static constexpr float FirstQuestionDelay = 1.0f;
    // How long the completion view shows before the panel is asked for.
    static constexpr float CompletionDelay = 1.25f;

    Ref<Text> questionText;
    Ref<Object> questionContainer;
    // The bank of this visit, chosen when the lesson is made.
    std::shared_ptr<const hr::QuestionMeta> QuestionMeta;
    // Science, Art, Math, History (any other class uses the first).
    std::vector<std::shared_ptr<const hr::QuestionMeta>> QuestionMetaList;
    // Its direct children are the seated students.
    Ref<Transform> studentParent;
    std::shared_ptr<hr::ClassData> classData;
    std::shared_ptr<String> NameClass;
    std::shared_ptr<Int> CurrentQuestionIndex;
    std::shared_ptr<DBBool> IsTutorialShown;
    Ref<Object> activityCompleted;
    // The close-up of the answering student; it looks at the student's head.
    Ref<Object> StudentCamera;
    // Every second entry (the first, third, ...) is hidden by the completion view.
    std::vector<Ref<Object>> ObjOffOnCompletionPanel;

    bool FirstStudentAnswer = true;
    bool firstClickDone = false;
    std::set<int> askedQuestions;
    std::vector<int> studentIndices;
    std::vector<Ref<StudentAction>> AllStudents;
    std::vector<Ref<StudentAction>> HandRaiseStudents;
    StudentResults studentResults;

    const hr::QuestionMeta* GetCurrentQuestionMeta() const { return QuestionMeta.get(); }
    bool TutorialRunning() const { return IsTutorialShown && !IsTutorialShown->GetValue(); }

    // Tells the progress bar the three markings to come and counts the class's students; at the start.
    void SetData();
    // Asks a question not yet asked in this visit; with none left it asks nothing.
    void SelectRandomQuestion();
    // Replaces row `index` with the same picture and this verdict.
    void AddStudentResult(int index, bool isCorrect);
    // Appends a row.
    void AddStudentResult(std::shared_ptr<const Picture> image, bool isCorrect);

    // The order 0 .. n - 1, shuffled.
    static std::vector<int> ShuffledIndices(int n);
    // Whether a question can be asked: it has its right answer and at least one wrong one.
    static bool CanBeAsked(const QuestionInfo& question);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Subscribe(bool add);
    void OnAskTheQuestionImageClick();
    Routine RaiseHands();
    void ChooseHandRaisers();

    void HandRaiseDown(bool status);
    void KidHappyAnimation(bool status);
    void KidAngryAnimation();
    void ActivityComplete();
    Routine CompletionSequence();

    bool completing_ = false;
};

} // namespace hr

#pragma once

// The paper-checking lesson. The children queue at the teacher's desk, each with a paper of the class
// being visited: a blank to fill in, a drawing, a picture to name or a diagram to label. The front
// child's paper fills the sheet; the player stamps it right or wrong. The child reacts and walks off,
// the next paper comes up and the queue steps forward. Each paper's answer is right by chance (one in
// two for a diagram, one in four otherwise), so the player has to look. When the queue is empty the
// good markings are the result score and the lesson closes through the completion panel.
//
// The marking buttons are shown only while the queue stands still, so a press never lands while the
// children are stepping up.

#include <memory>
#include <vector>

#include "activities/classroom/paperchecking/StudentPaperChecking.h"
#include "activities/classroom/paperchecking/TeacherMarkingData.h"
#include "core/ActivityManager.h"
#include "core/ContentTables.h"
#include "core/GameTypes.h"
#include "core/Variables.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class ArrangeStudentInClass;
class Button;
class Object;
class PaperSheetHander;
class StudentPaperChecking;
class Transform;

class PaperCheckingActivityManager : public ActivityManager {
public:
    static constexpr float CollectionDelaySeconds = 0.3f;
    static constexpr float QueueStepGapSeconds = 0.3f;
    static constexpr float NextPaperSeconds = 1.2f;
    static constexpr float QueueMovesSeconds = 3.0f;
    static constexpr float ShakeSeconds = 0.5f;
    static constexpr float TickDelaySeconds = 0.5f;
    static constexpr float CrossDelaySeconds = 0.7f;
    static constexpr float MarkPopSeconds = 0.2f;
    static constexpr float MarkShownSeconds = 1.0f;
    static constexpr float BadMarkingPopSeconds = 0.5f;
    static constexpr float BadMarkingShownSeconds = 2.0f;
    static constexpr float CompletionDelaySeconds = 1.25f;
    // From the end of the queue to the end view: the last child marked reaches the line and turns to
    // watch first, so the end view shows the whole line facing it.
    static constexpr float LeaverSettleSeconds = StudentPaperChecking::ReactionSeconds +
                                                 2 * StudentPaperChecking::TurnSeconds +
                                                 StudentPaperChecking::WalkOffSeconds - QueueMovesSeconds;

    std::vector<Ref<StudentPaperChecking>> AllStudent;
    Ref<hr::ArrangeStudentInClass> ArrangeStudentInClass;
    std::vector<std::shared_ptr<const PaperCheckingQuestions>> ClassQuestions;
    std::vector<QuestionsData> QuestionsInfo;
    std::vector<TeacherMarkingData> TeacherMarkingReport;
    StudentResults studentResults;
    std::shared_ptr<String> ClassName;
    std::shared_ptr<Int> ActivityResultScore;
    Ref<Animator> TeacherAnimator;
    Ref<Object> CompleteCamObj;
    Ref<Object> TableChair;
    Ref<Transform> BadMarkingObj;
    Ref<Transform> Tick, Cross;
    Ref<Object> NormalCam, ShakeCam;
    hr::ClassName CurrentClassName = hr::ClassName::Art;
    Ref<hr::PaperSheetHander> PaperSheetHander;
    Ref<Button> RightButton, WrongButton;
    int totalStudents = 0;
    bool activityCompleted = false;
    // How far apart the marked children come to stand once they have walked off.
    float LeaverSpacing = 0;

    // The first bank for the class, or null.
    const PaperCheckingQuestions* GetClassQuestions(hr::ClassName className) const;

    // Bound to the marking buttons.
    void OnClickRightBtn() { Mark(true); }
    void OnClickWrongBtn() { Mark(false); }
    // For template bindings: show the next paper and move the queue; leave; hand the results over.
    void OnClickStartButton();
    void OnClickCompleted();
    void OnActivityClose();

    // Whether the children are stepping up the queue now.
    bool QueueStepping() const { return queueStepping_; }

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    Routine StartActivity();
    void ShowPaperData();
    void StudentsMoveTowardsTeacher();
    Routine MoveQueue();
    void Mark(bool pressedRight);
    void SetButtons(bool shown);
    void EndShake();
    void HideBadMarking();
    void HideTick();
    void HideCross();
    void CalculateScore();
    Routine EndSequence();
    void LeaveWithoutPapers();

    bool queueStepping_ = false;
};

} // namespace hr

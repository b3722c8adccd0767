/*
 * Runs a marking session over a queue of children. StartActivity gathers them and draws the
 * papers, ShowPaperData puts up a paper and opens its entry in TeacherMarkingReport, and MoveQueue
 * walks the children forward and then shows the buttons. Mark completes the newest entry, sends
 * the front child away and sets timers for the next walk and paper, which closes the loop. When a
 * walk ends with AllStudent empty, the score is stored and EndSequence finishes the activity. A
 * paper must be shown before it is marked, as Mark judges the last entry.
 */
#include "activities/classroom/paperchecking/PaperCheckingActivityManager.h"

#include <spdlog/spdlog.h>

#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/paperchecking/PaperSheetHander.h"
#include "activities/classroom/paperchecking/StudentPaperChecking.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "world/SchoolKids.h"

namespace hr {
namespace {

// The scene references passed here are optional; an unset one is ignored.
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::shared_ptr<const Picture> StudentPicture(const StudentPaperChecking& student) {
    auto* sprite = student.object().GetInChildren<KidsSprite>(true);
    return sprite ? sprite->kidImage : nullptr;
}

} // namespace

const PaperCheckingQuestions* PaperCheckingActivityManager::GetClassQuestions(hr::ClassName className) const {
    // Empty slots are skipped and the first bank of the class wins; null tells the caller there is
    // none.
    for (const auto& bank : ClassQuestions)
        if (bank && bank->ClassName == className) return bank.get();
    return nullptr;
}

void PaperCheckingActivityManager::OnEnabled() {
    QuestionsInfo.clear();
    if (RightButton) RightButton->onClick.Add(this, &PaperCheckingActivityManager::OnClickRightBtn);
    if (WrongButton) WrongButton->onClick.Add(this, &PaperCheckingActivityManager::OnClickWrongBtn);
    SoundManager::InvokePlaySound("BgCheating");
    ActivityStarted();
}

void PaperCheckingActivityManager::OnDisabled() {
    if (RightButton) RightButton->onClick.Remove(this, &PaperCheckingActivityManager::OnClickRightBtn);
    if (WrongButton) WrongButton->onClick.Remove(this, &PaperCheckingActivityManager::OnClickWrongBtn);
    SoundManager::InvokeStopSound("BgCheating");
}

void PaperCheckingActivityManager::OnStarted() {
    // The buttons stay hidden until the first walk in MoveQueue ends, so no mark can be pressed
    // before a paper is up.
    SetButtons(false);
    Run(StartActivity());
}

Routine PaperCheckingActivityManager::StartActivity() {
    const std::string className = ClassName ? ClassName->GetValue() : std::string();
    std::optional<hr::ClassName> parsed = ParseClassName(className);
    if (!parsed)
        spdlog::error("Paper checking: \"{}\" is not a class name; the class's papers cannot be found", className);
    // Art merely fills CurrentClassName when the name is unknown. The bank lookup below goes by
    // parsed, so no Art papers appear in that case.
    CurrentClassName = parsed.value_or(hr::ClassName::Art);
    // spawnedStudents is read once, after this wait; a child spawned later does not join the
    // queue.
    co_await Seconds(CollectionDelaySeconds);

    if (ArrangeStudentInClass)
        for (const Ref<Object>& kid : ArrangeStudentInClass->spawnedStudents)
            if (auto* student = kid ? kid->GetInChildren<StudentPaperChecking>(true) : nullptr)
                AllStudent.push_back(student);
    totalStudents = static_cast<int>(AllStudent.size());

    const PaperCheckingQuestions* bank = parsed ? GetClassQuestions(*parsed) : nullptr;
    if (bank && ArrangeStudentInClass)
        QuestionsInfo = bank->GetRandomQuestions(ArrangeStudentInClass->numberOfStudentsToSpawn);
    // An unknown class name also ends here, but it was logged above, so neither message below
    // repeats it.
    if (QuestionsInfo.empty() || totalStudents == 0) {
        if (parsed && !bank)
            spdlog::error(
                "Paper checking: there is no paper bank for the {} class; add its section to the content file",
                className);
        else if (parsed)
            spdlog::error("Paper checking: the {} class has no papers or no children to check; leaving the class",
                          className);
        LeaveWithoutPapers();
        co_return;
    }
    GameEvent::totalTasksInvoke(totalStudents);
    // The paper goes up before the walk starts, so its report entry exists by the time the buttons
    // appear.
    ShowPaperData();
    StudentsMoveTowardsTeacher();
}

void PaperCheckingActivityManager::LeaveWithoutPapers() {
    SetButtons(false);
    if (PaperSheetHander) PaperSheetHander->HideAllPapers();
    GameEvent::OnClassExit();
}

void PaperCheckingActivityManager::ShowPaperData() {
    if (!QuestionsInfo.empty() && !QuestionsInfo.front().QuestionsInfo.empty() && PaperSheetHander) {
        const QuestionsData& group = QuestionsInfo.front();
        const hr::QuestionsInfo& q = *group.QuestionsInfo.front();
        const QuestionsType type = group.QuestionsType;
        // Range's upper bound is taken as exclusive, as the index into wrong below also requires.
        // A labeling paper is thus right one time in two, the other types one time in four.
        const bool right = Random::Range(0, type == QuestionsType::Labeling ? 2 : 4) == 1;
        std::string answer = q.Answer;
        if (!right) {
            if (type == QuestionsType::Labeling) {
                answer = q.Wrong1;
            } else {
                const std::string* wrong[] = {&q.Wrong1, &q.Wrong2, &q.Wrong3};
                answer = *wrong[Random::Range(0, 3)];
            }
        }
        // Records now whether the child's answer is right; the second value is a placeholder until
        // Mark stores the teacher's choice.
        TeacherMarkingReport.push_back({right, false});

        auto picture = [this](const std::string& path) -> std::shared_ptr<const Picture> {
            auto loaded = world().Load<Picture>(path);
            // A missing picture is logged and passed on as null, so the paper still appears with
            // its text.
            if (!loaded)
                spdlog::error("Paper checking: the picture \"{}\" is missing; the paper shows without it", path);
            return loaded;
        };
        switch (type) {
        case QuestionsType::FillInBlanks:
            PaperSheetHander->SetFillInBlankPaperData(picture("Vector2/" + q.SpriteName), q.Question, answer);
            break;
        case QuestionsType::Drawing:
            PaperSheetHander->SetDrawingPaperData(picture("Drawings/" + q.SpriteName), "Draw a " + answer);
            break;
        case QuestionsType::Labeling:
            PaperSheetHander->SetLabelingPaperData("LabelingPrefabs/" + q.SpriteName, answer);
            break;
        case QuestionsType::PictureName:
            PaperSheetHander->SetGuessTheImagePaperData(picture("Vector2/" + q.SpriteName), answer);
            break;
        case QuestionsType::MatchItems: spdlog::error("Paper checking: a matching paper cannot be shown"); break;
        }
        // The whole group is dropped although just its first question was used, so the next call
        // shows a different group.
        QuestionsInfo.erase(QuestionsInfo.begin());
    }
    // The timer set by the last mark also lands here, with the queue already empty, and clears the
    // desk.
    if (AllStudent.empty() && PaperSheetHander) PaperSheetHander->HideAllPapers();
}

void PaperCheckingActivityManager::StudentsMoveTowardsTeacher() {
    Run(MoveQueue());
}

Routine PaperCheckingActivityManager::MoveQueue() {
    // The buttons stay hidden while the children step up, and the walk goes over the queue as it stood
    // when the step began.
    SetButtons(false);
    // Mark ignores presses while this is set, so the queue is not shortened in the middle of a
    // walk.
    queueStepping_ = true;
    const std::vector<Ref<StudentPaperChecking>> queue = AllStudent;
    float lastStep = 0;
    for (const Ref<StudentPaperChecking>& student : queue) {
        if (!student) continue;
        student->StepForward();
        lastStep = student->StudentMoveDuration;
        co_await Seconds(QueueStepGapSeconds);
    }
    // Let the last child finish its step before the next paper can be marked.
    if (lastStep > QueueStepGapSeconds) co_await Seconds(lastStep - QueueStepGapSeconds);
    queueStepping_ = false;
    // An empty queue means the last child has been marked, so the score is stored before the
    // ending starts.
    if (!AllStudent.empty()) {
        SetButtons(true);
    } else {
        CalculateScore();
        Run(EndSequence());
        SetButtons(false);
    }
}

void PaperCheckingActivityManager::SetButtons(bool shown) {
    if (RightButton) RightButton->object().SetActive(shown);
    if (WrongButton) WrongButton->object().SetActive(shown);
}

void PaperCheckingActivityManager::Mark(bool pressedRight) {
    // Hiding comes before the checks so a second press cannot follow; MoveQueue brings the buttons
    // back while children remain.
    SetButtons(false);
    if (AllStudent.empty() || queueStepping_ || activityCompleted) return;
    if (TeacherMarkingReport.empty()) {
        spdlog::error("Paper checking: a marking came before any paper was shown");
        return;
    }
    StudentPaperChecking* front = AllStudent.front().Get();
    // The last entry belongs to the paper now on the desk, because ShowPaperData appends one per
    // paper.
    TeacherMarkingData& paper = TeacherMarkingReport.back();
    paper.TeacherMarkRight = pressedRight;
    // Asked after the teacher's choice is stored, since the entry held a placeholder until then.
    const bool goodMarking = paper.MarkingIsRight();

    if (!pressedRight) {
        SetShown(NormalCam, false);
        SetShown(ShakeCam, true);
        Invoke(&PaperCheckingActivityManager::EndShake, ShakeSeconds);
    }
    // A tick pleases the child even if the answer was wrong. A cross angers a child who was right
    // and saddens one who was wrong.
    KidReaction reaction = pressedRight                 ? KidReaction::Happy
                           : paper.StudentAnswerIsRight ? KidReaction::Angry
                                                        : KidReaction::Sad;
    if (front) {
        // The front child is still in the queue here, hence the - 1: with five children the first
        // leaver walks four spacings further and the last none.
        front->walkOnMetres = LeaverSpacing * float(AllStudent.size() - 1);
        front->StudentMoveAfterMarking(reaction);
    }
    // Both timers run after this method has returned, so they see the queue with the front child
    // already removed.
    Invoke(&PaperCheckingActivityManager::StudentsMoveTowardsTeacher, QueueMovesSeconds);
    Invoke(&PaperCheckingActivityManager::ShowPaperData, NextPaperSeconds);

    if (!goodMarking && BadMarkingObj) {
        // Starting from zero scale before it becomes visible lets the sign pop up from nothing,
        // also on repeated bad markings.
        BadMarkingObj->localScale = Vec3(0);
        BadMarkingObj->object().Show();
        Tween::Scale(BadMarkingObj, Vec3(1), BadMarkingPopSeconds).SetEase(Ease::OutBounce);
        Invoke(&PaperCheckingActivityManager::HideBadMarking, BadMarkingShownSeconds);
    }
    SoundManager::InvokePlaySound(goodMarking ? "GoodMarking" : "BadMarking");
    // One result is kept per marking, with a null picture if the child or its sprite is gone.
    studentResults.push_back({front ? StudentPicture(*front) : nullptr, goodMarking});
    GameEvent::OnTeacherMarkingInvoke();

    AllStudent.erase(AllStudent.begin());
    if (TeacherAnimator) {
        // Read after the erase, so an empty queue means that was the last child and the variant
        // without a shuffle plays.
        const char* trigger = pressedRight ? (AllStudent.empty() ? "RightWithOutShuffle" : "Right")
                                           : (AllStudent.empty() ? "WrongWithOutShuffle" : "Wrong");
        TeacherAnimator->SetTrigger(trigger);
    }
    Ref<Transform> mark = pressedRight ? Tick : Cross;
    if (mark) {
        // The pop grows from the scale the mark has now; HideTick and HideCross set it back to
        // zero for the next paper.
        Tween::Scale(mark, Vec3(1), MarkPopSeconds)
            .SetDelay(pressedRight ? TickDelaySeconds : CrossDelaySeconds)
            .SetEase(Ease::OutBounce);
        if (pressedRight)
            Invoke(&PaperCheckingActivityManager::HideTick, MarkShownSeconds);
        else
            Invoke(&PaperCheckingActivityManager::HideCross, MarkShownSeconds);
    }
}

void PaperCheckingActivityManager::EndShake() {
    SetShown(NormalCam, true);
    SetShown(ShakeCam, false);
}

void PaperCheckingActivityManager::HideBadMarking() {
    if (BadMarkingObj) BadMarkingObj->object().Hide();
}

void PaperCheckingActivityManager::HideTick() {
    if (!Tick) return;
    // The tweens are stopped before the reset, otherwise one still running would scale the tick up
    // again.
    Tween::KillAll(*Tick);
    Tick->localScale = Vec3(0);
}

void PaperCheckingActivityManager::HideCross() {
    if (!Cross) return;
    Tween::KillAll(*Cross);
    Cross->localScale = Vec3(0);
}

void PaperCheckingActivityManager::CalculateScore() {
    int score = 0;
    // The report can outgrow the class, as the timer after the last mark may add a paper that no
    // child hands in. Counting stops at totalStudents, and max keeps a negative total from turning
    // into a huge unsigned number.
    const std::size_t papers = std::min(TeacherMarkingReport.size(), std::size_t(std::max(totalStudents, 0)));
    for (std::size_t i = 0; i < papers; ++i) score += TeacherMarkingReport[i].MarkingIsRight() ? 1 : 0;
    if (ActivityResultScore) ActivityResultScore->SetValue(score);
}

Routine PaperCheckingActivityManager::EndSequence() {
    // More than one walk can end on an empty queue, for instance after OnClickStartButton; the
    // flag lets the ending run once.
    if (activityCompleted) co_return;
    activityCompleted = true;
    co_await Seconds(LeaverSettleSeconds);
    if (TeacherAnimator) TeacherAnimator->object().Hide();
    SetShown(CompleteCamObj, true);
    SetShown(TableChair, false);
    co_await Seconds(CompletionDelaySeconds);
    GameEvent::InvokeCompletionPopup(true);
    ActivityCompleted();
    GameEvent::InvokeActivityComplete(studentResults);
}

void PaperCheckingActivityManager::OnClickStartButton() {
    ShowPaperData();
    StudentsMoveTowardsTeacher();
}

void PaperCheckingActivityManager::OnClickCompleted() {
    GameEvent::OnClassExit();
}

void PaperCheckingActivityManager::OnActivityClose() {
    // Sends the results gathered so far, which may cover fewer children than the class or none at
    // all.
    GameEvent::InvokeActivityComplete(studentResults);
}

} // namespace hr

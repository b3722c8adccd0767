/*
 * Runs the queue of students from the first turn to the results. GetStudents fills the queue
 * shortly after the start and activates its front student; from then on the marking events drive
 * everything. Each marking adds a result row at once and starts two chained delays, after which
 * OnColorMixingCompleted drops the front student and activates the next. When the queue runs
 * empty, CamerMove shows the finished class and passes on the score and the rows. Index 0 must
 * stay the current student until the delays are over, because the result rows take their picture
 * from it.
 */
#include "activities/classroom/colormixing/ColorMixingActivity.h"

#include <spdlog/spdlog.h>

#include "activities/classroom/colormixing/AIController.h"
#include "activities/classroom/colormixing/CamerasHandlingColorMixing.h"
#include "activities/classroom/colormixing/ColorMixingEvents.h"
#include "activities/classroom/colormixing/ColorMixing_UIManager.h"
#include "activities/classroom/colormixing/PickingUpObject.h"
#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "core/GameEvent.h"
#include "core/SoundManager.h"
#include "core/Variables.h"
#include "engine/scene/Object.h"
#include "engine/timing/Time.h"
#include "world/SchoolKids.h"

namespace hr {

namespace {
AIController* ControllerOf(const Ref<Object>& student) {
    return student ? student->Get<AIController>() : nullptr;
}
} // namespace

void ColorMixingActivity::Subscribe(bool add) {
    using E = ColorMixingEvents;
    using A = ColorMixingActivity;
    if (add) {
        // Each marking event has two handlers, one that schedules the change of student and one
        // that records the row. The row still gets the marked student's picture, because the
        // removal comes only after the delays.
        E::CorrectMarkingColorMixing.Add(this, &A::RemovePlayerAndActivateAnotherAi);
        E::WrongMarkingColorMixing.Add(this, &A::RemovePlayerAndActivateAnotherAi);
        E::CorrectMarkingColorMixing.Add(this, &A::SetCorrectMarking);
        E::WrongMarkingColorMixing.Add(this, &A::SetWrongMarking);
    } else {
        E::CorrectMarkingColorMixing.Remove(this, &A::RemovePlayerAndActivateAnotherAi);
        E::WrongMarkingColorMixing.Remove(this, &A::RemovePlayerAndActivateAnotherAi);
        E::CorrectMarkingColorMixing.Remove(this, &A::SetCorrectMarking);
        E::WrongMarkingColorMixing.Remove(this, &A::SetWrongMarking);
    }
}

void ColorMixingActivity::OnEnabled() {
    instantiatedStudents.clear();
    // Every visit starts a turn from its first pick, even if the last visit was left between two.
    PickingUpObject::pickBottleCount = 0;
    Subscribe(true);
    ActivityStarted();
}

void ColorMixingActivity::OnDisabled() {
    Subscribe(false);
    SoundManager::InvokeStopSound("ColorMixing");
}

void ColorMixingActivity::OnStarted() {
    // The wait gives the class time to be spawned, since the list is read just once, in
    // GetStudents.
    Invoke(&ColorMixingActivity::GetStudents, CollectStudentsSeconds);
    SoundManager::InvokePlaySound("ColorMixing");
}

void ColorMixingActivity::GetStudents() {
    // The queue is the activity's own list, so taking students off it leaves spawnedStudents as it
    // was.
    if (arrangeStudentInClass) instantiatedStudents = arrangeStudentInClass->spawnedStudents;
    if (instantiatedStudents.empty()) {
        spdlog::error("The colour-mixing class has no students to take turns.");
        return;
    }
    const int lucky = Random::Range(0, int(instantiatedStudents.size()));
    // A drawn entry without an AIController is passed over, and then no student is sure of the
    // right pair.
    if (AIController* student = ControllerOf(instantiatedStudents[std::size_t(lucky)]))
        student->SetWillMixCorrectColor(true);
    ActiveStudents();
}

void ColorMixingActivity::ActiveStudents() {
    if (instantiatedStudents.empty()) return;
    if (AIController* student = ControllerOf(instantiatedStudents.front())) student->SetActive(true);
}

void ColorMixingActivity::RemovePlayerAndActivateAnotherAi() {
    // With 1.5 s here and 1 s in Delay, a marking at 10 s removes the student at 12.5 s, which
    // leaves time for the reaction to be seen.
    if (!instantiatedStudents.empty()) Invoke(&ColorMixingActivity::Delay, DelaySeconds);
}

void ColorMixingActivity::Delay() {
    Invoke(&ColorMixingActivity::OnColorMixingCompleted, NextTurnSeconds);
}

void ColorMixingActivity::OnColorMixingCompleted() {
    if (instantiatedStudents.empty()) return;
    // The reference is taken out before the erase, so the student can still be hidden once it has
    // left the queue.
    Ref<Object> marked = instantiatedStudents.front();
    instantiatedStudents.erase(instantiatedStudents.begin());
    if (marked) marked->Hide();
    if (instantiatedStudents.empty()) {
        // The last student ends the lesson here: no further turn is announced, so the board asks
        // no new colour.
        Run(CamerMove());
        return;
    }
    ActiveStudents();
    // This makes the board clear its marks and draw the next question. The new student reads that
    // question when it enters its picking state, not when it is activated.
    ColorMixingEvents::MixingColorCompletedInvoke();
}

std::shared_ptr<const Picture> ColorMixingActivity::FrontStudentPicture() const {
    // A missing student or sprite gives a null picture; the marking is still recorded as a row.
    if (instantiatedStudents.empty() || !instantiatedStudents.front()) return nullptr;
    const KidsSprite* sprite = instantiatedStudents.front()->GetInChildren<KidsSprite>();
    return sprite ? sprite->kidImage : nullptr;
}

void ColorMixingActivity::SetCorrectMarking() {
    AddStudentResult(FrontStudentPicture(), true);
}
void ColorMixingActivity::SetWrongMarking() {
    AddStudentResult(FrontStudentPicture(), false);
}

void ColorMixingActivity::AddStudentResult(std::shared_ptr<const Picture> picture, bool correct) {
    studentResults.push_back({std::move(picture), correct});
}

Routine ColorMixingActivity::CamerMove() {
    // The score is the number of right markings counted by the UI manager, stored before the
    // completion popup is asked for.
    if (ActivityResultScore && colorMixing_UIManager)
        ActivityResultScore->SetValue(colorMixing_UIManager->ActivityScore());
    if (camerasHandling && camerasHandling->StandCam()) camerasHandling->StandCam()->Hide();
    if (canvasUI) canvasUI->Hide();
    if (tableTeacher) tableTeacher->Hide();
    if (activityCompleted) activityCompleted->Show();
    co_await Seconds(CompletionViewSeconds);
    GameEvent::InvokeCompletionPopup(true);
    ActivityCompleted();
    GameEvent::InvokeActivityComplete(studentResults);
}

} // namespace hr

/*
 * Runs the lesson as a relay: Begin gathers the class, sets it writing and starts the first
 * cheater, and an event raised when a cheat is over makes StudentCheatingStart pick another. A
 * catch arrives in two steps, RemoveStudentFromList for the result and later ActivityClose for the
 * count. When the count meets the target, ending_ stops the relay and End reports the results.
 */
#include "activities/classroom/cheating/CheatingActivityManager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "activities/classroom/cheating/AimPointerController.h"
#include "activities/classroom/cheating/Shuffle.h"
#include "activities/classroom/cheating/StudentCheatingHandler.h"
#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"

namespace hr {

void CheatingActivityManager::OnEnabled() {
    GK_GameEvent::OnStudentCheatingStart.Add(this, &CheatingActivityManager::StudentCheatingStart);
    SoundManager::InvokePlaySound("BgCheating");
    ActivityStarted();
}

void CheatingActivityManager::OnDisabled() {
    GK_GameEvent::OnStudentCheatingStart.Remove(this, &CheatingActivityManager::StudentCheatingStart);
    SoundManager::InvokeStopSound("BgCheating");
}

void CheatingActivityManager::OnStarted() {
    Run(Begin());
}

Routine CheatingActivityManager::Begin() {
    GameEvent::totalTasksInvoke(TargetStudentsCount);
    co_await Seconds(CollectDelay);
    if (ArrangeStudentInClass) {
        int seat = 0;
        for (const Ref<Object>& student : ArrangeStudentInClass->spawnedStudents) {
            auto* handler = student ? student->Get<StudentCheatingHandler>() : nullptr;
            if (!handler) continue;
            // The first three seats lean to their right, every other to its left.
            handler->RightSideCheating = seat++ <= 2;
            AllStudent.push_back(*handler);
        }
    }
    Shuffle(AllStudent);
    // The loop waits between students while it walks the list, so AllStudent must not change until
    // it is done.
    for (const Ref<StudentCheatingHandler>& student : AllStudent) {
        if (!student) continue;
        student->StartDelayWriting();
        co_await Seconds(WritingStagger);
        // Checked again because the student may have gone during the wait. The seat has to be
        // recorded before the first cheat, which leans from it and returns to it.
        if (student) student->_initialPos = student->transform().localPosition;
    }
    co_await Seconds(FirstCheatDelay);
    StudentCheatingStart();
}

void CheatingActivityManager::StudentCheatingStart() {
    if (ending_) return;
    std::erase_if(AllStudent, [](const Ref<StudentCheatingHandler>& s) { return !s; });
    if (AllStudent.empty()) {
        spdlog::error("Class Students Count 0 ");
        return;
    }
    if (AimPointerController) AimPointerController->targetFOV = AimPointerController->normalFOV;
    // A student that got away with it stays in the list and can be picked again. The index relies
    // on Range leaving out its upper bound: with 5 students it runs from 0 to 4.
    AllStudent[std::size_t(Random::Range(0, static_cast<int>(AllStudent.size())))]->CheatingStart();
}

void CheatingActivityManager::RemoveStudentFromList(StudentCheatingHandler& student) {
    std::erase_if(AllStudent, [&](const Ref<StudentCheatingHandler>& s) { return s.Get() == &student; });
    studentResults.push_back({student.GetIcon(), true});
}

void CheatingActivityManager::ActivityClose() {
    studentCounter += 1;
    // With a target of 3, the third call gets past this line. It comes about 2.5 s after the
    // catch, while the caught student's sequence asks for another cheater at about 5 s, so ending_
    // is set by then and that request is dropped.
    if (static_cast<int>(studentCounter) != TargetStudentsCount || ending_) return;
    ending_ = true;
    if (ActivityResultScore) ActivityResultScore->SetValue(TargetStudentsCount);
    Run(End());
}

Routine CheatingActivityManager::End() {
    if (AimPointerController) AimPointerController->object().Hide();
    if (CompleteCamObj) CompleteCamObj->Show();
    if (TeacherTable) TeacherTable->Hide();
    if (ArrangeStudentInClass) ArrangeStudentInClass->object().Hide();
    co_await Seconds(CompletionDelay);
    GameEvent::InvokeCompletionPopup(true);
    ActivityCompleted();
    GameEvent::InvokeActivityComplete(studentResults);
}

} // namespace hr

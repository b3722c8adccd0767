/*
 * Connects the seated students to the lesson. It copies the bank from the activity manager at the
 * start, waits for the seating, then gives each student the same shared index objects, so a value
 * written by one holder is seen by the others. The colliders gathered in that pass are the ones
 * the StudentCollider event switches.
 */
#include "activities/classroom/questionanswer/StudentManager.h"

#include "activities/classroom/common/ArrangeStudentInClass.h"
#include "activities/classroom/questionanswer/GK_GameEvent.h"
#include "activities/classroom/questionanswer/QA_ActivityManager.h"
#include "activities/classroom/questionanswer/StudentAction.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace hr {

void StudentManager::OnCreated() {
    GK_GameEvent::StudentCollider.Add(this, &StudentManager::EnableDisableStudent);
}

void StudentManager::OnDestroyed() {
    GK_GameEvent::StudentCollider.Remove(this, &StudentManager::EnableDisableStudent);
}

void StudentManager::OnStarted() {
    if (ActivityManager) QuestionMeta = ActivityManager->QuestionMeta;
    Invoke(&StudentManager::AssignQuestionsToAllStudents, CollectDelay);
}

void StudentManager::AssignQuestionsToAllStudents() {
    if (!arrangeStudentInClass) return;
    // A copy taken once: students seated after this moment get no question values and their
    // colliders aren't switched.
    spawnedStudents = arrangeStudentInClass->spawnedStudents;
    studentsCollider.clear();
    for (const Ref<Object>& student : spawnedStudents) {
        if (!student) continue;
        if (auto* action = student->Get<StudentAction>()) {
            action->studentAnswerIndex = StudentAnswerIndex;
            action->questionMeta = QuestionMeta;
            action->currentQuestionIndex = CurrentQuestionIndex;
        }
        if (auto* body = student->GetInChildren<CapsuleCollider>(true)) studentsCollider.push_back(*body);
    }
}

void StudentManager::EnableDisableStudent(bool status) {
    // The list is empty until the students are collected, so an earlier call changes nothing.
    for (const Ref<CapsuleCollider>& body : studentsCollider)
        if (body) body->SetEnabled(status);
}

} // namespace hr

/*
 * Seats a class of students when the component starts. Enabling picks the starting value of the
 * shared costume cursor; starting then announces the seating and the class size, empties the
 * portrait record and places the students. Place handles one seat and returns null on failure,
 * which skips that seat or, at seat 0, ends the seating.
 */
#include "activities/classroom/common/ArrangeStudentInClass.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/GameEvent.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"

namespace hr {

void ArrangeStudentInClass::OnEnabled() {
    // Drawn before the seating places its students, so the first of them starts from a random
    // costume. A negative count is treated as 0.
    studentIndex = Random::Range(0, std::max(prefabCostumeCount, 0));
}

void ArrangeStudentInClass::OnStarted() {
    GameEvent::OnArrangeStudentsInvoke(isRow);
    GameEvent::totalTasksInvoke(numberOfStudentsToSpawn);
    if (costumeSpriteData) costumeSpriteData->enabledCostumeSprites.clear();
    ArrangeStudents();
}

void ArrangeStudentInClass::ArrangeStudents() {
    // With 8 students wanted and 6 seats, n is 6 and the loop below fills seats 1 to 5.
    const int n = std::min(numberOfStudentsToSpawn, static_cast<int>(spawnPoints.size()));
    for (const Ref<Object>& student : spawnedStudents)
        if (student) student->Destroy();
    spawnedStudents.clear();
    if (spawnPoints.empty()) {
        spdlog::error("The seating of {} has no seats", object().name);
        return;
    }
    if (!firstStudent) {
        firstStudent = Place(0);
        if (!firstStudent) return;
        spawnedStudents.push_back(firstStudent);
    }
    // A seat that cannot be filled adds no entry, so the students after it sit at a lower index
    // than their seat number.
    for (int i = 1; i < n; ++i)
        if (Object* student = Place(std::size_t(i))) spawnedStudents.push_back(*student);
}

// Checks the seat and the template before instantiating, so neither failure leaves a stray student
// in the world.
Object* ArrangeStudentInClass::Place(std::size_t seat) {
    const Ref<Transform>& point = spawnPoints[seat];
    if (!point) {
        spdlog::error("Seat {} of {} is gone", seat, object().name);
        return nullptr;
    }
    if (!world().HasTemplate(studentPrefab)) {
        spdlog::error("No student template named \"{}\"", studentPrefab);
        return nullptr;
    }
    Object* student = world().Instantiate(studentPrefab, nullptr);
    if (!student) return nullptr;
    student->transform().SetPosition(point->Position());
    student->transform().SetRotation(point->Rotation());
    student->SetParent(StudentParent ? StudentParent.Get() : nullptr, true);
    if (studentAnimator)
        for (Animator* animator : student->GetAllInChildren<Animator>(true)) animator->SetController(studentAnimator);
    // Set after parenting, so the scale relative to the parent ends at 1 whatever the parenting
    // did to it.
    student->transform().localScale = Vec3(1);
    return student;
}

} // namespace hr

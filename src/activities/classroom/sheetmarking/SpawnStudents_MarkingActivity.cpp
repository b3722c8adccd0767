/*
 * ArrangeStudents clears any earlier class, seats a new one and then gathers the colliders that
 * EnableDisableStudent switches. It can be run again, since both lists are rebuilt from nothing.
 */
#include "activities/classroom/sheetmarking/SpawnStudents_MarkingActivity.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace hr {

void SpawnStudents_MarkingActivity::ArrangeStudents() {
    // The seats cap the number: 5 asked for with 3 seats makes 3 students, and a count of zero or
    // less makes none.
    const int n = std::min(numberOfStudentsToSpawn, static_cast<int>(spawnPoints.size()));
    for (const Ref<Object>& student : spawnedStudents)
        if (student) student->Destroy();
    spawnedStudents.clear();
    studentsCollider.clear();
    Object* parent = StudentParent ? StudentParent.Get() : &object();
    for (int i = 0; i < n; ++i) {
        const Ref<Transform>& seat = spawnPoints[std::size_t(i)];
        Object* student = world().Instantiate(studentPrefab, parent);
        if (!student) {
            spdlog::error("Sheet marking: no student template \"{}\"", studentPrefab);
            // Leaves before the colliders are gathered, so studentsCollider stays empty after a
            // failed template.
            return;
        }
        // An unset seat still uses up its turn; its student keeps the placement it was made with.
        if (seat) {
            student->transform().SetPosition(seat->Position());
            student->transform().SetRotation(seat->Rotation());
        }
        spawnedStudents.push_back(student);
    }
    for (const Ref<Object>& student : spawnedStudents)
        if (auto* collider = student->GetInChildren<CapsuleCollider>(true)) studentsCollider.push_back(collider);
}

void SpawnStudents_MarkingActivity::EnableDisableStudent(bool status) {
    for (const Ref<CapsuleCollider>& collider : studentsCollider)
        if (collider) collider->SetEnabled(status);
}

} // namespace hr

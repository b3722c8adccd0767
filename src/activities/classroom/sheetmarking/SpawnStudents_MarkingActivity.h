#pragma once

// Seats the sheet-marking lesson's children: one from the template at each seat, up to the number
// asked for, and keeps their colliders so they can be switched together.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class CapsuleCollider;
class Object;
class Transform;

class SpawnStudents_MarkingActivity : public Component {
public:
    std::string studentPrefab;
    Ref<Object> StudentParent;
    std::vector<Ref<Transform>> spawnPoints;
    int numberOfStudentsToSpawn = 0;
    std::vector<Ref<Object>> spawnedStudents;
    std::vector<Ref<CapsuleCollider>> studentsCollider;

    void ArrangeStudents();
    void EnableDisableStudent(bool status);

protected:
    void OnStarted() override { ArrangeStudents(); }
};

// Kept in the lesson's scene; they do nothing.
class StudentAction_MarkingActivity : public Component {};
class UIManger_MarkingActivity : public Component {};

} // namespace hr

#pragma once

// The students of a classroom activity. Every classroom activity's template carries one seating: when
// it starts it fills its seats with students from the student template, in seat order, under one
// parent, and raises the class's size for the progress bar. The activity's controller collects them
// a moment later (never before the seating has started).
//
//     auto& seating = activity.Add<ArrangeStudentInClass>();
//     seating.studentPrefab = "SeatedStudent";
//     seating.prefabCostumeCount = StudentCostumeCount();
//     seating.StudentParent = students;        // holds the students and nothing else
//     seating.spawnPoints = seats;             // entry 0 is the first seat
//     seating.numberOfStudentsToSpawn = 8;
//     ...
//     for (const Ref<Object>& student : seating.spawnedStudents) ...

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/SchoolKids.h"

namespace hr {

class AnimatorController;
class Object;
class Transform;

class ArrangeStudentInClass : public Component {
public:
    // The costume the next student to appear wears. The kids' own cursor: the seating draws it, each
    // student's KidCustomization reads it and moves it on.
    static inline int& studentIndex = KidCustomization::studentIndex;

    // The student template; it holds a KidCustomization on itself or a child.
    std::string studentPrefab;
    // How many costumes that KidCustomization holds (the template's own count).
    int prefabCostumeCount = 0;
    // Where every student is placed; nothing else belongs under it.
    Ref<Object> StudentParent;
    // Given to every animator of each student when set; the template's own otherwise.
    std::shared_ptr<const AnimatorController> studentAnimator;
    // One seat per entry, entry 0 first.
    std::vector<Ref<Transform>> spawnPoints;
    int numberOfStudentsToSpawn = 0;
    // Passed on with the seating event; nothing in the game reacts to it.
    bool isRow = false;
    // Its record of shown portraits is emptied when the seating starts.
    std::shared_ptr<CostumeSpriteData> costumeSpriteData;

    // The placed students in seat order, and the one at seat 0.
    std::vector<Ref<Object>> spawnedStudents;
    Ref<Object> firstStudent;

    const std::vector<Ref<Object>>& SpawndStudents() const { return spawnedStudents; }

    // Places the students: seat 0 always (once), then seats 1 to n - 1, with n the smaller of
    // numberOfStudentsToSpawn and the seats. Students from an earlier seating go first.
    void ArrangeStudents();

protected:
    void OnEnabled() override;
    void OnStarted() override;

private:
    Object* Place(std::size_t seat);
};

} // namespace hr

#pragma once

// Hands the lesson's shared values to every seated student once the seating has placed them, and
// switches the students' colliders (so whether they can be tapped) when the lesson asks.

#include <memory>
#include <vector>

#include "core/ContentTables.h"
#include "core/Variables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class ArrangeStudentInClass;
class CapsuleCollider;
class QA_ActivityManager;

class StudentManager : public Component {
public:
    // How long after it starts it collects the students, seconds.
    static constexpr float CollectDelay = 1.0f;

    std::shared_ptr<Int> StudentAnswerIndex, CurrentQuestionIndex;
    Ref<QA_ActivityManager> ActivityManager;
    Ref<ArrangeStudentInClass> arrangeStudentInClass;

    std::shared_ptr<const hr::QuestionMeta> QuestionMeta;
    std::vector<Ref<Object>> spawnedStudents;
    std::vector<Ref<CapsuleCollider>> studentsCollider;

    void EnableDisableStudent(bool status);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void AssignQuestionsToAllStudents();
};

} // namespace hr

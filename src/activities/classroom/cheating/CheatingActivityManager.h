#pragma once

// The cheating lesson. The class writes a test; one student at a time cheats for a while. The player
// holds the aim pointer on a cheater until its meter fills; the caught student is sent out. Enough
// catches close the lesson, every catch a right marking.
//
//     auto& lesson = root.Add<CheatingActivityManager>();
//     lesson.ArrangeStudentInClass = seating.seating;
//     lesson.AimPointerController = aim;
//     lesson.TargetStudentsCount = 3;

#include <memory>
#include <vector>

#include "core/ActivityManager.h"
#include "core/GameTypes.h"
#include "core/Variables.h"
#include "engine/scene/Ref.h"
#include "engine/timing/Routine.h"

namespace hr {

class AimPointerController;
class ArrangeStudentInClass;
class StudentCheatingHandler;

class CheatingActivityManager : public ActivityManager {
public:
    static constexpr float CollectDelay = 1.0f;
    static constexpr float WritingStagger = 0.3f;
    static constexpr float FirstCheatDelay = 2.0f;
    static constexpr float CompletionDelay = 1.25f;

    std::vector<Ref<StudentCheatingHandler>> AllStudent;
    Ref<hr::ArrangeStudentInClass> ArrangeStudentInClass;
    Ref<hr::AimPointerController> AimPointerController;
    StudentResults studentResults;
    std::shared_ptr<Int> ActivityResultScore;
    Ref<Object> CompleteCamObj;
    Ref<Object> TeacherTable;
    int TargetStudentsCount = 3;
    float studentCounter = 0;

    void StudentCheatingStart();
    void RemoveStudentFromList(StudentCheatingHandler& student);
    void ActivityClose();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    Routine Begin();
    Routine End();
    bool ending_ = false;
};

} // namespace hr

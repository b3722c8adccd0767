#pragma once

// The first run's choice of teacher. The screen spawns each teacher template at its spawn point and
// gives it a tap target; before the first tap one of the two greets on and on, after it every teacher
// waves every few seconds. Tapping a teacher steps it forward into its close shot and offers the
// confirm button; confirming stores the choice, cheers, and a second later closes the screen through
// the game's hub.
//
//     auto& screen = root.Add<TeacherSelectionManager>();
//     screen.teacherPrefabs = {"MaleTeacherModel", "FemaleTeacherModel"};   // index 0 is the man
//     screen.spawnPoints = {left, right};
//     screen.IsTeacherMale = GameData::Flag(world, GameData::IsTeacherMale);
//
// The teachers play the cast's clips: a greeting is a "Wave", the cheer a "Cheer", and stepping
// forward and back is a short walk along the teacher's facing.

#include <memory>
#include <string>
#include <vector>

#include "core/DBVariables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class AnimatorController;
class Animator;
class Button;
class Transform;
class TeacherSelectionManager;

class TeacherSelectionHandler : public Component {
public:
    Ref<TeacherSelectionManager> manager;
    int teacherIndex = 0;
    // Set by the screen; otherwise found on its own object when it starts.
    Ref<Animator> animator;
    float timerIdle = 0, durationIdle = 2;
    float timerHi = 0, durationHi = 2;
    bool isHiPlaying = false;
    bool isActive = false;

    bool IsActive() const { return isActive; }
    void SetActive(bool active) { isActive = active; }
    void Init(TeacherSelectionManager& screen, int index);

    // Starts or stops greeting ("Hi").
    void SetHi(bool hi);

    void StepForward();
    void StepBackward();
    void Cheer();

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent&) override;

private:
    void Wave();
    void StepTo(float forward);
    bool warnedMissing_ = false;
    float sinceWave_ = 0;
};

class TeacherSelectionManager : public Component {
public:
    // How far a chosen teacher steps out of the line, metres.
    static constexpr float StepLength = 0.7f;
    static constexpr float CloseDelaySeconds = 1.0f;

    // Teacher templates by name: index 0 the male teacher, index 1 the female.
    std::vector<std::string> teacherPrefabs;
    std::vector<Ref<Transform>> spawnPoints;
    Ref<Button> confirmSelectionButton;
    // Given to every spawned teacher; null keeps the controller a template comes with.
    std::shared_ptr<const AnimatorController> animatorController;
    std::shared_ptr<DBBool> IsTeacherMale;
    std::shared_ptr<DBBool> IsTeacherSelectionShown;
    std::vector<Ref<Object>> teachers;
    std::vector<Ref<Animator>> teacherAnimators;
    int selectedTeacherIndex = -1;
    Ref<Object> standCam, femaleCam, maleCam;

    void OnTeacherTapped(int teacherIndex);
    void ConfirmTeacherSelection(int teacherIndex);

protected:
    void OnStarted() override;

private:
    void SpawnTeachers();
    void ConfirmTapped();
    void CloseSelection();
    TeacherSelectionHandler* HandlerOf(int index) const;
    int confirmIndex_ = -1; // the teacher the confirm button stands for
};

// Shows the model of the stored choice on the player: the man when `IsMaleTeacher` is set, the woman
// otherwise, when it starts and again whenever the selection screen closes.
class TeacherGenderSetup : public Component {
public:
    std::shared_ptr<DBBool> IsMaleTeacher;
    Ref<Object> MaleTeacher, FemaleTeacher;

    void Apply();

protected:
    void OnCreated() override;
    void OnStarted() override { Apply(); }
    void OnDestroyed() override;
};

} // namespace hr

#pragma once

// The first stage of the tutorial: three lessons for a new player. A tap by the stick starts the walk
// to the principal along a guide line; his talk ends with the walk to the science class, the first
// class; after it the unlock lesson leads to the locked history class. When the guided outdoor stage
// is done too, the tutorial opens the whole school and removes its own object.
//
// A player who quits the first class finds its entrance open again once they step away from it.

#include <memory>
#include <vector>

#include "core/DBVariables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Animator;
class Button;
class NavmeshPathDraw;
class PlayerCamera;

class TutorialManager : public Component {
public:
    static constexpr float UnfreezeSeconds = 0.1f;
    static constexpr float CameraShiftSeconds = 0.5f;
    static constexpr float ScienceGuideSeconds = 1.8f;
    static constexpr float WalkTurnSeconds = 0.5f, WalkSeconds = 4.0f;
    // How far the teacher must stand from the science entrance before a quit class opens it again.
    static constexpr float ReopenDistance = 1.8f;

    Ref<Object> TutorialDialoguePanel;
    Ref<Object> TutorialObject;
    Ref<hr::PlayerCamera> PlayerCamera;
    std::string InstructionPanel; // the optional start panel's template
    Ref<Object> EntranceTrigger;
    Ref<NavmeshPathDraw> NavMeshPrinciple, NavMeshScience, NavMeshLockClass;
    std::vector<Ref<Object>> ActivityHolder;
    Ref<Object> ScienceAcitivty;
    Ref<Object> HistoryLockActivity;
    Ref<Object> LastExitDoor;
    std::shared_ptr<DBBool> IsTutorialFinish, IsLockTutorialComplete;
    Ref<Object> Principle;
    Ref<Object> DialogueTrigger;
    Ref<Object> InfinityJoystick;
    Ref<Button> TutorialJoystickButton;
    Ref<Transform> PrincipleWalkTransform;
    // The teacher, for reopening the science entrance once they have stepped away from it.
    Ref<Transform> Player;

    void ShowInstructionPanel();

    // Handlers, public so the hubs can hold them.
    void DialoguePanelHandler(bool shown);
    void OnTutoriaComplete();
    void OnInstructionPanelClose();
    void PrincipleFootPrint(bool shown);
    void ScienceFootPrint(bool shown);
    void OnTutorialJoystickButtonPressed();
    void OnClassExit();
    // Frees the walking once the principal's guide line is up.
    void EnableController();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Subscribe(bool add);
    void SetUpTalkLesson();
    void StartLockLesson();
    void ShiftCamera();
    void ShowScienceGuide();
    void PrincipleWalk();
    Routine ReopenScienceEntrance();

    Ref<Animator> principleAnim_;
};

} // namespace hr

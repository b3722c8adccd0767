#pragma once

// The game-wide event hub. The parts of the game announce what happened here without knowing each
// other: an activity is to be spawned or has begun, the player enters or leaves it, a marking was made,
// a panel of the heads-up display is to be shown or hidden, the principal's episode starts or ends.
// Every event and operation is class-wide; handlers run in the order they were added, and a handler
// added or removed during a raise takes effect from the next one.

#include <string>

#include "core/GameTypes.h"
#include "core/HubEvent.h"
#include "engine/scene/Component.h"

namespace hr {

class Transform;

class GameEvent : public Component {
public:
    // --- Activity flow ---
    static inline HubEvent<GameEvent, Activities, Transform*> SpawnActivity;
    static inline HubEvent<GameEvent, Activities> BeginActivity;
    static inline HubEvent<GameEvent> OnEnterClass;
    static inline HubEvent<GameEvent> OnExitClass;
    static inline HubEvent<GameEvent> OnClassLeave;
    static inline HubEvent<GameEvent> OnSkipActivityPanel;
    static inline HubEvent<GameEvent> StopController;
    static inline HubEvent<GameEvent> ActivatePlayer;
    static inline HubEvent<GameEvent, bool> FreezInput;
    static inline HubEvent<GameEvent> ResetJoystick;
    static inline HubEvent<GameEvent> CloseTeacherSelection;
    static inline HubEvent<GameEvent> OnGameplayStart;

    // The flow controller must be listening whenever this is raised; without a listener it is lost
    // and logged.
    static void InvokeSpawnActivity(Activities activities, Transform* transform);
    static void InvokeBeginActivity(Activities activity) { BeginActivity.Raise(activity); }
    static void OnEnterClassInvoke() { OnEnterClass.Raise(); }
    static void OnClassExit() { OnExitClass.Raise(); }
    static void OnClassLeaveInvoke() { OnClassLeave.Raise(); }
    static void InvokeOnSkipActivityPanel() { OnSkipActivityPanel.Raise(); }
    static void InvokeStopController() { StopController.Raise(); }
    static void InvokeActivatePlayer() { ActivatePlayer.Raise(); }
    static void InvokeFreeInputHandler(bool status) { FreezInput.Raise(status); }
    static void InvokeResetJoystick() { ResetJoystick.Raise(); }
    static void OnCloseTeacherSelection() { CloseTeacherSelection.Raise(); }
    static void InvokeOnGameplayStart() { OnGameplayStart.Raise(); }

    // --- Marking, results and reward panels ---
    static inline HubEvent<GameEvent, int> totalTasks;
    static inline HubEvent<GameEvent> OnTeacherMarking;
    static inline HubEvent<GameEvent> DisableProgressBar;
    static inline HubEvent<GameEvent, bool> OnArrangeStudents;
    static inline HubEvent<GameEvent, bool> PopupInstantiate;
    static inline HubEvent<GameEvent, const StudentResults&> ActivityComplete;
    static inline HubEvent<GameEvent> OnActivityFailed;
    static inline HubEvent<GameEvent> OnCompletionPanelActive;
    static inline HubEvent<GameEvent, bool> PostProcessing;
    static inline HubEvent<GameEvent> OnAdToast;

    static void totalTasksInvoke(int tasks) { totalTasks.Raise(tasks); }
    static void OnTeacherMarkingInvoke() { OnTeacherMarking.Raise(); }
    static void InvokeOnDisableProgressBar() { DisableProgressBar.Raise(); }
    static void OnArrangeStudentsInvoke(bool row) { OnArrangeStudents.Raise(row); }
    static void InvokeCompletionPopup(bool isIndoor) { PopupInstantiate.Raise(isIndoor); }
    static void InvokeActivityComplete(const StudentResults& result) { ActivityComplete.Raise(result); }
    static void InvokeActivityFailed() { OnActivityFailed.Raise(); }
    static void OnCompletionPanelActiveInvoke() { OnCompletionPanelActive.Raise(); }
    static void InvokePostProcessingPanel(bool Status) { PostProcessing.Raise(Status); }
    static void InvokeOnAdToast() { OnAdToast.Raise(); }

    // --- Heads-up display panels and the school ---
    static inline HubEvent<GameEvent, bool> GameplayPanelHandler;
    static inline HubEvent<GameEvent, bool> PlayerPanelHandler;
    static inline HubEvent<GameEvent, bool> OnOverlayPanel;
    static inline HubEvent<GameEvent, bool> OnPauseCooldownDoorSequence;
    static inline HubEvent<GameEvent, bool> RoofVisibilityHandler;
    static inline HubEvent<GameEvent> EnableOutdoorActivity;
    static inline HubEvent<GameEvent, bool> OnPrincipleAcitivtyFinish;
    static inline HubEvent<GameEvent, bool> OnDoorHandler;
    static inline HubEvent<GameEvent> OnPrincipleActivity;
    static inline HubEvent<GameEvent, bool> OnDisablePrinciple;
    static inline HubEvent<GameEvent> FindingObjComplete;

    static void InvokeOnGameplayPanelHandler(bool status) { GameplayPanelHandler.Raise(status); }
    static void InvokeOnPlayerPanelHandler(bool status) { PlayerPanelHandler.Raise(status); }
    static void InvokeOnOverlayPanel(bool val) { OnOverlayPanel.Raise(val); }
    static void InvokeOnPauseCooldownDoorSequence(bool status) { OnPauseCooldownDoorSequence.Raise(status); }
    static void InvokeRoofVisibilityHandler(bool value) { RoofVisibilityHandler.Raise(value); }
    static void InvokeOutdoorActivity() { EnableOutdoorActivity.Raise(); }
    static void InvokeOnPrincipleActivityFinish(bool status) { OnPrincipleAcitivtyFinish.Raise(status); }
    static void InvokeOnDoorHandler(bool status) { OnDoorHandler.Raise(status); }
    static void InvokeOnPrincipleActivity() { OnPrincipleActivity.Raise(); }
    static void InvokeOnDisablePrinciple(bool status) { OnDisablePrinciple.Raise(status); }
    static void InvokeOnFindingObjComplete() { FindingObjComplete.Raise(); }

    // --- The bicycle course ---
    static inline HubEvent<GameEvent> bicycleActivityStarted;
    static inline HubEvent<GameEvent> OnBicycleFail;
    static inline Event<> OnBicycleLevelCompleted; // public field
    static inline Event<> OnShowTransition;        // public field

    static void OnBicycleLevelStartedInvoke() { bicycleActivityStarted.Raise(); }
    static void OnBicycleFailInvoke() { OnBicycleFail.Raise(); }
    static void OnBicycleLevelCompletedInvoke() { OnBicycleLevelCompleted.Raise(); }
    static void OnShowTransitionInvoke() { OnShowTransition.Raise(); }

    // --- Declared for the consent flow and for later use ---
    static inline Event<> UpdateGameConsent; // public field
    static inline HubEvent<GameEvent> OnOutdoorActivityComplete;
    static inline HubEvent<GameEvent> OnGameplay;
    static inline HubEvent<GameEvent> OnLevelFail;
    static inline HubEvent<GameEvent> OnLevelComplete;
    static inline HubEvent<GameEvent> OnActivityWin;
    static inline HubEvent<GameEvent> OnActivityLose;
    static inline HubEvent<GameEvent, const std::string&> ShowPopup;

    static void InvokeUpdateConsent() { UpdateGameConsent.Raise(); }
    static void OnGameplayInvoke() { OnGameplay.Raise(); }
    static void OnLevelFailInvoke() { OnLevelFail.Raise(); }
    static void OnLevelCompleteInvoke() { OnLevelComplete.Raise(); }
    static void OnWinActivity() { OnActivityWin.Raise(); }
    static void OnLoseActivty() { OnActivityLose.Raise(); }
    static void InvokeShowPopup(const std::string& popupName) { ShowPopup.Raise(popupName); }
};

} // namespace hr

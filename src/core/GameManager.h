#pragma once

// The gameplay scene's flow controller. It gates the start of play (the teacher's choice on the first
// run, the tutorial until its intro is done, the outdoor activities and the gym until the tutorial's
// class and unlock lessons are done), spawns the chosen activity from its template, takes the player
// out of the school while it runs, opens the completion panel when it ends and gives the player back
// at the class exit. All of it happens in handlers of the game's hubs; it has no frame work.
//
// It also keeps, class-wide, the record of which activity the game is on, so that record exists
// before and without a running controller. Only the controller writes it; the activity base, the
// panels and the corridor options build analytics names from it.

#include <memory>
#include <string>

#include "core/DBVariables.h"
#include "core/GameTypes.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Button;
class Image;
class Transform;
class UiRect;
class VariableJoystick;

class GameManager : public Component {
public:
    // The controller of the running gameplay scene.
    static inline Ref<GameManager> instance;
    // The kind spawned or begun last; QuestionAnswer until the first one.
    static inline Activities currentActivityName = Activities::QuestionAnswer;
    // How long after an activity asks for its panel the panel opens, in game seconds.
    static constexpr float CompletionDelaySeconds = 0.7f;
    static constexpr float JoystickRestSeconds = 0.5f;

    static std::string GetCurrentActivityName() { return std::string(NameOf(currentActivityName)); }

    // Scene wiring.
    Ref<Object> PlayerCamera;
    Ref<Object> JoystickBg;
    Ref<hr::VariableJoystick> VariableJoystick;
    Ref<Object> Player;
    Ref<Object> hudNavigationCanvas;
    Ref<Object> roof;
    Ref<Image> BlackScreen;
    Ref<Button> ActivitySkipButton;
    std::shared_ptr<DBBool> IsTeacherSelectionShown;
    std::string TeacherSelection; // the teacher selection's template
    Ref<Object> Controller;
    Ref<Object> postprocesstionPanel;
    Ref<Object> TutorialManager; // switched on to start the tutorial
    std::shared_ptr<DBBool> IsTutorialFinish;
    std::shared_ptr<DBBool> IsLockTutorialComplete;
    std::shared_ptr<DBBool> IsIntroFTUE;
    Ref<Object> OutdoorActivity;
    Ref<Object> OpenGymDoor, CloseGymDoor;
    Vec3 joystickTargetPos{0, -400, 0};

    // Bound to the activity skip button: leaves the activity without a payout.
    void OnActivitySkipButtonPressed();

    // The spawned activity, while one runs.
    Object* CurrentActivity() const { return currentActivity_.Get(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Subscribe(bool add);
    void CanShowTeacherSelection();
    void CheckForTutorial();
    void EnableOutdoorActivities();
    void CheckGymDoor();
    void SetGymOpen(bool open);
    void OnTeacherSelectionClose();

    void DisablePlayerController();
    void EnablePlayerController();
    void EnableDisablePlayerController(bool freeze);
    void ResetjoystickPosition();
    void ShowTransition();
    void EnableActivitySkipButton();
    void DisableSkipButton();
    void SpawnActivity(Activities activity, Transform* holder);
    void BeginActivity(Activities activity);
    void DestroyActivity();
    void ResourcesFree();

    void ShowCompletionPanel(bool isIndoor);
    void SaveStudentResult(const StudentResults& results);
    void OnActivityFailed();
    void ShowCompletion();
    void ClearPendingCompletion();

    void PostProcesstionPanel(bool show);
    void RoofVisibilityHandler(bool show);
    void OutdoorActivityHandler(bool open);
    void OnPrincipleActivityHandler(bool status);

    Ref<Object> currentActivity_;
    Ref<Object> teacherSelectionPanel_;
    Ref<UiRect> joystickRect_;
    // A copy: the activity that built the list is destroyed at the class exit.
    StudentResults studentResult_;
    bool isIndoorPanel_ = false;
    bool isActivityFailed_ = false;
};

} // namespace hr

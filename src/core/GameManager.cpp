/*
 * Runs the gameplay scene by answering hub events. A spawn request instantiates the activity's
 * template and raises OnEnterClass, whose handlers hide the player and show the skip button;
 * OnExitClass reverses this and destroys the activity. Results and failure are stored as they are
 * reported and handed to the completion panel, which opens after a delay that leaving the activity
 * cancels. Several steps hang on one event, so the order in Subscribe is the order of the work.
 * Stored flags decide at start whether teacher selection, tutorial, outdoor activities and gym are
 * available.
 */
#include "core/GameManager.h"

#include <spdlog/spdlog.h>

#include "core/GameEvent.h"
#include "core/screens/CompletionPanelController.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/timing/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "services/ads/AdsCalling.h"
#include "world/VariableJoystick.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {
namespace {

// Adding and removing go through the same call, so Subscribe needs a single table and the two
// directions cannot drift apart. The hub type is deduced, which lets HubEvent, the plain Event
// fields and the world's LowMemory all pass through here.
template <typename Hub, typename Method>
void Bind(Hub& event, GameManager* self, Method method, bool add) {
    if (add)
        event.Add(self, method);
    else
        event.Remove(self, method);
}

// A flag that is not wired counts as not set, so whatever it gates stays held back.
bool IsSet(const std::shared_ptr<DBBool>& flag) {
    return flag && flag->GetValue();
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Handlers are added here rather than in OnStarted, because OnStarted already raises hub events.
void GameManager::OnCreated() {
    instance = this;
    Subscribe(true);
    if (AdsCalling::Instance) AdsCalling::Instance->LoadRewardedAd();
}

// The hubs are static and outlive this component, so its handlers must come off here. The instance
// is cleared only while it still points at this controller; a newer one may have taken its place.
void GameManager::OnDestroyed() {
    Subscribe(false);
    if (instance == this) instance.Reset();
}

// The handlers in the order they run for an event that several of them answer.
void GameManager::Subscribe(bool add) {
    using G = GameManager;
    // Entering a class runs DisablePlayerController, ShowTransition, ResetjoystickPosition and
    // EnableActivitySkipButton in that order, even though other events are bound in between.
    Bind(GameEvent::OnEnterClass, this, &G::DisablePlayerController, add);
    Bind(GameEvent::StopController, this, &G::DisablePlayerController, add);
    Bind(GameEvent::OnEnterClass, this, &G::ShowTransition, add);
    Bind(GameEvent::OnEnterClass, this, &G::ResetjoystickPosition, add);
    Bind(GameEvent::ResetJoystick, this, &G::ResetjoystickPosition, add);
    Bind(GameEvent::OnEnterClass, this, &G::EnableActivitySkipButton, add);
    // Leaving a class first gives the player back, then destroys the activity, shows the
    // transition and hides the skip button.
    Bind(GameEvent::OnExitClass, this, &G::EnablePlayerController, add);
    Bind(GameEvent::OnSkipActivityPanel, this, &G::EnablePlayerController, add);
    Bind(GameEvent::ActivatePlayer, this, &G::EnablePlayerController, add);
    Bind(GameEvent::OnExitClass, this, &G::DestroyActivity, add);
    Bind(GameEvent::OnExitClass, this, &G::ShowTransition, add);
    Bind(GameEvent::OnExitClass, this, &G::DisableSkipButton, add);
    Bind(GameEvent::CloseTeacherSelection, this, &G::OnTeacherSelectionClose, add);
    Bind(GameEvent::SpawnActivity, this, &G::SpawnActivity, add);
    Bind(GameEvent::StopController, this, &G::ShowTransition, add);
    Bind(GameEvent::OnCompletionPanelActive, this, &G::DisableSkipButton, add);
    Bind(GameEvent::PostProcessing, this, &G::PostProcesstionPanel, add);
    Bind(GameEvent::FreezInput, this, &G::EnableDisablePlayerController, add);
    Bind(GameEvent::OnShowTransition, this, &G::ShowTransition, add);
    Bind(GameEvent::EnableOutdoorActivity, this, &G::EnableOutdoorActivities, add);
    Bind(GameEvent::BeginActivity, this, &G::BeginActivity, add);
    Bind(GameEvent::RoofVisibilityHandler, this, &G::RoofVisibilityHandler, add);
    Bind(GameEvent::PopupInstantiate, this, &G::ShowCompletionPanel, add);
    Bind(GameEvent::OnPrincipleAcitivtyFinish, this, &G::OutdoorActivityHandler, add);
    Bind(GameEvent::ActivityComplete, this, &G::SaveStudentResult, add);
    Bind(GameEvent::OnActivityFailed, this, &G::OnActivityFailed, add);
    Bind(GameEvent::OnPrincipleAcitivtyFinish, this, &G::OnPrincipleActivityHandler, add);
    Bind(Tutorial_GameEvent::TutorialComplete, this, &G::CheckGymDoor, add);
    Bind(GameEvent::OnClassLeave, this, &G::ResourcesFree, add);
    Bind(world().LowMemory, this, &G::ResourcesFree, add);
}

void GameManager::OnStarted() {
    if (JoystickBg) joystickRect_ = JoystickBg->Get<UiRect>();
    CanShowTeacherSelection();
    EnableOutdoorActivities();
    CheckGymDoor();
}

// --- Start of play ---

void GameManager::CanShowTeacherSelection() {
    // Without a selection screen in this build the teacher stays as staged and play begins.
    if (IsSet(IsTeacherSelectionShown) || !world().HasTemplate(TeacherSelection)) {
        GameEvent::InvokeOnGameplayStart();
        CheckForTutorial();
        SetShown(Controller, true);
        return;
    }
    teacherSelectionPanel_ = world().Instantiate(TeacherSelection, nullptr);
    SetShown(Controller, false);
}

// Finishes the start that CanShowTeacherSelection held back while the selection panel was open.
void GameManager::OnTeacherSelectionClose() {
    ShowTransition();
    if (teacherSelectionPanel_) teacherSelectionPanel_->Destroy();
    teacherSelectionPanel_.Reset();
    SetShown(Controller, true);
    CheckForTutorial();
}

// While the tutorial is being started, the gameplay and player panels are not requested here; they
// are asked for only when the intro is done or no tutorial is wired.
void GameManager::CheckForTutorial() {
    // A build without the tutorial staged starts play as it would after the intro.
    if (!IsSet(IsIntroFTUE) && TutorialManager) {
        TutorialManager->Show();
        return;
    }
    GameEvent::InvokeOnGameplayPanelHandler(true);
    GameEvent::InvokeOnPlayerPanelHandler(true);
}

// Only ever switches the outdoor activities on, so it can run both at start and on each
// EnableOutdoorActivity. With the tutorial finished but the lock lesson still open, nothing
// changes.
void GameManager::EnableOutdoorActivities() {
    if (IsSet(IsTutorialFinish) && IsSet(IsLockTutorialComplete)) SetShown(OutdoorActivity, true);
}

// Unlike the outdoor activities, this writes the doors either way: with one of the two flags
// missing the closed door is shown. It runs at start and again on TutorialComplete.
void GameManager::CheckGymDoor() {
    SetGymOpen(IsSet(IsTutorialFinish) && IsSet(IsLockTutorialComplete));
}

void GameManager::SetGymOpen(bool open) {
    SetShown(OpenGymDoor, open);
    SetShown(CloseGymDoor, !open);
}

// --- The player in and out of the school ---

void GameManager::DisablePlayerController() {
    if (VariableJoystick) VariableJoystick->ChangeJoystickType(true);
    SetShown(PlayerCamera, false);
    SetShown(JoystickBg, false);
    SetShown(Player, false);
    SetShown(hudNavigationCanvas, false);
}

void GameManager::EnablePlayerController() {
    SetShown(Player, true);
    SetShown(hudNavigationCanvas, true);
    if (VariableJoystick) VariableJoystick->ChangeJoystickType(false);
    SetShown(PlayerCamera, true);
    SetShown(JoystickBg, true);
}

// Freezing touches only the joystick; the player, camera and navigation canvas stay as they are,
// unlike in DisablePlayerController.
void GameManager::EnableDisablePlayerController(bool freeze) {
    if (VariableJoystick) VariableJoystick->ChangeJoystickType(freeze);
    SetShown(JoystickBg, !freeze);
}

void GameManager::ResetjoystickPosition() {
    if (joystickRect_) Tween::MoveLocal(&joystickRect_->transform(), joystickTargetPos, JoystickRestSeconds);
}

// May run twice for one spawn, once from SpawnActivity and once from OnEnterClass, so showing the
// screen again must do no harm.
void GameManager::ShowTransition() {
    if (BlackScreen) BlackScreen->object().Show();
}

void GameManager::EnableActivitySkipButton() {
    if (ActivitySkipButton && IsSet(IsTutorialFinish)) ActivitySkipButton->object().Show();
}

void GameManager::DisableSkipButton() {
    if (ActivitySkipButton) ActivitySkipButton->object().Hide();
}

void GameManager::OnActivitySkipButtonPressed() {
    // The exit handlers do the real work: player back, activity destroyed, button hidden. The call
    // below repeats the hiding.
    GameEvent::OnClassExit();
    DisableSkipButton();
}

// --- Activities ---

void GameManager::SpawnActivity(Activities activity, Transform* holder) {
    ShowTransition();
    // Recorded before the template lookup, so the name changes even when the spawn fails.
    currentActivityName = activity;
    // The enum member's name is also the template's name: Activities::Cycling looks for the
    // template "Cycling".
    const std::string name(NameOf(activity));
    Object* spawned =
        world().HasTemplate(name) ? world().Instantiate(name, holder ? &holder->object() : nullptr) : nullptr;
    if (!spawned) {
        spdlog::info("Activity not found");
        // The entrance or interaction point has already taken the player out of the school; the
        // class exit gives the player back rather than leaving them hidden with nothing to play.
        GameEvent::OnClassExit();
        return;
    }
    currentActivity_ = spawned;
    // The bicycle course is laid out where its template puts it; everything else sits on its holder.
    if (activity != Activities::Cycling) spawned->transform().localPosition = Vec3(0);
    // Raised last, so that handlers find the activity stored and in position.
    GameEvent::OnEnterClassInvoke();
}

// Enters an activity without instantiating anything. currentActivity_ is left alone, so if nothing
// was spawned the class exit has nothing to destroy.
void GameManager::BeginActivity(Activities activity) {
    currentActivityName = activity;
    GameEvent::OnEnterClassInvoke();
}

void GameManager::DestroyActivity() {
    // Leaving before a requested panel opened: the panel must not open over the school afterwards.
    ClearPendingCompletion();
    // The class exit is also raised after a failed spawn and for activities that were only begun;
    // the panel requests and the release below are then skipped.
    if (!currentActivity_) return;
    currentActivity_->Destroy();
    // Emptied before the panel events, so their handlers already see CurrentActivity() as null.
    currentActivity_.Reset();
    GameEvent::InvokeOnPlayerPanelHandler(true);
    GameEvent::InvokeOnGameplayPanelHandler(true);
    world().ReleaseUnused();
}

void GameManager::ResourcesFree() {
    world().ReleaseUnused();
}

// --- The completion panel ---

void GameManager::ShowCompletionPanel(bool isIndoor) {
    // Kept in a field because the delayed ShowCompletion takes no arguments.
    isIndoorPanel_ = isIndoor;
    if (IsSet(IsLockTutorialComplete) && AdsCalling::Instance) AdsCalling::Instance->ShowInterstitialAd();
    // Results or a failure reported during the 0.7 seconds still reach the panel, since
    // ShowCompletion reads them only when it runs.
    Invoke(&GameManager::ShowCompletion, CompletionDelaySeconds);
}

// A later list replaces an earlier one; nothing is accumulated.
void GameManager::SaveStudentResult(const StudentResults& results) {
    studentResult_ = results;
}

// Stays set until the panel has been handled or the activity is left.
void GameManager::OnActivityFailed() {
    isActivityFailed_ = true;
}

void GameManager::ShowCompletion() {
    const std::string name(NameOf(Popups::Completion));
    Object* panel = world().HasTemplate(name) ? world().Instantiate(name, nullptr) : nullptr;
    auto* controller = panel ? panel->GetInChildren<CompletionPanelController>(true) : nullptr;
    if (!controller) {
        spdlog::error("The completion panel's template \"{}\" is missing; register it with the gameplay scene", name);
        // A panel without its controller could not be given the results, so it is removed again.
        if (panel) panel->Destroy();
    } else {
        controller->SetReferences(isIndoorPanel_, studentResult_, isActivityFailed_);
    }
    // Cleared whether or not the panel opened, so the next activity does not inherit old results
    // or a failure. isIndoorPanel_ needs no reset because each request writes it.
    studentResult_.clear();
    isActivityFailed_ = false;
}

void GameManager::ClearPendingCompletion() {
    // Must name the same method that ShowCompletionPanel passed to Invoke.
    CancelInvoke(&GameManager::ShowCompletion);
    studentResult_.clear();
    isActivityFailed_ = false;
}

// --- The principal's episodes and other flags ---

void GameManager::PostProcesstionPanel(bool show) {
    SetShown(postprocesstionPanel, show);
}

void GameManager::RoofVisibilityHandler(bool show) {
    SetShown(roof, show);
}

// Follows the event's value directly and does not consult the tutorial flags that CheckGymDoor
// reads.
void GameManager::OutdoorActivityHandler(bool open) {
    SetGymOpen(open);
}

// Bound after OutdoorActivityHandler on the same event, so the gym doors have already been
// switched when OnDoorHandler is raised.
void GameManager::OnPrincipleActivityHandler(bool status) {
    GameEvent::InvokeOnDoorHandler(status);
}

} // namespace hr

/*
 * Turns game events into changes of the heads-up display. Subscribe ties the handlers to their
 * hubs while the component is enabled, and the buttons mostly raise events or show panels
 * themselves. Several handlers ask through a hub instead of touching a panel directly, so other
 * listeners hear the same request and the change comes back here through the panel handlers.
 */
#include "core/screens/UiManager.h"

#include <limits>

#include "core/GameEvent.h"
#include "core/GameTypes.h"
#include "core/SoundManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"
#include "world/LockGameEvent.h"
#include "world/tutorial/Tutorial_GameEvent.h"

namespace hr {
namespace {

// One call serves both directions, so Subscribe needs a single list and what is added on enable is
// exactly what is removed on disable.
template <typename Hub, typename Method>
void Bind(Hub& event, UiManager* self, Method method, bool add) {
    if (add)
        event.Add(self, method);
    else
        event.Remove(self, method);
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Drawn above its siblings.
void MoveToLast(Object& object) {
    // The largest index asks for the last place without counting the siblings.
    object.SetSiblingIndex(std::numeric_limits<int>::max());
}

} // namespace

void UiManager::OnEnabled() {
    Subscribe(true);
    PlayBGSound();
}

void UiManager::OnDisabled() {
    Subscribe(false);
}

// Several events have more than one handler here: a class exit resets the bar, restarts the music,
// clears the overlay and gives back the cash and exit buttons. A new handler belongs in this list
// so that it is also removed on disable.
void UiManager::Subscribe(bool add) {
    using U = UiManager;
    Bind(GameEvent::OnEnterClass, this, &U::StopBGSound, add);
    Bind(GameEvent::OnEnterClass, this, &U::EnableTheProgressBar, add);
    Bind(GameEvent::OnExitClass, this, &U::DisableTheProgressBar, add);
    Bind(GameEvent::DisableProgressBar, this, &U::DisableTheProgressBar, add);
    Bind(GameEvent::OnExitClass, this, &U::PlayBGSound, add);
    Bind(GameEvent::totalTasks, this, &U::SetTotalTask, add);
    Bind(GameEvent::OnTeacherMarking, this, &U::FillTheProgressBar, add);
    Bind(GameEvent::OnCompletionPanelActive, this, &U::DisableTheProgressBar, add);
    Bind(GameEvent::OnCompletionPanelActive, this, &U::ShowCashForPayout, add);
    // Leaving by the class quit popup or by the failed panel arrives here, and so takes the same
    // path as the skip button.
    Bind(GameEvent::OnClassLeave, this, &U::OnActivitySkipButtonPressed, add);
    Bind(OnClassTrigger, this, &U::DisableExitSchoolButton, add);
    Bind(GameEvent::PlayerPanelHandler, this, &U::PlayerPanelHandler, add);
    Bind(GameEvent::GameplayPanelHandler, this, &U::GameplayPanelHandler, add);
    Bind(GameEvent::OnGameplayStart, this, &U::OnGameplayStart, add);
    Bind(Tutorial_GameEvent::OnCloseInstructionPanel, this, &U::OnInstructionPanelClose, add);
    Bind(GameEvent::OnOverlayPanel, this, &U::OverlayPanelHandler, add);
    Bind(GameEvent::OnExitClass, this, &U::OffOverlayPanelOnExit, add);
    Bind(GameEvent::OnEnterClass, this, &U::DisableCashButton, add);
    Bind(GameEvent::OnExitClass, this, &U::EnableCashButton, add);
    Bind(GameEvent::OnAdToast, this, &U::ShowAdToast, add);
    // Back in the school, by the class exit, by leaving the selector or by closing a locked class's
    // panel, the player may leave it again.
    Bind(GameEvent::OnExitClass, this, &U::CheckExitSchoolBtn, add);
    Bind(GameEvent::OnSkipActivityPanel, this, &U::CheckExitSchoolBtn, add);
    Bind(LockGameEvent::OnCloseLockPanel, this, &U::CheckExitSchoolBtn, add);
}

void UiManager::OnStarted() {
    Invoke(&UiManager::SetOverlayAsLast, 0.1f);
    // Until the tutorial is finished the cash button keeps the state it was set up with, up to the
    // first class exit.
    if (v_IsTutorialFinish && v_IsTutorialFinish->GetValue()) EnableCashButton();
}

void UiManager::SetOverlayAsLast() {
    if (OverlayPanel) MoveToLast(OverlayPanel->object());
}

// --- Music ---

void UiManager::StopBGSound() {
    SoundManager::InvokeStopSound("BgMain");
}

void UiManager::PlayBGSound() {
    // Everything is stopped first, so no activity sound plays on under the school music and the
    // music itself is not doubled.
    SoundManager::InvokeStopAllSounds();
    SoundManager::InvokePlaySound("BgMain");
}

// --- The class progress bar ---

void UiManager::EnableTheProgressBar() {
    if (progressBg) progressBg->object().Show();
    ShowCashCounter(false);
    // DisableTheProgressBar does not bring this button back; that is left to CheckExitSchoolBtn,
    // once the player is in the school again.
    SetShown(exitSchoolBtn, false);
}

// Runs on class exit, on the completion panel and on request, so it may come more than once for
// one class; a repeat sets the same values. The fill has to return to 0 because FillTheProgressBar
// adds to whatever is there.
void UiManager::DisableTheProgressBar() {
    if (progressBg) progressBg->object().Hide();
    ShowCashCounter(true);
    if (progressBar) progressBar->SetFillAmount(0);
    if (percentageText) percentageText->text = "0%";
}

void UiManager::SetTotalTask(int tasks) {
    totalTasks = tasks;
}

void UiManager::FillTheProgressBar() {
    if (!progressBar) return;
    // Each marking adds an equal share, so SetTotalTask must have given the count beforehand. With
    // 4 tasks the first marking fills 0.25 and the text reads "25%"; with 3 tasks it reads "33%",
    // as the cast drops the fraction.
    progressBar->SetFillAmount(progressBar->FillAmount() + 1.0f / static_cast<float>(totalTasks));
    if (percentageText) percentageText->text = std::to_string(static_cast<int>(progressBar->FillAmount() * 100)) + "%";
    if (bell) {
        // Ends a swing still running, so quick markings do not pile shakes on top of each other.
        Tween::KillAll(*bell, true);
        Tween::ShakeRotation(bell, BellSwingSeconds, 25, 8);
    }
    SoundManager::InvokePlaySound("BellSmall");
}

// The class progress runs along the top where the cash counter and its plus sit, so they step aside
// while it shows and are back for the completion panel's payout.
void UiManager::ShowCashCounter(bool shown) {
    SetShown(CashUI, shown);
    if (CashButton) CashButton->object().SetActive(shown);
}

// An outdoor activity hides the whole player panel, so a payout shows it again for its coins to fly
// to; leaving the activity shows it anyway.
void UiManager::ShowCashForPayout() {
    SetShown(PlayerPanel, true);
    ShowCashCounter(true);
}

// --- Panels ---

void UiManager::DisableExitSchoolButton() {
    SetShown(exitSchoolBtn, false);
}

void UiManager::CheckExitSchoolBtn() {
    SetShown(exitSchoolBtn, true);
}

void UiManager::PlayerPanelHandler(bool show) {
    SetShown(PlayerPanel, show);
}

void UiManager::GameplayPanelHandler(bool show) {
    SetShown(GameplayPanel, show);
}

void UiManager::OnGameplayStart() {
    // Raised through the hubs, which lead back to PlayerPanelHandler and GameplayPanelHandler
    // above.
    GameEvent::InvokeOnPlayerPanelHandler(true);
    GameEvent::InvokeOnGameplayPanelHandler(true);
    SetShown(CashUI, true);
}

void UiManager::OnInstructionPanelClose() {
    GameEvent::InvokeOnPlayerPanelHandler(true);
    // Unlike OnGameplayStart, closing the instructions keeps the gameplay panel hidden and shows
    // just the player panel with its cash.
    GameEvent::InvokeOnGameplayPanelHandler(false);
    SetShown(CashUI, true);
}

void UiManager::OverlayPanelHandler(bool show) {
    if (OverlayPanel) OverlayPanel->object().SetActive(show);
}

void UiManager::OffOverlayPanelOnExit() {
    GameEvent::InvokeOnOverlayPanel(false);
}

void UiManager::DisableCashButton() {
    // Only switches the button's response. Whether it is visible is a separate state, set by
    // ShowCashCounter, so a payout can show the button while it still cannot open the shop.
    if (CashButton) CashButton->SetEnabled(false);
}

void UiManager::EnableCashButton() {
    if (CashButton) CashButton->SetEnabled(true);
}

void UiManager::ShowAdToast() {
    if (!AdToast) return;
    AdToast->object().Show();
    // A toast asked for while one is on screen drops the old run, so two sequences never move the
    // same rect; the new slide sets off from where the toast is now.
    AdToastSequence.Kill();
    Sequence s = Sequence::Make(*this);
    // A tween starts from the value it finds when it is made, so the way out is given its start.
    Ref<UiRect> toast = AdToast;
    // Half a second in, one second held and half a second out make two seconds in all. The toast
    // ends at ToastHiddenY with its object still active.
    s.Append(UiTween::MoveAnchoredY(toast, 0, ToastSlideSeconds))
        .AppendInterval(ToastHoldSeconds)
        .Append(Tween::Float(toast, 0, ToastHiddenY, ToastSlideSeconds, [toast](float y) {
            // The rect can be gone before the sequence ends, so the reference is checked on each
            // step.
            if (toast) toast->SetAnchoredY(y);
        }));
    AdToastSequence = s;
}

// --- Buttons ---

void UiManager::OnActivitySkipButtonPressed() {
    GameEvent::OnClassExit();
    if (ActivitySkipButton) ActivitySkipButton->object().Hide();
}

void UiManager::Instantiate_QuitPanel() {
    // A new popup is made for each press, which fits ClassQuitPanel destroying itself on either
    // answer. An empty template name makes the button do nothing.
    if (!classQuitPanel.empty()) world().Instantiate(classQuitPanel, nullptr);
}

void UiManager::Instantiate_SchoolQuitPanel() {
    // Shown in place rather than made anew, since SchoolQuitPanel hides itself on No and is used
    // again.
    SetShown(schoolQuitPanel, true);
}

void UiManager::SettingButtonClick() {
    SoundManager::InvokePlaySound("ButtonClick1");
    if (SettingButton) {
        // Brought to the front of its siblings before it is shown, so no other panel beside it
        // covers the popup.
        MoveToLast(*SettingButton);
        SettingButton->Show();
    }
    GameEvent::InvokeOnPauseCooldownDoorSequence(true);
}

void UiManager::OnShopButtonPressed() {
    // ShopHandler::OnBackShopButtonPressed reverses these three requests; one added here needs its
    // counterpart there.
    GameEvent::InvokeOnPauseCooldownDoorSequence(true);
    GameEvent::InvokeOnPlayerPanelHandler(false);
    GameEvent::InvokeOnGameplayPanelHandler(false);
    SetShown(ShopPanel, true);
}

void UiManager::OnResetButtonPressed() {
    world().LoadScene(static_cast<int>(SceneName::Gameplay));
}

} // namespace hr

#pragma once

// The gameplay scene's heads-up display. It shows and hides its panels as the hubs ask (the gameplay
// panel, the player panel, the dimming overlay), runs the class progress bar of a marking activity,
// switches the school music off in an activity and back on after it, keeps the cash button from
// opening the shop inside an activity, slides in the ad toast when no rewarded ad was ready, and
// serves its buttons: activity skip, class quit, school quit, settings, shop and reset.

#include <memory>
#include <string>

#include "core/DBVariables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/scene/Ref.h"
#include "engine/timing/Tween.h"

namespace hr {

class Button;
class Image;
class Text;
class Transform;
class UiRect;

class UiManager : public Component {
public:
    // Raised by a classroom entrance when the player walks into it.
    static inline Event<> OnClassTrigger;

    static constexpr float ToastSlideSeconds = 0.5f;
    static constexpr float ToastHoldSeconds = 1;
    static constexpr float ToastHiddenY = 1200;
    static constexpr float BellSwingSeconds = 0.5f;

    Ref<Image> progressBg;
    Ref<Image> progressBar;
    Ref<Transform> bell; // swings on each marking
    Ref<Text> percentageText;
    Ref<Button> ActivitySkipButton;
    std::string classQuitPanel; // the class quit popup's template
    Ref<Object> schoolQuitPanel;
    Ref<Object> exitSchoolBtn;
    std::shared_ptr<DBBool> v_IsTutorialFinish;
    Ref<Object> GameplayPanel, PlayerPanel;
    Ref<Object> CashUI;
    Ref<Button> CashButton;
    Ref<Object> ShopPanel;
    Ref<Object> SettingButton; // the settings popup
    Ref<Image> OverlayPanel;
    Ref<UiRect> AdToast;

    // Buttons.
    void OnActivitySkipButtonPressed();
    void Instantiate_QuitPanel();
    void Instantiate_SchoolQuitPanel();
    void SettingButtonClick();
    void OnShopButtonPressed();
    void OnResetButtonPressed();

    int TotalTasks() const { return totalTasks; }

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void Subscribe(bool add);
    void SetOverlayAsLast();
    void StopBGSound();
    void PlayBGSound();
    void EnableTheProgressBar();
    void DisableTheProgressBar();
    void SetTotalTask(int tasks);
    void FillTheProgressBar();
    void ShowCashCounter(bool shown);
    void ShowCashForPayout();
    void DisableExitSchoolButton();
    void CheckExitSchoolBtn();
    void PlayerPanelHandler(bool show);
    void GameplayPanelHandler(bool show);
    void OnGameplayStart();
    void OnInstructionPanelClose();
    void OverlayPanelHandler(bool show);
    void OffOverlayPanelOnExit();
    void DisableCashButton();
    void EnableCashButton();
    void ShowAdToast();

    int totalTasks = 0;
    TweenHandle AdToastSequence;
};

} // namespace hr

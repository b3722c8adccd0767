#pragma once

// The panel at a locked classroom's door: pay the price in cash to open the class for good, watch a
// rewarded ad to open it for this visit, or close the panel and walk on. The tutorial's lock lesson
// runs here too: the first unlock of the game must be paid in cash, shown by a hand, and the panel
// cannot be closed or passed with an ad from its very first frame.
//
// A cash unlock takes the cash, opens the class and ends the lesson in one write to the disk, so a
// game killed in between can neither lose the cash nor keep the class locked.

#include <functional>
#include <memory>
#include <string>

#include "core/CurrencyManager.h"
#include "core/DBVariables.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/timing/Tween.h"

namespace hr {

class Button;
class Image;
class Text;
class UiRect;

class ClassUnlockPanel : public Component {
public:
    Ref<UiRect> Popup;
    Ref<Button> UnlockCoinButton, UnlockRadButton, CloseButton;
    Ref<Image> CoinButtonImage, RadButtonImage;
    Ref<Image> CashIconImage, AdIconImage;
    std::shared_ptr<const Picture> EnableCoinButtonSprite, DisableCoinButtonSprite, EnableRadButtonSprite,
        DisableRadButtonSprite, EnableCashIcon, DisableCashIcon, EnableAdIcon, DisableAdIcon;
    int UnlockAmount = 100;
    std::shared_ptr<hr::CurrencyManager> CurrencyManager;
    Ref<Text> ClassName;
    std::shared_ptr<DBBool> IsLockTutorialComplete;
    Ref<UiRect> HandTutorial;
    bool isCurrencyAvailable = false;
    Ref<Object> particleObject;
    Ref<Object> overlayPanel;
    std::string className;

    static constexpr float PopupSeconds = 0.5f;
    static constexpr float HandSeconds = 0.5f;
    static constexpr float HandScale = 1.3f;
    static constexpr float DeductAfterSeconds = 2;
    static constexpr float ParticlesAfterDeductSeconds = 1;
    static constexpr float CloseAfterPaySeconds = 3;
    static constexpr float DestroyDelaySeconds = 0.1f;

    void SetClassName(const std::string& name);
    void CheckCurrency();

    void OnUnlockCoinButtonPressed();
    void OnUnlockRadButtonPressed();
    void OnCloseButonPressed();
    void OnCloseButtonCallBack();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    bool InLockLesson() const { return IsLockTutorialComplete && !IsLockTutorialComplete->GetValue(); }
    void HoldLessonRestrictions();
    void ShowHand();
    void HideParticles();
    void Deduct();
    void CloseAfterPayment();
    void AdRewarded();
    void DestroyMe(std::function<void()> completion);
    void DestroySelf();
    void SetLooks(Button* button, Image* background, Image* icon, bool available,
                  const std::shared_ptr<const Picture>& enabledBackground,
                  const std::shared_ptr<const Picture>& disabledBackground,
                  const std::shared_ptr<const Picture>& enabledIcon,
                  const std::shared_ptr<const Picture>& disabledIcon);

    TweenHandle handSequence, popupTween;
    bool paying_ = false;
    bool closing_ = false;
    bool lessonAtPayment_ = false;
};

} // namespace hr

#pragma once

// Consent before the game loads. At start the consent service is asked for the player's status; when
// the player must be asked and a form is available, the form is shown. Whatever comes of it, even an
// error, the outcome is handed to the main thread and the splash loader is switched on: the game never
// waits on the decision, stores it or reads it. The settings popup's consent button runs the withdraw
// flow, which shows the form or the privacy options again and answers its caller once.
//
// A hand-over value is 0 when a step failed, 3 when ads may be requested, otherwise the status;
// -1 is nothing to hand over.

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/scene/Object.h"
#include "platform/Consent.h"

namespace hr {

class AdMobConsent : public Component {
public:
    using ConsentCallback = std::function<void(int consentStatus)>;
    static constexpr int NothingToHandOver = -1;
    static constexpr int Failed = 0;
    static constexpr int AdsAllowed = 3;

    // The first instance; a later one destroys its own object.
    static inline Ref<AdMobConsent> Instance;
    // Raised once for each start-up hand-over, on the main thread.
    static inline Event<int> consentCallback;

    std::shared_ptr<ConsentService> service; // the run's unless set before start
    Ref<Object> gdprHandler;                 // the splash loader, off until consent was handled

    void GetConsent();
    void EnableGdpr(int consentStatus);
    // The settings popup's consent button. `answer` hears one value later on the main thread (or at
    // once when there is nothing to withdraw), and is dropped with its owner.
    void WihtdrawConsent(Ref<Referable> owner, ConsentCallback answer);
    template <typename T>
    void WihtdrawConsent(T* owner, void (T::*answer)(int)) {
        WihtdrawConsent(Ref<Referable>(owner), [owner, answer](int value) { (owner->*answer)(value); });
    }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    enum class Flow { StartUp, Withdraw };

    void OnConsentInfoUpdated(std::optional<ConsentError> error);
    void LoadConsentForm(Flow flow);
    void OnLoadFormCallback(Flow flow, std::optional<ConsentError> error);
    void OnFormDismissed(std::optional<ConsentError> error);
    void OnWithdrawFormDismissed(std::optional<ConsentError> error);
    void OnPrivacyFormDismissed(Flow flow, std::optional<ConsentError> error);
    void HandOver(int value);
    void HandOverWithdraw(int value);
    // Carries a service callback to the main thread, while this component lives.
    ConsentService::Done OnMain(std::function<void(AdMobConsent&, std::optional<ConsentError>)> handle);

    std::optional<int> startUpValue_;  // the start-up hand-over, raised in the next frame
    std::optional<int> withdrawValue_; // the withdraw hand-over, answered in the next frame
    Ref<Referable> withdrawOwner_;
    ConsentCallback consentUpdatedCallback_;
};

// Tells the primary ad network that consent is given, starts it, and lets the hub ask for the
// network's own prompt for existing players (nothing raises that in play).
class MaxConsent : public Component {
public:
    std::shared_ptr<class AdNetwork> network; // the run's primary network unless set before start

    void UpdateConsent();

protected:
    void OnStarted() override;
    void OnDestroyed() override;
};

} // namespace hr

/*
 * Runs the consent requests as a chain of service callbacks, each carried to the main thread
 * before it picks the next step. A chain ends by writing its result into one of two slots,
 * start-up or withdraw, and OnFrame empties those slots and informs the listeners. The `Flow`
 * value given to a form load travels along the chain, so that the shared privacy step knows which
 * slot to fill. A separate component passes consent to the primary ad network and starts it.
 */
#include "services/consent/AdMobConsent.h"

#include <spdlog/spdlog.h>

#include "core/GameEvent.h"
#include "engine/scene/World.h"
#include "platform/AdNetwork.h"
#include "platform/Services.h"
#include "services/MainThreadPost.h"

namespace hr {

void AdMobConsent::OnCreated() {
    // A duplicate leaves before touching `Instance` or asking to be kept across loads, so the
    // first instance stays in charge.
    if (Instance) {
        object().Destroy();
        return;
    }
    Instance = this;
    if (!object().Parent()) object().KeepAcrossLoads();
}

void AdMobConsent::OnStarted() {
    // Keeps a duplicate from sending a second consent request and from adding a second listener to
    // the shared event.
    if (Instance != this) return;
    if (!service)
        if (auto* services = Services::Of(world())) service = services->consent;
    GetConsent();
    // Adding the listener after the request loses nothing, even when GetConsent fails at once: a
    // hand-over only fills a slot, and the event is raised later, in OnFrame.
    consentCallback.Add(this, &AdMobConsent::EnableGdpr);
}

void AdMobConsent::OnDestroyed() {
    consentCallback.Remove(this, &AdMobConsent::EnableGdpr);
}

// Wraps a handler for the service. The poster is made here, when the request is sent, and the
// callback itself does nothing but post; the handler and the error are copied into the posted call
// because it may run after the callback has returned.
ConsentService::Done AdMobConsent::OnMain(std::function<void(AdMobConsent&, std::optional<ConsentError>)> handle) {
    return [post = MainThreadPost(this), handle = std::move(handle)](std::optional<ConsentError> error) {
        post([handle, error](AdMobConsent& consent) { handle(consent, error); });
    };
}

// --- Start-up flow ---

void AdMobConsent::GetConsent() {
    spdlog::info("VM >> GetConsent");
    // A missing service still counts as an outcome, so the splash loader is switched on without
    // it.
    if (!service) return HandOver(Failed);
    service->RequestInfoUpdate(true, OnMain([](AdMobConsent& c, auto error) { c.OnConsentInfoUpdated(error); }));
}

void AdMobConsent::OnConsentInfoUpdated(std::optional<ConsentError> error) {
    if (error) {
        spdlog::error("VM >> OnConsentInfoUpdated, error: {}", error->message);
        return HandOver(Failed);
    }
    ConsentStatus status = service->Status();
    spdlog::info("VM >> OnConsentInfoUpdated, status: {}", NameOf(status));
    switch (status) {
    case ConsentStatus::NotRequired:
    // With either status, 3 is handed over if the service allows ad requests; otherwise the
    // status's own number goes out.
    case ConsentStatus::Obtained: return HandOver(service->CanRequestAds() ? AdsAllowed : static_cast<int>(status));
    case ConsentStatus::Unknown:
    case ConsentStatus::Required:
        // An undecided player can be asked only if a form exists; without one the flow ends here
        // as failed instead of waiting.
        if (service->IsFormAvailable()) return LoadConsentForm(Flow::StartUp);
        return HandOver(Failed);
    }
}

void AdMobConsent::LoadConsentForm(Flow flow) {
    spdlog::info("VM >> LoadConsentForm");
    service->LoadForm(OnMain([flow](AdMobConsent& c, auto error) { c.OnLoadFormCallback(flow, error); }));
}

void AdMobConsent::OnLoadFormCallback(Flow flow, std::optional<ConsentError> error) {
    spdlog::info("VM >> OnLoadFormCallback");
    if (error) {
        spdlog::error("VM >> OnLoadFormCallback errorCode : {}, message : {}", error->code, error->message);
        return HandOver(Failed);
    }
    ConsentStatus status = service->Status();
    // A player who still has to decide gets the consent form, while one who has already answered
    // gets the privacy options, where the choice can be changed. Any other status needs no form
    // and is handed over directly.
    if (status == ConsentStatus::Required)
        service->ShowForm(OnMain([](AdMobConsent& c, auto dismissed) { c.OnFormDismissed(dismissed); }));
    else if (status == ConsentStatus::Obtained)
        service->ShowPrivacyOptionsForm(
            OnMain([flow](AdMobConsent& c, auto dismissed) { c.OnPrivacyFormDismissed(flow, dismissed); }));
    else
        HandOver(static_cast<int>(status));
}

void AdMobConsent::OnFormDismissed(std::optional<ConsentError> error) {
    spdlog::info("VM >> OnFormDismissed");
    if (error) {
        spdlog::error("VM >> OnFormDismissed errorCode : {}, message : {}", error->code, error->message);
        return HandOver(Failed);
    }
    HandOver(static_cast<int>(service->Status()));
}

// Only records the value. A second hand-over before the next frame replaces the first, and
// listeners then hear the later one.
void AdMobConsent::HandOver(int value) {
    startUpValue_ = value;
}

// Hand-overs reach their listeners here, on the main thread, one frame after the service answered.
void AdMobConsent::OnFrame() {
    // The slot is emptied before the event is raised, so a value is raised once, and a hand-over
    // made by a listener waits for the next frame instead of being wiped.
    if (auto value = std::exchange(startUpValue_, std::nullopt); value && *value != NothingToHandOver)
        consentCallback.Raise(*value);
    if (auto value = std::exchange(withdrawValue_, std::nullopt); value && *value != NothingToHandOver) {
        // The callback is taken out before it is called, so it cannot be answered twice; it is
        // dropped uncalled if its owner no longer exists.
        auto answer = std::exchange(consentUpdatedCallback_, nullptr);
        if (answer && withdrawOwner_) answer(*value);
        withdrawOwner_ = nullptr;
    }
}

// The value is ignored on purpose: refusal, failure and consent all let the game go on loading.
void AdMobConsent::EnableGdpr(int) {
    if (gdprHandler) gdprHandler->Show();
}

// --- Withdraw flow ---

void AdMobConsent::WihtdrawConsent(Ref<Referable> owner, ConsentCallback answer) {
    // Having no service reads as Unknown, which takes the early return below, so the code after it
    // can use `service` without a check.
    ConsentStatus status = service ? service->Status() : ConsentStatus::Unknown;
    spdlog::info("VM >> WihtdrawConsent, status : {}", NameOf(status));
    if (status != ConsentStatus::Obtained) {
        spdlog::info("VM >> consent not provided, no need to revoke.");
        // This answer is given inside the call itself, with -1, and does not pass through OnFrame.
        // Callers must be ready to hear it before WihtdrawConsent returns.
        if (answer && owner) answer(NothingToHandOver);
        return;
    }
    // Owner and answer are kept in members because the result arrives several callbacks later and
    // is delivered by OnFrame.
    withdrawOwner_ = owner;
    consentUpdatedCallback_ = std::move(answer);
    service->LoadAndShowFormIfRequired(
        OnMain([](AdMobConsent& c, auto dismissed) { c.OnWithdrawFormDismissed(dismissed); }));
}

void AdMobConsent::OnWithdrawFormDismissed(std::optional<ConsentError> error) {
    spdlog::info("VM >> OnWithdrawFormDismissed");
    if (error) {
        spdlog::error("VM >> OnWithdrawFormDismissed errorCode : {}, message : {}", error->code, error->message);
        return;
    }
    // If a form can be loaded, the step after loading chooses what to show by status; otherwise
    // the privacy options are opened directly.
    if (service->IsFormAvailable()) {
        spdlog::info("VM >> IsConsentFormAvailable : Yes");
        return LoadConsentForm(Flow::Withdraw);
    }
    service->ShowPrivacyOptionsForm(
        OnMain([](AdMobConsent& c, auto dismissed) { c.OnPrivacyFormDismissed(Flow::Withdraw, dismissed); }));
}

// Reached from the start-up flow too, when the player had already answered on an earlier run: that
// path hands over like every other, so the splash loader starts.
void AdMobConsent::OnPrivacyFormDismissed(Flow flow, std::optional<ConsentError> error) {
    spdlog::info("VM >> OnPrivacyFormDismissed");
    if (error) {
        spdlog::error("VM >> OnPrivacyFormDismissed errorCode : {}, message : {}", error->code, error->message);
        if (flow == Flow::StartUp) HandOver(Failed);
        return;
    }
    int status = static_cast<int>(service->Status());
    if (flow == Flow::StartUp)
        HandOver(status);
    else
        HandOverWithdraw(status);
}

// The withdraw result has a slot of its own so that it reaches only the waiting caller. Sent
// through HandOver it would raise consentCallback and show the splash loader again.
void AdMobConsent::HandOverWithdraw(int value) {
    withdrawValue_ = value;
}

// --- The primary network's consent ---

void MaxConsent::OnStarted() {
    if (!network)
        if (auto* services = Services::Of(world())) network = services->primaryAds;
    if (network) {
        // Consent is set before Initialize so that the network already has it when it starts.
        network->SetUserConsent(true);
        network->Initialize([](std::vector<AdAdapterState>) {});
    }
    GameEvent::UpdateGameConsent.Add(this, &MaxConsent::UpdateConsent);
}

void MaxConsent::OnDestroyed() {
    GameEvent::UpdateGameConsent.Remove(this, &MaxConsent::UpdateConsent);
}

void MaxConsent::UpdateConsent() {
    if (network) network->ShowConsentDialogForExistingUser([] {});
}

} // namespace hr

#pragma once

// A consent service that stays on the machine. On the first run it asks for consent; the player's
// answer is kept in `consent.json` in the data folder, replaced whole so that a game killed while
// keeping it leaves the old answer or the new one, so later runs find it obtained and the privacy
// options show the same form again. Settings can force each status and make each step fail. It
// answers from its own thread. Given a presenter, a form is put before the player, who answers it by
// touch; without one the form answers itself after `answerSeconds`.

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "platform/Consent.h"
#include "platform/FileSystem.h"
#include "platform/desktop/WorkerQueue.h"

namespace hr {

class StandInConsent final : public ConsentService {
public:
    static constexpr const char* FileName = "consent.json";

    enum class FormKind { Consent, PrivacyOptions };
    // Shows a form; `answer` takes whether the player allowed personalised ads, from the main thread.
    using Presenter = std::function<void(FormKind kind, std::function<void(bool personalised)> answer)>;

    struct Behaviour {
        std::optional<ConsentStatus> status; // forced; absent: from the remembered answer
        bool formAvailable = true;
        bool canRequestAds = true;
        std::optional<ConsentError> infoError, loadError, dismissError, privacyError, withdrawError;
        float answerSeconds = 0.3f;
        bool answerPersonalised = true;
        float replySeconds = 0; // how long each request takes
    };
    // From the settings' "consent" section: "status" (a status name or ""), "formAvailable",
    // "canRequestAds", "errors" {"info", "load", "dismiss", "privacy", "withdraw": {"code", "message"}},
    // "replySeconds", "answerSeconds", "answerPersonalised".
    static Behaviour BehaviourFrom(const nlohmann::json& section);

    // `clock`: the game's, on which the service's delays are measured (see WorkerQueue).
    StandInConsent(std::shared_ptr<FileSystem> files, std::filesystem::path folder, Behaviour behaviour,
                   std::shared_ptr<const Clock> clock = {});
    ~StandInConsent() override;
    StandInConsent(const StandInConsent&) = delete;
    StandInConsent& operator=(const StandInConsent&) = delete;

    void SetPresenter(Presenter presenter);

    void RequestInfoUpdate(bool debugInEea, Done done) override;
    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    bool IsFormAvailable() const override;
    void LoadForm(Done loaded) override;
    void ShowForm(Done dismissed) override;
    void ShowPrivacyOptionsForm(Done dismissed) override;
    void LoadAndShowFormIfRequired(Done dismissed) override;

    // The answer kept from an earlier run or form; absent before the first.
    std::optional<bool> RememberedAnswer() const;

private:
    struct Relay;
    void Present(FormKind kind, std::optional<ConsentError> error, Done dismissed);
    void Remember(bool personalised);

    std::shared_ptr<FileSystem> files_;
    std::filesystem::path file_;
    Behaviour behaviour_;
    mutable std::mutex mutex_;
    Presenter presenter_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::optional<bool> answer_;
    std::shared_ptr<Relay> relay_;
    WorkerQueue worker_;
};

} // namespace hr

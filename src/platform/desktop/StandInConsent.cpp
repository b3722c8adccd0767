/*
 * Plays a consent service from settings: each request queues a job on the worker, which waits the
 * set delay, then hands the caller the configured error or success. The status starts Unknown and
 * is worked out by RequestInfoUpdate, so that call comes before the form calls that depend on it.
 * Both kinds of form go through Present, whose answer returns to the worker, is stored by Remember
 * and then reaches the caller. One mutex guards the status, answer and presenter; a second, in the
 * relay, guards the way back from a form.
 */
#include "platform/desktop/StandInConsent.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "platform/SettingValue.h"

namespace hr {

namespace {

// Compares with the names NameOf gives. Text that matches none yields nullopt, which leaves the
// status unforced.
std::optional<ConsentStatus> StatusNamed(const std::string& name) {
    for (auto status :
         {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required, ConsentStatus::Obtained})
        if (NameOf(status) == name) return status;
    return std::nullopt;
}

// The presence of an object is what makes a step fail: an empty one still gives code 1 and the
// stock message, while a missing or non-object entry means the step succeeds.
std::optional<ConsentError> ErrorFrom(const nlohmann::json& errors, const char* step) {
    auto it = errors.find(step);
    if (it == errors.end() || !it->is_object()) return std::nullopt;
    return ConsentError{SettingOr(*it, "code", 1), SettingOr(*it, "message", std::string("Stand-in failure"))};
}

} // namespace

// Lets a form's answer outlive the service: it reaches the service only while it stands.
struct StandInConsent::Relay {
    // Held for as long as an answer uses `service`, so the destructor cannot pass its own lock
    // halfway through one.
    std::mutex mutex;
    StandInConsent* service = nullptr;
};

StandInConsent::Behaviour StandInConsent::BehaviourFrom(const nlohmann::json& section) {
    Behaviour behaviour;
    if (!section.is_object()) return behaviour;
    behaviour.status = StatusNamed(SettingOr(section, "status", std::string()));
    behaviour.formAvailable = SettingOr(section, "formAvailable", behaviour.formAvailable);
    behaviour.canRequestAds = SettingOr(section, "canRequestAds", behaviour.canRequestAds);
    behaviour.answerSeconds = SettingOr(section, "answerSeconds", behaviour.answerSeconds);
    behaviour.replySeconds = SettingOr(section, "replySeconds", behaviour.replySeconds);
    behaviour.answerPersonalised = SettingOr(section, "answerPersonalised", behaviour.answerPersonalised);
    if (auto errors = section.find("errors"); errors != section.end() && errors->is_object()) {
        behaviour.infoError = ErrorFrom(*errors, "info");
        behaviour.loadError = ErrorFrom(*errors, "load");
        behaviour.dismissError = ErrorFrom(*errors, "dismiss");
        behaviour.privacyError = ErrorFrom(*errors, "privacy");
        behaviour.withdrawError = ErrorFrom(*errors, "withdraw");
    }
    return behaviour;
}

StandInConsent::StandInConsent(std::shared_ptr<FileSystem> files, std::filesystem::path folder, Behaviour behaviour,
                               std::shared_ptr<const Clock> clock)
    : files_(std::move(files)), file_(folder / FileName), behaviour_(std::move(behaviour)),
      relay_(std::make_shared<Relay>()), worker_(std::move(clock)) {
    // The constructor's early return below must not skip this, or a form's answers would find no
    // service.
    relay_->service = this;
    std::string text;
    if (auto error = files_->Read(file_, text)) {
        // A missing file is the ordinary first run and earns no warning.
        if (error != std::errc::no_such_file_or_directory)
            spdlog::warn("Consent: {} could not be read ({}); the player will be asked again.", file_.string(),
                         error.message());
        return;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in the warning below.
    auto saved = nlohmann::json::parse(text, nullptr, false);
    if (saved.is_object() && saved.contains("personalisedAds") && saved["personalisedAds"].is_boolean())
        answer_ = saved["personalisedAds"].get<bool>();
    else
        spdlog::warn("Consent: {} could not be read; the player will be asked again.", file_.string());
}

// The lock is let go before the members are destroyed, so a worker job waiting on it can go on and
// find null. The worker is declared last and is therefore destroyed first, while the fields its
// jobs use still exist.
StandInConsent::~StandInConsent() {
    std::lock_guard lock(relay_->mutex);
    relay_->service = nullptr;
}

void StandInConsent::SetPresenter(Presenter presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = std::move(presenter);
}

void StandInConsent::RequestInfoUpdate(bool, Done done) {
    worker_.After(behaviour_.replySeconds, [this, done = std::move(done)] {
        // A failed update leaves the earlier status as it was.
        if (behaviour_.infoError) return done(behaviour_.infoError);
        {
            std::lock_guard lock(mutex_);
            // A forced status wins. Otherwise it is the presence of an answer that counts, not its
            // value: a remembered refusal also gives Obtained.
            status_ = behaviour_.status.value_or(answer_ ? ConsentStatus::Obtained : ConsentStatus::Required);
        }
        // Called with the mutex released, because the caller may ask for Status() at once and the
        // mutex is not recursive.
        done(std::nullopt);
    });
}

ConsentStatus StandInConsent::Status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool StandInConsent::CanRequestAds() const {
    auto status = Status();
    return behaviour_.canRequestAds && (status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired);
}

bool StandInConsent::IsFormAvailable() const {
    return behaviour_.formAvailable;
}

std::optional<bool> StandInConsent::RememberedAnswer() const {
    std::lock_guard lock(mutex_);
    return answer_;
}

void StandInConsent::LoadForm(Done loaded) {
    worker_.After(behaviour_.replySeconds, [this, loaded = std::move(loaded)] { loaded(behaviour_.loadError); });
}

void StandInConsent::ShowForm(Done dismissed) {
    Present(FormKind::Consent, behaviour_.dismissError, std::move(dismissed));
}

void StandInConsent::ShowPrivacyOptionsForm(Done dismissed) {
    Present(FormKind::PrivacyOptions, behaviour_.privacyError, std::move(dismissed));
}

void StandInConsent::LoadAndShowFormIfRequired(Done dismissed) {
    // Any status but Required, including Unknown before the first update, shows no form and
    // reports `withdrawError`, or success when none is set.
    if (Status() == ConsentStatus::Required) return ShowForm(std::move(dismissed));
    worker_.After(behaviour_.replySeconds,
                  [this, dismissed = std::move(dismissed)] { dismissed(behaviour_.withdrawError); });
}

void StandInConsent::Present(FormKind kind, std::optional<ConsentError> error, Done dismissed) {
    // Captures the relay rather than `this`, as the presenter may hold the answer function longer
    // than the service lives.
    auto answered = [relay = relay_, error, dismissed = std::move(dismissed)](bool personalised) {
        std::lock_guard lock(relay->mutex);
        auto* self = relay->service;
        if (!self) return;
        // Queued even with no delay, so that `dismissed` runs on the worker and not under the
        // relay's lock.
        self->worker_.After(0, [self, error, dismissed, personalised] {
            // A form set to fail changes neither the remembered answer nor the file.
            if (!error) self->Remember(personalised);
            dismissed(error);
        });
    };
    Presenter presenter;
    {
        std::lock_guard lock(mutex_);
        // Copied so that the presenter is called without the lock and may itself call the service.
        presenter = presenter_;
    }
    if (presenter) return presenter(kind, std::move(answered));
    worker_.After(behaviour_.answerSeconds,
                  [answered, personalised = behaviour_.answerPersonalised] { answered(personalised); });
}

void StandInConsent::Remember(bool personalised) {
    {
        std::lock_guard lock(mutex_);
        answer_ = personalised;
        // A forced status outlasts the answer: forced to Required, it stays Required and the form
        // is shown again next time.
        status_ = behaviour_.status.value_or(ConsentStatus::Obtained);
    }
    // The file is written outside the lock so readers don't wait for the disk. If that fails, the
    // answer still holds for this run.
    const std::string text = nlohmann::json{{"personalisedAds", personalised}}.dump() + "\n";
    if (auto error = ReplaceFile(*files_, file_, text))
        spdlog::warn("Consent: could not keep the answer in {}: {}", file_.string(), error.message());
}

} // namespace hr

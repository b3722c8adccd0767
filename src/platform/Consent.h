#pragma once

// The consent-management service: it learns whether the player must be asked, holds the consent form,
// shows it, and shows the privacy options where the player can change the answer. Every long call
// reports through its callback, possibly from another thread, with an error when it failed.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hr {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
std::string_view NameOf(ConsentStatus status);

struct ConsentError {
    int code = 0;
    std::string message;
};

class ConsentService {
public:
    using Done = std::function<void(std::optional<ConsentError>)>;

    virtual ~ConsentService() = default;

    // `debugInEea` asks the service to behave as it would for a player in the European economic area.
    virtual void RequestInfoUpdate(bool debugInEea, Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Done loaded) = 0;
    // Shows the form loaded last; `dismissed` is told once the player has answered.
    virtual void ShowForm(Done dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Done dismissed) = 0;
    // Loads and shows the form when the status asks for it, else reports dismissed at once.
    virtual void LoadAndShowFormIfRequired(Done dismissed) = 0;
};

} // namespace hr

#pragma once

// The product-analytics service as the game uses it: four kinds of event and a remote configuration of
// text values. Events may be sent from any thread. Remote values arrive some time after Initialize;
// each update raises RemoteConfigUpdated on the main thread, after which RemoteValue reads the new set.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Events.h"

namespace hr {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { RewardedVideo, Interstitial, Banner };
enum class AdError { None, NoFill };

std::string_view NameOf(ProgressionStatus status);
std::string_view NameOf(ResourceFlow flow);
std::string_view NameOf(AdAction action);
std::string_view NameOf(AdType type);
std::string_view NameOf(AdError error);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;

    // A colon-separated name such as "Activity:QuestionAnswer:Started".
    virtual void DesignEvent(std::string_view name) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view firstLevel,
                                  std::string_view secondLevel) = 0;
    virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                               std::string_view itemId) = 0;
    virtual void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                         AdError error = AdError::None) = 0;

    // The value of the last update; absent for a key it did not carry, and before the first update.
    virtual std::optional<std::string> RemoteValue(std::string_view key) const = 0;

    Event<> RemoteConfigUpdated;
};

} // namespace hr

#pragma once

// The services that hear of paid impressions beside the product analytics: a second analytics service
// for named events with typed parameters, an attribution service for impression records and the
// first-open events, and a social service that only starts. Their callbacks may come from any thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace hr {

struct EventParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;
};

class EventReporter {
public:
    virtual ~EventReporter() = default;
    // Tells `done` whether the service can run, with the status in the service's words.
    virtual void CheckDependencies(std::function<void(bool available, std::string status)> done) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

// How the attribution service is asked to behave, fields in the service's order.
struct AttributionSettings {
    bool debugMode = false;
    bool logEnabled = false;
    bool gdprArea = true;
    bool adPersonalization = true;
    bool adUserData = true;
    bool report2G = false;
    bool coppa = false;
    bool kidsApp = false;
    bool delayDeepLink = false;
    int trackingWaitSeconds = 0;
};

// One paid impression as the attribution service records it.
struct AdImpressionRecord {
    std::string adPlatform;
    std::string mediationPlatform;
    std::string adAppId;
    std::string adId;
    int adType = 0;
    double adEcpm = 0;
    std::string currencyType;
    bool isRendered = true;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void PreInitialize(const std::string& appKey) = 0;
    // `done` gets 0 on success, the service's error code otherwise.
    virtual void Initialize(const std::string& appKey, const AttributionSettings& settings,
                            std::function<void(int code)> done) = 0;
    virtual void TrackCustomEvent(const std::string& name, const std::map<std::string, std::string>& attributes) = 0;
    virtual void TrackFirstEvent(const std::string& name) = 0;
    virtual void TrackAdImpression(const AdImpressionRecord& record) = 0;
};

class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool IsInitialized() const = 0;
    // `hidden` is told false while the service's own screen covers the game, true when it is back.
    virtual void Initialize(std::function<void()> done, std::function<void(bool gameShown)> hidden) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace hr

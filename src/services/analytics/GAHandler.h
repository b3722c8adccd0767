#pragma once

// The game's analytics. The handler placed in the first scene starts the analytics service when it is
// created and copies the two remote values the game obeys, "AdsDelay" (the least number of seconds
// between two interstitials) and "IsInternetOn" (whether the connectivity watch runs), into the
// preferences at every update. Everyone else sends events through the static calls, which do nothing
// until a handler has found the run's service (and again once that service is gone).

#include <atomic>
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "platform/Analytics.h"

namespace hr {

class GAHandler : public Component {
public:
    // Raised after each remote-configuration update that was stored whole.
    static inline Event<> OnGAConfigsLoaded_Event;

    static void LogDesignEvent(std::string_view eventName);
    // First level "Activity", second level the count.
    static void LogProgressionEvent(ProgressionStatus status, int count);
    static void LogResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                                 std::string_view itemId);
    static void LogAdEvent(AdAction action, AdType adType, std::string_view networkName, std::string_view placement);
    static void LogAdEvent(AdAction action, AdType adType, std::string_view networkName, std::string_view placement,
                           AdError error);
    static void Log(std::string_view text);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnRemoteConfigUpdated();
    // Stores one remote value as an integer preference; false (logged) when it is not an integer.
    bool CopyRemoteValue(std::string_view key, std::string_view fallback, void (*store)(int));

    static std::shared_ptr<AnalyticsService> Service();
    // Read by senders on any thread (ad networks report from their own).
    static inline std::atomic<std::weak_ptr<AnalyticsService>> service_;
    std::shared_ptr<AnalyticsService> mine_;
};

} // namespace hr

#pragma once

// The second analytics service's "paid_ad_impression" event, once for every paid impression: the
// fallback network's reporter and the primary network's each fill it in their network's own terms.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/AdNetwork.h"

namespace hr {

class EventReporter;

inline constexpr std::string_view PaidImpressionEvent = "paid_ad_impression";

// Paid impressions of the fallback network, values in micros of the network's currency.
class FirebaseAdmobPaidAdEvents : public Component {
public:
    std::shared_ptr<EventReporter> reporter; // the run's unless set before creation

    void InterstitialAd_OnPaidEvent(const AdPaid& paid, const std::string& adapter);
    void RewardedAd_OnPaidEvent(const AdPaid& paid, const std::string& adapter);
    void BannerAd_OnPaidEvent(const AdPaid&, const std::string&) {}
    // `kind` is "iAd" or "rAd".
    void HandleAdPaidEvent(std::string_view kind, const AdPaid& paid, const std::string& adapter);

protected:
    void OnCreated() override;
};

// Paid impressions of the primary network, revenue in US dollars.
class FirebaseMaxPaidEvents : public Component {
public:
    std::shared_ptr<EventReporter> reporter; // the run's unless set before creation

    void OnAdRevenuePaid(const AdPaid& paid);

protected:
    void OnCreated() override;
};

// A placeholder kept for a third network's paid impressions; it does nothing.
class FirebaseIronSourcePaidEvents : public Component {};

} // namespace hr

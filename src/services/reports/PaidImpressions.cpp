/*
 * Turns paid ad impressions into events for the run's event reporter. Both components pick up the
 * reporter on creation unless one was set earlier, and send the same event name with different
 * fields. The fallback network's two ad kinds share one method, which also logs the payment to the
 * game analytics.
 */
#include "services/reports/PaidImpressions.h"

#include <spdlog/spdlog.h>

#include "platform/Reports.h"
#include "platform/Services.h"
#include "services/analytics/AdsGA_Helper.h"

namespace hr {

namespace {

// Gives null when the world has no services or they hold no reporter; callers then skip the event.
std::shared_ptr<EventReporter> RunReporter(Component& component) {
    auto* services = Services::Of(component.world());
    return services ? services->eventReports : nullptr;
}

} // namespace

void FirebaseAdmobPaidAdEvents::OnCreated() {
    if (!reporter) reporter = RunReporter(*this);
}

void FirebaseAdmobPaidAdEvents::InterstitialAd_OnPaidEvent(const AdPaid& paid, const std::string& adapter) {
    spdlog::info("VM >> Admob interstitial ad paid");
    HandleAdPaidEvent("iAd", paid, adapter);
}

void FirebaseAdmobPaidAdEvents::RewardedAd_OnPaidEvent(const AdPaid& paid, const std::string& adapter) {
    spdlog::info("VM >> Admob rewarded ad paid");
    HandleAdPaidEvent("rAd", paid, adapter);
}

void FirebaseAdmobPaidAdEvents::HandleAdPaidEvent(std::string_view kind, const AdPaid& paid,
                                                  const std::string& adapter) {
    // The amount arrives in micros and is sent in whole currency units: 2,500 micros become
    // 0.0025. It passes through a float, so about seven significant digits survive.
    if (reporter)
        reporter->LogEvent(std::string(PaidImpressionEvent),
                           {
                               {"ad_platform", std::string("AdMob")},
                               {"value", static_cast<double>(static_cast<float>(paid.micros)) / 1e6},
                               {"currency", paid.currency},
                               {"precision", std::int64_t{paid.precision}},
                               {"adunitid", std::string(kind)},
                               {"network", adapter},
                           });
    // This stands outside the reporter check, so the game analytics hears of the payment even when
    // there is no reporter. Any kind other than "iAd" is logged as rewarded.
    AdsGA_Helper::GA_Log("AdMob",
                         kind == "iAd" ? AdsGAEvents::InterstitialAdPaidEvent : AdsGAEvents::RewardedAdPaidEvent);
}

void FirebaseMaxPaidEvents::OnCreated() {
    if (!reporter) reporter = RunReporter(*this);
}

void FirebaseMaxPaidEvents::OnAdRevenuePaid(const AdPaid& paid) {
    // Unlike the fallback network's handler, this one has nothing else to log, so it can leave at
    // once.
    if (!reporter) return;
    // The amount comes from Value() with no conversion here, and the currency is a constant, not
    // `paid.currency`.
    reporter->LogEvent(std::string(PaidImpressionEvent), {
                                                             {"ad_platform", std::string("AppLovin")},
                                                             {"ad_source", paid.sourceNetwork},
                                                             {"ad_unit_name", paid.unitId},
                                                             {"ad_format", paid.adFormat},
                                                             {"value", paid.Value()},
                                                             {"currency", std::string("USD")},
                                                         });
}

} // namespace hr

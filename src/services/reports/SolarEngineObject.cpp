/*
 * Starts the attribution service and reports first opens and paid impressions to it. The start
 * result comes back through a main-thread post, and only code 0 sets the flag that lets
 * impressions through. Revenue from both networks is brought to the same measure, earnings per
 * thousand impressions, before it is sent.
 */
#include "services/reports/SolarEngineObject.h"

#include <spdlog/spdlog.h>

#include "core/PreferenceHandler.h"
#include "engine/scene/Object.h"
#include "platform/Reports.h"
#include "platform/Services.h"
#include "services/MainThreadPost.h"

namespace hr {

void SolarEngineObject::OnStarted() {
    if (!object().Parent()) object().KeepAcrossLoads();
    if (!service)
        if (auto* services = Services::Of(world())) service = services->attribution;
    InitSolarSDK();
}

void SolarEngineObject::InitSolarSDK() {
    // Once a start has succeeded, further calls do nothing; after a failed one the flag is still
    // false, so this can be called again.
    if (isSolarEngineInitialized || !service) return;
    service->PreInitialize(appKey);
    MainThreadPost post(this);
    service->Initialize(appKey, AttributionSettings{}, [post](int code) {
        post([code](SolarEngineObject& reporter) { reporter.OnSolarInitCallback(code); });
    });
}

void SolarEngineObject::OnSolarInitCallback(int code) {
    spdlog::info("VM >> OnSolarInitCallback  code : {}", code);
    if (code != 0) return;
    isSolarEngineInitialized = true;
    if (PreferenceHandler::FirstTimeUser() != 0) return;
    // The mark is stored before the events are sent, so a later successful start finds it and does
    // not send them again.
    PreferenceHandler::FirstTimeUser(1);
    service->TrackCustomEvent("firstOpen", {{"isInit", "true"}});
    service->TrackFirstEvent("firstAppOpen");
}

// Turns an ad type into the number the attribution record carries; a value outside the three cases
// gives 0.
int SolarEngineObject::GetAdFormat(AdType type) {
    spdlog::info("VM >> adType: {}", NameOf(type));
    switch (type) {
    case AdType::RewardedVideo: return 1;
    case AdType::Interstitial: return 3;
    case AdType::Banner: return 8;
    }
    return 0;
}

int SolarEngineObject::MapAdUnitToAdType(std::string_view unit) {
    if (unit == "Interstitial") return 3;
    if (unit == "RewardedVideo") return 1;
    return 0;
}

// The fallback network's record says "USD" whatever currency the network paid in, as the attribution
// reports have always read.
void SolarEngineObject::TrackSolarEngineAdImpression(AdType type, const AdPaid& paid, MediationPlatform platform) {
    if (!isSolarEngineInitialized || !service) return;
    AdImpressionRecord record;
    if (platform == MediationPlatform::Admob) {
        record.adPlatform = "admob";
        record.mediationPlatform = "admob";
        record.adId = std::string(NameOf(type));
        // Micros divided by 1,000 give earnings per thousand impressions: 2,500 micros are 0.0025
        // for one impression, or 2.5 for a thousand.
        record.adEcpm = static_cast<double>(static_cast<float>(paid.micros)) / 1000.0;
    } else {
        record.adPlatform = paid.sourceNetwork;
        record.mediationPlatform = "max";
        record.adId = paid.unitId;
        // Value() is the revenue of a single impression, so 0.0025 becomes 2.5, the same scale as
        // the other branch.
        record.adEcpm = paid.Value() * 1000.0;
    }
    record.adType = GetAdFormat(type);
    record.currencyType = "USD";
    record.isRendered = true;
    service->TrackAdImpression(record);
    spdlog::info("VM >> TrackSolarEngineAdImpression Sent");
    spdlog::info("VM >> ad platform: {}", record.mediationPlatform);
    spdlog::info("VM >> ad_type: {}", record.adType);
    spdlog::info("VM >> ad_ecpm: {}", record.adEcpm);
}

} // namespace hr

#pragma once

// The attribution reporter. It starts the attribution service once, sends the two first-open events on
// the first run of an installation ("FirstTimeUser" guards them), and records every paid impression
// of either ad network once the service is up; records before that are dropped.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/AdNetwork.h"
#include "platform/Analytics.h"

namespace hr {

class AttributionService;

// Which ad network's mediation served a paid impression.
enum class MediationPlatform { Admob, Max };

class SolarEngineObject : public Component {
public:
    std::shared_ptr<AttributionService> service; // the run's unless set before start
    std::string appKey;                          // never logged
    bool isSolarEngineInitialized = false;

    void InitSolarSDK();
    void OnSolarInitCallback(int code);
    void TrackSolarEngineAdImpression(AdType type, const AdPaid& paid, MediationPlatform platform);

    static int GetAdFormat(AdType type);
    static int MapAdUnitToAdType(std::string_view unit);

protected:
    void OnStarted() override;
};

} // namespace hr

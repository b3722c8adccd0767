#pragma once

// The unit ids and application keys of the ad and report services, as the settings give them. The
// staging of the services loads them by the name "AdServiceKeys". Keys are handed to the services and
// never written to the log.

#include <string>

#include "services/ads/AdmobAdsManager.h"
#include "services/ads/MaxAdsManager.h"

namespace hr {

struct AdServiceKeys {
    MaxAppId primary;
    AdmobId fallback;
    std::string attributionKey;
};

} // namespace hr

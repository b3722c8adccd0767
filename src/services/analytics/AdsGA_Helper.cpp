/*
 * Turns an ad lifecycle step into an analytics event name and sends it as a design event. GA_Log
 * looks the step up by position in a fixed table through Suffix, and LogGAEvent joins the result
 * to the network's name and passes it to GAHandler. No state is kept between calls.
 */
#include "services/analytics/AdsGA_Helper.h"

#include <array>
#include <string>

#include "services/analytics/GAHandler.h"

namespace hr {

namespace {

// In the order of the steps' values.
constexpr std::array<std::string_view, 72> Suffixes = {
    "Initializing",
    "Initialized",
    "iAd:Request",
    "iAdOnLoading:Request",
    "vAd:Request",
    "rAd:Request",
    "iAd:Loaded",
    "iAdOnLoading:Loaded",
    "vAd:Loaded",
    "rAd:Loaded",
    "iAd:ShowCall",
    "iAdOnLoading:ShowCall",
    "vAd:ShowCall",
    "rAd:ShowCall",
    "iAd:WillDisplay",
    "iAdOnLoading:WillDisplay",
    "vAd:WillDisplay",
    "rAd:WillDisplay",
    "iAd:Displayed",
    "iAdOnLoading:Displayed",
    "vAd:Displayed",
    "rAd:Displayed",
    "iAd:NoInventory",
    "iAdOnLoading:NoInventory",
    "vAd:NoInventory",
    "rAd:NoInventory",
    "rAd:Started",
    "rAd:Reward",
    "iAd:Clicked",
    "iAdOnLoading:Clicked",
    "vAd:Clicked",
    "rAd:Clicked",
    "iAd:Closed",
    "iAdOnLoading:Closed",
    "vAd:Closed",
    "rAd:Closed",
    "Adapters:Initialized",
    "Adapters:NotInitialized",
    "iAd:PaidEvent",
    "rAd:PaidEvent",
    "iAdOnLoading:PaidEvent",
    "AppOpenAd:Request",
    "AppOpenAd:ShowCall",
    "AppOpenAd:Loaded",
    "AppOpenAd:WillDisplay",
    "AppOpenAd:Displayed",
    "AppOpenAd:DidRecordImpression",
    "AppOpenAd:PaidEvent",
    "AppOpenAd:NoInventory",
    "AppOpenAd:Closed",
    "AppOpenAd:Clicked",
    "AppOpenAd:FailToShow",
    "Banner:Request",
    "Banner:ShowCall",
    "Banner:Loaded",
    "Banner:PaidEvent",
    "Banner:NoInventory",
    "Banner:Closed",
    "Banner:Clicked",
    "Banner:FailToShow",
    "iAd:ShowCallFailed:RequestNoResponse",
    "rAd:ShowCallFailed:RequestNoResponse",
    "iAd:RequestFailed:AplovinNotIntialized",
    "iAd:RequestFailed:AlreadyRequestInProcess",
    "iAd:RequestFailed:AlreadyLoaded",
    "rAd:RequestFailed:AplovinNotIntialized",
    "rAd:RequestFailed:AlreadyRequestInProcess",
    "rAd:RequestFailed:AlreadyLoaded",
    "iAd:ShowCallFailed",
    "rAd:ShowCallFailed",
    "iAdOnLoading:Request",
    "iAdOnLoading:Displayed",
};

} // namespace

// An enum can hold a value it does not name, so both ends are checked before indexing.
// BannerAd_Loaded has value 54 and yields "Banner:Loaded"; 72 or -1 yields an empty view. The
// views point at string literals, so callers may keep them.
std::string_view AdsGA_Helper::Suffix(AdsGAEvents step) {
    auto index = static_cast<int>(step);
    if (index < 0 || index >= static_cast<int>(Suffixes.size())) return {};
    return Suffixes[static_cast<std::size_t>(index)];
}

void AdsGA_Helper::GA_Log(std::string_view networkName, AdsGAEvents step) {
    auto suffix = Suffix(step);
    // An empty suffix means the step has no table entry; sending it would produce a name that ends
    // in a bare colon.
    if (!suffix.empty()) LogGAEvent(networkName, suffix);
}

// The suffix is used as given, with no check against the table, which lets callers send names the
// table lacks. An empty one is not filtered here, only in GA_Log.
void AdsGA_Helper::LogGAEvent(std::string_view networkName, std::string_view suffix) {
    std::string name;
    name.append(networkName).append(":").append(suffix);
    GAHandler::LogDesignEvent(name);
}

} // namespace hr

#pragma once

// One ad network as the game drives it: ads are loaded ahead, asked whether one is ready, and shown.
// A show reports its steps through the callback it was given, possibly from another thread:
// Displayed (or FailedToDisplay), Clicked whenever the player follows the ad, then for a rewarded ad
// Rewarded when the player has watched it to the end, then Closed. A failed display ends the show; an
// ad closed early is never Rewarded. Each show consumes the loaded ad, so the next one has to be
// loaded again.
//
// A banner is a strip across the foot of the screen, one at a time: created for a unit, loaded, then
// shown or hidden until it is destroyed. It reports through its own callbacks, from any thread too.
//
// The network also answers its loads and reports paid impressions through the reports it is given;
// those too may come from any thread. A network starts itself with Initialize and says which of its
// mediation adapters came up.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hr {

enum class AdStep { Displayed, FailedToDisplay, Clicked, Rewarded, Closed };
enum class AdFormat { Interstitial, Rewarded, Banner };

// What one impression earned, as the network reports it.
struct AdPaid {
    AdFormat format = AdFormat::Interstitial;
    std::string sourceNetwork; // the network that served the ad
    std::string unitId;
    std::string adFormat;    // the network's own word for the format
    std::int64_t micros = 0; // the value in millionths of `currency`
    std::string currency = "USD";
    int precision = 0;   // how exact the value is, in the network's own code
    std::string adapter; // the mediation adapter that served it

    double Value() const { return static_cast<double>(micros) / 1e6; }
};

// A mediation adapter and whether it came up.
struct AdAdapterState {
    std::string className;
    bool ready = false;
};

struct AdNetworkReports {
    std::function<void(AdFormat)> loaded;
    std::function<void(AdFormat, std::string error)> loadFailed;
    std::function<void(const AdPaid&)> paid;
};

// What a banner tells, each when it happens: its load answer, each impression with its revenue, and the
// player following it out to the advertiser's page and coming back.
struct BannerReports {
    std::function<void(std::string response)> loaded; // the response: which adapter served the ad
    std::function<void(std::string error)> loadFailed;
    std::function<void(const AdPaid&)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
};

// Where a banner sits and how it is drawn.
struct BannerLayout {
    bool fullWidth = false;                // across the whole screen, else the unit's own width, centred
    std::uint32_t background = 0x00000000; // 0xRRGGBBAA behind the ad; clear by default
};

class AdNetwork {
public:
    using StepCallback = std::function<void(AdStep)>;
    using InitCallback = std::function<void(std::vector<AdAdapterState>)>;

    virtual ~AdNetwork() = default;

    // `done` is told once, possibly from another thread; a network that needs no start says so at once.
    virtual void Initialize(InitCallback done) { done({}); }
    virtual bool IsInitialized() const { return true; }
    // Replaces the reports given before.
    virtual void SetReports(AdNetworkReports) {}

    // The privacy flags the network keeps for the player.
    virtual void SetUserConsent(bool) {}
    virtual bool HasUserConsent() const { return true; }
    virtual void SetDoNotSell(bool) {}
    // The network's own consent prompt for a player who installed before it asked; `done` once closed.
    virtual void ShowConsentDialogForExistingUser(std::function<void()> done) { done(); }
    // The metadata and flag setters a mediation adapter takes its consent through.
    virtual void SetAdapterConsent(const std::string& /*adapter*/, const std::string& /*key*/, bool /*value*/) {}

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
    // A network that is already loading or holds an ad ignores the call.
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewarded() = 0;

    // Without a ready ad the show reports FailedToDisplay at once.
    virtual void ShowInterstitial(StepCallback steps) = 0;
    // `placement` is what the show is for, as its analytics events name it.
    virtual void ShowRewarded(std::string placement, StepCallback steps) = 0;

    // Replaces any banner made before; the new one is hidden and not loaded yet.
    virtual void CreateBanner(const std::string& /*unitId*/, BannerLayout, BannerReports) {}
    // Answers through the banner's reports; without a banner it does nothing.
    virtual void LoadBanner() {}
    // A shown banner appears once it has loaded.
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}
    virtual bool HasBanner() const { return false; }
    // Whether a banner is on screen now: created, loaded and shown.
    virtual bool IsBannerVisible() const { return false; }
};

} // namespace hr

#pragma once

// An ad network a test drives by hand: it is ready when told, records what it was asked, and reports
// a show's steps, its load answers and its revenue when the test says so.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/AdNetwork.h"

namespace hr::testing {

class FakeAdNetwork final : public AdNetwork {
public:
    bool interstitialReady = false;
    bool rewardedReady = false;
    int interstitialLoads = 0;
    int rewardedLoads = 0;
    std::vector<std::string> shows; // "interstitial", or "rewarded " + placement
    StepCallback steps;
    bool initialized = true;
    std::vector<AdAdapterState> adapters;
    InitCallback initDone;
    AdNetworkReports reports;
    bool userConsent = true;
    std::vector<std::string> consents; // "user true", "doNotSell false", "adapter key=true"

    void Initialize(InitCallback done) override { initDone = std::move(done); }
    bool IsInitialized() const override { return initialized; }
    void SetReports(AdNetworkReports r) override { reports = std::move(r); }
    void SetUserConsent(bool given) override { consents.push_back(given ? "user true" : "user false"); }
    bool HasUserConsent() const override { return userConsent; }
    void SetDoNotSell(bool value) override { consents.push_back(value ? "doNotSell true" : "doNotSell false"); }
    void SetAdapterConsent(const std::string& adapter, const std::string& key, bool value) override {
        consents.push_back(adapter + " " + key + "=" + (value ? "true" : "false"));
    }

    bool IsInterstitialReady() const override { return interstitialReady; }
    bool IsRewardedReady() const override { return rewardedReady; }
    void LoadInterstitial() override { ++interstitialLoads; }
    void LoadRewarded() override { ++rewardedLoads; }
    void ShowInterstitial(StepCallback s) override {
        interstitialReady = false;
        shows.push_back("interstitial");
        steps = std::move(s);
    }
    void ShowRewarded(std::string placement, StepCallback s) override {
        rewardedReady = false;
        shows.push_back("rewarded " + placement);
        steps = std::move(s);
    }
    void Report(AdStep step) { steps(step); }

    std::vector<std::string> banner; // "create UNIT full|centred RRGGBBAA", "load", "show", "hide", "destroy"
    BannerReports bannerReports;
    bool hasBanner = false;
    void CreateBanner(const std::string& unitId, BannerLayout layout, BannerReports r) override {
        banner.push_back(
            fmt::format("create {} {} {:08X}", unitId, layout.fullWidth ? "full" : "centred", layout.background));
        bannerReports = std::move(r);
        hasBanner = true;
    }
    void LoadBanner() override { banner.push_back("load"); }
    void ShowBanner() override { banner.push_back("show"); }
    void HideBanner() override { banner.push_back("hide"); }
    void DestroyBanner() override {
        banner.push_back("destroy");
        hasBanner = false;
    }
    bool HasBanner() const override { return hasBanner; }

    // The network finishes starting, with its adapters.
    void Started() {
        initialized = true;
        if (initDone) initDone(adapters);
    }
    void Loaded(AdFormat format) {
        (format == AdFormat::Interstitial ? interstitialReady : rewardedReady) = true;
        reports.loaded(format);
    }
    void LoadFailed(AdFormat format) { reports.loadFailed(format, "No fill"); }
};

} // namespace hr::testing

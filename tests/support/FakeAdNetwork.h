#pragma once

// An ad network a test drives by hand: it is ready when told, records what it was asked, and reports
// a show's steps when the test says so.

#include <string>
#include <vector>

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
};

} // namespace hr::testing

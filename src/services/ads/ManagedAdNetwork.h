#pragma once

// A network manager seen by the ad facade as a network: the facade's calls go to the manager while it
// lives, and find nothing ready once it is gone.

#include <string>

#include "engine/scene/Ref.h"
#include "platform/AdNetwork.h"

namespace hr {

template <typename Manager>
class ManagedAdNetwork final : public AdNetwork {
public:
    explicit ManagedAdNetwork(Ref<Manager> manager) : manager_(manager) {}

    bool IsInterstitialReady() const override { return manager_ && manager_->IsInterstitialAdReady(); }
    bool IsRewardedReady() const override { return manager_ && manager_->IsRewardedAdReady(); }
    void LoadInterstitial() override {
        if (manager_) manager_->LoadInterstitial();
    }
    void LoadRewarded() override {
        if (manager_) manager_->LoadRewardedVideo();
    }
    void ShowInterstitial(StepCallback steps) override {
        if (!manager_) return steps(AdStep::FailedToDisplay);
        manager_->ShowInterstitial(std::move(steps));
    }
    void ShowRewarded(std::string placement, StepCallback steps) override {
        if (!manager_) return steps(AdStep::FailedToDisplay);
        manager_->SetRewardedPlacement(std::move(placement));
        manager_->ShowRewardedVideo(std::move(steps));
    }

private:
    Ref<Manager> manager_;
};

} // namespace hr

#pragma once

// The ad services as the game stages them, over hand-driven networks: the reporters, both managers and
// the facade, which reaches the managers as its networks.

#include <functional>
#include <memory>
#include <type_traits>

#include "services/ads/AdmobAdsManager.h"
#include "services/ads/AdsCalling.h"
#include "services/ads/ManagedAdNetwork.h"
#include "services/ads/MaxAdsManager.h"
#include "services/reports/PaidImpressions.h"
#include "services/reports/SolarEngineObject.h"
#include "support/FakeAdNetwork.h"
#include "support/GameServicesFixture.h"
#include "support/RecordingReports.h"

namespace hr::testing {

// Counts the rewards it is given.
struct Rewardee : Component {
    int rewards = 0;
    void Reward() { ++rewards; }
};

class AdNetworkTest : public GameServicesTest {
protected:
    std::shared_ptr<FakeAdNetwork> primaryNetwork = std::make_shared<FakeAdNetwork>();
    std::shared_ptr<FakeAdNetwork> fallbackNetwork = std::make_shared<FakeAdNetwork>();
    std::shared_ptr<RecordingReports> reports = std::make_shared<RecordingReports>();
    MaxAdsManager* max = nullptr;
    AdmobAdsManager* admob = nullptr;
    AdsCalling* ads = nullptr;
    SolarEngineObject* solar = nullptr;
    Object* panel = nullptr;

    void SetUp() override {
        GameServicesTest::SetUp();
        StartAnalytics();
        services.primaryAds = primaryNetwork;
        services.fallbackAds = fallbackNetwork;
        services.eventReports = reports;
        services.attribution = reports;
        auto& root = world->CreateObject("AdServices");
        solar = &root.Add<SolarEngineObject>();
        auto& maxPaid = root.Add<FirebaseMaxPaidEvents>();
        auto& admobPaid = root.Add<FirebaseAdmobPaidAdEvents>();
        max = &root.Add<MaxAdsManager>();
        max->solarEngine = solar;
        max->paidEvents = maxPaid;
        admob = &root.Add<AdmobAdsManager>();
        admob->solarEngine = solar;
        admob->paidAdEvents = admobPaid;
        panel = &world->CreateObject("AdBreak");
        panel->Hide();
        ads = &root.Add<AdsCalling>();
        ads->adBreakPanel = panel;
        ads->primary = std::make_shared<ManagedAdNetwork<MaxAdsManager>>(max);
        ads->fallback = std::make_shared<ManagedAdNetwork<AdmobAdsManager>>(admob);
        Frame();
    }
    void TearDown() override {
        world->Clear();
        MediationHandler::Instance = nullptr;
        AdmobAdsManager::Instance = nullptr;
        AdsCalling::Instance = nullptr;
        GameServicesTest::TearDown();
    }
    // The fallback network comes up, with its adapters; its answers are handled in the next frame.
    void StartFallback() {
        fallbackNetwork->Started();
        Frame();
    }
    // Clears the world and starts a lone `Manager` over a fresh network: the primary one for
    // `MaxAdsManager`, the fallback for the other. `prepare` runs in the cleared world, before the
    // manager meets its network.
    template <class Manager>
    Manager& StartAlone(const std::function<void(FakeAdNetwork&)>& prepare = {}) {
        constexpr bool primary = std::is_same_v<Manager, MaxAdsManager>;
        world->Clear();
        auto& network = primary ? primaryNetwork : fallbackNetwork;
        network = std::make_shared<FakeAdNetwork>();
        if (prepare) prepare(*network);
        (primary ? services.primaryAds : services.fallbackAds) = network;
        return world->CreateObject(primary ? "Max" : "Admob").Add<Manager>();
    }
    int Count(const std::string& line) const { return analytics->Count(line); }
};

} // namespace hr::testing

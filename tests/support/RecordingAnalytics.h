#pragma once

// An analytics service that keeps every event as one line of text ("design Splash:Show",
// "resource Source Cash 33 CompleteReward Cash"), with remote values a test sets and delivers.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/Analytics.h"

namespace hr::testing {

class RecordingAnalytics final : public AnalyticsService {
public:
    std::map<std::string, std::string, std::less<>> remote;
    bool initialized = false;

    void Initialize() override { initialized = true; }
    void DesignEvent(std::string_view name) override { Add(fmt::format("design {}", name)); }
    void ProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second) override {
        Add(fmt::format("progression {} {} {}", NameOf(status), first, second));
    }
    void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override {
        Add(fmt::format("resource {} {} {} {} {}", NameOf(flow), currency, amount, itemType, itemId));
    }
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement,
                 AdError error) override {
        Add(fmt::format("ad {} {} {} {} {}", NameOf(action), NameOf(type), network, placement, NameOf(error)));
    }
    std::optional<std::string> RemoteValue(std::string_view key) const override {
        auto it = remote.find(key);
        if (it == remote.end()) return std::nullopt;
        return it->second;
    }

    // An update of the remote configuration, as the service would report it.
    void Deliver() { RemoteConfigUpdated.Raise(); }

    std::vector<std::string> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& e : Events()) n += e == line ? 1 : 0;
        return n;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

private:
    void Add(std::string line) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(line));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
};

} // namespace hr::testing

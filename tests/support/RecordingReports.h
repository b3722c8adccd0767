/*
 * Stands in for the event reporter and the attribution service at once. Both write to the same
 * `lines`, so a test can check the order of calls across the two. There is no lock, so calls and
 * checks belong on one thread.
 */
#pragma once

// Report services that keep each call as one line of text ("event paid_ad_impression ad_platform=AdMob
// value=0.0015 ...", "attribution impression admob admob Interstitial 3 1.5 USD"), and start when
// the test says so.

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "platform/Reports.h"

namespace hr::testing {

class RecordingReports final : public EventReporter, public AttributionService {
public:
    std::vector<std::string> lines;
    // Empty until `Initialize` hands over its callback; calling it before that throws
    // std::bad_function_call.
    std::function<void(int)> attributionDone;

    // Answers inside the call, so `done` has run by the time this returns.
    void CheckDependencies(std::function<void(bool, std::string)> done) override { done(true, "Available"); }
    void EnableCollection() override { lines.push_back("collection on"); }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        std::string line = "event " + name;
        for (const auto& p : parameters)
            std::visit([&](const auto& v) { line += fmt::format(" {}={}", p.name, v); }, p.value);
        lines.push_back(line);
    }

    void PreInitialize(const std::string&) override { lines.push_back("attribution pre-initialise"); }
    // Adds no line and leaves `done` uncalled; the test ends the start-up by calling
    // `attributionDone` with a code of its choice.
    void Initialize(const std::string&, const AttributionSettings&, std::function<void(int)> done) override {
        attributionDone = std::move(done);
    }
    void TrackCustomEvent(const std::string& name, const std::map<std::string, std::string>& attributes) override {
        std::string line = "attribution custom " + name;
        // The map yields its keys sorted, so the line does not depend on the order in which
        // attributes were added.
        for (const auto& [key, value] : attributes) line += " " + key + "=" + value;
        lines.push_back(line);
    }
    void TrackFirstEvent(const std::string& name) override { lines.push_back("attribution first " + name); }
    void TrackAdImpression(const AdImpressionRecord& r) override {
        lines.push_back(fmt::format("attribution impression {} {} {} {} {} {}", r.adPlatform, r.mediationPlatform,
                                    r.adId, r.adType, r.adEcpm, r.currencyType));
    }
};

} // namespace hr::testing

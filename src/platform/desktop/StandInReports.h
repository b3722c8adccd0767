#pragma once

// The report services that stay on the machine: the second analytics service, the attribution service
// and the social service write each call and its values as a line of the analytics journal, marked
// with the service's name. They answer their callers from their own thread, as the real ones do, after
// delays measured on the game's clock when given one (see WorkerQueue). An application key is never
// written, only whether one was given.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/Reports.h"
#include "platform/desktop/WorkerQueue.h"

namespace hr {

class JsonLinesAnalytics;

class StandInEventReporter final : public EventReporter {
public:
    // "dependenciesAvailable" (true) chooses the dependency check's answer, "replySeconds" (0) its time.
    StandInEventReporter(std::shared_ptr<JsonLinesAnalytics> journal, const nlohmann::json& settings,
                         std::shared_ptr<const Clock> clock = {});

    void CheckDependencies(std::function<void(bool available, std::string status)> done) override;
    void EnableCollection() override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

private:
    std::shared_ptr<JsonLinesAnalytics> journal_;
    bool available_ = true;
    float replySeconds_ = 0;
    WorkerQueue worker_;
};

class StandInAttribution final : public AttributionService {
public:
    // "initCode" (0, success) is what the start reports, "initSeconds" (0) how long it takes.
    StandInAttribution(std::shared_ptr<JsonLinesAnalytics> journal, const nlohmann::json& settings,
                       std::shared_ptr<const Clock> clock = {});

    void PreInitialize(const std::string& appKey) override;
    void Initialize(const std::string& appKey, const AttributionSettings& settings,
                    std::function<void(int code)> done) override;
    void TrackCustomEvent(const std::string& name, const std::map<std::string, std::string>& attributes) override;
    void TrackFirstEvent(const std::string& name) override;
    void TrackAdImpression(const AdImpressionRecord& record) override;

private:
    std::shared_ptr<JsonLinesAnalytics> journal_;
    int initCode_ = 0;
    float initSeconds_ = 0;
    WorkerQueue worker_;
};

class StandInSocial final : public SocialService {
public:
    // "starts" (true) chooses whether the start succeeds, "replySeconds" (0) how long it takes.
    StandInSocial(std::shared_ptr<JsonLinesAnalytics> journal, const nlohmann::json& settings,
                  std::shared_ptr<const Clock> clock = {});

    bool IsInitialized() const override;
    void Initialize(std::function<void()> done, std::function<void(bool gameShown)> hidden) override;
    void ActivateApp() override;

private:
    std::shared_ptr<JsonLinesAnalytics> journal_;
    bool startsFine_ = true;
    float replySeconds_ = 0;
    mutable std::mutex mutex_;
    bool initialized_ = false;
    WorkerQueue worker_;
};

} // namespace hr

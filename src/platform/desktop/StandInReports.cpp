/*
 * Writes each call to three report services as a JSON line in a shared journal, and answers those
 * calls that take a callback from a worker queue after a configured delay. The line is appended
 * before the answer is queued, so the journal shows the request ahead of anything the caller does
 * in reply. Settings are read once, in the constructors, and fix the answers for the object's
 * life. Only the social service keeps state that changes, a started flag its worker sets and
 * callers read.
 */
#include "platform/desktop/StandInReports.h"

#include <nlohmann/json.hpp>

#include "platform/SettingValue.h"
#include "platform/desktop/JsonLinesAnalytics.h"

namespace hr {

namespace {

// The part common to all lines: "event" holds the service's name and "call" the method, and the
// callers add further keys beside them.
nlohmann::json Line(const char* service, const char* call) {
    return {{"event", service}, {"call", call}};
}

} // namespace

// --- Second analytics service ---

StandInEventReporter::StandInEventReporter(std::shared_ptr<JsonLinesAnalytics> journal, const nlohmann::json& settings,
                                           std::shared_ptr<const Clock> clock)
    : journal_(std::move(journal)), available_(SettingOr(settings, "dependenciesAvailable", true)),
      replySeconds_(SettingOr(settings, "replySeconds", 0.0f)), worker_(std::move(clock)) {}

void StandInEventReporter::CheckDependencies(std::function<void(bool available, std::string status)> done) {
    journal_->Append(Line("reports", "checkDependencies"));
    // The job takes copies of what it needs and does not touch the object.
    worker_.After(replySeconds_, [available = available_, done = std::move(done)] {
        done(available, available ? "Available" : "UnavailableMissing");
    });
}

void StandInEventReporter::EnableCollection() {
    journal_->Append(Line("reports", "enableCollection"));
}

void StandInEventReporter::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    auto line = Line("reports", "logEvent");
    line["name"] = name;
    // Starts as an array so that an event without parameters is written as [] and not null. Each
    // parameter becomes a two-element array, for example ["level", 3], which keeps the order and
    // any repeated names that an object would lose.
    auto values = nlohmann::json::array();
    // The visit passes the value in its own type, so a number is written as a number and not as
    // text.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { values.push_back({parameter.name, value}); }, parameter.value);
    line["parameters"] = values;
    journal_->Append(line);
}

// --- Attribution service ---

StandInAttribution::StandInAttribution(std::shared_ptr<JsonLinesAnalytics> journal, const nlohmann::json& settings,
                                       std::shared_ptr<const Clock> clock)
    : journal_(std::move(journal)), initCode_(SettingOr(settings, "initCode", 0)),
      initSeconds_(SettingOr(settings, "initSeconds", 0.0f)), worker_(std::move(clock)) {}

void StandInAttribution::PreInitialize(const std::string& appKey) {
    auto line = Line("attribution", "preInitialize");
    // Records false for an empty key and true for any other; the key itself must stay out of the
    // journal.
    line["appKeyGiven"] = !appKey.empty();
    journal_->Append(line);
}

void StandInAttribution::Initialize(const std::string& appKey, const AttributionSettings& settings,
                                    std::function<void(int code)> done) {
    auto line = Line("attribution", "initialize");
    line["appKeyGiven"] = !appKey.empty();
    // A braced list whose entries are all pairs starting with a string becomes a JSON object, so
    // an entry of another shape would turn the whole value into an array.
    line["settings"] = {{"debugMode", settings.debugMode},
                        {"logEnabled", settings.logEnabled},
                        {"gdprArea", settings.gdprArea},
                        {"adPersonalization", settings.adPersonalization},
                        {"adUserData", settings.adUserData},
                        {"report2G", settings.report2G},
                        {"coppa", settings.coppa},
                        {"kidsApp", settings.kidsApp},
                        {"delayDeepLink", settings.delayDeepLink},
                        {"trackingWaitSeconds", settings.trackingWaitSeconds}};
    journal_->Append(line);
    // The configured code is reported whatever the key and settings were; they affect only the
    // journal line.
    worker_.After(initSeconds_, [code = initCode_, done = std::move(done)] { done(code); });
}

void StandInAttribution::TrackCustomEvent(const std::string& name,
                                          const std::map<std::string, std::string>& attributes) {
    auto line = Line("attribution", "trackCustomEvent");
    line["name"] = name;
    // The map becomes an object with its keys in sorted order, whatever order the caller added
    // them in.
    line["attributes"] = attributes;
    journal_->Append(line);
}

void StandInAttribution::TrackFirstEvent(const std::string& name) {
    auto line = Line("attribution", "trackFirstEvent");
    line["name"] = name;
    journal_->Append(line);
}

void StandInAttribution::TrackAdImpression(const AdImpressionRecord& record) {
    auto line = Line("attribution", "trackAdImpression");
    // These keys are the journal's own spelling, apart from the field names, so renaming a field
    // leaves the written lines unchanged.
    line["record"] = {{"ad_platform", record.adPlatform},
                      {"mediation_platform", record.mediationPlatform},
                      {"ad_appid", record.adAppId},
                      {"ad_id", record.adId},
                      {"ad_type", record.adType},
                      {"ad_ecpm", record.adEcpm},
                      {"currency_type", record.currencyType},
                      {"is_rendered", record.isRendered}};
    journal_->Append(line);
}

// --- Social service ---

StandInSocial::StandInSocial(std::shared_ptr<JsonLinesAnalytics> journal, const nlohmann::json& settings,
                             std::shared_ptr<const Clock> clock)
    : journal_(std::move(journal)), startsFine_(SettingOr(settings, "starts", true)),
      replySeconds_(SettingOr(settings, "replySeconds", 0.0f)), worker_(std::move(clock)) {}

bool StandInSocial::IsInitialized() const {
    // The flag is written on the worker's thread, so even this short read takes the lock.
    std::lock_guard lock(mutex_);
    return initialized_;
}

void StandInSocial::Initialize(std::function<void()> done, std::function<void(bool gameShown)>) {
    journal_->Append(Line("social", "initialize"));
    // This job uses `this`, which relies on the worker being the last member and so the first
    // destroyed.
    worker_.After(replySeconds_, [this, done = std::move(done)] {
        {
            std::lock_guard lock(mutex_);
            // Set before `done` runs, so the callback can already read the outcome. With "starts"
            // false the callback still comes, and IsInitialized() is what tells the caller that
            // the start failed.
            initialized_ = startsFine_;
        }
        done();
    });
}

void StandInSocial::ActivateApp() {
    journal_->Append(Line("social", "activateApp"));
}

} // namespace hr

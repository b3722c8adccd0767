/*
 * Starts the run's analytics service, passes game events on to it and copies remote configuration
 * values into the preferences. On creation a handler keeps a strong reference to the service for
 * its own callbacks and publishes a weak one, which the static senders lock anew for each event. A
 * remote update passes through text lookup, integer parsing and a preference setter, and listeners
 * are told only after both values were stored.
 */
#include "services/analytics/GAHandler.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include <spdlog/spdlog.h>

#include "core/PreferenceHandler.h"
#include "engine/scene/World.h"
#include "platform/Services.h"

namespace hr {

namespace {

constexpr std::string_view RemoteAdsDelay = "AdsDelay";
constexpr std::string_view RemoteIsInternetOn = "IsInternetOn";
constexpr std::string_view DefaultAdsDelay = "20";
constexpr std::string_view DefaultIsInternetOn = "1";

// A decimal integer with an optional sign and white space around it.
std::optional<int> ParseInteger(std::string_view text) {
    // The cast is needed because isspace is undefined for negative values other than EOF, and a
    // plain char can be negative for non-ASCII bytes.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so the plus is dropped first: " +20 " gives
    // 20.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "20s" stops at the "s" and is refused, as are blank text
    // and numbers too large for an int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::shared_ptr<AnalyticsService> GAHandler::Service() {
    // The returned pointer keeps the service alive for the length of one call; it is null before a
    // handler has stored one and after the service is gone.
    return service_.load().lock();
}

void GAHandler::OnCreated() {
    auto* services = Services::Of(world());
    if (!services || !services->analytics) {
        spdlog::warn("GA: no analytics service in this run; events are not sent");
        return;
    }
    mine_ = services->analytics;
    service_.store(mine_);
    // Listening starts before Initialize so that an update raised while the service starts is not
    // missed.
    mine_->RemoteConfigUpdated.Add(this, &GAHandler::OnRemoteConfigUpdated);
    mine_->Initialize();
    Log("GA:Init called");
}

void GAHandler::OnDestroyed() {
    // The service goes on serving the static calls; only this handler stops listening.
    if (mine_) mine_->RemoteConfigUpdated.Remove(this, &GAHandler::OnRemoteConfigUpdated);
}

void GAHandler::OnRemoteConfigUpdated() {
    // The copies run in order and stop at the first failure: with a malformed "IsInternetOn" the
    // new delay is already stored, but the event is not raised.
    if (!CopyRemoteValue(RemoteAdsDelay, DefaultAdsDelay, &PreferenceHandler::AdsDelay)) return;
    if (!CopyRemoteValue(RemoteIsInternetOn, DefaultIsInternetOn, &PreferenceHandler::IsInternetOn)) return;
    OnGAConfigsLoaded_Event.Raise();
    spdlog::info("VM >> remote configuration updated");
}

bool GAHandler::CopyRemoteValue(std::string_view key, std::string_view fallback, void (*store)(int)) {
    // The default stands in only for an absent value. One that is present but malformed fails
    // below and leaves the preference as it was.
    std::string text = mine_->RemoteValue(key).value_or(std::string(fallback));
    auto value = ParseInteger(text);
    if (!value) {
        spdlog::error("VM >> remote value {} is not an integer: \"{}\"", key, text);
        return false;
    }
    store(*value);
    return true;
}

void GAHandler::LogDesignEvent(std::string_view eventName) {
    if (auto service = Service()) service->DesignEvent(eventName);
}

void GAHandler::LogProgressionEvent(ProgressionStatus status, int count) {
    if (auto service = Service()) service->ProgressionEvent(status, "Activity", std::to_string(count));
}

void GAHandler::LogResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                                 std::string_view itemId) {
    if (auto service = Service()) service->ResourceEvent(flow, currency, amount, itemType, itemId);
}

void GAHandler::LogAdEvent(AdAction action, AdType adType, std::string_view networkName, std::string_view placement) {
    LogAdEvent(action, adType, networkName, placement, AdError::None);
}

void GAHandler::LogAdEvent(AdAction action, AdType adType, std::string_view networkName, std::string_view placement,
                           AdError error) {
    if (auto service = Service()) service->AdEvent(action, adType, networkName, placement, error);
}

void GAHandler::Log(std::string_view text) {
    spdlog::info("{}", text);
}

} // namespace hr

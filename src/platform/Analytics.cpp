/*
 * Gives the analytics enums their text names. The views point at string literals, so they stay
 * valid for the whole run and can be kept without copying.
 */
#include "platform/Analytics.h"

namespace hr {

std::string_view NameOf(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "";
}

std::string_view NameOf(ResourceFlow flow) {
    // Whatever is not Source reads as Sink.
    return flow == ResourceFlow::Source ? "Source" : "Sink";
}

std::string_view NameOf(AdAction action) {
    switch (action) {
    case AdAction::Clicked: return "Clicked";
    case AdAction::Show: return "Show";
    case AdAction::FailedShow: return "FailedShow";
    case AdAction::RewardReceived: return "RewardReceived";
    case AdAction::Request: return "Request";
    case AdAction::Loaded: return "Loaded";
    }
    return "";
}

std::string_view NameOf(AdType type) {
    switch (type) {
    case AdType::RewardedVideo: return "RewardedVideo";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Banner: return "Banner";
    }
    return "";
}

std::string_view NameOf(AdError error) {
    // None has an empty name, so an event without an error carries no error text.
    return error == AdError::NoFill ? "NoFill" : "";
}

} // namespace hr

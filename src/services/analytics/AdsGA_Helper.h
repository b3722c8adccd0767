/*
 * Names the ad steps that can be logged and offers three static calls, from the plain lookup to
 * sending a ready-made suffix. Callers normally pass an enumerator to GA_Log, which relies on
 * Suffix and LogGAEvent.
 */
#pragma once

// The ad networks' lifecycle steps as design events: the network's name, ":" and the step's suffix
// ("Applovin Max:iAd:Loaded", "AdMob:rAd:Reward"). The suffix table is fixed; a value outside it sends
// nothing.

#include <string_view>

namespace hr {

// The values run from 0 without gaps and serve as indexes into the suffix table, so the order here
// and there must match. Inserting a step in the middle without the same insertion in the table
// shifts the later names by one. A step added at the end without a table entry sends nothing.
enum class AdsGAEvents : int {
    Initializing,
    Initialized,
    LoadInterstitialAd,
    LoadInterstitialAdAtLoadingScreen,
    LoadVideoAd,
    LoadRewardedAd,
    InterstitialAdLoaded,
    InterstitialAdLoadedAtLoadingScreen,
    VideoAdLoaded,
    RewardedAdLoaded,
    ShowInterstitialAd,
    ShowInterstitialAdAtLoadingScreen,
    ShowVideoAd,
    ShowRewardedAd,
    InterstitialAdWillDisplay,
    InterstitialAdWillDisplayAtLoadingScreen,
    VideoAdWillDisplay,
    RewardedAdWillDisplay,
    InterstitialAdDisplayed,
    InterstitialAdDisplayedAtLoadingScreen,
    VideoAdDisplayed,
    RewardedAdDisplayed,
    InterstitialAdNoInventory,
    InterstitialAdNoInventoryAtLoadingScreen,
    VideoAdNoInventory,
    RewardedAdNoInventory,
    RewardedAdStarted,
    RewardedAdReward,
    InterstitialAdClicked,
    InterstitialAdClickedAtLoadingScreen,
    VideoAdClicked,
    RewardedAdClicked,
    InterstitialAdClosed,
    InterstitialAdClosedAtLoadingScreen,
    VideoAdClosed,
    RewardedAdClosed,
    AdaptersInitialized,
    AdaptersNotInitialized,
    InterstitialAdPaidEvent,
    RewardedAdPaidEvent,
    InterstitialAd_AtLoadingScreen_PaidEvent,
    AppOpenAd_Load,
    AppOpenAd_Show,
    AppOpenAd_Loaded,
    AppOpenAd_WillDisplay,
    AppOpenAd_DidDisplay,
    AppOpenAd_DidRecordImpression,
    AppOpenAd_PaidEvent,
    AppOpenAd_NoInventory,
    AppOpenAd_Closed,
    AppOpenAd_Clicked,
    AppOpenAd_FailToShow,
    BannerAd_Load,
    BannerAd_Show,
    BannerAd_Loaded,
    BannerAd_PaidEvent,
    BannerAd_NoInventory,
    BannerAd_Closed,
    BannerAd_Clicked,
    BannerAd_FailToShow,
    Iad_RequestNoResponse,
    Rad_RequestNoResponse,
    iad_AplovinNotIntialized,
    iad_AlreadyRequestInProcess,
    iad_AlreadyLoaded,
    rad_AplovinNotIntialized,
    rad_AlreadyRequestInProcess,
    rad_AlreadyLoaded,
    iad_failedToShow,
    rad_failedToShow,
    // The last two steps have their own values, 70 and 71, but the same suffixes as
    // LoadInterstitialAdAtLoadingScreen and InterstitialAdDisplayedAtLoadingScreen, so their
    // events carry identical names.
    iAdOnLoadingRequest,
    iAdOnLoadingDisplayed,
};

class AdsGA_Helper {
public:
    // The suffix of a step; empty outside the table.
    static std::string_view Suffix(AdsGAEvents step);
    // The usual way in: the step picks the suffix.
    static void GA_Log(std::string_view networkName, AdsGAEvents step);
    // For a suffix the table does not hold; the text is joined after the network's name and a
    // colon unchanged.
    static void LogGAEvent(std::string_view networkName, std::string_view suffix);
};

} // namespace hr

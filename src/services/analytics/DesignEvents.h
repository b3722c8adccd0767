#pragma once

// Every design event the game sends, by name. Fixed names are constants; names joined with an
// activity (an `Activities` member name), a classroom or a placement are built by the functions here,
// so a sender never spells a piece itself.

#include <string>
#include <string_view>

namespace hr::DesignEvents {

inline std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string name;
    name.reserve(a.size() + b.size() + c.size());
    name.append(a).append(b).append(c);
    return name;
}

// An activity's start and completion.
inline std::string ActivityStarted(std::string_view act) {
    return Join("Activity:", act, ":Started");
}
inline std::string ActivityCompleted(std::string_view act) {
    return Join("Activity:", act, ":Completed");
}

// Start-up.
inline constexpr std::string_view SplashShow = "Splash:Show";

// The completion panel and the outdoor-failure panel.
inline constexpr std::string_view RewardScreenShow = "RewardScreen:Show";
inline constexpr std::string_view RewardScreenNextClicked = "RewardScreen:NextClicked";
inline constexpr std::string_view RewardScreenDoubleClicked = "RewardScreen:DoubleReward:Clicked";
inline constexpr std::string_view RewardScreenDoubleAdNotLoaded = "RewardScreen:DoubleReward:AdNotLoaded";
inline constexpr std::string_view RewardScreenDoubleRewardReceived = "RewardScreen:DoubleReward:RewardReceived";
inline std::string TutorialComplete(std::string_view act) {
    return Join("Tutorial:", act, ":Complete");
}

// The class quit popup.
inline constexpr std::string_view QuitShow = "Quit:Show";
inline constexpr std::string_view QuitNo = "Quit:No";
inline std::string QuitYes(std::string_view act) {
    return Join("Quit:", act, ":Yes");
}
inline std::string TutorialQuit(std::string_view act) {
    return Join("Tutorial:", act, ":Quit");
}

// The shop's free cash.
inline constexpr std::string_view StoreFreeCashAdPlay = "Store:Buy:FreeCash:AdPlay";
inline constexpr std::string_view StoreFreeCashNoAds = "Store:Buy:FreeCash:NoAds";

// The connectivity watch.
inline constexpr std::string_view NoInternetShow = "NoInternet:Show";
inline constexpr std::string_view NoInternetApplicationQuit = "NoInternet:ApplicationQuit";
inline constexpr std::string_view NoInternetRestored = "NoInternet:Restored";
inline constexpr std::string_view NoInternetNotRestored = "NoInternet:NotRestored";

// The class unlock panel.
inline std::string ClassUnlockByCurrency(std::string_view room) {
    return Join("Class:", room, ":UnlockByCurrency");
}
inline std::string ClassUnlockByRad(std::string_view room) {
    return Join("Class:", room, ":UnlockByRad");
}
inline constexpr std::string_view TutorialUnlockClassComplete = "Tutorial:UnlockClass:Complete";

// The activity selector.
inline std::string ActivitySelectedFree(std::string_view act) {
    return Join("ActivitySelected:", act, ":Free");
}
inline std::string ActivitySelectedUnlockOnRad(std::string_view act) {
    return Join("ActivitySelected:", act, ":UnlockOnRad");
}
inline std::string ActivitySelectedNoAds(std::string_view act) {
    return Join("ActivitySelected:", act, ":NoAdsAvailable");
}
inline std::string TutorialStart(std::string_view act) {
    return Join("Tutorial:", act, ":Start");
}

// The first tutorial stage (the second stage sends TutorialStart with its activities' names).
inline constexpr std::string_view TutorialPrincipalTalkStart = "Tutorial:PrincipalTalk:Start";
inline constexpr std::string_view TutorialPrincipalTalkComplete = "Tutorial:PrincipalTalk:Complete";
inline constexpr std::string_view TutorialScienceClassStart = "Tutorial:ScienceClass:Start";
inline constexpr std::string_view TutorialScienceClassComplete = "Tutorial:ScienceClass:Complete";
inline constexpr std::string_view TutorialUnlockClassStart = "Tutorial:UnlockClass:Start";

// The teacher selection.
inline constexpr std::string_view CharacterSelectionShow = "CharacterSelection:Show";
inline constexpr std::string_view CharacterSelectionMale = "CharacterSelection:Male";
inline constexpr std::string_view CharacterSelectionFemale = "CharacterSelection:Female";

// The outdoor activities' play prompts, by placement name.
inline std::string ActivitiesOnRadLater(std::string_view name) {
    return Join("ActivitiesOnRad:", name, ":Later");
}
inline std::string ActivitiesOnRadUnlock(std::string_view name) {
    return Join("ActivitiesOnRad:", name, ":UnlockOnRad");
}
inline std::string ActivitiesOnRadNotLoaded(std::string_view name) {
    return Join("ActivitiesOnRad:", name, ":RadNotLoaded");
}

// The rewarded options of the late-teacher scene and of the corridor scenes.
inline std::string RadOptionSuccess(std::string_view act) {
    return Join(act, ":RadOption:Success");
}
inline std::string RadOptionNotAvailable(std::string_view act) {
    return Join(act, ":RadOption:NotAvailable");
}
inline std::string GamePlayRadOptionSuccess(std::string_view act) {
    return Join("GamePlay:", act, ":RadOption:Success");
}
inline std::string GamePlayRadOptionNotAvailable(std::string_view act) {
    return Join("GamePlay:", act, ":RadOption:NotAvailable");
}

// The ads.
inline constexpr std::string_view InterstitialTimeCap = "iAd:ShowCallFailed:TimeCap";
inline constexpr std::string_view PrimaryInterstitialPaid = "Applovin Max:iAd:OnPaidEvent";
inline constexpr std::string_view PrimaryRewardedPaid = "Applovin Max:rAd:OnPaidEvent";
inline constexpr std::string_view FallbackInterstitialTimeCap = "AdMob:iAd:ShowCallFailed:TimeCap";
inline constexpr std::string_view FallbackConsentPlexaAds = "Admob:Consent:PlexaAds";
inline constexpr std::string_view FallbackConsentAppLovin = "Admob:Consent:AppLovin";
inline constexpr std::string_view FallbackConsentIronSource = "Admob:Consent:IronSource";

// The names the two ad networks carry in analytics.
inline constexpr std::string_view PrimaryNetwork = "Applovin Max";
inline constexpr std::string_view FallbackNetwork = "Admob";
inline constexpr std::string_view FallbackNetworkLifecycle = "AdMob";

} // namespace hr::DesignEvents

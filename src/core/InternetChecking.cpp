/*
 * Probes the connection in a loop and blocks the game with a panel when a probe fails outside an
 * activity. Watch and the retry button each send their own request through StartProbe and wait in
 * Answered. Both then call ShowPanel or HidePanel, which share isPanelShowed to know whether the
 * current pause is theirs. The class enter and exit events keep isActivityStarted up to date.
 */
#include "core/InternetChecking.h"

#include <spdlog/spdlog.h>

#include "core/GameEvent.h"
#include "core/PreferenceHandler.h"
#include "core/SoundManager.h"
#include "engine/timing/Time.h"
#include "platform/Services.h"
#include "platform/WebRequest.h"
#include "services/analytics/DesignEvents.h"
#include "services/analytics/GAHandler.h"

namespace hr {

void InternetChecking::OnEnabled() {
    GameEvent::OnEnterClass.Add(this, &InternetChecking::EnableClassEnter);
    GameEvent::OnExitClass.Add(this, &InternetChecking::DisableClassEnter);
}

void InternetChecking::OnDisabled() {
    GameEvent::OnEnterClass.Remove(this, &InternetChecking::EnableClassEnter);
    GameEvent::OnExitClass.Remove(this, &InternetChecking::DisableClassEnter);
}

void InternetChecking::OnStarted() {
    // Copied once; changing timeInterval after the start has no effect on the running watch.
    waitTime_ = timeInterval;
    if (tryAgain) tryAgain->onClick.Add(this, &InternetChecking::Retry);
    Run(Watch());
}

void InternetChecking::OnDestroyed() {
    if (tryAgain) tryAgain->onClick.Remove(this, &InternetChecking::Retry);
}

void InternetChecking::OnApplicationQuit() {
    if (isPanelShowed) GAHandler::LogDesignEvent(DesignEvents::NoInternetApplicationQuit);
}

void InternetChecking::SetPauseState(bool isPaused) {
    Time::SetScale(isPaused ? 0 : 1);
}

Routine InternetChecking::Watch() {
    if (PreferenceHandler::IsInternetOn() == 0) co_return;
    for (;;) {
        Answer answer = StartProbe();
        // No web requester, so the watch ends instead of waiting for an answer that cannot come.
        if (!answer) co_return;
        co_await Answered(answer);
        // The flag is read after the wait, so a class entered while the request was under way
        // already counts.
        if (**answer || isActivityStarted) {
            HidePanel();
        } else {
            GAHandler::LogDesignEvent(DesignEvents::NoInternetShow);
            ShowPanel();
        }
        // Game time: while the panel pauses the game, no further probe runs.
        co_await Seconds(waitTime_);
    }
}

void InternetChecking::Retry() {
    Run(RetryProbe());
}

// Unlike Watch, this does not look at isActivityStarted: a failed retry puts the panel up again in
// any case.
Routine InternetChecking::RetryProbe() {
    Answer answer = StartProbe();
    if (!answer) co_return;
    co_await Answered(answer);
    if (**answer) {
        // Sets the time scale back to 1, which also lets the game-time wait in Watch run on.
        HidePanel();
        GAHandler::LogDesignEvent(DesignEvents::NoInternetRestored);
        // ShowPanel stopped all sounds, so the music has to be started again.
        SoundManager::InvokePlaySound("BgMain");
    } else {
        ShowPanel();
        GAHandler::LogDesignEvent(DesignEvents::NoInternetNotRestored);
    }
}

Routine InternetChecking::Answered(Answer answer) {
    // A named wait: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    Until answered{[answer] { return answer->has_value(); }};
    co_await answered;
}

InternetChecking::Answer InternetChecking::StartProbe() {
    auto* services = Services::Of(world());
    if (!services || !services->web) {
        spdlog::error("InternetChecking: no web requester in this run; the connection is not watched");
        return nullptr;
    }
    // Three states: empty while the request is under way, then true or false. A failed request
    // stores false, which still ends the wait in Answered. The callback and the waiting routine
    // share ownership of the value.
    auto answer = std::make_shared<std::optional<bool>>();
    services->web->Get(internetTestUrl, static_cast<float>(requestTimeout), Ref<Referable>(this),
                       [answer](const WebResponse& response) { *answer = response.Succeeded(); });
    return answer;
}

void InternetChecking::ShowPanel() {
    if (noInternetPanel) noInternetPanel->Show();
    SoundManager::InvokeStopAllSounds();
    Time::SetScale(0);
    // Marks the pause as this component's own; HidePanel restores the time scale only when this is
    // set.
    isPanelShowed = true;
}

// Only the watch's own pause is lifted: an answer that arrives while a popup has paused the game
// leaves that pause alone.
void InternetChecking::HidePanel() {
    if (noInternetPanel) noInternetPanel->Hide();
    if (isPanelShowed) Time::SetScale(1);
    isPanelShowed = false;
}

} // namespace hr

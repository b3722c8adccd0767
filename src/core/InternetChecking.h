#pragma once

// The connectivity watch. While the teacher walks the school the game wants a working connection: every
// few seconds of game time it asks a well-known address, and when the answer does not come outside an
// activity it puts up a blocking panel, stops all sounds and pauses the game until the player's retry
// gets through. Inside an activity a failed probe is ignored. The stored "IsInternetOn" switches the
// watch off for the whole run when it is 0 at the start.

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace hr {

class InternetChecking : public Component {
public:
    float timeInterval = 5; // game seconds between one answer and the next probe
    std::string internetTestUrl = "https://example.com/";
    int requestTimeout = 5; // seconds
    Ref<Object> noInternetPanel;
    Ref<Button> tryAgain;

    bool isActivityStarted = false;
    bool isPanelShowed = false;

    void SetPauseState(bool isPaused);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnApplicationQuit() override;

private:
    using Answer = std::shared_ptr<std::optional<bool>>;

    void EnableClassEnter() { isActivityStarted = true; }
    void DisableClassEnter() { isActivityStarted = false; }
    Routine Watch();
    void Retry();
    Routine RetryProbe();
    // Sends one request; the answer reads true for a working connection once it has come.
    Answer StartProbe();
    Routine Answered(Answer answer);
    void ShowPanel();
    void HidePanel();

    float waitTime_ = 5;
};

} // namespace hr

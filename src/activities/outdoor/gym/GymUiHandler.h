#pragma once

// The gym's screens: the play prompt (hidden at once, play starts without an ad), the power meter and
// its background, the countdown, the clock and its time, the "tap to punch" button and the failure
// panel. Its later move leaves the gym without playing.

#include "activities/outdoor/common/ActivityOnRad.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace hr {

class Button;
class Image;
class Text;

class GymUiHandler : public ActivityOnRad {
public:
    static constexpr std::string_view ActivityName = "GymActivity";

    Ref<Object> playPanel, fillerImageBg, canvasObject, failPanel, gamePlayPanel, clock, tapToPunch;
    Ref<Button> laterBtn, playBtn;
    Ref<Image> meterFillImage, clockImage;
    Ref<Text> countdownText, timerText;

    Ref<Image> MeterFillImage() const { return meterFillImage; }
    Ref<Text> CountDownText() const { return countdownText; }
    Ref<Text> TimerText() const { return timerText; }
    Ref<Image> ClockImage() const { return clockImage; }
    Ref<Object> Clock() const { return clock; }
    Ref<Object> TapToPunch() const { return tapToPunch; }

    void RewardReceivedEvent();
    void AddClickListners();
    void OnPress_LaterBtn();
    void DisableUI();
    void DisplayFailPanel();
    // An event of the failure animation. The completion panel is the failure's one way out, so the
    // animation ending only settles the pose and does not schedule CallFailEvent.
    void OnFailAnimiationComplete();
    // Leaves the gym at once, without a panel.
    void CallFailEvent();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override { RewardReceivedEvent(); }
};

} // namespace hr

#pragma once

// The shoot-out's prompt and its interface: the swipe hint until the first kick, a "goal" or "missed"
// image after each shot, a row of shot indicators ticked or crossed as the shots are judged, and the
// end picture. Play starts as soon as the prompt does; its play and later buttons, once wired, start
// play behind a rewarded ad or back out.

#include <vector>

#include "activities/outdoor/common/ActivityOnRad.h"
#include "engine/scene/Object.h"

namespace hr {

class Button;
class FootballActivityManager;

// One shot's indicator: a tick for a goal, a cross for a miss.
struct GoalCheck {
    Ref<Object> tickImage;
    Ref<Object> crossImage;
};

class FootballUIHandler : public ActivityOnRad {
public:
    static constexpr std::string_view ActivityName = "FootballActivity";

    std::vector<GoalCheck> goalIndicators;
    Ref<Object> handImg;
    Ref<Object> goalImg;
    Ref<Object> missedImg;
    Ref<Object> playPanel;
    Ref<Object> completeImage;
    Ref<FootballActivityManager> footballActivityManager;
    Ref<Button> playBtn;
    Ref<Button> laterBtn;

    void RewardAction();
    void AddListners();
    void OnPress_PlayBtn();
    void OnPress_LaterBtn();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override { RewardAction(); }

private:
    void EnableHandImg();
    void DisableHandImg();
    void HandleGoalEvent();
    void HandleGoalMissedEvent();
    void FillIndicator(bool goal);
    void DisableUI();
    void DisableUIEnd();
};

} // namespace hr

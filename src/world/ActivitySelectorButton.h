#pragma once

// One choice on the activity selector: a free activity, or the one behind a rewarded ad.

#include <string>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace hr {

class ActivitySelector;
class Button;
class Text;

class ActivitySelectorButton : public Component {
public:
    Ref<Text> ActivityName;
    Ref<Button> ActivityButton;
    Activities Activitiy = Activities::Null;
    Ref<ActivitySelector> activitySelector;
    std::string activityTitle;
    // Whether a click shows a rewarded ad first (the template decides which kind it is).
    bool behindAd = false;

    Activities GetActivity() const { return Activitiy; }
    void SetActivityData(Activities activity, ActivitySelector& selector, std::string title);
    void SelectActivity();
    void SelectAcativityOnRad();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Clicked();
    void Reward();
};

} // namespace hr

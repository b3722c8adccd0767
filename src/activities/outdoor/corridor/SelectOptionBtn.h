#pragma once

// One response button of the corridor scenes. A plain button's click runs its option at once; a
// rewarded one (`isRadBtn`) shows a rewarded ad first and runs the option only when the reward arrives.
// Closing the ad early runs nothing and leaves every option on screen for another choice.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Events.h"

namespace hr {

class Button;
class Text;

class SelectOptionBtn : public Component {
public:
    Event<> OnSelectOption;
    Ref<Text> txt;
    Ref<hr::Button> button;
    bool isRadBtn = false;

    // Runs the option (raises OnSelectOption when something listens).
    void SelectOption();
    // Asks for a rewarded ad whose reward runs the option.
    void SelectOptionOnRad();
    void SetText(const std::string& text);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Clicked();
};

} // namespace hr

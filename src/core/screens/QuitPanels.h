#pragma once

// The two quit popups of the heads-up display. Both pause the game while they are open. The class
// quit popup, a new object each time, leaves the running activity without a payout; the school quit
// popup, shown and hidden in place, starts the school day over.

#include <memory>

#include "core/DBVariables.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Button;

class ClassQuitPanel : public Component {
public:
    std::shared_ptr<DBBool> IsIntroFTUE;

    void OnPress_No();
    void OnPress_Yes();

protected:
    void OnEnabled() override;
};

class SchoolQuitPanel : public Component {
public:
    Ref<Button> yesBtn, noBtn;

    void OnPress_Yes();
    void OnPress_No();

protected:
    void OnEnabled() override;
    void OnStarted() override;
};

} // namespace hr

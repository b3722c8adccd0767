#pragma once

// The consent form the desktop consent service puts before the player: it asks whether ads may be
// chosen from data on this device, and takes every touch until it is answered by one of its buttons.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace hr {

class ConsentFormCard : public Component {
public:
    std::function<void(bool personalised)> answer;
    Ref<Button> allow;
    Ref<Button> limit;

protected:
    void OnStarted() override {
        allow->onClick.Add(this, &ConsentFormCard::Allow);
        limit->onClick.Add(this, &ConsentFormCard::Limit);
    }

private:
    void Allow() { Answer(true); }
    void Limit() { Answer(false); }
    void Answer(bool personalised) {
        if (answered_) return;
        answered_ = true;
        if (answer) answer(personalised);
        object().Destroy();
    }

    bool answered_ = false;
};

} // namespace hr

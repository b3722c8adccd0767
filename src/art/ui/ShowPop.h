#pragma once

// Stamps a mark or banner down each time its object is shown, so a rule that only shows and hides
// it still gets the pop.

#include "engine/scene/Component.h"

namespace hr {

class PopWhenShown : public Component {
private:
    void OnEnabled() override;
};

} // namespace hr

namespace hr {

// Plays every particle effect under its object each time the object is shown: a burst staged in a
// template that a rule only shows.
class PlayEffectsWhenShown : public Component {
private:
    void OnEnabled() override;
};

} // namespace hr

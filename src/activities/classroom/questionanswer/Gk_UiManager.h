#pragma once

// Opens the marking panel half a second after a student has answered.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Gk_UiManager : public Component {
public:
    static constexpr float OpenDelay = 0.5f;

    Ref<Object> MarkingPanel;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void MarkingPanelOpen();
    void Delay();
};

} // namespace hr

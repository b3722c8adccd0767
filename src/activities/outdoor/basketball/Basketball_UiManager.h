#pragma once

// A filler that grows by a third with each count it is told of, gliding there in half a second.

#include "engine/scene/Component.h"
#include "engine/scene/Events.h"

namespace hr {

class Image;

class Basketball_UiManager : public Component {
public:
    static constexpr float FillSeconds = 0.5f;

    static inline Event<> UpdateNoOfDunksUi;

    Ref<Image> dunkFiller;
    float targetFillAmount = 0;

    void OnUpdateNoOfDunksUi();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    Routine LerpFill();
    RoutineId lerpCoroutine_ = 0;
};

} // namespace hr

#pragma once

// Keeps the container beside it always full: a tap or a fountain that never runs dry.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr::Brimcask {

class LiquidContainer;

class EndlessContainer : public Component {
public:
    Ref<LiquidContainer> liquidContainer;

protected:
    void OnCreated() override;
    void OnFrame() override;
};

} // namespace hr::Brimcask

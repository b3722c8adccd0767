#pragma once

// A classroom's own chairs, put away while any activity runs (class, outdoor or corridor: they all
// enter the same way) and back at every class exit.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Object;

class ChairsAdjustment : public Component {
public:
    std::vector<Ref<Object>> chairs;

    void DisableChairs();
    void EnableChairs();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace hr

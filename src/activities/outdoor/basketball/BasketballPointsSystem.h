#pragma once

// The row of basket markers: each lights with its basket.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace hr {

class BasketballPointsSystem : public Component {
public:
    std::vector<Ref<Object>> pointsList;

    // Lights marker `index`; one past the row changes nothing.
    void ShowPoint(int index) {
        if (index >= 0 && index < static_cast<int>(pointsList.size()) && pointsList[index]) pointsList[index]->Show();
    }
};

} // namespace hr

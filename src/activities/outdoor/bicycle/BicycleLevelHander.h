#pragma once

// Shows the course the player rides on this visit: the one the stored "BicycleLevel" names, brought
// into the courses' range first (and stored so) when it is not a course's number.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace hr {

class BicycleLevelHander : public Component {
public:
    std::vector<Ref<Object>> levels; // index = course number

    // `level` wrapped into 0..count-1 (0 when there are no courses).
    static int InRange(int level, int count);
    int ShownLevel() const { return shown_; }

protected:
    void OnEnabled() override;

private:
    int shown_ = 0;
};

} // namespace hr

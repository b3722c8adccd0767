#pragma once

// Follows the mouse across the ground: each frame it casts from the live camera through the pointer
// against the "Ground" layer only, and stands where the cast lands (staying put when it misses).

#include "engine/scene/Component.h"

namespace hr {

class CannonCursor : public Component {
public:
    // The layer the game gives walkable ground that a cursor may stand on.
    static constexpr int GroundLayer = 8;

protected:
    void OnFrame() override;
};

} // namespace hr

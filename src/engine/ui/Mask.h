#pragma once

// Clips everything below its object to the shape of the object's own graphic (its image, round
// corners and all): children are drawn only inside it and touched only inside it. The graphic itself
// is shown unless told otherwise.

#include "engine/scene/Component.h"

namespace hr {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

} // namespace hr

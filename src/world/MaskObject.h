#pragma once

// Draws its renderers after the see-through geometry, so objects seen through a mask show over it.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class MeshRenderer;

class MaskObject : public Component {
public:
    static constexpr int MaskedQueue = 3002;

    std::vector<Ref<MeshRenderer>> maskedObjects;

protected:
    void OnStarted() override;
};

} // namespace hr

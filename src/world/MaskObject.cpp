/*
 * Once, at start, moves every material slot of the listed renderers to the masked queue, passing
 * over empty entries.
 */
#include "world/MaskObject.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace hr {

void MaskObject::OnStarted() {
    for (Ref<MeshRenderer>& renderer : maskedObjects) {
        if (!renderer) continue;
        for (std::size_t i = 0; i < renderer->materials.size(); ++i) renderer->OwnMaterial(i).renderQueue = MaskedQueue;
    }
}

} // namespace hr

/*
 * Adds one floor disc per gathered frame, sized and faded by the object's height.
 */
#include "engine/render/BlobShadow.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

void BlobShadow::Gather(FrameGather& frame) {
    Vec3 p = transform().Position();
    float height = std::max(p.y - groundHeight, 0.0f);
    // Halfway up, fade is 0.5, giving 0.8 of the radius and half the opacity. A fadeHeight of 0
    // turns fading off.
    float fade = fadeHeight > 0 ? 1 - Clamp01(height / fadeHeight) : 1;
    if (fade <= 0 || opacity <= 0) return;
    float scale = transform().LossyScale().x;
    frame.AddBlob(
        {{p.x + offset.x, groundHeight, p.z + offset.y}, radius * scale * (0.6f + 0.4f * fade), opacity * fade});
}

void BlobShadow::OnEnabled() {
    Drawables::Of(world()).Add(*this, *this);
}

void BlobShadow::OnDisabled() {
    if (auto* list = world().Module<Drawables>()) list->Remove(*this);
}

} // namespace hr

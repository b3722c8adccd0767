#pragma once

// A picture on a flat card in the world: a drawing on a desk, an emoji over a child's head. The card
// lies in its object's xy plane facing -z, or turns to face the camera.

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace hr {

class SpriteRenderer : public Component, public Drawable {
public:
    SpriteRenderer();
    explicit SpriteRenderer(std::shared_ptr<const Picture> picture, float height = 1);

    std::shared_ptr<const Picture> picture;
    Color color{};
    float height = 1;       // metres; the width follows the picture's shape
    Vec2 pivot{0.5f, 0.5f}; // the point of the picture at the object's origin, (0, 0) bottom left
    bool faceCamera = false;
    bool lit = false;
    // Drawn with alpha blending by default; set the material's queue to order sprites that overlap.
    std::shared_ptr<Material> material;

    Vec2 Size() const;
    void Gather(FrameGather& frame) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

// The unit card all sprites share.
Mesh& SpriteQuad();

} // namespace hr

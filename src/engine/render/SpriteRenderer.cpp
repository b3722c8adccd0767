/*
 * Draws a picture by stretching one shared quad to the picture's shape and placing it by the
 * object's transform. Gather copies the sprite's picture, colour and lighting into its material
 * each time, so values set there directly are overwritten.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Shapes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

Mesh& SpriteQuad() {
    static Mesh quad(Shapes::Quad());
    return quad;
}

SpriteRenderer::SpriteRenderer() : material(Material::Unlit()) {
    material->blend = BlendMode::Alpha;
    material->renderQueue = RenderQueue::Transparent;
    material->doubleSided = true;
}

SpriteRenderer::SpriteRenderer(std::shared_ptr<const Picture> pictureToShow, float heightMetres) : SpriteRenderer() {
    picture = std::move(pictureToShow);
    height = heightMetres;
}

Vec2 SpriteRenderer::Size() const {
    // A 200 x 100 picture at height 1 gives a 2 x 1 card; a missing or empty one counts as square.
    float aspect = picture && !picture->Empty() ? static_cast<float>(picture->width) / picture->height : 1.0f;
    return {height * aspect, height};
}

void SpriteRenderer::Gather(FrameGather& frame) {
    if (!material || !picture) return;
    material->texture = picture;
    material->color = color;
    material->unlit = !lit;
    Transform& t = transform();
    // Takes the camera's rotation, so the card lies parallel to the picture plane wherever it
    // stands.
    Quat rotation = faceCamera ? frame.View().pose.rotation : t.Rotation();
    Vec2 size = Size();
    Vec3 scale = t.LossyScale() * Vec3(size, 1);
    // The pivot shift comes before scaling, in card units: pivot (0.5, 0) raises the card by half
    // its height.
    Mat4 model =
        Compose(t.Position(), rotation, scale) * glm::translate(Mat4(1.0f), Vec3(0.5f - pivot.x, 0.5f - pivot.y, 0));
    Bounds bounds = SpriteQuad().LocalBounds().Transformed(model);
    frame.Add(SpriteQuad(), *material, model, bounds);
}

void SpriteRenderer::OnEnabled() {
    Drawables::Of(world()).Add(*this, *this);
}

void SpriteRenderer::OnDisabled() {
    if (auto* list = world().Module<Drawables>()) list->Remove(*this);
}

} // namespace hr

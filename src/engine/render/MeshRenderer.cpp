#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace hr {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> meshToDraw, std::shared_ptr<Material> material)
    : mesh(std::move(meshToDraw)) {
    if (material) materials.push_back(std::move(material));
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return materials.empty() ? none : materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty())
        materials.push_back(std::move(material));
    else
        materials.front() = std::move(material);
}

Material& MeshRenderer::OwnMaterial(std::size_t index) {
    return OwnMaterialIn(materials, owned_, index);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return Bounds::Empty();
    return mesh->LocalBounds().Transformed(transform().WorldMatrix());
}

void MeshRenderer::Gather(FrameGather& frame) {
    if (!mesh || materials.empty()) return;
    Mat4 model = transform().WorldMatrix();
    Bounds bounds = mesh->LocalBounds().Transformed(model);
    for (auto& material : materials)
        if (material) frame.Add(*mesh, *material, model, bounds);
    if (castsBlobShadow) {
        Vec3 size = bounds.Size();
        frame.AddBlob(
            {{bounds.Center().x, bounds.min.y, bounds.Center().z}, 0.6f * std::max(size.x, size.z), blobOpacity});
    }
}

void MeshRenderer::OnEnabled() {
    Drawables::Of(world()).Add(*this, *this);
}

void MeshRenderer::OnDisabled() {
    if (auto* list = world().Module<Drawables>()) list->Remove(*this);
}

} // namespace hr

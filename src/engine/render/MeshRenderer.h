#pragma once

// Draws a mesh where its object stands. Each material draws the whole mesh, in order (a second one can
// add an outline or a glaze). Materials are shared: a renderer that needs its own look asks for
// OwnMaterial, which copies the shared one the first time.
//
//     auto& desk = room.AddChild("Desk").Add<MeshRenderer>(deskMesh, Material::Lit(Palette::Wood));
//     desk.castsBlobShadow = true;

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace hr {

class MeshRenderer : public Component, public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    // A soft disc on the ground under the mesh's footprint.
    bool castsBlobShadow = false;
    float blobOpacity = 0.3f;

    // The first material, shared with whoever else holds it.
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of material `index`, made on first use; later calls return the same one
    // until a shared material is set again.
    Material& OwnMaterial(std::size_t index = 0);

    // The mesh's box in the world.
    Bounds WorldBounds() const;

    void Gather(FrameGather& frame) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void GatherSections(FrameGather& frame, const Mat4& model);

    std::vector<const Material*> owned_;
};

} // namespace hr

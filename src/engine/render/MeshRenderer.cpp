/*
 * Hands a mesh to the frame once per material, placed by the object's world matrix. Enabling puts
 * the renderer in the world's Drawables list and disabling takes it out; Gather does the work for
 * a frame in between. A mesh cut into sections goes through GatherSections, which adds the parts
 * in view, while other meshes are added whole.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace hr {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> meshToDraw, std::shared_ptr<Material> material)
    : mesh(std::move(meshToDraw)) {
    if (material) materials.push_back(std::move(material));
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    // A static null lets the function return a reference that stays valid when the list is empty.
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
    // Sections are tested one by one just when the whole box is in view; otherwise the mesh is
    // added in one piece.
    if (mesh->Sections().empty() || frame.KeepsOutOfView() || !frame.View().Sees(bounds)) {
        for (auto& material : materials)
            if (material) frame.Add(*mesh, *material, model, bounds);
    } else {
        GatherSections(frame, model);
    }
    if (castsBlobShadow) {
        Vec3 size = bounds.Size();
        frame.AddBlob(
            {{bounds.Center().x, bounds.min.y, bounds.Center().z}, 0.6f * std::max(size.x, size.z), blobOpacity});
    }
}

// The runs of a big mesh that are in view, neighbours drawn as one item. A single run out of view
// between two in view is drawn with them: one draw call less is worth more than its triangles.
void MeshRenderer::GatherSections(FrameGather& frame, const Mat4& model) {
    // The open run covers indices `first` to `end`; equal values mean none is open. With sections
    // of 768 indices, where 0, 2 and 5 are in view, section 2 extends the run to 0..2304, and the
    // two misses before 5 close it and start another at 3840.
    std::uint32_t first = 0, end = 0;
    int skipped = 0;
    bool any = false;
    Bounds run = Bounds::Empty();
    auto add = [&] {
        if (end == first) return;
        any = true;
        for (auto& material : materials)
            if (material && frame.Add(*mesh, *material, model, run)) {
                frame.Items().back().firstIndex = first;
                frame.Items().back().indexCount = end - first;
            }
    };
    for (const MeshSection& section : mesh->Sections()) {
        Bounds seen = section.bounds.Transformed(model);
        if (!frame.View().Sees(seen)) {
            ++skipped;
            continue;
        }
        if (end == first || skipped > 1) {
            add();
            first = section.firstIndex;
            run = Bounds::Empty();
        }
        skipped = 0;
        end = section.firstIndex + section.indexCount;
        run.Encapsulate(seen.min);
        run.Encapsulate(seen.max);
    }
    add();
    // The mesh's box can be in view while no section's box is, and then no run was added.
    if (!any) frame.KeepReady(*mesh);
}

void MeshRenderer::OnEnabled() {
    Drawables::Of(world()).Add(*this, *this);
}

void MeshRenderer::OnDisabled() {
    if (auto* list = world().Module<Drawables>()) list->Remove(*this);
}

} // namespace hr

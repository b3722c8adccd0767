#pragma once

// Draws a character: one mesh whose vertices follow up to four bones each, bent on the GPU, so a whole
// figure is one draw. `bones` are the skeleton's transforms in the mesh's bone order, and
// `inverseBindMatrices` undo each bone's pose in the mesh as built. Characters get the light's rim and,
// unless told otherwise, a blob shadow at the feet (where the renderer's object stands). A figure may
// carry a coarser `distantMesh` on the same bones, drawn instead while it stands small on the screen.

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Transform;

class SkinnedMeshRenderer : public Component, public Drawable {
public:
    std::shared_ptr<Mesh> mesh;
    // Drawn in place of `mesh` while the figure is shorter than `distantBelow` of the picture's height.
    std::shared_ptr<Mesh> distantMesh;
    float distantBelow = 0.2f;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Ref<Transform>> bones;
    std::vector<Mat4> inverseBindMatrices;
    // How far the skin reaches beyond its bones, for culling.
    float boundsPadding = 0.35f;
    float rim = -1; // below 0: the light's character rim
    // A soft disc on the floor under the figure, unless its object has a BlobShadow of its own.
    bool castsBlobShadow = true;
    float blobRadius = 0.35f;
    float blobOpacity = 0.4f;

    // Sets the inverse bind matrices from each bone's model-space matrix in the bind pose.
    void SetBindPose(std::span<const Mat4> bindMatrices);
    // This renderer's own copy of material `index`, made on first use.
    Material& OwnMaterial(std::size_t index = 0);
    // A box around the posed figure.
    Bounds WorldBounds() const;

    void Gather(FrameGather& frame) override;
    // The mesh drawn when seen through `view`.
    Mesh* MeshSeenFrom(const CameraView& view) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<Vec4> skin_;
    std::vector<const Material*> owned_;
};

} // namespace hr

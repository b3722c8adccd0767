/*
 * Turns a skeleton's current transforms into skinning matrices and hands the frame one item per
 * material it accepts. Gather picks the full or distant mesh by its size in the view, then either
 * draws it rigidly, when there are no bones, or fills `skin_` and draws it in world space. The
 * entries of `bones` and `inverseBindMatrices` are paired by index, so both must keep the mesh's
 * bone order.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/BlobShadow.h"
#include "engine/render/ShaderSources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace hr {

void SkinnedMeshRenderer::SetBindPose(std::span<const Mat4> bindMatrices) {
    inverseBindMatrices.clear();
    for (const Mat4& m : bindMatrices) inverseBindMatrices.push_back(glm::inverse(m));
}

Material& SkinnedMeshRenderer::OwnMaterial(std::size_t index) {
    return OwnMaterialIn(materials, owned_, index);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds b = Bounds::Empty();
    for (const Ref<Transform>& bone : bones)
        if (bone) b.Encapsulate(bone->Position());
    // With no living bone to measure, the mesh's own box is used, or an empty one without a mesh.
    if (b.IsEmpty()) return mesh ? mesh->LocalBounds().Transformed(transform().WorldMatrix()) : b;
    b.min -= Vec3(boundsPadding);
    b.max += Vec3(boundsPadding);
    return b;
}

Mesh* SkinnedMeshRenderer::MeshSeenFrom(const CameraView& view) const {
    if (!distantMesh || !mesh) return mesh.get();
    const Bounds& local = mesh->LocalBounds();
    const float tall = (local.max.y - local.min.y) * transform().LossyScale().y;
    const Vec3 middle = transform().TransformPoint(local.Center());
    const float distance = glm::dot(middle - view.pose.position, view.Forward());
    // At or behind the near plane the share below would be meaningless, so the full mesh is kept.
    if (distance <= view.pose.nearClip) return mesh.get();
    // The share of the picture's height the figure would fill, standing straight at that distance.
    const float share = tall / (2 * distance * std::tan(0.5f * view.pose.fieldOfView * DegToRad));
    // A 1.8 m figure 10 m away under a 60 degree view fills 1.8 / 11.55, about 0.16, which is
    // below the default 0.2 and takes the distant mesh; at 5 m it fills 0.31 and does not.
    return share < distantBelow ? distantMesh.get() : mesh.get();
}

void SkinnedMeshRenderer::Gather(FrameGather& frame) {
    if (!mesh || materials.empty()) return;
    Bounds bounds = WorldBounds();
    // A figure with its own BlobShadow (one that can leave the ground) uses that one instead.
    if (castsBlobShadow && !object().Get<BlobShadow>())
        frame.AddBlob({transform().Position(), blobRadius * transform().LossyScale().x, blobOpacity});
    float characterRim = rim >= 0 ? rim : -1;
    Mesh& drawn = *MeshSeenFrom(frame.View());
    Mesh* other = !distantMesh ? nullptr : &drawn == mesh.get() ? distantMesh.get() : mesh.get();
    const bool small = &drawn == distantMesh.get();
    // Without bones the mesh is drawn as it was built, where the object stands.
    if (bones.empty()) {
        Mat4 model = transform().WorldMatrix();
        for (auto& material : materials)
            if (material && frame.Add(drawn, *material, model, bounds, nullptr, characterRim)) {
                frame.Items().back().companion = other;
                frame.Items().back().litAtCorners = small;
            }
        return;
    }
    std::size_t count = std::min<std::size_t>(bones.size(), ShaderSources::MaxBones);
    skin_.resize(count * 3);
    Mat4 fallback = transform().WorldMatrix();
    for (std::size_t i = 0; i < count; ++i) {
        // A bone that is gone follows the renderer's own transform.
        Mat4 world = bones[i] ? bones[i]->WorldMatrix() : fallback;
        // The inverse bind takes a vertex into its bone's space and the world matrix brings it out
        // again: for a bone bound at y = 1 and now at 1.5, a vertex built at 1.2 lands at 1.7.
        Mat4 m = i < inverseBindMatrices.size() ? world * inverseBindMatrices[i] : world;
        // The bottom row of such a matrix is 0, 0, 0, 1, so three rows a bone are enough; glm
        // indexes by column first.
        for (int row = 0; row < 3; ++row) skin_[i * 3 + row] = Vec4(m[0][row], m[1][row], m[2][row], m[3][row]);
    }
    // The model matrix is the identity because the skinning matrices already lead to world space.
    for (auto& material : materials)
        if (material && frame.Add(drawn, *material, Mat4(1.0f), bounds, &skin_, characterRim)) {
            frame.Items().back().companion = other;
            frame.Items().back().litAtCorners = small;
        } else if (material && other) {
            frame.KeepReady(*other);
        }
}

void SkinnedMeshRenderer::OnEnabled() {
    Drawables::Of(world()).Add(*this, *this);
}

void SkinnedMeshRenderer::OnDisabled() {
    if (auto* list = world().Module<Drawables>()) list->Remove(*this);
}

} // namespace hr

#pragma once

// Bone weights for the mesh kit: tie a part to one bone, or let a limb bend smoothly between the
// bones along its length, as an elbow or a knee does.

#include <span>

#include "engine/render/MeshData.h"

namespace hr::kit {

// Every vertex follows `bone` alone.
void BindRigid(MeshData& mesh, int bone);

// A joint of a limb: the bone that starts here, and where it starts in the bind pose.
struct ChainJoint {
    int bone;
    Vec3 position;
};
// Each vertex follows the bone of the stretch of `joints` nearest to it; within `blend` metres of a
// joint it shares itself smoothly between the bones either side.
void SkinAlongChain(MeshData& mesh, std::span<const ChainJoint> joints, float blend);

// Skin transforms: the bind pose's model-space matrix of every bone, parents first.
std::vector<Mat4> BindMatrices(const Skeleton& skeleton);

} // namespace hr::kit

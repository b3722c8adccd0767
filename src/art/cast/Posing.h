#pragma once

// A pose of the cast's skeleton held as plain data: one local position, rotation and scale per bone.
// The animator poses the live figures; this serves what happens off the frame loop: a portrait, a
// still figure on a poster, and tests that bend an elbow to see the sleeve follow.

#include <vector>

#include "engine/render/MeshData.h"

namespace hr {

struct BonePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

using Pose = std::vector<BonePose>;

// The bind pose, with every bone at its bind position and rotation and scale 1.
Pose RestPose(const Skeleton& skeleton);
// Model-space matrices of every bone in `pose`.
std::vector<Mat4> ModelMatrices(const Skeleton& skeleton, const Pose& pose);
// The mesh deformed into `pose` by its bone weights, on the processor. Normals follow.
MeshData SkinOnCpu(const MeshData& mesh, const Skeleton& skeleton, const Pose& pose);

} // namespace hr

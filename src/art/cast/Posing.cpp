/*
 * Poses a skeleton and bends a mesh to it on the processor. Callers start from RestPose, change
 * some bones, and pass the result to ModelMatrices or to SkinOnCpu, which calls it; both index the
 * pose by bone number, so it needs an entry for every bone.
 */
#include "art/cast/Posing.h"

#include "art/kit/Skinning.h"

namespace hr {

Pose RestPose(const Skeleton& skeleton) {
    Pose pose(skeleton.bones.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i].position = skeleton.bones[i].bindPosition;
        pose[i].rotation = skeleton.bones[i].bindRotation;
    }
    return pose;
}

std::vector<Mat4> ModelMatrices(const Skeleton& skeleton, const Pose& pose) {
    std::vector<Mat4> world(skeleton.bones.size());
    for (std::size_t i = 0; i < world.size(); ++i) {
        Mat4 local = Compose(pose[i].position, pose[i].rotation, pose[i].scale);
        int parent = skeleton.bones[i].parent;
        // A parent has to come before its children in the bone list, since its matrix is read here
        // as already finished.
        world[i] = parent >= 0 ? world[std::size_t(parent)] * local : local;
    }
    return world;
}

MeshData SkinOnCpu(const MeshData& mesh, const Skeleton& skeleton, const Pose& pose) {
    std::vector<Mat4> bind = kit::BindMatrices(skeleton), posed = ModelMatrices(skeleton, pose);
    std::vector<Mat4> skin(bind.size());
    // The inverse bind matrix takes a vertex into the bone's space and the posed one brings it
    // back out.
    for (std::size_t i = 0; i < skin.size(); ++i) skin[i] = posed[i] * glm::inverse(bind[i]);
    MeshData out = mesh;
    for (Vertex& v : out.vertices) {
        Mat4 m(0.0f);
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            if (v.weights[k] <= 0) continue;
            m += skin[v.bones[std::size_t(k)]] * v.weights[k];
            total += v.weights[k];
        }
        // Without weights the matrix is all zeros and would drop the vertex on the origin.
        if (total <= 0) continue;
        v.position = Vec3(m * Vec4(v.position, 1));
        // The cofactor matrix turns normals like the inverse transpose, and stays defined when a
        // bone is scaled to nothing.
        Mat3 a(m);
        // Doubling x turns the normal (1, 1, 0) into (1, 2, 0), leaning away from the stretch.
        Mat3 cofactor(glm::cross(a[1], a[2]), glm::cross(a[2], a[0]), glm::cross(a[0], a[1]));
        Vec3 n = cofactor * v.normal;
        // A folded face part has no normal left: keep the old one.
        if (glm::length(n) > 1e-12f) v.normal = glm::normalize(n);
    }
    return out;
}

} // namespace hr

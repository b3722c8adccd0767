#include "art/kit/Skinning.h"

#include <algorithm>
#include <array>

namespace hr::kit {

void BindRigid(MeshData& mesh, int bone) {
    for (Vertex& v : mesh.vertices) {
        v.bones = {static_cast<std::uint8_t>(bone), 0, 0, 0};
        v.weights = {1, 0, 0, 0};
    }
}

void SkinAlongChain(MeshData& mesh, std::span<const ChainJoint> joints, float blend) {
    if (joints.empty()) return;
    if (joints.size() == 1) return BindRigid(mesh, joints[0].bone);
    std::vector<float> along{0};
    for (std::size_t k = 1; k < joints.size(); ++k)
        along.push_back(along.back() + glm::distance(joints[k - 1].position, joints[k].position));
    blend = std::max(blend, 1e-4f);
    for (Vertex& v : mesh.vertices) {
        // Distance along the chain of the nearest point on it.
        float best = 1e30f, s = 0;
        for (std::size_t k = 0; k + 1 < joints.size(); ++k) {
            Vec3 a = joints[k].position, d = joints[k + 1].position - a;
            float len2 = std::max(glm::dot(d, d), 1e-12f);
            float t = std::clamp(glm::dot(v.position - a, d) / len2, 0.0f, 1.0f);
            float dist = glm::distance(v.position, a + d * t);
            if (dist < best - 1e-6f) {
                best = dist;
                s = along[k] + t * (along[k + 1] - along[k]);
            }
        }
        // Walk the joints, handing the weight on from bone to bone.
        std::array<float, 16> w{};
        std::size_t count = std::min<std::size_t>(joints.size(), w.size());
        w[0] = 1;
        for (std::size_t k = 1; k < count; ++k) {
            float t = std::clamp((s - (along[k] - blend)) / (2 * blend), 0.0f, 1.0f);
            t = t * t * (3 - 2 * t);
            for (std::size_t j = 0; j < k; ++j) w[j] *= 1 - t;
            w[k] = t;
        }
        // Keep the four largest, summed per bone, and make them add up to one.
        std::array<std::pair<float, int>, 16> byBone{};
        std::size_t used = 0;
        for (std::size_t k = 0; k < count; ++k) {
            if (w[k] <= 1e-4f) continue;
            auto it = std::find_if(byBone.begin(), byBone.begin() + long(used),
                                   [&](const auto& e) { return e.second == joints[k].bone; });
            if (it != byBone.begin() + long(used))
                it->first += w[k];
            else
                byBone[used++] = {w[k], joints[k].bone};
        }
        std::sort(byBone.begin(), byBone.begin() + long(used), [](auto& a, auto& b) { return a.first > b.first; });
        used = std::min<std::size_t>(used, 4);
        float total = 0;
        for (std::size_t k = 0; k < used; ++k) total += byBone[k].first;
        v.bones = {0, 0, 0, 0};
        v.weights = Vec4(0);
        for (std::size_t k = 0; k < used; ++k) {
            v.bones[k] = static_cast<std::uint8_t>(byBone[k].second);
            v.weights[int(k)] = byBone[k].first / total;
        }
    }
}

std::vector<Mat4> BindMatrices(const Skeleton& skeleton) {
    std::vector<Mat4> world(skeleton.bones.size());
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
        const Bone& b = skeleton.bones[i];
        Mat4 local = Compose(b.bindPosition, b.bindRotation, Vec3(1));
        world[i] = b.parent >= 0 ? world[std::size_t(b.parent)] * local : local;
    }
    return world;
}

} // namespace hr::kit

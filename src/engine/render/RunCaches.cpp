/*
 * Keeps process-wide lists of noted meshes and pictures and counts the GPU objects they hold. The
 * lists store weak pointers, so noting something does not keep it alive, and one mutex guards
 * both.
 */
#include "engine/render/RunCaches.h"

#include <mutex>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace hr::RunCaches {

namespace {

struct Noted {
    std::mutex guard;
    std::vector<std::weak_ptr<Mesh>> meshes;
    std::vector<std::weak_ptr<const Picture>> pictures;

    static Noted& Shared() {
        static Noted noted;
        return noted;
    }
};

} // namespace

void NoteMesh(const std::shared_ptr<Mesh>& mesh) {
    Noted& noted = Noted::Shared();
    std::lock_guard lock(noted.guard);
    // Dropping dead entries on each addition keeps the list from growing with everything ever
    // made.
    std::erase_if(noted.meshes, [](const auto& weak) { return weak.expired(); });
    noted.meshes.push_back(mesh);
}

void NotePicture(const std::shared_ptr<const Picture>& picture) {
    Noted& noted = Noted::Shared();
    std::lock_guard lock(noted.guard);
    std::erase_if(noted.pictures, [](const auto& weak) { return weak.expired(); });
    noted.pictures.push_back(picture);
}

// A mesh on the GPU counts as one vertex array and two buffers, so three such meshes give 3 and 6.
// An object noted twice is counted twice.
GpuContext::Resources OnGpu(const TextureCache& textures) {
    Noted& noted = Noted::Shared();
    std::lock_guard lock(noted.guard);
    GpuContext::Resources held;
    for (const auto& weak : noted.meshes)
        if (auto mesh = weak.lock(); mesh && mesh->OnGpu()) {
            held.vertexArrays += 1;
            held.buffers += 2;
        }
    for (const auto& weak : noted.pictures)
        if (auto picture = weak.lock(); picture && textures.OnGpu(picture)) held.textures += 1;
    return held;
}

} // namespace hr::RunCaches
